// The engine works out what depends only on a column, a row or a rounded radius once, paints the single
// circle pixel by pixel instead of disc over disc, and skips noise dots that can no longer change the
// picture. These tests hold it to a plain per-pixel rendering written straight from the rules (every
// angle, phase and intensity formed afresh in the stated order, every disc filled, every dot placed): the
// pictures and the random seed afterwards must agree bit for bit.

#include "EngineFixture.h"
#include "engine/ColourRendering.h"
#include "engine/DotRendering.h"
#include "engine/Patterns.h"
#include "frame/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace ondix {
namespace {

using test::SetApertures;
using test::StartState;
using test::Tables;

// --- the plain rendering ------------------------------------------------------------------------------------

double angle(const SimulationState &s, double n)
{
    // Angle of a pixel n steps from the centre, seen from the screen plane; n is counted in pixels
    // and converted to metres by PixelsPerMetre.
    return std::atan(n / (s.ScreenDistance * s.PixelsPerMetre));
}

// One colour byte. Any product above 255 saturates; otherwise it is rounded and negatives clamp to
// 0. Example: intensity 0.5 at 100 percent and exposure 3 gives 150.
int channel(double intensity, int percent, int exposure)
{
    const double product = intensity * percent * exposure;
    if (product > 255)
        return 255;
    return static_cast<int>(std::max<std::int64_t>(Round(product), 0));
}

// Channels 0, 1 and 2 of the intensity take the red, green and blue percentages, all with the same
// exposure time.
Rgb colourOf(const SimulationState &s, const double (&intensity)[3])
{
    return Rgb { static_cast<std::uint8_t>(channel(intensity[0], s.RedPercent, s.ExposureTime)),
        static_cast<std::uint8_t>(channel(intensity[1], s.GreenPercent, s.ExposureTime)),
        static_cast<std::uint8_t>(channel(intensity[2], s.BluePercent, s.ExposureTime)) };
}

double wavenumber(const SimulationState &s, int c)
{
    return c == 0 ? s.WavenumberRed : c == 1 ? s.WavenumberGreen : s.WavenumberBlue;
}

// Mirrors one quadrant pixel into all four quadrants around the centre. On an axis (i or j zero)
// the same pixel is written twice, which changes nothing.
void quad(PatternRaster &raster, int cx, int cy, int i, int j, Rgb colour)
{
    raster.setPixel(cx - i, cy - j, colour);
    raster.setPixel(cx - i, cy + j, colour);
    raster.setPixel(cx + i, cy - j, colour);
    raster.setPixel(cx + i, cy + j, colour);
}

// Holds references to the state, raster and random source it renders into, so the test can compare
// them with the engine's afterwards; the palette stays zero until calibrate runs.
struct Reference {
    SimulationState &s;
    PatternRaster &raster;
    RandomSource &random;
    Rgb palette[8] = {}; // red, green, blue, yellow, magenta, cyan, white, black

    // Noise dots are drawn light by light, 10 × exposure × percent dots each, with y drawn before
    // x. This order of draws is what the engine's random sequence must match. Coordinates fall
    // below twice the centre, so an odd width or height can leave its last column or row without
    // noise.
    void noise()
    {
        const Rgb noiseColour[3] = { { 255, 0, 0 }, { 0, 128, 0 }, { 0, 0, 255 } };
        const int percent[3] = { s.RedPercent, s.GreenPercent, s.BluePercent };
        for (int c = 0; c < 3; ++c)
            for (int n = 1; n <= 10 * s.ExposureTime * percent[c]; ++n) {
                const int y = static_cast<int>(random.RandomBelow(2 * s.PatternCentreY));
                const int x = static_cast<int>(random.RandomBelow(2 * s.PatternCentreX));
                raster.setPixel(x, y, noiseColour[c]);
            }
    }

