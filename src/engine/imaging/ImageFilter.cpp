/*
 * Turns a filter's text into an ImageFilter and gives that filter's amplitude transmission at
 * points of the focal plane. ParseFilterText trims the text and picks the kind by the name before
 * the first colon. It hands the rest to one reader per kind, and each reader returns either a
 * filter or an error naming the broken rule. FocalFilter works out the slit's cosine and sine
 * once, and for orders and masks whether the filter is point-symmetric, so each transmission call
 * only compares coordinates. A mask filter parsed here carries only a file name and passes nothing
 * until its picture is set into `mask`.
 */
#include "engine/imaging/ImageFilter.h"

#include "engine/ColourRendering.h"
#include "engine/TrimmedText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace ondix {

namespace {

// Splits at every comma and trims each piece. A trailing comma or an empty text yields an empty
// piece, which the number readers reject; "0.5, 90" gives "0.5" and "90".
std::vector<std::string_view> parts(std::string_view text)
{
    std::vector<std::string_view> found;
    for (std::size_t comma; (comma = text.find(',')) != std::string_view::npos; text.remove_prefix(comma + 1))
        found.push_back(TrimmedText(text.substr(0, comma)));
    found.push_back(TrimmedText(text));
    return found;
}

// Accepts only a text that from_chars consumes entirely, so "1.5mm" and "" fail. For floating
// types it also rejects infinities and NaN, which from_chars can read.
template <typename Number> std::optional<Number> number(std::string_view text)
{
    Number value {};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>)
        if (!std::isfinite(value))
            return std::nullopt;
    return value;
}

// Sizes a lecturer can set on the focal plane the picture shows (a few centimetres across at most).
constexpr double kLargestMillimetres = 1000.0;
constexpr int kLargestOrder = 1000;

const char *const kRules = "a filter is none, iris:R, stop:R, slit:W,ANGLE (R and W in mm), orders:LIST (e.g. "
                           "orders:-1,0,1) or mask:FILE (a PNG picture of the focal plane)";

FilterParse failed(std::string text)
{
    return { std::nullopt, std::move(text) };
}

/// A size in mm, read into metres: above 0 and at most kLargestMillimetres.
std::optional<double> millimetres(std::string_view text)
{
    // `!(*value > 0.0)` rejects zero, negatives and NaN. "1.5" becomes 0.0015 m, and 1000 is still
    // allowed, giving 1 m.
    const std::optional<double> value = number<double>(text);
    if (!value || !(*value > 0.0) || *value > kLargestMillimetres)
        return std::nullopt;
    return *value / 1000.0;
}

FilterParse round(ImageFilter::Kind kind, const std::vector<std::string_view> &sizes, const std::string &name)
{
    // Exactly one size is allowed, so "iris:1,2" fails.
    if (sizes.size() != 1)
        return failed(name + ": give one size, the radius R in mm (" + name + ":1.5)");
    const std::optional<double> radius = millimetres(sizes[0]);
    if (!radius)
        return failed(
            name + ": R must be a number of mm above 0 and at most 1000, not \"" + std::string(sizes[0]) + "\"");
    ImageFilter filter;
    filter.kind = kind;
    filter.radius = *radius;
    return { filter, {} };
}

FilterParse slit(const std::vector<std::string_view> &sizes)
{
    if (sizes.size() != 2)
        return failed("slit: give the width W in mm and the angle in degrees (slit:0.5,90)");
    const std::optional<double> width = millimetres(sizes[0]);
    if (!width)
        return failed("slit: W must be a number of mm above 0 and at most 1000, not \"" + std::string(sizes[0]) + "\"");
    const std::optional<double> angle = number<double>(sizes[1]);
    // The angle is only bounded, not reduced; the constructor's cosine and sine handle any value
    // in range.
    if (!angle || std::abs(*angle) > 360.0)
        return failed(
            "slit: ANGLE must be a number of degrees from -360 to 360, not \"" + std::string(sizes[1]) + "\"");
    ImageFilter filter;
    filter.kind = ImageFilter::Kind::Slit;
    filter.width = *width;
    filter.angleDegrees = *angle;
    return { filter, {} };
}

FilterParse orders(const std::vector<std::string_view> &list)
{
    ImageFilter filter;
    filter.kind = ImageFilter::Kind::Orders;
    for (std::string_view text : list) {
        // from_chars takes no leading '+', so it is stripped first and "+1" reads as 1.
        const std::optional<int> order = number<int>(text.starts_with('+') ? text.substr(1) : text);
        if (!order || std::abs(*order) > kLargestOrder)
            return failed(
                "orders: each order must be a whole number from -1000 to 1000, not \"" + std::string(text) + "\"");
        filter.orders.push_back(*order);
    }
    // The iterator forms: the web page's standard library has not got the ranges algorithms.
    std::sort(filter.orders.begin(), filter.orders.end());
    filter.orders.erase(std::unique(filter.orders.begin(), filter.orders.end()), filter.orders.end());
    return { filter, {} };
}

FilterParse maskFile(std::string_view name)
{
    if (name.empty())
        return failed("mask: give the picture's file name (mask:filter.png)");
    ImageFilter filter;
    filter.kind = ImageFilter::Kind::Mask;
    filter.maskFile = std::string(name);
    return { filter, {} };
}

bool symmetricOrders(const std::vector<int> &orders)
{
    // True when each listed order's negative is listed too: {-1, 0, 1} is symmetric, {0, 1} is
    // not. An empty list counts as symmetric.
    return std::all_of(orders.begin(), orders.end(),
        [&](int order) { return std::binary_search(orders.begin(), orders.end(), -order); });
}

