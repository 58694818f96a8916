#include "engine/imaging/ImageFilter.h"

#include "engine/TrimmedText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace ondix {

namespace {

std::vector<std::string_view> parts(std::string_view text)
{
    std::vector<std::string_view> found;
    for (std::size_t comma; (comma = text.find(',')) != std::string_view::npos; text.remove_prefix(comma + 1))
        found.push_back(TrimmedText(text.substr(0, comma)));
    found.push_back(TrimmedText(text));
    return found;
}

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

const char *const kRules = "a filter is none, iris:R, stop:R, slit:W,ANGLE (R and W in mm) or orders:LIST (e.g. "
                           "orders:-1,0,1)";

FilterParse failed(std::string text)
{
    return { std::nullopt, std::move(text) };
}

/// A size in mm, read into metres: above 0 and at most kLargestMillimetres.
std::optional<double> millimetres(std::string_view text)
{
    const std::optional<double> value = number<double>(text);
    if (!value || !(*value > 0.0) || *value > kLargestMillimetres)
        return std::nullopt;
    return *value / 1000.0;
}

FilterParse round(ImageFilter::Kind kind, const std::vector<std::string_view> &sizes, const std::string &name)
{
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

} // namespace

FilterParse ParseFilterText(std::string_view text)
{
    text = TrimmedText(text);
    const std::size_t colon = text.find(':');
    const std::string name(TrimmedText(text.substr(0, colon)));
    if (name == "none" && colon == std::string_view::npos)
        return { ImageFilter {}, {} };
    if (colon == std::string_view::npos || (name != "iris" && name != "stop" && name != "slit" && name != "orders"))
        return failed("unknown filter \"" + std::string(text) + "\": " + kRules);
    const std::vector<std::string_view> sizes = parts(text.substr(colon + 1));
    if (name == "iris")
        return round(ImageFilter::Kind::Iris, sizes, name);
    if (name == "stop")
        return round(ImageFilter::Kind::Stop, sizes, name);
    if (name == "slit")
        return slit(sizes);
    return orders(sizes);
}

bool FilterPasses(const ImageFilter &filter, double u, double v, double gratingOrder)
{
    switch (filter.kind) {
    case ImageFilter::Kind::None:
        return true;
    case ImageFilter::Kind::Iris:
        return u * u + v * v <= filter.radius * filter.radius;
    case ImageFilter::Kind::Stop:
        return u * u + v * v > filter.radius * filter.radius;
    case ImageFilter::Kind::Slit: {
        const double angle = filter.angleDegrees * std::numbers::pi / 180.0;
        return std::abs(v * std::cos(angle) - u * std::sin(angle)) <= 0.5 * filter.width;
    }
    case ImageFilter::Kind::Orders:
        break;
    }
    if (!std::isfinite(gratingOrder))
        return false;
    return std::binary_search(filter.orders.begin(), filter.orders.end(), static_cast<int>(std::lround(gratingOrder)));
}

} // namespace ondix
