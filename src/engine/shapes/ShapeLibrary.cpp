// The named shapes of the library and the reading of their text. Each shape is built from the pieces of the
// shape model with its sizes turned from micrometres into metres.

#include "engine/shapes/ShapeLibrary.h"

#include "engine/TrimmedText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <random>

namespace ondix {

namespace {

// Every builder multiplies its sizes by this to get metres, so a size of 100 becomes 1.0e-4.
constexpr double kMicron = 1.0e-6;

/// The lit field of the obstacles: a beam 2 mm wide (see LitField).
constexpr double kBeamWidth = 2000.0 * kMicron;
/// The square field in which the disordered circles lie.
constexpr double kDisorderField = 2000.0 * kMicron;
/// The disordered circles cover at most a quarter of their field's square, so that they can be placed apart.
constexpr double kDisorderCover = 0.25;

using Sizes = std::vector<double>;

/// Builds a shape from its sizes in µm, or returns an error naming the rule its sizes break together.
using Builder = std::function<ShapeParse(const Sizes &)>;

// Pairs what the user is shown (name, parameters, description) with the builder that turns checked
// sizes into a shape; the order of library() is the order of ShapeLibrary() and of the names
// listed in errors.
struct LibraryShape {
    ShapeLibraryEntry entry;
    Builder build;
};

// A size in micrometres with both trailing flags false: readSizes accepts fractions and rangeText
// adds " µm".
ShapeParameter length(const char *name, double defaultValue, double minimum, double maximum)
{
    return { name, defaultValue, minimum, maximum, false, false };
}

// Sets the flag that readSizes and rangeText read as whole: fractions are refused and the range is
// printed with no unit.
ShapeParameter count(const char *name, double defaultValue, double minimum, double maximum)
{
    return { name, defaultValue, minimum, maximum, true, false };
}

// "%.10g" drops trailing zeros, so 2000 prints as "2000", not "2000.000000". The same text is used
// in errors and in ShapeText, so a size written out reads back as the same value for up to ten
// significant digits.
std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

ShapeParse shapeOf(ApertureShape shape)
{
    return { std::move(shape), {} };
}

// An empty error marks success; ParseShapeText and the callers of ShapeParse test the error, not
// the shape.
ShapeParse refusal(std::string error)
{
    return { std::nullopt, std::move(error) };
}

ShapePiece polygon(std::vector<std::array<double, 2>> vertices, bool opaque = false)
{
    ShapePiece piece;
    piece.kind = ShapePiece::Kind::Polygon;
    piece.opaque = opaque;
    piece.vertices = std::move(vertices);
    return piece;
}

// Centred on the origin, corners counterclockwise from the lower left; a width of 100e-6 puts the
// sides at x = ±50e-6.
ShapePiece rectangle(double width, double height, bool opaque = false)
{
    const double w = 0.5 * width;
    const double h = 0.5 * height;
    return polygon({ { -w, -h }, { w, -h }, { w, h }, { -w, h } }, opaque);
}

ShapePiece circle(double diameter, bool opaque = false, double x = 0.0, double y = 0.0)
{
    ShapePiece piece;
    piece.kind = ShapePiece::Kind::Circle;
    piece.opaque = opaque;
    piece.diameter = diameter;
    piece.x = x;
    piece.y = y;
    return piece;
}

// Sets only a width and an x position; no height or y is given to a strip.
ShapePiece strip(double width, double x = 0.0, bool opaque = false)
{
    ShapePiece piece;
    piece.kind = ShapePiece::Kind::Strip;
    piece.opaque = opaque;
    piece.width = width;
    piece.x = x;
    return piece;
}

/// A regular polygon of `corners` corners on a circle of this radius, the first corner at `firstAngle`.
ShapePiece regularPolygon(int corners, double radius, double firstAngle)
{
    std::vector<std::array<double, 2>> vertices;
    for (int n = 0; n < corners; ++n) {
        // Corners are 2π / corners apart: the hexagon (first angle 0) has a corner at (r, 0); the
        // triangle (first angle π/2) has corners at 90°, 210° and 330°, and side W needs the
        // radius W / √3 used by its builder.
        const double angle = firstAngle + 2.0 * std::numbers::pi * n / corners;
        vertices.push_back({ radius * std::cos(angle), radius * std::sin(angle) });
    }
    return polygon(std::move(vertices));
}

// Every library builder wraps its pieces in this except disorder, which fills an ApertureShape
// directly and leaves mirrorSymmetric as it is.
ApertureShape symmetric(std::vector<ShapePiece> pieces)
{
    ApertureShape shape;
    shape.pieces = std::move(pieces);
    shape.mirrorSymmetric = true;
    return shape;
}

/// N circles of diameter D at random places in the square field, none overlapping another, from the seed: the
/// same seed gives the same places on every machine (the Mersenne twister's sequence is fixed by the standard).
ShapeParse disorder(const Sizes &s)
{
    // readSizes has already refused fractions and values out of range, so the cast is exact.
    const int n = static_cast<int>(s[0]);
    const double diameter = s[1] * kMicron;
    // Compared in m², reported in µm². For N = 100 and D = 50 µm, 100 × (5e-5)² = 2.5e-7 m², well
    // under 0.25 × (2e-3)² = 1e-6 m².
    if (n * diameter * diameter > kDisorderCover * kDisorderField * kDisorderField)
        return refusal("disorder: N × D² must be at most " + number(kDisorderCover * 2000.0 * 2000.0)
            + " µm², a quarter of the 2000 µm square field");
    // SEED is at most 999999, so it fits the 32-bit seed; when it is left out, readSizes supplies
    // its default of 1.
    std::mt19937 generator(static_cast<std::uint32_t>(s[2]));
    // mt19937 yields 0 … 2^32 − 1, so dividing by 2^32 gives [0, 1). Plain arithmetic is used
    // rather than a standard distribution, whose results may differ between libraries, so the
    // places depend only on the seed.
    const auto uniform = [&] { return static_cast<double>(generator()) / 4294967296.0; };
    // Centres stay within ±span / 2, so each circle lies wholly in the square. With D = 50 µm,
    // centres stay within ±975 µm and edges within ±1000 µm.
    const double span = kDisorderField - diameter;
    ApertureShape shape;
    // Rejection sampling: each attempt draws a centre and keeps it only if it is at least D from
    // every circle already placed, so touching circles are allowed. The attempt count includes the
    // kept draws.
    for (int attempts = 0; static_cast<int>(shape.pieces.size()) < n; ++attempts) {
        // Caps the draws at 1000 N, 100000 for N = 100. The cover check alone does not ensure that
        // a dense set can be fitted.
        if (attempts > 1000 * n)
            return refusal("disorder: the circles could not be placed apart; take fewer or smaller ones");
        const double x = (uniform() - 0.5) * span;
        const double y = (uniform() - 0.5) * span;
        bool apart = true;
        for (const ShapePiece &other : shape.pieces)
            apart = apart && std::hypot(other.x - x, other.y - y) >= diameter;
        if (apart)
            shape.pieces.push_back(circle(diameter, false, x, y));
    }
    return shapeOf(std::move(shape));
}

const std::vector<LibraryShape> &library()
{
    // A function-local static is built once, on first use, and that start is safe across threads.
    static const std::vector<LibraryShape> shapes = [] {
        std::vector<LibraryShape> list;
        // Each lambda gets its sizes in parameter order, already checked for range and wholeness;
        // only rules joining two sizes are checked inside.
        list.push_back({ { "circle", { length("D", 100, 5, 2000) }, "a round hole of diameter D: the Airy rings" },
            [](const Sizes &s) { return shapeOf(symmetric({ circle(s[0] * kMicron) })); } });
        list.push_back({ { "rectangle", { length("W", 100, 5, 2000), length("H", 100, 5, 2000) },
                             "a W × H rectangle: a cross of fringes, narrower across the longer side" },
            [](const Sizes &s) { return shapeOf(symmetric({ rectangle(s[0] * kMicron, s[1] * kMicron) })); } });
        list.push_back({ { "hexagon", { length("W", 100, 5, 2000) },
                             "a regular hexagon W across its corners: six spikes, perpendicular to its edges" },
            [](const Sizes &s) { return shapeOf(symmetric({ regularPolygon(6, 0.5 * s[0] * kMicron, 0.0) })); } });
        list.push_back({ { "triangle", { length("W", 100, 5, 2000) },
                             "an equilateral triangle of side W, a corner upwards: a six-pointed star" },
            [](const Sizes &s) {
                return shapeOf(
                    symmetric({ regularPolygon(3, s[0] * kMicron / std::sqrt(3.0), 0.5 * std::numbers::pi) }));
            } });
        list.push_back({ { "annulus", { length("OUTER", 200, 10, 2000), length("INNER", 100, 5, 1990) },
                             "a ring between the diameters OUTER and INNER: a narrower centre, brighter rings" },
            [](const Sizes &s) {
                // Each range alone lets INNER reach or pass OUTER (INNER 300, OUTER 200), so the
                // pair is checked here.
                if (s[1] >= s[0])
                    return refusal("annulus: INNER must be smaller than OUTER");
                // The opaque inner circle takes its light out of the clear outer one.
                return shapeOf(symmetric({ circle(s[0] * kMicron), circle(s[1] * kMicron, true) }));
            } });
        list.push_back({ { "cross", { length("W", 50, 5, 1000), length("L", 200, 10, 2000) },
                             "a plus sign of two bars W wide and L long: the rectangle's fringes along both bars" },
            [](const Sizes &s) {
                // L = W, or less, is refused.
                if (s[1] <= s[0])
                    return refusal("cross: L must be larger than W");
                const double w = s[0] * kMicron;
                const double l = s[1] * kMicron;
                // The square where the bars cross lets its light through once.
                return shapeOf(symmetric({ rectangle(l, w), rectangle(w, l), rectangle(w, w, true) }));
            } });
        list.push_back({ { "wire", { length("W", 100, 5, 1000) },
                             "a wire or hair W thick across a laser beam 2 mm wide: the slit's pattern (Babinet)" },
            [](const Sizes &s) {
                // An opaque strip alone; the lit field of width kBeamWidth supplies the light it
                // blocks. disc-obstacle sets the field's flag true where this one sets it false.
                ApertureShape shape = symmetric({ strip(s[0] * kMicron, 0.0, true) });
                shape.field = LitField { false, kBeamWidth };
                return shapeOf(std::move(shape));
            } });
        list.push_back({ { "disc-obstacle", { length("D", 100, 5, 1000) },
                             "an opaque disc of diameter D in a round laser beam 2 mm wide: the circle's rings" },
            [](const Sizes &s) {
                ApertureShape shape = symmetric({ circle(s[0] * kMicron, true) });
                shape.field = LitField { true, kBeamWidth };
                return shapeOf(std::move(shape));
            } });
        list.push_back(
            { { "double-slit", { length("W1", 50, 5, 500), length("W2", 100, 5, 500), length("D", 300, 10, 5000) },
                  "two slits of widths W1 and W2, centres D apart: fringes that do not reach black" },
                [](const Sizes &s) {
                    // The slit edges facing each other sit at ±(D − W)/2 from the middle; they
                    // meet when D = (W1 + W2) / 2. For W1 = 50 and W2 = 100, D must be at least
                    // 75.
                    if (s[2] < 0.5 * (s[0] + s[1]))
                        return refusal("double-slit: D must be at least (W1 + W2) / 2, or the slits overlap");
                    const double d = s[2] * kMicron;
                    return shapeOf(symmetric({ strip(s[0] * kMicron, -0.5 * d), strip(s[1] * kMicron, 0.5 * d) }));
                } });
        list.push_back({ { "slits", { count("N", 100, 1, 2000), length("W", 2, 1, 500), length("D", 4, 2, 5000) },
                             "a grating of N slits W wide, D apart: principal maxima that narrow as 1 / N" },
            [](const Sizes &s) {
                if (s[2] < s[1])
                    return refusal("slits: D must be at least W");
                // One strip repeated N times, D apart. D = W makes the slits touch; anything
                // smaller would overlap them.
                ShapePiece piece = strip(s[1] * kMicron);
                piece.copiesX = static_cast<std::int32_t>(s[0]);
                piece.stepX = s[2] * kMicron;
                return shapeOf(symmetric({ piece }));
            } });
        list.push_back({ { "square-array", { count("N", 5, 1, 50), length("D", 50, 5, 500), length("P", 200, 5, 2000) },
                             "N × N circles of diameter D, P apart: the Airy rings cut into a grid of maxima" },
            [](const Sizes &s) {
                if (s[2] < s[1])
                    return refusal("square-array: P must be at least D");
                ShapePiece piece = circle(s[1] * kMicron);
                // The same count and pitch are used in both directions, giving N × N circles.
                piece.copiesX = piece.copiesY = static_cast<std::int32_t>(s[0]);
                piece.stepX = piece.stepY = s[2] * kMicron;
                return shapeOf(symmetric({ piece }));
            } });
        // The only optional parameter. readSizes fills missing sizes only from the end, so an
        // optional parameter must come last.
        ShapeParameter seed = count("SEED", 1, 0, 999999);
        seed.optional = true;
        list.push_back({ { "disorder", { count("N", 100, 1, 1000), length("D", 50, 5, 500), seed },
                             "N circles of diameter D at random places in a 2 mm square: the single hole's "
                             "rings full of speckle" },
            disorder });
        return list;
    }();
    return shapes;
}

// Splits at every comma and trims each part. There is always at least one part: "" gives one empty
// part, and "1,,2" gives three with an empty middle, which readSizes then refuses.
std::vector<std::string_view> fields(std::string_view text)
{
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t comma = text.find(',');
        parts.push_back(TrimmedText(text.substr(0, comma)));
        if (comma == std::string_view::npos)
            return parts;
        text.remove_prefix(comma + 1);
    }
}

std::string libraryNames()
{
    std::string names;
    for (const LibraryShape &shape : library())
        names += (names.empty() ? "" : ", ") + shape.entry.name;
    return names;
}

std::string rangeText(const ShapeParameter &parameter)
{
    return number(parameter.minimum) + "–" + number(parameter.maximum) + (parameter.whole ? "" : " µm");
}

// "circle takes 1 size: D"; for disorder: "disorder takes 2 or 3 sizes: N, D, SEED (may be left
// out)".
std::string sizeCountText(const ShapeLibraryEntry &entry)
{
    std::string names;
    std::size_t required = 0;
    for (const ShapeParameter &parameter : entry.parameters) {
        names += (names.empty() ? "" : ", ") + parameter.name + (parameter.optional ? " (may be left out)" : "");
        required += parameter.optional ? 0 : 1;
    }
    const std::size_t all = entry.parameters.size();
    const std::string amount
        = required == all ? std::to_string(all) : std::to_string(required) + " or " + std::to_string(all);
    return entry.name + " takes " + amount + (all == 1 ? " size" : " sizes") + ": " + names;
}

/// Reads the sizes; a size out of its range or not a number gives an error naming it.
ShapeParse readSizes(const ShapeLibraryEntry &entry, std::string_view text, Sizes &sizes)
{
    const std::vector<std::string_view> parts = fields(text);
    std::size_t required = 0;
    for (const ShapeParameter &parameter : entry.parameters)
        required += parameter.optional ? 0 : 1;
    // Too few or too many sizes gives the count message rather than an error about a single size.
    if (parts.size() < required || parts.size() > entry.parameters.size())
        return refusal(sizeCountText(entry));
    for (std::size_t n = 0; n < entry.parameters.size(); ++n) {
        const ShapeParameter &parameter = entry.parameters[n];
        if (n >= parts.size()) {
            sizes.push_back(parameter.defaultValue);
            continue;
        }
        double value = 0.0;
        const std::string_view part = parts[n];
        // from_chars reads a double with no regard to locale and takes no leading '+'. The end
        // check refuses "12abc", and isfinite refuses the "inf" and "nan" that from_chars accepts.
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        const std::string rule = parameter.whole ? " must be a whole number " : " must be ";
        if (part.empty() || error != std::errc {} || end != part.data() + part.size() || !std::isfinite(value))
            return refusal(entry.name + ": " + parameter.name + rule + rangeText(parameter));
        // For a count, a value such as 2.5 fails the floor test; the message is the same as for a
        // bad number.
        if (value < parameter.minimum || value > parameter.maximum || (parameter.whole && value != std::floor(value)))
            return refusal(entry.name + ": " + parameter.name + rule + rangeText(parameter));
        sizes.push_back(value);
    }
    // A default ShapeParse carries an empty error, which ParseShapeText reads as success.
    return {};
}

} // namespace

