#pragma once

// The far-field amplitude of a shape over a grid of directions, row by row: what the picture of a shape is
// computed from.

#include "engine/shapes/ApertureShape.h"

#include <array>
#include <complex>
#include <memory>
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
        std::vector<double> sumRe, sumIm, formRe, formIm, phaseRe, closest, radial;
        /// The piece sums of a group of many pieces for a block of rows, [row − first][column].
        struct RowBlock {
            const void *group = nullptr;
            std::size_t first = 0;
            std::size_t count = 0;
            std::vector<double> sumRe, sumIm;
        };
        std::vector<RowBlock> blocks;
    };

    /// The amplitudes of row j over all columns, real and imaginary parts. Rows may be asked for from several
    /// threads at once, each with its own scratch.
    void row(int j, double *__restrict re, double *__restrict im, Scratch &scratch) const;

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
        std::shared_ptr<const std::vector<double>> airy; ///< 2 J1(u) / u at u = n × airyStep (circles)
        double airyStep = 0.0;
    };

    std::vector<double> m_qx;
    std::vector<double> m_qy;
    std::vector<Group> m_groups;
    std::size_t m_pieceCount = 0;
    bool m_mirroredColumns = false; ///< the columns' frequencies run from −q to q, each with its opposite

    Group &groupOf(const ShapePiece &piece);
    void addPiece(const ShapePiece &piece);
    void addField(const LitField &field);
    void addTables(Group &group, const Table &columns, const Table &rows);
    void polygonRow(const Group &group, int j, double *__restrict re, double *__restrict im, Scratch &scratch) const;
    void addPieceSums(const Group &group, std::size_t first, std::size_t count, double *__restrict sumRe,
        double *__restrict sumIm) const;
    std::array<const double *, 2> pieceSums(const Group &group, std::size_t j, Scratch &scratch) const;
    void radialRow(int j, double *__restrict radial) const;
    void circleRow(const Group &group, const double *radial, double *__restrict form) const;
};

} // namespace ondix
