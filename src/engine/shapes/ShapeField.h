#pragma once

// The far-field amplitude of a shape over a grid of directions, row by row: what the picture of a shape is
// computed from.

#include "engine/shapes/ApertureShape.h"

#include <array>
#include <complex>
#include <vector>

namespace ondix {

/// The amplitude of one light at the directions of a grid: columns at sin θ = columnSines[i], rows at
/// sin φ = rowSines[j] (y upwards). Every piece is a form (its transform about its own centre) times the phase
/// of its centre and the grating factors of its copies; phases and grating factors, and the whole transform of
/// an upright rectangle, a strip or the beam, split into a column part times a row part, worked out once per
/// column and row. Pieces of one form (the circles of an array or of a random set) share the form's value at a
/// pixel, and a polygon's vertex phases split the same way, so a pixel only multiplies and adds. A bitmap mask
/// is not handled here.
class ShapeField {
public:
    ShapeField(const ApertureShape &shape, double wavenumber, const std::vector<double> &columnSines,
        const std::vector<double> &rowSines);

    /// Working memory of one thread's rows.
    struct Scratch {
        std::vector<double> sumRe, sumIm, formRe, formIm, phaseRe, closest;
    };

    /// The amplitudes of row j over all columns, real and imaginary parts. Rows may be asked for from several
    /// threads at once, each with its own scratch.
    void row(int j, double *re, double *im, Scratch &scratch) const;

private:
    using Table = std::vector<std::complex<double>>;
    enum class Form { Separable, Circle, Polygon };
    /// Pieces of one form: the form's value times Σ column[p][i] × row[p][j] over its pieces p.
    struct Group {
        Form form = Form::Separable;
        double diameter = 0.0;
        std::vector<std::array<double, 2>> vertices;
        bool centred = false; ///< the polygon is its own image through its centre: its transform is real
        double reach = 0.0; ///< the polygon's largest distance of a vertex from its centre
        std::size_t pieces = 0;
        std::vector<double> columnRe, columnIm; ///< [p × columns + i]
        Table rows; ///< [p × rows + j]
        std::vector<double> vertexRe, vertexIm; ///< e^{−i qx vx} of each vertex, [v × columns + i]
        Table vertexRows; ///< e^{−i qy vy}, [v × rows + j]
        std::vector<double> airy; ///< 2 J1(u) / u at u = n × airyStep (circles)
        double airyStep = 0.0;
    };

    std::vector<double> m_qx;
    std::vector<double> m_qy;
    std::vector<Group> m_groups;

    Group &groupOf(const ShapePiece &piece);
    void addPiece(const ShapePiece &piece);
    void addField(const LitField &field);
    void addTables(Group &group, const Table &columns, const Table &rows);
    void polygonRow(const Group &group, int j, double *re, double *im, Scratch &scratch) const;
    void circleRow(const Group &group, int j, double *form) const;
};

} // namespace ondix