    // Learns how the raster stores each named colour by writing it to pixel (100, 100) and reading
    // it back. Pixel (100, 100) is left holding the black entry afterwards.
    void calibrate()
    {
        const Rgb named[8] = { { 255, 0, 0 }, { 0, 255, 0 }, { 0, 0, 255 }, { 255, 255, 0 }, { 255, 0, 255 },
            { 0, 255, 255 }, { 255, 255, 255 }, { 0, 0, 0 } };
        for (int k = 0; k < 8; ++k) {
            raster.setPixel(100, 100, named[k]);
            palette[k] = raster.pixel(100, 100);
        }
    }

    // Adds one light to a pixel by looking up its current colour in the row for that light, e.g.
    // red on a pixel that reads as palette black becomes pure red. Pixels off the raster are
    // ignored. Because each comparison reads the pixel again, a test made after a change sees the
    // new colour.
    void add(int x, int y, int light)
    {
        // Rows of the mixing table: (palette entry, new colour), each test on a fresh read.
        const int from[3][4] = { { 7, 2, 1, 5 }, { 7, 0, 2, 4 }, { 7, 0, 1, 3 } };
        const Rgb to[3][4] = { { { 255, 0, 0 }, { 255, 0, 255 }, { 255, 255, 0 }, { 255, 255, 255 } },
            { { 0, 255, 0 }, { 255, 255, 0 }, { 0, 255, 255 }, { 255, 255, 255 } },
            { { 0, 0, 255 }, { 255, 0, 255 }, { 0, 255, 255 }, { 255, 255, 255 } } };
        if (!raster.contains(x, y))
            return;
        for (int k = 0; k < 4; ++k)
            if (raster.pixel(x, y) == palette[from[light][k]])
                raster.setPixel(x, y, to[light][k]);
    }

    // Each channel scatters dots near the mirrored pixel. n = Round(value / 16) gives n + 1 passes
    // of four dots, e.g. 255 gives 16 and so 17 passes, 68 dots and 136 random draws; a value
    // below 8 rounds to 0 and draws nothing.
    void scatter(int i, int j, Rgb v)
    {
        const int values[3] = { v.r, v.g, v.b };
        for (int c = 0; c < 3; ++c) {
            const int n = static_cast<int>(Round(values[c] / 16.0));
            if (n == 0)
                continue;
            for (int pass = 0; pass <= n; ++pass) {
                const int sx[4] = { 1, 1, -1, -1 };
                const int sy[4] = { 1, -1, 1, -1 };
                for (int q = 0; q < 4; ++q) {
                    // On an axis the offset is 0 or 1, otherwise i, i + 1 or i + 2. dx is drawn
                    // before dy for each of the four quadrants.
                    const int dx = i == 0 ? static_cast<int>(random.RandomBelow(2))
                                          : i + static_cast<int>(random.RandomBelow(3));
                    const int dy = j == 0 ? static_cast<int>(random.RandomBelow(2))
                                          : j + static_cast<int>(random.RandomBelow(3));
                    add(s.PatternCentreX + sx[q] * dx, s.PatternCentreY + sy[q] * dy, c);
                }
            }
        }
    }

    // PatternKind 1 paints the exact colour into four mirrored pixels. The other kind calibrates
    // the palette on the first call of a walk (i = j = 0) and then scatters dots.
    void draw(int i, int j, const double (&intensity)[3])
    {
        const Rgb v = colourOf(s, intensity);
        if (s.PatternKind == 1) {
            quad(raster, s.PatternCentreX, s.PatternCentreY, i, j, v);
        } else {
            if (i == 0 && j == 0)
                calibrate();
            scatter(i, j, v);
        }
    }

