#pragma once

// Filters in the focal plane of a 4f imaging path: what passes where the first lens draws the pattern.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondix {

/// A filter drawn as a picture of the focal plane, pixel for pixel over the pattern's picture and centred as it
/// is: each pixel passes its share of the amplitude, 1 (white) to 0 (black). Beyond the picture nothing passes.
struct FilterMask {
    int width = 0;
    int height = 0;
    std::vector<double> transmission; ///< row-major, row 0 on top
    double pixelsPerMetre = 0.0; ///< the pattern's scale, which the picture was drawn on
    friend bool operator==(const FilterMask &, const FilterMask &) = default;
};

/// A filter standing in the focal plane; sizes in metres of that plane, measured from the optical axis.
struct ImageFilter {
    enum class Kind {
        None, ///< everything passes
        Iris, ///< passes within `radius` of the axis
        Stop, ///< blocks within `radius` of the axis
        Slit, ///< passes a band `width` wide through the axis at `angleDegrees` from the x axis (anticlockwise)
        Orders, ///< passes the listed orders of a grating of slits
        Mask ///< passes as the picture `mask`, read from the file `maskFile`
    };
    Kind kind = Kind::None;
    double radius = 0.0;
    double width = 0.0;
    double angleDegrees = 0.0;
    std::vector<int> orders;
    std::string maskFile;
    std::shared_ptr<const FilterMask> mask; ///< none until the file is read (the core reads no pictures)
    friend bool operator==(const ImageFilter &a, const ImageFilter &b)
    {
        return a.kind == b.kind && a.radius == b.radius && a.width == b.width && a.angleDegrees == b.angleDegrees
            && a.orders == b.orders && a.maskFile == b.maskFile
            && (a.mask == b.mask || (a.mask && b.mask && *a.mask == *b.mask));
    }
};

/// The result of reading a filter's text: the filter, or an error that names the rule broken.
struct FilterParse {
    std::optional<ImageFilter> filter;
    std::string error;
};

/// Reads "none", "iris:R", "stop:R", "slit:W,ANGLE" (R and W in mm of the focal plane, ANGLE in degrees) or
/// "orders:M,M,…" (whole orders, e.g. "orders:-1,0,1") or "mask:FILE" (a picture, which the caller reads into
/// `mask`). Blanks around the parts are allowed.
FilterParse ParseFilterText(std::string_view text);

/// The filter's amplitude transmission, 0 to 1, at the point (u, v) of the focal plane, metres right of and above
/// the axis. An order m of a grating of period d lands at the spatial frequency m / d, so at that frequency ×
/// period the nearest whole number, `gratingOrder`, is the order the point belongs to; the orders filter passes
/// the points whose order is listed, and without a grating (not a number) nothing. A mask not yet read passes
/// nothing.
class FocalFilter {
public:
    explicit FocalFilter(const ImageFilter &filter);
    double transmission(double u, double v, double gratingOrder) const;

    /// Whether the filter passes at (−u, −v) what it passes at (u, v). Through such a filter a real
    /// transmission images to a real field.
    bool pointSymmetric() const { return m_pointSymmetric; }

private:
    double maskTransmission(double u, double v) const;

    ImageFilter m_filter;
    double m_cosine = 1.0;
    double m_sine = 0.0;
    bool m_pointSymmetric = true;
};

} // namespace ondix
