#pragma once

// Filters in the focal plane of a 4f imaging path: what passes where the first lens draws the pattern.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondix {

/// A filter standing in the focal plane; sizes in metres of that plane, measured from the optical axis.
struct ImageFilter {
    enum class Kind {
        None, ///< everything passes
        Iris, ///< passes within `radius` of the axis
        Stop, ///< blocks within `radius` of the axis
        Slit, ///< passes a band `width` wide through the axis at `angleDegrees` from the x axis (anticlockwise)
        Orders ///< passes the listed orders of a grating of slits
    };
    Kind kind = Kind::None;
    double radius = 0.0;
    double width = 0.0;
    double angleDegrees = 0.0;
    std::vector<int> orders;
    friend bool operator==(const ImageFilter &, const ImageFilter &) = default;
};

/// The result of reading a filter's text: the filter, or an error that names the rule broken.
struct FilterParse {
    std::optional<ImageFilter> filter;
    std::string error;
};

/// Reads "none", "iris:R", "stop:R", "slit:W,ANGLE" (R and W in mm of the focal plane, ANGLE in degrees) or
/// "orders:M,M,…" (whole orders, e.g. "orders:-1,0,1"). Blanks around the parts are allowed.
FilterParse ParseFilterText(std::string_view text);

/// Whether the filter passes the point (u, v) of the focal plane, metres right of and above the axis. An order
/// m of a grating of period d with light of wavelength λ lands at the spatial frequency m / d, so at
/// `gratingFrequency` × period the nearest whole number is the order the point belongs to; the orders filter
/// passes the points whose order is listed. Without a grating (period 0) it passes nothing.
bool FilterPasses(const ImageFilter &filter, double u, double v, double gratingOrder);

} // namespace ondix