    void slit()
    {
        // The centre column is stored in the state so the test can compare it with the engine's.
        const int cx = static_cast<int>(Round(raster.width() * 0.5));
        s.PatternCentreX = cx;
        const int h = raster.height();
        int i = -1;
        double previous = 0;
        // The column whose angle first reaches 1.1 is still drawn, since the check uses the angle
        // of the previous column. The loop also ends once i reaches the centre column.
        while (i < cx && previous < 1.1) {
            ++i;
            const double theta = angle(s, i);
            previous = theta;
            double intensity[3];
            for (int c = 0; c < 3; ++c) {
                if (i == 0) {
                    // At i = 0 the quotient would be 0 / 0, so its limit, the square of Nhor, is
                    // used directly.
                    intensity[c] = 100 * 50 * s.dhor * s.Nhor * s.Nhor;
                } else {
                    const double alpha = 0.5 * wavenumber(s, c) * s.dhor * std::sin(theta);
                    const double beta = 0.5 * wavenumber(s, c) * s.Dhor * std::sin(theta);
                    const double q = std::sin(s.Nhor * beta) / std::sin(beta) * std::sin(alpha) / alpha;
                    intensity[c] = 100 * 50 * s.dhor * (q * q);
                }
            }
            const Rgb v = colourOf(s, intensity);
            if (s.PatternKind == 1) {
                // Full-height lines on both sides; at i = 0 both calls paint the centre column.
                raster.drawVerticalLine(cx - i, 0, h, v);
                raster.drawVerticalLine(cx + i, 0, h, v);
                continue;
            }
            // Per-row flags record which rows of this column pair have received red or green, so
            // that later dots can mix with them. The left and right sides are tracked separately.
            std::vector<bool> redL(h + 1), redR(h + 1), greenL(h + 1), greenR(h + 1);
            auto blueColour = [](bool red, bool green) {
                return red && !green ? Rgb { 255, 0, 255 }
                    : red && green   ? Rgb { 255, 255, 255 }
                    : green          ? Rgb { 0, 255, 255 }
                                     : Rgb { 0, 0, 255 };
            };
            // The loop runs 10 × v.r + 1 times, so even a zero channel places one dot on each
            // side. Left and right draws alternate, and the random sequence depends on this.
            for (int n = 0; n <= 10 * v.r; ++n) {
                int y = static_cast<int>(random.RandomBelow(h));
                redL[y] = true;
                raster.setPixel(cx - i, y, { 255, 0, 0 });
                y = static_cast<int>(random.RandomBelow(h));
                redR[y] = true;
                raster.setPixel(cx + i, y, { 255, 0, 0 });
            }
            for (int n = 0; n <= 10 * v.g; ++n) {
                int y = static_cast<int>(random.RandomBelow(h));
                greenL[y] = true;
                raster.setPixel(cx - i, y, redL[y] ? Rgb { 255, 255, 0 } : Rgb { 0, 255, 0 });
                y = static_cast<int>(random.RandomBelow(h));
                greenR[y] = true;
                raster.setPixel(cx + i, y, redR[y] ? Rgb { 255, 255, 0 } : Rgb { 0, 255, 0 });
            }
            for (int n = 0; n <= 10 * v.b; ++n) {
                int y = static_cast<int>(random.RandomBelow(h));
                raster.setPixel(cx - i, y, blueColour(redL[y], greenL[y]));
                y = static_cast<int>(random.RandomBelow(h));
                raster.setPixel(cx + i, y, blueColour(redR[y], greenR[y]));
            }
        }
    }

    // Visits one quadrant of the picture row by row from the centre. Each row and column stops at
    // the centre coordinate or after the first angle reaching 1.1, and that last one is still
    // visited. The callback receives the pixel offsets and both angles.
    template <typename Pixel> void walk(Pixel pixel)
    {
        int j = 0;
        double previousRow = 0;
        while (j < s.PatternCentreY && previousRow < 1.1) {
            const double phi = angle(s, j);
            int i = 0;
            double previousColumn = 0;
            while (i < s.PatternCentreX && previousColumn < 1.1) {
                const double theta = angle(s, i);
                pixel(i, j, theta, phi);
                ++i;
                previousColumn = theta;
            }
            previousRow = phi;
            ++j;
        }
    }

    void start()
    {
        // The noise is drawn before any pattern pixel, so pattern pixels paint over it. It is
        // drawn only for PatternKind 0 when NoiseFilter is 0.
        s.PatternCentreX = static_cast<int>(Round(raster.width() * 0.5));
        s.PatternCentreY = static_cast<int>(Round(raster.height() * 0.5));
        if (s.PatternKind == 0 && s.NoiseFilter == 0)
            noise();
    }

