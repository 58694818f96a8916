#include "engine/shapes/ShapeField.h"
#include "engine/RowKernels.h"
#include "engine/shapes/ShapeTransforms.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>

namespace ondix {

namespace {

using Complex = std::complex<double>;

Complex phase(double z)
{
    return { std::cos(z), -std::sin(z) };
}

/// The four vertices of a rectangle whose edges run along the axes, in order: its width and height.
std::optional<std::array<double, 2>> uprightRectangle(const std::vector<std::array<double, 2>> &v)
{
    if (v.size() != 4)
        return std::nullopt;
    const bool firstAlongX = v[0][1] == v[1][1] && v[1][0] == v[2][0] && v[2][1] == v[3][1] && v[3][0] == v[0][0];
    const bool firstAlongY = v[0][0] == v[1][0] && v[1][1] == v[2][1] && v[2][0] == v[3][0] && v[3][1] == v[0][1];
    if (!firstAlongX && !firstAlongY)
        return std::nullopt;
    return std::array<double, 2> { std::abs(v[0][0] - v[2][0]), std::abs(v[0][1] - v[2][1]) };
}

/// Each vertex has its opposite, −v, half the polygon further round.
bool symmetricThroughCentre(const std::vector<std::array<double, 2>> &v)
{
    const std::size_t half = v.size() / 2;
    if (v.size() % 2 != 0)
        return false;
    for (std::size_t n = 0; n < half; ++n)
        if (v[n][0] != -v[n + half][0] || v[n][1] != -v[n + half][1])
            return false;
    return true;
}

/// Below these the vertex form of a polygon's transform would lose digits: at the very centre of the pattern,
/// where the edges' terms cancel (a relative loss of about 1e-16 / (q R)²), and along the directions
/// perpendicular to an edge, where its term is 0 / 0. There the edge form is summed.
constexpr double kVertexFormReach = 1e-2;
constexpr double kVertexFormEdge = 1e-3;

/// The Airy table's finest step in u = |q| R, and its largest number of points. Linear interpolation between its
/// points is good to h² / 32 (the Airy function's curvature is at most ¼): 1e-6 at the finest step, and a
/// picture that reaches far into the rings of a large circle takes a coarser one, where the rings are faint.
constexpr double kAiryStep = 0.005;
constexpr double kAiryPoints = 40000;

/// Pieces of one form from this many on have their sums worked out for a block of rows at once, which reads
/// their column tables once for the block.
constexpr std::size_t kBlockedPieces = 8;
constexpr std::size_t kBlockRows = 8;

/// 2 J1(u) / u at u = n × step for n = 0 .. points + 2.
std::vector<double> airyTable(double step, std::size_t points)
{
    std::vector<double> table(points + 3);
    for (std::size_t n = 0; n < table.size(); ++n)
        table[n] = Airy(static_cast<double>(n) * step);
    return table;
}

/// The table at the finest step is the same for every circle, light and picture: made once, on first use.
std::shared_ptr<const std::vector<double>> finestAiryTable()
{
    static const auto table
        = std::make_shared<const std::vector<double>>(airyTable(kAiryStep, static_cast<std::size_t>(kAiryPoints)));
    return table;
}

} // namespace

ShapeField::ShapeField(const ApertureShape &shape, double wavenumber, const std::vector<double> &columnSines,
    const std::vector<double> &rowSines)
{
    for (double s : columnSines)
        m_qx.push_back(wavenumber * s);
    for (double s : rowSines)
        m_qy.push_back(wavenumber * s);
    m_mirroredColumns = true;
    for (std::size_t i = 0; i < m_qx.size(); ++i)
        m_mirroredColumns = m_mirroredColumns && m_qx[i] == -m_qx[m_qx.size() - 1 - i];
    m_pieceCount = shape.pieces.size();
    for (const ShapePiece &piece : shape.pieces)
        addPiece(piece);
    if (shape.field)
        addField(*shape.field);
}

ShapeField::Group &ShapeField::groupOf(const ShapePiece &piece)
{
    Form form = Form::Separable;
    if (piece.kind == ShapePiece::Kind::Circle)
        form = Form::Circle;
    else if (piece.kind == ShapePiece::Kind::Polygon && !uprightRectangle(piece.vertices))
        form = Form::Polygon;
    for (Group &group : m_groups) {
        const bool same = group.form == form && (form != Form::Circle || group.diameter == piece.diameter)
            && (form != Form::Polygon || group.vertices == piece.vertices);
        if (same)
            return group;
    }
    Group group;
    group.form = form;
    // Room for every piece of the shape, which a random set's hundred circles fill, grown once.
    group.columnRe.reserve(m_pieceCount * m_qx.size());
    group.columnIm.reserve(m_pieceCount * m_qx.size());
    group.rows.reserve(m_pieceCount * m_qy.size());
    group.diameter = piece.diameter;
    if (form == Form::Circle) {
        double largest = 0.0;
        for (double qx : m_qx)
            largest = std::max(largest, std::abs(qx));
        double highest = 0.0;
        for (double qy : m_qy)
            highest = std::max(highest, std::abs(qy));
        double reach = std::hypot(largest, highest) * 0.5 * piece.diameter;
        reach = std::isfinite(reach) ? reach : 0.0;
        group.airyStep = std::max(kAiryStep, reach / kAiryPoints);
        group.airy = group.airyStep == kAiryStep ? finestAiryTable()
                                                 : std::make_shared<const std::vector<double>>(
                                                     airyTable(group.airyStep, static_cast<std::size_t>(kAiryPoints)));
    }
    if (form == Form::Polygon) {
        group.vertices = piece.vertices;
        group.centred = symmetricThroughCentre(piece.vertices);
        for (const auto &v : piece.vertices) {
            group.reach = std::max(group.reach, std::hypot(v[0], v[1]));
            for (double qx : m_qx) {
                const Complex p = phase(qx * v[0]);
                group.vertexRe.push_back(p.real());
                group.vertexIm.push_back(p.imag());
            }
            for (double qy : m_qy)
                group.vertexRows.push_back(phase(qy * v[1]));
        }
    }
    m_groups.push_back(std::move(group));
    return m_groups.back();
}

void ShapeField::addTables(Group &group, const Table &columns, const Table &rows)
{
    for (const Complex &c : columns) {
        group.columnRe.push_back(c.real());
        group.columnIm.push_back(c.imag());
    }
    group.rows.insert(group.rows.end(), rows.begin(), rows.end());
    ++group.pieces;
}

void ShapeField::addPiece(const ShapePiece &piece)
{
    Group &group = groupOf(piece);
    const double sign = piece.opaque ? -piece.transmission : piece.transmission;
    // A separable form's own sizes (0 leaves the factor out) and its centre: an upright rectangle's vertices
    // need not lie about the piece's centre.
    double width = 0.0, height = 0.0;
    double centreX = piece.x, centreY = piece.y;
    if (piece.kind == ShapePiece::Kind::Strip)
        width = piece.width;
    else if (group.form == Form::Separable) {
        const auto sides = *uprightRectangle(piece.vertices);
        width = sides[0];
        height = sides[1];
        centreX += 0.5 * (piece.vertices[0][0] + piece.vertices[2][0]);
        centreY += 0.5 * (piece.vertices[0][1] + piece.vertices[2][1]);
    }
    // A column's factor is real and even in qx times the phase of the centre, so at −qx it is the conjugate of
    // that at qx: the columns of a picture running from −n to n pixels need only their half.
    const std::size_t columnCount = m_qx.size();
    group.columnRe.resize(group.columnRe.size() + columnCount);
    group.columnIm.resize(group.columnIm.size() + columnCount);
    double *columnRe = group.columnRe.data() + group.pieces * columnCount;
    double *columnIm = group.columnIm.data() + group.pieces * columnCount;
    for (std::size_t i = 0; i < columnCount; ++i) {
        const std::size_t mirror = columnCount - 1 - i;
        if (m_mirroredColumns && mirror < i) {
            columnRe[i] = columnRe[mirror];
            columnIm[i] = -columnIm[mirror];
            continue;
        }
        const double qx = m_qx[i];
        const double form = width != 0.0 ? width * Sinc(0.5 * qx * width) : 1.0;
        const Complex c = (sign * form * GratingFactor(piece.copiesX, piece.stepX, qx)) * phase(qx * centreX);
        columnRe[i] = c.real();
        columnIm[i] = c.imag();
    }
    const bool strip = piece.kind == ShapePiece::Kind::Strip; // infinitely long: the same in every row
    for (double qy : m_qy) {
        const double form = height != 0.0 ? height * Sinc(0.5 * qy * height) : 1.0;
        group.rows.push_back(
            strip ? Complex(1.0) : (form * GratingFactor(piece.copiesY, piece.stepY, qy)) * phase(qy * centreY));
    }
    ++group.pieces;
}

void ShapeField::addField(const LitField &field)
{
    // w0 √π e^{−q² w0² / 4} along each axis the beam is limited in: the round beam's transform is the
    // product of two such factors.
    const double w0 = 0.5 * field.width;
    const auto factor = [&](double q) { return w0 * std::sqrt(std::numbers::pi) * std::exp(-q * q * w0 * w0 * 0.25); };
    Table columns, rows;
    for (double qx : m_qx)
        columns.push_back(factor(qx));
    for (double qy : m_qy)
        rows.push_back(field.round ? Complex(factor(qy)) : Complex(1.0));
    m_groups.emplace_back();
    addTables(m_groups.back(), columns, rows);
}

ONDIX_ROW_KERNEL void ShapeField::radialRow(int j, double *__restrict radial) const
{
    const std::size_t columns = m_qx.size();
    const double qy = m_qy[static_cast<std::size_t>(j)];
    for (std::size_t i = 0; i < columns; ++i)
        radial[i] = std::sqrt(m_qx[i] * m_qx[i] + qy * qy);
}

ONDIX_ROW_KERNEL void ShapeField::circleRow(const Group &group, const double *radial, double *__restrict form) const
{
    const std::size_t columns = m_qx.size();
    const double radius = 0.5 * group.diameter;
    const double area = std::numbers::pi * radius * radius;
    const double perStep = radius / group.airyStep;
    const double *table = group.airy->data();
    // The last point the table is sure to hold beyond (a direction that is not a number, which only damaged
    // settings give, reads there too).
    const double last = static_cast<double>(group.airy->size() - 2);
    for (std::size_t i = 0; i < columns; ++i) {
        const double raw = radial[i] * perStep;
        const double x = raw < last ? raw : last;
        const std::size_t n = static_cast<std::size_t>(x);
        const double t = x - static_cast<double>(n);
        form[i] = area * (table[n] + t * (table[n + 1] - table[n]));
    }
}

/// Replaces each of the `count` rows of values (none near 0) by its inverse, two rows with one division:
/// 1/a = b/(ab) and 1/b = a/(ab); the division is the slowest step of a polygon's row.
ONDIX_ROW_KERNEL static void invertInPairs(double *values, std::size_t count, std::size_t columns)
{
    std::size_t k = 0;
    for (; k + 2 <= count; k += 2) {
        double *__restrict a = values + k * columns;
        double *__restrict b = a + columns;
        for (std::size_t i = 0; i < columns; ++i) {
            const double both = 1.0 / (a[i] * b[i]);
            const double first = a[i];
            a[i] = b[i] * both;
            b[i] = first * both;
        }
    }
    if (k < count) {
        double *__restrict a = values + k * columns;
        for (std::size_t i = 0; i < columns; ++i)
            a[i] = 1.0 / a[i];
    }
}

ONDIX_ROW_KERNEL void ShapeField::polygonRow(
    const Group &group, int j, double *__restrict re, double *__restrict im, Scratch &scratch) const
{
    // Σ over the vertices v of e^{−i q·v} (e_{v−1} × e_v) / ((q · e_{v−1}) (q · e_v)), e_v the edge from v: the edge
    // form summed by parts, where the edges' factors (q × e) / |q|² combine into the corner's cross product.
    const std::size_t columns = m_qx.size();
    const std::size_t corners = group.vertices.size();
    const std::size_t jj = static_cast<std::size_t>(j);
    const std::size_t rowCount = m_qy.size();
    const double qy = m_qy[jj];
    const double *qx = m_qx.data();
    // A polygon symmetric through its centre: the vertices v and v + V/2 give conjugate terms, so the first half
    // of the vertices, real parts only, twice.
    const std::size_t used = group.centred ? corners / 2 : corners;
    // inverse[k]: 1 / (q · e_k) of the edges k = −1 .. used − 1, stored from 0
    std::vector<double> &inverse = scratch.phaseRe;
    inverse.resize((used + 1) * columns);
    std::vector<double> &closest = scratch.closest;
    closest.assign(columns, std::numeric_limits<double>::infinity());
    for (std::size_t k = 0; k <= used; ++k) {
        const std::size_t edge = (k + corners - 1) % corners;
        const auto &a = group.vertices[edge];
        const auto &b = group.vertices[(edge + 1) % corners];
        const double ex = b[0] - a[0];
        const double ey = b[1] - a[1];
        double *out = inverse.data() + k * columns;
        for (std::size_t i = 0; i < columns; ++i) {
            const double along = qx[i] * ex + qy * ey;
            const double size = std::abs(along);
            closest[i] = size < closest[i] ? size : closest[i];
            out[i] = size < kVertexFormEdge ? 1.0 : along;
        }
    }
    invertInPairs(inverse.data(), used + 1, columns);
    std::fill(re, re + columns, 0.0);
    std::fill(im, im + columns, 0.0);
    const double orientation = (PolygonArea(group.vertices) < 0.0 ? -1.0 : 1.0) * (group.centred ? 2.0 : 1.0);
    for (std::size_t v = 0; v < used; ++v) {
        const auto &before = group.vertices[(v + corners - 1) % corners];
        const auto &at = group.vertices[v];
        const auto &after = group.vertices[(v + 1) % corners];
        const double cross
            = orientation * ((at[0] - before[0]) * (after[1] - at[1]) - (at[1] - before[1]) * (after[0] - at[0]));
        const double *inBefore = inverse.data() + v * columns;
        const double *inAfter = inverse.data() + (v + 1) * columns;
        const Complex r = group.vertexRows[v * rowCount + jj];
        const double *cRe = group.vertexRe.data() + v * columns;
        const double *cIm = group.vertexIm.data() + v * columns;
        for (std::size_t i = 0; i < columns; ++i) {
            const double coefficient = cross * inBefore[i] * inAfter[i];
            re[i] += coefficient * (cRe[i] * r.real() - cIm[i] * r.imag());
        }
        if (group.centred)
            continue;
        for (std::size_t i = 0; i < columns; ++i) {
            const double coefficient = cross * inBefore[i] * inAfter[i];
            im[i] += coefficient * (cRe[i] * r.imag() + cIm[i] * r.real());
        }
    }
    const double reach2 = group.reach * group.reach;
    for (std::size_t i = 0; i < columns; ++i) {
        const double q2 = qx[i] * qx[i] + qy * qy;
        if (closest[i] < kVertexFormEdge || q2 * reach2 < kVertexFormReach * kVertexFormReach) {
            const Complex direct = PolygonAmplitude(group.vertices, qx[i], qy);
            re[i] = direct.real();
            im[i] = direct.imag();
        }
    }
}

ONDIX_ROW_KERNEL void ShapeField::addPieceSums(
    const Group &group, std::size_t first, std::size_t count, double *__restrict sumRe, double *__restrict sumIm) const
{
    // Σ_p column[p][i] × row[p][j] for the rows j = first .. first + count − 1, four pieces at a time: the sums
    // are loaded and stored once for four pieces, and the four pieces' columns, read once from memory, serve
    // every row of the block (a random set of a hundred holes is a hundred terms at every pixel).
    const std::size_t columns = m_qx.size();
    const std::size_t rowCount = m_qy.size();
    std::size_t p = 0;
    for (; p + 4 <= group.pieces; p += 4) {
        const double *re0 = group.columnRe.data() + p * columns, *im0 = group.columnIm.data() + p * columns;
        const double *re1 = re0 + columns, *im1 = im0 + columns;
        const double *re2 = re1 + columns, *im2 = im1 + columns;
        const double *re3 = re2 + columns, *im3 = im2 + columns;
        for (std::size_t r = 0; r < count; ++r) {
            const std::size_t j = first + r;
            const Complex r0 = group.rows[p * rowCount + j], r1 = group.rows[(p + 1) * rowCount + j];
            const Complex r2 = group.rows[(p + 2) * rowCount + j], r3 = group.rows[(p + 3) * rowCount + j];
            double *__restrict outRe = sumRe + r * columns;
            double *__restrict outIm = sumIm + r * columns;
            for (std::size_t i = 0; i < columns; ++i) {
                outRe[i] += re0[i] * r0.real() - im0[i] * r0.imag() + re1[i] * r1.real() - im1[i] * r1.imag()
                    + re2[i] * r2.real() - im2[i] * r2.imag() + re3[i] * r3.real() - im3[i] * r3.imag();
                outIm[i] += re0[i] * r0.imag() + im0[i] * r0.real() + re1[i] * r1.imag() + im1[i] * r1.real()
                    + re2[i] * r2.imag() + im2[i] * r2.real() + re3[i] * r3.imag() + im3[i] * r3.real();
            }
        }
    }
    for (; p < group.pieces; ++p) {
        const double *cRe = group.columnRe.data() + p * columns;
        const double *cIm = group.columnIm.data() + p * columns;
        for (std::size_t r = 0; r < count; ++r) {
            const Complex c = group.rows[p * rowCount + first + r];
            double *__restrict outRe = sumRe + r * columns;
            double *__restrict outIm = sumIm + r * columns;
            for (std::size_t i = 0; i < columns; ++i) {
                outRe[i] += cRe[i] * c.real() - cIm[i] * c.imag();
                outIm[i] += cRe[i] * c.imag() + cIm[i] * c.real();
            }
        }
    }
}

std::array<const double *, 2> ShapeField::pieceSums(const Group &group, std::size_t j, Scratch &scratch) const
{
    const std::size_t columns = m_qx.size();
    if (group.pieces < kBlockedPieces) {
        scratch.sumRe.assign(columns, 0.0);
        scratch.sumIm.assign(columns, 0.0);
        addPieceSums(group, j, 1, scratch.sumRe.data(), scratch.sumIm.data());
        return { scratch.sumRe.data(), scratch.sumIm.data() };
    }
    auto block = std::find_if(scratch.blocks.begin(), scratch.blocks.end(),
        [&](const Scratch::RowBlock &candidate) { return candidate.group == &group; });
    if (block == scratch.blocks.end())
        block = scratch.blocks.insert(scratch.blocks.end(), Scratch::RowBlock { &group, 0, 0, {}, {} });
    if (j < block->first || j >= block->first + block->count) {
        block->first = j;
        block->count = std::min(kBlockRows, m_qy.size() - j);
        block->sumRe.assign(block->count * columns, 0.0);
        block->sumIm.assign(block->count * columns, 0.0);
        addPieceSums(group, j, block->count, block->sumRe.data(), block->sumIm.data());
    }
    const std::size_t offset = (j - block->first) * columns;
    return { block->sumRe.data() + offset, block->sumIm.data() + offset };
}

// Not itself compiled per instruction set: it only adds what its kernels give, and it is called from other files,
// where clang finds a cloned function's resolver only if the defining file uses it too.
void ShapeField::row(int j, double *__restrict re, double *__restrict im, Scratch &scratch) const
{
    const std::size_t columns = m_qx.size();
    const std::size_t jj = static_cast<std::size_t>(j);
    for (std::vector<double> *buffer : { &scratch.formRe, &scratch.formIm, &scratch.radial })
        buffer->resize(columns);
    double *radial = scratch.radial.data(); // |q|, shared by the circles of every diameter
    bool radialDone = false;
    double *formRe = scratch.formRe.data();
    double *formIm = scratch.formIm.data();
    std::fill(re, re + columns, 0.0);
    std::fill(im, im + columns, 0.0);
    for (const Group &group : m_groups) {
        const auto [sumRe, sumIm] = pieceSums(group, jj, scratch);
        switch (group.form) {
        case Form::Separable:
            for (std::size_t i = 0; i < columns; ++i) {
                re[i] += sumRe[i];
                im[i] += sumIm[i];
            }
            break;
        case Form::Circle:
            if (!radialDone)
                radialRow(j, radial);
            radialDone = true;
            circleRow(group, radial, formRe);
            for (std::size_t i = 0; i < columns; ++i) {
                re[i] += sumRe[i] * formRe[i];
                im[i] += sumIm[i] * formRe[i];
            }
            break;
        case Form::Polygon:
            polygonRow(group, j, formRe, formIm, scratch);
            for (std::size_t i = 0; i < columns; ++i) {
                re[i] += sumRe[i] * formRe[i] - sumIm[i] * formIm[i];
                im[i] += sumRe[i] * formIm[i] + sumIm[i] * formRe[i];
            }
            break;
        }
    }
}

} // namespace ondix
