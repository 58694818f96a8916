#pragma once

// Plotting of the cross-section graphs: each graph is drawn on a working canvas of its graph area with a
// pen that keeps its colour, style and width between commands, mirrored about the pattern centre, with a
// dotted grid of tenths; the finished canvas is copied into the graph's picture, replacing it or ANDed
// with it so that several graphs overlay.

#include "engine/J1.h"
#include "frame/LightOptions.h"
#include "frame/SimulationState.h"
#include "graphs/SectionCurves.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <array>

namespace ondix {

enum class GraphAxis { X, Y };
enum class PenStyle { Solid, Dash, DashDot, Dot };

/// Colours of the graphs.
namespace graph_colours {
inline constexpr QRgb kSilver = 0xffc0c0c0; ///< working canvas background (192, 192, 192)
inline constexpr QRgb kWhite = 0xffffffff; ///< blank picture
inline constexpr QRgb kRed = 0xffff0000;
inline constexpr QRgb kGreen = 0xff008000; ///< (0, 128, 0)
inline constexpr QRgb kBlue = 0xff0000ff;
inline constexpr QRgb kBlack = 0xff000000; ///< the average curve
inline constexpr QRgb kPurple = 0xff800080; ///< the grid (128, 128 … 0, 128)
} // namespace graph_colours

/// A canvas pen: colour, style and width in pixels (1 thin, 2 bold).
struct GraphPen {
    QRgb colour = graph_colours::kBlack;
    PenStyle style = PenStyle::Solid;
    int width = 1;
};

/// A working canvas with its pen. Lines are drawn as a display's line primitive draws them: from the first
/// point up to but not including the last, one pixel per step along the longer axis; styled pens switch
/// on and off along those steps (dash 18/6, dot 3/3, dash-dot 9/6/3/6 pixels), and a width of 2 covers
/// the pixel and its neighbours above and to the left. Everything outside the canvas is clipped.
///
/// A canvas at a finer scale (for a screen with several device pixels per logical one) is `scale` times
/// wider and higher and takes coordinates in its own, finer pixels; its lines are `scale` times thicker and
/// its style patterns `scale` times longer, so that a line at scale 1 enlarged and the same line drawn at
/// the finer scale are the same, and only curves gain from the finer steps.
class GraphCanvas {
public:
    explicit GraphCanvas(QSize size, int scale = 1);

    const QImage &image() const { return m_image; }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    GraphPen &pen() { return m_pen; }
    const GraphPen &pen() const { return m_pen; }

    void fill(QRgb colour) { m_image.fill(colour); }
    /// A line with the pen from (x0, y0) towards (x1, y1); its style pattern starts afresh.
    void line(long long x0, long long y0, long long x1, long long y1);
    /// The same line, its style pattern going on from `patternPosition` (pixels already stepped along the
    /// same curve), which it advances.
    void line(long long x0, long long y0, long long x1, long long y1, long long &patternPosition);
    /// Paints the canvas white and draws, with the pen, the outline of a rectangle from (0, 0) reaching
    /// beyond the canvas: its top and left edges show.
    void clearWhite();

private:
    void plot(long long x, long long y, bool xMajor);

    QImage m_image;
    GraphPen m_pen;
    int m_scale = 1;
};

/// The two graphs of the pattern window: their working canvases (X 337 × 129 below the pattern, Y
/// 129 × 297 right of it) with their pens, and the drawing of one graph command's curves.
class GraphPlotter {
public:
    static constexpr QSize kXCanvasSize { 337, 129 };
    static constexpr QSize kYCanvasSize { 129, 297 };
    static constexpr QSize kXPictureSize { 337, 133 };
    static constexpr QSize kYPictureSize { 129, 297 };

    /// At a finer scale every canvas, coordinate and pen is `scale` times larger (see GraphCanvas); the
    /// curves drawn on it must be computed for a pattern area that much finer.
    explicit GraphPlotter(int scale = 1);
    int scale() const { return m_scale; }

    GraphCanvas &canvas(GraphAxis axis) { return axis == GraphAxis::X ? m_x : m_y; }
    const GraphCanvas &canvas(GraphAxis axis) const { return axis == GraphAxis::X ? m_x : m_y; }

    /// Both working canvases show only their silver background.
    void clearToBackground();
    /// Draws the curves of `kind` (0 intensity, 1 form factor, 2 grating factor, 4 average) for the
    /// switched-on colours, the slit's straight Y line, and the grid unless the circle's Y line ended at
    /// the J1 table limit. The pens keep what the drawing leaves in them.
    void drawCurves(const SimulationState &state, const SectionCurves &curves, std::int32_t kind);
    /// The dotted purple grid of tenths on both canvases, then the bold widths of the state.
    void drawGrid(const SimulationState &state);
    /// Sets the curve width of a graph's pen at once (bold: 2, thin: 1).
    void setBold(GraphAxis axis, bool bold) { canvas(axis).pen().width = bold ? 2 : 1; }
    /// Paints both canvases white with the outline of their current pens along the top and left edges.
    void clearWhite();

    /// Copies a graph's canvas into its picture at the same coordinates: the picture takes the canvas's
    /// pixels (add false), or each of its pixels becomes the channel-wise AND of its colour and the
    /// canvas's (add true). A null picture is first made white at `pictureSize`; the picture keeps its
    /// size, and where it reaches beyond the canvas a plain copy leaves it white and AND leaves it alone.
    void copyInto(GraphAxis axis, QImage &picture, bool add, QSize pictureSize) const;

private:
    void plotStep(GraphCanvas &canvas, GraphAxis axis, GraphCurve curve, std::array<double, 2> values, int distance);

    int m_scale = 1;
    GraphCanvas m_x;
    GraphCanvas m_y;
    int m_centreX = 168;
    int m_centreY = 148;
    /// The previous value coordinate of each curve (red, green, blue, average) and how far along its style
    /// pattern each half of it has got; every curve starts its own at distance 1.
    std::array<std::array<long long, 4>, 2> m_previous {}; ///< [side][curve], left or upper side first
    std::array<std::array<long long, 2>, 4> m_patternPosition {};
};

/// Pen colour of a curve: red, green (0, 128, 0), blue, and black for the average.
QRgb CurveColour(GraphCurve curve);
/// Pen style of the curves of a graph kind: intensity and average solid, form factor dashed, grating
/// factor dash-dot.
PenStyle CurveStyle(std::int32_t kind);

/// The half-width caption of a graph: "Xmax=" or "Ymax=" with centre / PixelsPerMetre in millimetres of
/// the 1 m plane, to one decimal ("Xmax=8.4mm" for 168 pixels at 19998 pixels per metre).
QString ScaleLabelText(GraphAxis axis, int centre, double pixelsPerMetre);

/// The X and Y graph pictures after one graph command of `kind` on blank pictures, in a window whose
/// pens are fresh (their widths from the bold flags): the curves through (SectionX, SectionY) for the
/// pattern area at normal size. Stores the centre into PatternCentreX / PatternCentreY as the command does.
struct GraphPictures {
    QImage x;
    QImage y;
};
/// The curves are those of what a picture in that light shows (ComputeShownSectionCurves).
GraphPictures RenderGraphPictures(
    SimulationState &state, const J1Tables &j1, std::int32_t kind, const LightOptions &light = {});
/// The same graphs of curves worked out by the caller (a shape's section).
GraphPictures RenderGraphPictures(
    SimulationState &state, const SectionCurves &curves, std::int32_t kind, const LightOptions &light);

} // namespace ondix