    void rectangle()
    {
        start();
        walk([&](int i, int j, double theta, double phi) {
            double intensity[3];
            for (int c = 0; c < 3; ++c) {
                const double k = wavenumber(s, c);
                const double alpha = 0.5 * k * s.dhor * std::sin(theta);
                const double beta = 0.5 * k * s.Dhor * std::sin(theta);
                const double alphaY = 0.5 * k * s.dver * std::sin(phi);
                const double betaY = 0.5 * k * s.Dver * std::sin(phi);
                // Each quotient only where its angle is not zero.
                const double qh = i == 0 ? 0 : std::sin(s.Nhor * beta) / std::sin(beta) * std::sin(alpha) / alpha;
                const double qv = j == 0 ? 0 : std::sin(s.Nver * betaY) / std::sin(betaY) * std::sin(alphaY) / alphaY;
                const double h = qh * qh;
                const double v = qv * qv;
                const double nn = static_cast<double>(s.Nhor * s.Nver);
                if (i == 0 && j == 0)
                    intensity[c] = s.dhor * s.dver * (100 * 100 * 50 * 50) * (nn * nn);
                else if (i == 0)
                    intensity[c] = s.dhor * s.dver * (100 * 100 * 50 * 50) * (s.Nhor * s.Nhor) * v;
                else if (j == 0)
                    intensity[c] = s.dhor * s.dver * (100 * 100 * 50 * 50) * (s.Nver * s.Nver) * h;
                else
                    intensity[c] = (100 * 50 * s.dhor * h) * s.dver * (100 * 50) * v;
            }
            draw(i, j, intensity);
        });
    }

    double j1(double u) { return J1Value(Tables(), u); }