// Copies the entries, so callers cannot change the library.
std::vector<ShapeLibraryEntry> ShapeLibrary()
{
    std::vector<ShapeLibraryEntry> entries;
    for (const LibraryShape &shape : library())
        entries.push_back(shape.entry);
    return entries;
}

ShapeParse ParseShapeText(std::string_view text)
{
    text = TrimmedText(text);
    // Only the first colon splits the name from the sizes: "  slits : 100, 2, 4 " gives "slits"
    // and " 100, 2, 4".
    const std::size_t colon = text.find(':');
    const std::string_view name = TrimmedText(text.substr(0, colon));
    for (const LibraryShape &shape : library()) {
        if (shape.entry.name != name)
            continue;
        // A known name with no colon gives the count message, telling how many sizes to write.
        if (colon == std::string_view::npos)
            return refusal(sizeCountText(shape.entry));
        Sizes sizes;
        ShapeParse read = readSizes(shape.entry, text.substr(colon + 1), sizes);
        // Errors in reading are returned as they are. After a good read the builder may still
        // refuse, for example an annulus whose INNER is not smaller than OUTER.
        if (!read.error.empty())
            return read;
        return shape.build(sizes);
    }
    // Covers "" and texts such as ":5", whose name trims to nothing.
    if (name.empty())
        return refusal("no shape named; the library has: " + libraryNames());
    return refusal("unknown shape \"" + std::string(name) + "\"; the library has: " + libraryNames());
}

// The inverse of ParseShapeText: ("slits", {100, 2, 4}) gives "slits:100,2,4". The name is not
// checked against the library.
std::string ShapeText(const std::string &name, const std::vector<double> &sizes)
{
    std::string text = name;
    for (std::size_t n = 0; n < sizes.size(); ++n) {
        text += n == 0 ? ':' : ',';
        text += number(sizes[n]);
    }
    return text;
}

} // namespace ondix
