#pragma once

// The library of named shapes and the text that names one with its sizes.

#include "engine/shapes/ApertureShape.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondix {

/// The result of reading a shape's text: the shape, or an error that names the rule broken.
struct ShapeParse {
    std::optional<ApertureShape> shape;
    std::string error;
};

/// One size of a shape of the library.
struct ShapeParameter {
    std::string name; ///< as the error messages name it: "W", "OUTER", "N"
    double defaultValue = 0.0;
    double minimum = 0.0;
    double maximum = 0.0;
    bool whole = false; ///< a count or a seed, a whole number without unit; otherwise a length in µm
    bool optional = false; ///< may be left out (then the default)
};

/// A named shape of the library.
struct ShapeLibraryEntry {
    std::string name; ///< "hexagon"
    std::vector<ShapeParameter> parameters;
    std::string description; ///< one line for the dialog and the help
};

/// Reads a shape from the library's text, "name:size,size,…" with sizes in µm ("hexagon:100",
/// "slits:1000,2,4"). Blanks around the parts are allowed. An unknown name gives an error that lists the library;
/// a wrong number of sizes, a size that is not a number or lies outside its range ("hexagon: W must be 5–2000 µm")
/// or sizes that do not fit together ("annulus: INNER must be smaller than OUTER") give an error naming the size
/// and the rule.
ShapeParse ParseShapeText(std::string_view text);

/// The shapes of the library, in the order the dialog offers them.
std::vector<ShapeLibraryEntry> ShapeLibrary();

/// The text of a library shape with these sizes ("slits:1000,2,4"), which ParseShapeText reads back.
std::string ShapeText(const std::string &name, const std::vector<double> &sizes);

} // namespace ondix
