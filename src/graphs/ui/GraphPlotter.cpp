#include "graphs/ui/GraphPlotter.h"

#include "frame/Rounding.h"
#include "graphs/MixtureCurves.h"
#include "graphs/SectionCsv.h"

#include <algorithm>

namespace ondix {
namespace {

/// Coordinates are held within ±2^20 pixels: far beyond any canvas, so the visible pixels of a line do
/// not change, and the stepping arithmetic stays well inside 64 bits whatever value was plotted.
constexpr long long kCoordinateLimit = 1LL << 20;

long long Clamp(long long v)
{
    return std::clamp(v, -kCoordinateLimit, kCoordinateLimit);
}

/// Whether a styled pen draws at the given step along its line (dash 18 on, 6 off; dot 3 on, 3 off;
/// dash-dot 9 on, 6 off, 3 on, 6 off).
bool PatternOn(PenStyle style, long long position)
{
    switch (style) {
    case PenStyle::Solid:
        return true;
    case PenStyle::Dash:
        return position % 24 < 18;
    case PenStyle::Dot:
        return position % 6 < 3;
    case PenStyle::DashDot: {
        const long long p = position % 24;
        return p < 9 || (p >= 15 && p < 18);
    }
    }
    return true;
}

} // namespace

GraphCanvas::GraphCanvas(QSize size, int scale)
    : m_image(size * scale, QImage::Format_RGB32)
    , m_scale(scale)
{
    m_image.fill(graph_colours::kSilver);
}

void GraphCanvas::plot(long long x, long long y, bool xMajor)
{
    // The steps are fine pixels along the line; across it the line is `scale` pixels thick, so that a line at
    // scale 1 enlarged and the same line drawn at the finer scale cover the same pixels. A bold pen reaches one
    // pixel of scale 1 further up and to the left.
    const long long reach = m_pen.width >= 2 ? m_scale : 0;
    const long long across = m_scale - 1;
    const long long left = std::max(x - reach, 0LL);
    const long long top = std::max(y - reach, 0LL);
    const long long right = std::min(x + (xMajor ? 0 : across) + 1, static_cast<long long>(m_image.width()));
    const long long bottom = std::min(y + (xMajor ? across : 0) + 1, static_cast<long long>(m_image.height()));
    for (long long py = top; py < bottom; ++py)
        for (long long px = left; px < right; ++px)
            m_image.setPixel(int(px), int(py), m_pen.colour);
}

void GraphCanvas::line(long long x0, long long y0, long long x1, long long y1)
{
    long long position = 0;
    line(x0, y0, x1, y1, position);
}

void GraphCanvas::line(long long x0, long long y0, long long x1, long long y1, long long &patternPosition)
{
    x0 = Clamp(x0);
    y0 = Clamp(y0);
    x1 = Clamp(x1);
    y1 = Clamp(y1);
    const long long adx = x1 > x0 ? x1 - x0 : x0 - x1;
    const long long ady = y1 > y0 ? y1 - y0 : y0 - y1;
    const long long sx = x1 >= x0 ? 1 : -1;
    const long long sy = y1 >= y0 ? 1 : -1;
    const bool xMajor = adx >= ady;
    const long long steps = xMajor ? adx : ady;
    if (steps == 0)
        return; // a line to its own start point draws nothing
    const long long minorLength = xMajor ? ady : adx;

    // A line that runs towards smaller coordinates starts at the last fine pixel of its first pixel at scale 1
    // (shift), so that it covers what that line enlarged covers. Only the steps whose major coordinate can touch
    // the canvas are walked (a bold pixel reaches `scale` back).
    const long long major0 = xMajor ? x0 : y0;
    const long long majorSign = xMajor ? sx : sy;
    const long long majorSize = xMajor ? m_image.width() : m_image.height();
    const long long shift = majorSign > 0 ? 0 : m_scale - 1;
    long long first = majorSign > 0 ? -major0 : major0 - majorSize;
    long long last = majorSign > 0 ? majorSize - major0 + (m_scale - 1) : major0 + shift;
    first = std::max(first, 0LL);
    last = std::min(last, steps - 1);

    for (long long k = first; k <= last; ++k) {
        if (!PatternOn(m_pen.style, (patternPosition + k) / m_scale))
            continue;
        // The minor coordinate follows the ideal line, rounded half up: floor((2 k minor + steps) / (2 steps)).
        const long long offset = (2 * k * minorLength + steps) / (2 * steps);
        if (xMajor)
            plot(x0 + shift + sx * k, y0 + sy * offset, true);
        else
            plot(x0 + sx * offset, y0 + shift + sy * k, false);
    }
    patternPosition += steps;
}

void GraphCanvas::clearWhite()
{
    m_image.fill(graph_colours::kWhite);
    // The rectangle reaches beyond the canvas on the right and at the bottom: only its top and left
    // edges are seen.
    line(0, 0, m_image.width() + 2, 0);
    line(0, 0, 0, m_image.height() + 2);
}

GraphPlotter::GraphPlotter(int scale)
    : m_scale(scale)
    , m_x(kXCanvasSize, scale)
    , m_y(kYCanvasSize, scale)
{
}

void GraphPlotter::clearToBackground()
{
    m_x.fill(graph_colours::kSilver);
    m_y.fill(graph_colours::kSilver);
}

void GraphPlotter::clearWhite()
{
    m_x.clearWhite();
    m_y.clearWhite();
}

QRgb CurveColour(GraphCurve curve)
{
    switch (curve) {
    case GraphCurve::Red:
        return graph_colours::kRed;
    case GraphCurve::Green:
        return graph_colours::kGreen;
    case GraphCurve::Blue:
        return graph_colours::kBlue;
    case GraphCurve::Average:
        break;
    }
    return graph_colours::kBlack;
}

PenStyle CurveStyle(std::int32_t kind)
{
    switch (kind) {
    case kFormFactorGraph:
        return PenStyle::Dash;
    case kGratingFactorGraph:
        return PenStyle::DashDot;
    default:
        return PenStyle::Solid;
    }
}

void GraphPlotter::plotStep(
    GraphCanvas &canvas, GraphAxis axis, GraphCurve curve, std::array<double, 2> values, int distance)
{
    canvas.pen().colour = CurveColour(curve);
    // A value of 1 lies on the edge next to the pattern, 0 one pixel beyond the far edge.
    const double extent = axis == GraphAxis::X ? canvas.height() : canvas.width();
    const std::size_t index = static_cast<std::size_t>(curve);
    auto &position = m_patternPosition[index];
    // values[0] on the left of (or above) the centre, values[1] on the right of (below) it.
    for (std::size_t side = 0; side < 2; ++side) {
        const long long next = Round((1 - values[side]) * extent);
        long long &previous = m_previous[side][index];
        if (distance == 1) {
            previous = next;
            position[side] = 0;
        }
        const int sign = side == 0 ? -1 : 1;
        if (axis == GraphAxis::X)
            canvas.line(m_centreX + sign * (distance - 1), previous, m_centreX + sign * distance, next, position[side]);
        else
            canvas.line(previous, m_centreY + sign * (distance - 1), next, m_centreY + sign * distance, position[side]);
        previous = next;
    }
}

void GraphPlotter::drawCurves(const SimulationState &state, const SectionCurves &curves, std::int32_t kind)
{
    if (!curves.computed)
        return;
    m_centreX = curves.centreX;
    m_centreY = curves.centreY;

    // Each line on both sides of the centre: the other side's samples where the pattern is not its own mirror
    // image, else the same samples mirrored.
    auto drawLine = [&](GraphCanvas &canvas, GraphAxis axis, const std::vector<SectionSample> &samples,
                        const std::vector<SectionSample> &otherSide) {
        const bool mirrored = otherSide.size() != samples.size();
        for (std::size_t n = 0; n < samples.size(); ++n) {
            const SectionSample &sample = samples[n];
            const SectionSample &other = mirrored ? sample : otherSide[n];
            canvas.pen().style = CurveStyle(kind);
            for (GraphCurve curve : CurvesOf(kind)) {
                const int c = ColourIndexOf(curve);
                if (IsCurveDrawn(state, sample, kind, c))
                    plotStep(canvas, axis, curve,
                        { PlottedValue(state, other, kind, c), PlottedValue(state, sample, kind, c) }, sample.distance);
            }
        }
    };
    drawLine(m_x, GraphAxis::X, curves.XSamples, curves.XSamplesLeft);
    drawLine(m_y, GraphAxis::Y, curves.YSamples, curves.YSamplesUp);

    if (curves.SlitSample && DrawsSlitYLine(kind)) {
        // The slit's pattern is the same on every row: its Y graph is one vertical line per curve, drawn in
        // the style of the kind (solid) so that it does not take over the grid's dots.
        const SectionSample &sample = *curves.SlitSample;
        m_y.pen().style = CurveStyle(kind);
        auto vertical = [&](QRgb colour, double value) {
            m_y.pen().colour = colour;
            const long long x = Round((1 - value) * m_y.width());
            m_y.line(x, m_y.height(), x, 0);
        };
        for (GraphCurve curve : CurvesOf(kind)) {
            const int c = ColourIndexOf(curve);
            if (IsCurveDrawn(state, sample, kind, c))
                vertical(CurveColour(curve), PlottedValue(state, sample, kind, c));
        }
    }

    if (!curves.EndedAtTableLimit)
        drawGrid(state);
}

void GraphPlotter::drawGrid(const SimulationState &state)
{
    for (GraphCanvas *canvas : { &m_x, &m_y })
        canvas->pen() = GraphPen { graph_colours::kPurple, PenStyle::Dot, 1 };
    for (GraphCanvas *canvas : { &m_x, &m_y }) {
        for (int k = 1; k <= 9; ++k) {
            const long long y = Round(k * canvas->height() * 0.1);
            canvas->line(0, y, canvas->width(), y);
        }
    }
    for (GraphCanvas *canvas : { &m_x, &m_y }) {
        for (int k = 1; k <= 9; ++k) {
            const long long x = Round(k * canvas->width() * 0.1);
            canvas->line(x, 0, x, canvas->height());
        }
    }
    if (state.BoldYGraph == -1)
        setBold(GraphAxis::Y, true);
    if (state.BoldXGraph == -1)
        setBold(GraphAxis::X, true);
}

void GraphPlotter::copyInto(GraphAxis axis, QImage &picture, bool add, QSize pictureSize) const
{
    if (picture.isNull()) {
        picture = QImage(pictureSize, QImage::Format_RGB32);
        picture.fill(graph_colours::kWhite);
    } else if (picture.format() != QImage::Format_RGB32) {
        picture = picture.convertToFormat(QImage::Format_RGB32);
    }
    const QImage &source = canvas(axis).image();
    for (int y = 0; y < picture.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        const bool rowInside = y < source.height();
        const auto *sourceRow = rowInside ? reinterpret_cast<const QRgb *>(source.constScanLine(y)) : nullptr;
        for (int x = 0; x < picture.width(); ++x) {
            const bool inside = rowInside && x < source.width();
            if (add) {
                if (inside)
                    row[x] &= sourceRow[x];
            } else {
                row[x] = inside ? sourceRow[x] : graph_colours::kWhite;
            }
        }
    }
}

QString ScaleLabelText(GraphAxis axis, int centre, double pixelsPerMetre)
{
    const QString prefix = axis == GraphAxis::X ? QStringLiteral("Xmax=") : QStringLiteral("Ymax=");
    if (!(pixelsPerMetre > 0))
        return prefix;
    // Tenths of a millimetre, rounded half to even, so that 168 pixels at 19998 per metre read 8.4 mm.
    const long long tenths = Round(centre / pixelsPerMetre * 10000);
    return prefix + QString::number(tenths / 10.0, 'f', 1) + QStringLiteral("mm");
}

GraphPictures RenderGraphPictures(
    SimulationState &state, const J1Tables &j1, std::int32_t kind, const LightOptions &light)
{
    state.GraphKind = kind;
    const SectionCurves curves = ComputeShownSectionCurves(
        state, j1, state.NormalPatternWidth, state.NormalPatternHeight, light, light.fullRange);
    return RenderGraphPictures(state, curves, kind, light);
}

GraphPictures RenderGraphPictures(
    SimulationState &state, const SectionCurves &curves, std::int32_t kind, const LightOptions &light)
{
    GraphPlotter plotter;
    plotter.setBold(GraphAxis::X, state.BoldXGraph == -1);
    plotter.setBold(GraphAxis::Y, state.BoldYGraph == -1);
    state.GraphKind = kind;
    if (curves.computed) {
        state.PatternCentreX = curves.centreX;
        state.PatternCentreY = curves.centreY;
    }
    plotter.clearToBackground();
    plotter.drawCurves(GraphStateOf(state, light), curves, kind);
    GraphPictures pictures;
    plotter.copyInto(GraphAxis::X, pictures.x, state.AddXGraph == 1, GraphPlotter::kXPictureSize);
    plotter.copyInto(GraphAxis::Y, pictures.y, state.AddYGraph == 1, GraphPlotter::kYPictureSize);
    return pictures;
}

} // namespace ondix