    void circle()
    {
        start();
        // The radius is stored in the state; the test compares it with the engine's.
        s.CircleRadius = s.dhor * 0.5;
        const double R = s.CircleRadius;
        if (s.Nhor == 1 && s.Nver == 1 && s.PatternKind == 1) {
            const int cx = s.PatternCentreX;
            const int cy = s.PatternCentreY;
            // The first disc drawn has radius Round(1.41 × cx) − 1, because r is lowered before
            // use. Discs are filled from large to small, so each smaller disc overwrites the
            // middle of the larger ones. The last disc has radius 1.
            int r = static_cast<int>(Round(cx * 1.41));
            while (r != 1) {
                r = r - 1;
                const double psi = angle(s, r);
                double u[3], intensity[3];
                for (int c = 0; c < 3; ++c)
                    u[c] = wavenumber(s, c) * R * std::sin(psi);
                // A disc is skipped, not drawn, once the blue argument exceeds 16.1, leaving the
                // larger discs already painted. Drawing still stops after the first radius whose
                // angle reaches 1.22.
                if (!(u[2] > 16.1)) {
                    for (int c = 0; c < 3; ++c)
                        intensity[c] = R * 25000000.0 * R * M_PI * 4 * std::pow(j1(u[c]) / u[c], 2);
                    raster.fillDisc(cx, cy, r, colourOf(s, intensity));
                }
                if (psi >= 1.22)
                    break;
            }
            return;
        }
        walk([&](int i, int j, double theta, double phi) {
            const double x = i;
            const double y = j;
            // The radial angle comes from the rounded distance from the centre. The grating
            // factors below use the separate column and row angles.
            const int rho = static_cast<int>(Round(std::sqrt(x * x + y * y)));
            double intensity[3];
            if (rho == 0) {
                for (double &value : intensity)
                    value = std::pow(R * 15707.963267948966, 2) * std::pow(static_cast<double>(s.Nhor * s.Nver), 2);
            } else {
                const double psi = angle(s, rho);
                double u[3];
                for (int c = 0; c < 3; ++c) {
                    u[c] = wavenumber(s, c) * R * std::sin(psi);
                    // If any channel's argument passes 16.1, the pixel is left as it was. In dot
                    // mode this also means no random draws are made for it.
                    if (u[c] > 16.1)
                        return;
                }
                const double C = 31415.926535897932;
                for (int c = 0; c < 3; ++c) {
                    const double beta = 0.5 * wavenumber(s, c) * s.Dhor * std::sin(theta);
                    const double betaY = 0.5 * wavenumber(s, c) * s.Dver * std::sin(phi);
                    const double a = std::pow(j1(u[c]) / u[c], 2);
                    // On an axis the grating quotient along that axis is 0 / 0, and the square of
                    // its hole count stands in for it.
                    if (i == 0)
                        intensity[c]
                            = std::pow(R * C * s.Nhor, 2) * std::pow(std::sin(s.Nver * betaY) / std::sin(betaY), 2) * a;
                    else if (j == 0)
                        intensity[c]
                            = std::pow(R * C * s.Nver, 2) * std::pow(std::sin(s.Nhor * beta) / std::sin(beta), 2) * a;
                    else
                        intensity[c] = std::pow(R * C, 2)
                            * std::pow(
                                std::sin(s.Nhor * beta) * std::sin(s.Nver * betaY) / std::sin(beta) / std::sin(betaY),
                                2)
                            * a;
                }
            }
            draw(i, j, intensity);
        });
    }
};

// --- the comparisons ----------------------------------------------------------------------------------------

struct Setting {
    std::string name;
    // kind, the hole counts, the sizes and the two factors go to SetApertures. red, green, blue,
    // exposure and magnification go to StartState.
    int kind, nhor, nver, width, height, factorX, factorY;
    int red, green, blue, exposure, magnification;
    std::uint8_t type;
    // Copied into NoiseFilter; 0 lets the noise dots be drawn.
    int noiseFilter;
    // Selects the big raster size instead of the normal one.
    bool big;
};

std::vector<Setting> Settings()
{
    std::vector<Setting> settings;
    const char *kindName[] = { "slit", "circle", "rectangle" };
    // Five settings for each kind and picture type gives 30 cases. The kind constants are used as
    // indices into kindName.
    for (int kind : { kSlit, kCircle, kRectangle })
        for (std::uint8_t type : { kPhoto, kDot }) {
            const std::string base = std::string(kindName[kind]) + (type == kPhoto ? " photo" : " dot");
            settings.push_back({ base + " single 100um", kind, 1, 1, 100, 100, 5, 5, 100, 0, 0, 3, 3, type, 0, false });
            settings.push_back(
                { base + " 3x2 mixed light big", kind, 3, 2, 60, 140, 2, 4, 100, 70, 40, 10, 3, type, 0, true });
            settings.push_back(
                { base + " 5x5 at magnification 1", kind, 5, 5, 160, 160, 5, 5, 100, 100, 100, 10, 1, type, 1, false });
            settings.push_back({ base + " single 20um magnification 10", kind, 1, 1, 20, 20, 3, 3, 30, 100, 60, 7, 10,
                type, 0, true });
            settings.push_back(
                { base + " 2x1 saturated", kind, 2, 1, 140, 80, 5, 2, 100, 100, 100, 10, 2, type, 0, false });
        }
    return settings;
}

TEST(EngineAgainstPlainRendering, PicturesAndSeedsAgreeBitForBit)
{
    for (const Setting &setting : Settings()) {
        SimulationState state
            = StartState(setting.red, setting.green, setting.blue, setting.exposure, setting.magnification);
        SetApertures(state, setting.kind, setting.nhor, setting.nver, setting.width,
            setting.kind == kCircle ? setting.width : setting.height, setting.factorX, setting.factorY);
        state.PatternKind = setting.type;
        state.NoiseFilter = setting.noiseFilter;
        const int w = setting.big ? test::kBigWidth : test::kNormalWidth;
        const int h = setting.big ? test::kBigHeight : test::kNormalHeight;

        // Start from a seed that earlier pictures have moved on, and from a raster that is not black, to see
        // that every pixel the engine leaves alone keeps its colour.
        SimulationState engineState = state;
        PatternRaster engineRaster(w, h);
        RandomSource engineRandom;
        // Both random sources and both rasters are copied from this prepared state before either
        // renderer runs, so both start identical.
        engineRandom.discard(12345);
        for (int y = 0; y < h; y += 7)
            for (int x = 0; x < w; x += 5)
                engineRaster.setPixel(x, y, Rgb { 1, 2, 3 });
        SimulationState referenceState = state;
        PatternRaster referenceRaster = engineRaster;
        RandomSource referenceRandom = engineRandom;

        MakePattern(engineState, engineRaster, engineRandom, Tables());
        Reference reference { referenceState, referenceRaster, referenceRandom };
        if (setting.kind == kSlit)
            reference.slit();
        else if (setting.kind == kCircle)
            reference.circle();
        else
            reference.rectangle();

        // The seed comparison checks that the engine makes the same number of random draws, not
        // just the same picture.
        EXPECT_EQ(engineRaster.bytes(), referenceRaster.bytes()) << setting.name;
        EXPECT_EQ(engineRandom.seed(), referenceRandom.seed()) << setting.name;
        EXPECT_EQ(engineState.PatternCentreX, referenceState.PatternCentreX) << setting.name;
        EXPECT_EQ(engineState.PatternCentreY, referenceState.PatternCentreY) << setting.name;
        EXPECT_EQ(static_cast<double>(engineState.CircleRadius), static_cast<double>(referenceState.CircleRadius))
            << setting.name;
    }
}

TEST(EngineAgainstPlainRendering, NoiseThatCoversItsAreaStopsPlacingDotsButNotTheSequence)
{
    // Small rasters, odd and even, so that 30 000 noise dots of one light cover the noise area many times
    // over; the engine places dots only until the area is covered and skips the rest of the draws. On a raster
    // one pixel wide or high the centre is 0 and RandomBelow(0) puts every dot on the first column or row.
    for (auto size : { std::pair { 43, 31 }, std::pair { 40, 30 }, std::pair { 336, 297 }, std::pair { 1, 31 },
             std::pair { 5, 1 } }) {
        for (std::uint32_t seed : { 0u, 77u, 4000000000u }) {
            // With percentages 300, 150 and 300 at exposure 10, red and blue each ask for 10 × 10
            // × 300 = 30 000 dots and green for 15 000.
            SimulationState state = StartState(300, 150, 300, 10);
            // The centre is set as start() would set it, because DrawNoise is called without a
            // pattern.
            state.PatternCentreX = static_cast<int>(Round(size.first * 0.5));
            state.PatternCentreY = static_cast<int>(Round(size.second * 0.5));
            PatternRaster engineRaster(size.first, size.second);
            PatternRaster referenceRaster(size.first, size.second);
            RandomSource engineRandom;
            engineRandom.setSeed(seed);
            RandomSource referenceRandom = engineRandom;
            DrawNoise(state, engineRaster, engineRandom);
            Reference reference { state, referenceRaster, referenceRandom };
            reference.noise();
            EXPECT_EQ(engineRaster.bytes(), referenceRaster.bytes()) << size.first << "x" << size.second << " " << seed;
            EXPECT_EQ(engineRandom.seed(), referenceRandom.seed()) << size.first << "x" << size.second << " " << seed;
        }
    }
}

TEST(EngineAgainstPlainRendering, FilledDiscCoversExactlyThePixelsWithinItsRadius)
{
    for (int r : { 1, 2, 7, 50 }) {
        PatternRaster raster(120, 110);
        raster.fillDisc(60, 55, r, Rgb { 9, 9, 9 });
        for (int y = 0; y < raster.height(); ++y)
            for (int x = 0; x < raster.width(); ++x) {
                // Pixel centres lie half a pixel inside, while the disc centre (60, 55) is a pixel
                // corner. For r = 1 exactly the four pixels touching that corner are covered, with
                // a squared distance of 0.5. A neighbour such as (61, 55) has 2.25 + 0.25 = 2.5,
                // which is over 1.
                const double dx = x + 0.5 - 60;
                const double dy = y + 0.5 - 55;
                EXPECT_EQ(raster.pixel(x, y) == (Rgb { 9, 9, 9 }), dx * dx + dy * dy <= r * r)
                    << r << ": " << x << "," << y;
            }
    }
}

} // namespace
} // namespace ondix
