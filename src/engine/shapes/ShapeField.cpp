#include "engine/shapes/ShapeField.h"
#include "engine/shapes/ShapeTransforms.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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

/// Below these the vertex form of a polygon's transform would lose digits: near the centre of the pattern,
/// where the edges' terms cancel, and along the directions perpendicular to an edge.
constexpr double kVertexFormReach = 2.0;
constexpr double kVertexFormEdge = 0.2;

} // namespace

ShapeField::ShapeField(const ApertureShape &shape, double wavenumber, const std::vector<double> &columnSines,
    const std::vector<double> &rowSines)
{
    for (double s : columnSines)
        m_qx.push_back(wavenumber * s);
    for (double s : rowSines)
        m_qy.push_back(wavenumber * s);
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
    group.diameter = piece.diameter;
    if (form == Form::Polygon) {
        group.vertices = piece.vertices;
        for (const auto &v : piece.vertices) {
            group.reach = std::max(group.reach, std::hypot(v[0], v[1]));
            Table columns, rows;
            for (double qx : m_qx)
                columns.push_back(phase(qx * v[0]));
            for (double qy : m_qy)
                rows.push_back(phase(qy * v[1]));
            group.vertexColumns.push_back(std::move(columns));
            group.vertexRows.push_back(std::move(rows));
        }
    }
    m_groups.push_back(std::move(group));
    return m_groups.back();
}

void ShapeField::addPiece(const ShapePiece &piece)
{
    Group &group = groupOf(piece);
    const double sign = piece.opaque ? -piece.transmission : piece.transmission;
    double width = 0.0, height = 0.0; // a separable form's own sizes; 0 leaves the factor out
    if (piece.kind == ShapePiece::Kind::Strip)
        width = piece.width;
    else if (group.form == Form::Separable) {
        const auto sides = *uprightRectangle(piece.vertices);
        width = sides[0];
        height = sides[1];
        // The rectangle's own centre, where its vertices do not lie about the piece's centre.
    }
    double centreX = piece.x, centreY = piece.y;
    if (group.form == Form::Separable && piece.kind == ShapePiece::Kind::Polygon) {
        centreX += 0.5 * (piece.vertices[0][0] + piece.vertices[2][0]);
        centreY += 0.5 * (piece.vertices[0][1] + piece.vertices[2][1]);
    }
    Table columns, rows;
    for (double qx : m_qx) {
        const double form = width != 0.0 ? width * Sinc(0.5 * qx * width) : 1.0;
        columns.push_back((sign * form * GratingFactor(piece.copiesX, piece.stepX, qx)) * phase(qx * centreX));
    }
    const bool strip = piece.kind == ShapePiece::Kind::Strip; // infinitely long: the same in every row
    for (double qy : m_qy) {
        const double form = height != 0.0 ? height * Sinc(0.5 * qy * height) : 1.0;
        rows.push_back(
            strip ? Complex(1.0) : (form * GratingFactor(piece.copiesY, piece.stepY, qy)) * phase(qy * centreY));
    }
    group.columns.push_back(std::move(columns));
    group.rows.push_back(std::move(rows));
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
    Group group;
    group.columns.push_back(std::move(columns));
    group.rows.push_back(std::move(rows));
    m_groups.push_back(std::move(group));
}

void ShapeField::polygonRow(const Group &group, int j, Complex *form) const
{
    const std::size_t columns = m_qx.size();
    const std::size_t corners = group.vertices.size();
    const double qy = m_qy[static_cast<std::size_t>(j)];
    const double area = PolygonArea(group.vertices);
    const double orientation = area < 0.0 ? -1.0 : 1.0;
    std::vector<Complex> vertexPhase(corners);
    for (std::size_t i = 0; i < columns; ++i) {
        const double qx = m_qx[i];
        const double q2 = qx * qx + qy * qy;
        bool direct = q2 * group.reach * group.reach < kVertexFormReach * kVertexFormReach;
        for (std::size_t v = 0; v < corners && !direct; ++v) {
            const auto &a = group.vertices[v];
            const auto &b = group.vertices[(v + 1) % corners];
            direct = std::abs(qx * (b[0] - a[0]) + qy * (b[1] - a[1])) < kVertexFormEdge;
        }
        if (direct) {
            form[i] = PolygonAmplitude(group.vertices, qx, qy);
            continue;
        }
        for (std::size_t v = 0; v < corners; ++v)
            vertexPhase[v] = group.vertexColumns[v][i] * group.vertexRows[v][static_cast<std::size_t>(j)];
        // (1 / |q|²) Σ over the edges a → b of (q × e) / (q · e) (e^{−i q·a} − e^{−i q·b})
        Complex sum;
        for (std::size_t v = 0; v < corners; ++v) {
            const std::size_t next = (v + 1) % corners;
            const double ex = group.vertices[next][0] - group.vertices[v][0];
            const double ey = group.vertices[next][1] - group.vertices[v][1];
            sum += ((qx * ey - qy * ex) / (qx * ex + qy * ey)) * (vertexPhase[v] - vertexPhase[next]);
        }
        form[i] = (orientation / q2) * sum;
    }
}

void ShapeField::row(int j, Complex *out) const
{
    const std::size_t columns = m_qx.size();
    const std::size_t jj = static_cast<std::size_t>(j);
    const double qy = m_qy[jj];
    std::fill(out, out + columns, Complex());
    std::vector<Complex> sum(columns), form(columns);
    for (const Group &group : m_groups) {
        std::fill(sum.begin(), sum.end(), Complex());
        for (std::size_t p = 0; p < group.columns.size(); ++p) {
            const Complex rowPart = group.rows[p][jj];
            const Complex *column = group.columns[p].data();
            for (std::size_t i = 0; i < columns; ++i)
                sum[i] += column[i] * rowPart;
        }
        switch (group.form) {
        case Form::Separable:
            for (std::size_t i = 0; i < columns; ++i)
                out[i] += sum[i];
            break;
        case Form::Circle: {
            const double radius = 0.5 * group.diameter;
            const double area = std::numbers::pi * radius * radius;
            for (std::size_t i = 0; i < columns; ++i)
                out[i] += sum[i] * (area * Airy(std::sqrt(m_qx[i] * m_qx[i] + qy * qy) * radius));
            break;
        }
        case Form::Polygon:
            polygonRow(group, j, form.data());
            for (std::size_t i = 0; i < columns; ++i)
                out[i] += sum[i] * form[i];
            break;
        }
    }
}

} // namespace ondix