/// Whether the mask's pixel mirrored through the centre passes the same; a pixel whose mirror lies beyond the
/// picture must pass nothing.
bool symmetricMask(const FilterMask &mask)
{
    const int centreX = CentreOf(mask.width);
    const int centreY = CentreOf(mask.height);
    // Pixels outside the picture read as 0, so a passing pixel whose mirror falls off the picture
    // makes the mask asymmetric. Values are compared exactly.
    const auto at = [&](int i, int j) {
        const bool inside = i >= 0 && j >= 0 && i < mask.width && j < mask.height;
        return inside ? mask.transmission[static_cast<std::size_t>(j) * mask.width + i] : 0.0;
    };
    for (int j = 0; j < mask.height; ++j)
        for (int i = 0; i < mask.width; ++i)
            if (at(i, j) != at(2 * centreX - i, 2 * centreY - j))
                return false;
    return true;
}

} // namespace

FilterParse ParseFilterText(std::string_view text)
{
    text = TrimmedText(text);
    const std::size_t colon = text.find(':');
    const std::string name(TrimmedText(text.substr(0, colon)));
    // "none" must stand alone; "none:…" falls through to the unknown-filter error. Blanks around
    // the name are trimmed, so " iris : 1" is read.
    if (name == "none" && colon == std::string_view::npos)
        return { ImageFilter {}, {} };
    if (colon == std::string_view::npos
        || (name != "iris" && name != "stop" && name != "slit" && name != "orders" && name != "mask"))
        return failed("unknown filter \"" + std::string(text) + "\": " + kRules);
    if (name == "mask")
        return maskFile(TrimmedText(text.substr(colon + 1)));
    const std::vector<std::string_view> sizes = parts(text.substr(colon + 1));
    if (name == "iris")
        return round(ImageFilter::Kind::Iris, sizes, name);
    if (name == "stop")
        return round(ImageFilter::Kind::Stop, sizes, name);
    if (name == "slit")
        return slit(sizes);
    // Only the name "orders" is left by this point.
    return orders(sizes);
}

FocalFilter::FocalFilter(const ImageFilter &filter)
    : m_filter(filter)
{
    // With the default angle of 0, cosine is 1 and sine is 0. The other kinds keep the header's
    // default of point-symmetric. A mask not yet read counts as symmetric because it passes
    // nothing anywhere.
    const double angle = filter.angleDegrees * std::numbers::pi / 180.0;
    m_cosine = std::cos(angle);
    m_sine = std::sin(angle);
    if (filter.kind == ImageFilter::Kind::Orders)
        m_pointSymmetric = symmetricOrders(filter.orders);
    if (filter.kind == ImageFilter::Kind::Mask)
        m_pointSymmetric = !filter.mask || symmetricMask(*filter.mask);
}

double FocalFilter::transmission(double u, double v, double gratingOrder) const
{
    switch (m_filter.kind) {
    case ImageFilter::Kind::None:
        return 1.0;
    case ImageFilter::Kind::Iris:
        // The iris includes its rim and the stop excludes it, so an iris and a stop of the same
        // radius are exact complements.
        return u * u + v * v <= m_filter.radius * m_filter.radius ? 1.0 : 0.0;
    case ImageFilter::Kind::Stop:
        return u * u + v * v > m_filter.radius * m_filter.radius ? 1.0 : 0.0;
    case ImageFilter::Kind::Slit:
        // v cos − u sin is the signed distance from the line through the axis at the angle. At 90°
        // it is −u, so the slit becomes the vertical band |u| ≤ W/2.
        return std::abs(v * m_cosine - u * m_sine) <= 0.5 * m_filter.width ? 1.0 : 0.0;
    case ImageFilter::Kind::Mask:
        return maskTransmission(u, v);
    case ImageFilter::Kind::Orders:
        break;
    }
    // NaN means there is no grating, and nothing passes. lround rounds halves away from zero, so
    // 0.5 selects order 1 and −0.5 selects order −1.
    if (!std::isfinite(gratingOrder))
        return 0.0;
    const int order = static_cast<int>(std::lround(gratingOrder));
    return std::binary_search(m_filter.orders.begin(), m_filter.orders.end(), order) ? 1.0 : 0.0;
}

/// The mask's pixel nearest the point: its centre lies Round(u × pixels per metre) columns right of the
/// picture's centre, as the pattern's pixel there does.
double FocalFilter::maskTransmission(double u, double v) const
{
    const FilterMask *mask = m_filter.mask.get();
    if (!mask || !std::isfinite(u) || !std::isfinite(v))
        return 0.0;
    // The row subtracts because row 0 is on top while v grows upward. At 10000 pixels per metre, u
    // = 0.00012 rounds to 1 column right of the centre.
    const double column = std::round(u * mask->pixelsPerMetre) + CentreOf(mask->width);
    const double row = CentreOf(mask->height) - std::round(v * mask->pixelsPerMetre);
    // The bounds are checked on doubles before any cast, so a negative index is never converted to
    // size_t.
    if (!(column >= 0.0 && row >= 0.0 && column < mask->width && row < mask->height))
        return 0.0;
    return mask->transmission[static_cast<std::size_t>(row) * static_cast<std::size_t>(mask->width)
        + static_cast<std::size_t>(column)];
}

} // namespace ondix
