/*
 * Draws the image filter over a picture of the pattern and turns presses on it into filter texts
 * for the image window. Positions pass between picture pixels and focal-plane metres through
 * pixelOf and planePointOf, both centred on the pattern area that m_patternSize gives and scaled
 * by the model's PixelsPerMetre. A press first tries an order mark, then an edge or the inside of
 * a slit; m_drag holds the drag from press to release, with each move sending a provisional text
 * (false) and the release a final one (true). The overlay keeps the picture's size through an
 * event filter and shows only while imaging is on and a filter is chosen.
 */
#include "pattern_window/ui/FilterOverlay.h"

#include "engine/ColourRendering.h"
#include "engine/LightPattern.h"
#include "engine/imaging/ImageFormation.h"
#include "pattern_window/ui/ImageWindow.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ondix {
namespace {

const QColor kFilterColour(255, 220, 0); ///< the filter's edges and marks: yellow, apart from the ruler's white
const QColor kBlockedShade(0, 0, 0, 110); ///< over what the filter blocks
constexpr double kOrderMarkRadius = 6.0; ///< pixels

/// The filter's sizes as its text writes them, in mm to a hundredth.
QString millimetres(double metres)
{
    // Metres times 1e5, rounded, then divided by 100 gives millimetres to a hundredth: 0.0012345 m
    // becomes 123.45, rounds to 123 and reads 1.23. The floor of 0.01 keeps a text of zero or less
    // from being written.
    return QString::number(std::max(std::round(metres * 1e5) / 100.0, 0.01));
}

} // namespace

FilterOverlay::FilterOverlay(
    SimulationModel &model, ImageWindow &image, std::function<QSize()> patternSize, QWidget *picture)
    : QWidget(picture)
    , m_model(model)
    , m_image(image)
    , m_patternSize(std::move(patternSize))
{
    setObjectName(picture->objectName() + QStringLiteral("FilterOverlay"));
    // The ground stays see-through, so only the marks and the shade cover the picture.
    setAttribute(Qt::WA_TranslucentBackground);
    setGeometry(picture->rect());
    // The picture's own resize events come through eventFilter, which keeps this overlay the
    // picture's size.
    picture->installEventFilter(this);
    connect(&image, &ImageWindow::filterChanged, this, &FilterOverlay::followFilter);
    connect(&model, &SimulationModel::extensionsChanged, this, &FilterOverlay::followFilter);
    followFilter();
}

void FilterOverlay::followFilter()
{
    // Visibility alone would not repaint a filter that changed while already shown, hence the
    // update.
    setVisible(m_model.extensions().imaging.on && m_image.filter().kind != ImageFilter::Kind::None);
    update();
}

bool FilterOverlay::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only watched, never consumed: it goes on to the picture.
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void FilterOverlay::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    update();
}

double FilterOverlay::pixelsPerMetre() const
{
    return m_model.state().PixelsPerMetre;
}

QPointF FilterOverlay::pixelOf(double u, double v) const
{
    const QSize area = m_patternSize();
    // Plane v points up while pixel y points down, hence the minus; at 10000 pixels per metre, u =
    // 0.001 m lies 10 pixels right of the centre.
    return { CentreOf(area.width()) + u * pixelsPerMetre(), CentreOf(area.height()) - v * pixelsPerMetre() };
}

std::pair<double, double> FilterOverlay::planePointOf(QPointF pixel) const
{
    const QPointF centre = pixelOf(0.0, 0.0);
    // The inverse of pixelOf, measured from the same centre.
    return { (pixel.x() - centre.x()) / pixelsPerMetre(), (centre.y() - pixel.y()) / pixelsPerMetre() };
}

std::vector<std::pair<int, double>> FilterOverlay::orderPlaces() const
{
    const ApertureShape *shape = m_model.apertureShape();
    // The model's current aperture shape is used when it has one, otherwise the shape designed
    // from the state.
    const std::optional<double> period = GratingPeriod(shape ? *shape : DesignedApertureShape(m_model.state()));
    const std::vector<PictureLight> lights = PictureLights(m_model.state(), m_model.extensions().light);
    if (!period || lights.empty())
        return {};
    // The middle entry of the picture's lights stands for all of them, its wavelength being 2π
    // over its wavenumber.
    const double wavelength = 2.0 * std::numbers::pi / lights[lights.size() / 2].wavenumber;
    const double focalLength = m_model.state().ScreenDistance;
    const double halfWidth = width() / pixelsPerMetre();
    std::vector<std::pair<int, double>> places;
    for (int order = 0;; ++order) {
        const double sine = order * wavelength / *period;
        // The grating equation gives sin θ = order·λ/period and the plane place is f·tan θ: with λ
        // = 500 nm, period 2 µm and f = 1 m, order 1 has sine 0.25 and u ≈ 0.258 m. A sine of 1 or
        // more has no order, so u becomes infinite and ends the loop.
        const double u = sine < 1.0 ? focalLength * sine / std::sqrt(1.0 - sine * sine) : INFINITY;
        if (!(u < halfWidth))
            break;
        places.emplace_back(order, u);
        // Order 0 is listed once; every other order is listed with its mirror on the negative
        // side.
        if (order > 0)
            places.emplace_back(-order, -u);
    }
    return places;
}

void FilterOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shade goes first so that the edges and marks are drawn over it.
    paintShade(painter);
    painter.setPen(QPen(kFilterColour, 1.5));
    painter.setBrush(Qt::NoBrush);
    const ImageFilter &filter = m_image.filter();
    const QPointF centre = pixelOf(0.0, 0.0);
    if (filter.kind == ImageFilter::Kind::Iris || filter.kind == ImageFilter::Kind::Stop) {
        const double radius = filter.radius * pixelsPerMetre();
        painter.drawEllipse(centre, radius, radius);
    }
    if (filter.kind == ImageFilter::Kind::Slit) {
        painter.translate(centre);
        // The angle is turned negatively because pixel y points down while the plane's angle is
        // counted upward.
        painter.rotate(-filter.angleDegrees);
        const double half = 0.5 * filter.width * pixelsPerMetre();
        // A half-length of the picture's diagonal makes the slit's edges cross the whole picture
        // at any angle.
        const double reach = std::hypot(width(), height());
        painter.drawLine(QPointF(-reach, -half), QPointF(reach, -half));
        painter.drawLine(QPointF(-reach, half), QPointF(reach, half));
    }
    if (filter.kind == ImageFilter::Kind::Orders)
        for (const auto &[order, u] : orderPlaces()) {
            const QPointF place = pixelOf(u, 0.0);
            // The filter's order list is searched as a sorted list.
            if (std::binary_search(filter.orders.begin(), filter.orders.end(), order))
                painter.drawEllipse(place, kOrderMarkRadius, kOrderMarkRadius);
            else {
                // Arms of 0.7 of the radius put the cross's corners close to the ring the passing
                // orders get.
                const QPointF corner(kOrderMarkRadius * 0.7, kOrderMarkRadius * 0.7);
                painter.drawLine(place - corner, place + corner);
                painter.drawLine(place + QPointF(-corner.x(), corner.y()), place + QPointF(corner.x(), -corner.y()));
            }
        }
}

// What the iris, stop or slit blocks is shaded; a mask shades each pixel by what it takes away.
void FilterOverlay::paintShade(QPainter &painter) const
{
    const ImageFilter &filter = m_image.filter();
    const QPointF centre = pixelOf(0.0, 0.0);
    QPainterPath whole;
    whole.addRect(rect());
    QPainterPath passed;
    switch (filter.kind) {
    case ImageFilter::Kind::Iris:
    case ImageFilter::Kind::Stop: {
        const double radius = filter.radius * pixelsPerMetre();
        QPainterPath disc;
        disc.addEllipse(centre, radius, radius);
        // An iris passes the disc; a stop passes everything but it.
        passed = filter.kind == ImageFilter::Kind::Iris ? disc : whole.subtracted(disc);
        break;
    }
    case ImageFilter::Kind::Slit: {
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate(-filter.angleDegrees);
        const double half = 0.5 * filter.width * pixelsPerMetre();
        const double reach = std::hypot(width(), height());
        QPainterPath band;
        band.addRect(QRectF(-reach, -half, 2 * reach, 2 * half));
        passed = turn.map(band);
        break;
    }
    case ImageFilter::Kind::Mask:
        if (filter.mask) {
            const FilterMask &mask = *filter.mask;
            QImage shade(mask.width, mask.height, QImage::Format_ARGB32);
            for (int j = 0; j < mask.height; ++j)
                for (int i = 0; i < mask.width; ++i) {
                    // The mask is read row by row; a transmission of 0.5 leaves half blocked, an
                    // alpha of 55 from the shade's 110.
                    const double blocked = 1.0 - mask.transmission[static_cast<std::size_t>(j) * mask.width + i];
                    shade.setPixel(
                        i, j, qRgba(0, 0, 0, static_cast<int>(std::lround(blocked * kBlockedShade.alpha()))));
                }
            const QSize area = m_patternSize();
            // The mask's centre is put on the pattern area's centre, one mask cell to one picture
            // pixel.
            painter.drawImage(
                QPointF(CentreOf(area.width()) - CentreOf(mask.width), CentreOf(area.height()) - CentreOf(mask.height)),
                shade);
        }
        // The mask has shaded itself, so the path fill below is skipped.
        return;
    default:
        return;
    }
    // The shaded region is the whole overlay less what passes.
    painter.fillPath(whole.subtracted(passed), kBlockedShade);
}

std::optional<FilterOverlay::Drag> FilterOverlay::dragAt(QPointF pixel) const
{
    const ImageFilter &filter = m_image.filter();
    const auto [u, v] = planePointOf(pixel);
    const double scale = pixelsPerMetre();
    if (filter.kind == ImageFilter::Kind::Iris || filter.kind == ImageFilter::Kind::Stop) {
        // A press within kGrip pixels of the circle, inside or outside, takes the radius.
        if (std::abs(std::hypot(u, v) - filter.radius) * scale <= kGrip)
            return Drag::Radius;
    }
    if (filter.kind == ImageFilter::Kind::Slit) {
        const double angle = filter.angleDegrees * std::numbers::pi / 180.0;
        // The distance of the point from the slit's centre line, across the slit's direction (cos,
        // sin), in pixels.
        const double across = std::abs(v * std::cos(angle) - u * std::sin(angle)) * scale;
        const double half = 0.5 * filter.width * scale;
        if (std::abs(across - half) <= kGrip)
            return Drag::Width;
        // Inside the slit a turn needs more than 4·kGrip (20) pixels from the axis, where the
        // angle is steady.
        if (across < half && std::hypot(u, v) * scale > 4 * kGrip)
            return Drag::Angle;
    }
    return std::nullopt;
}

std::optional<int> FilterOverlay::orderAt(QPointF pixel) const
{
    if (m_image.filter().kind != ImageFilter::Kind::Orders)
        return std::nullopt;
    for (const auto &[order, u] : orderPlaces())
        if (QLineF(pixel, pixelOf(u, 0.0)).length() <= kOrderMarkRadius + 2)
            return order;
    return std::nullopt;
}

std::string FilterOverlay::draggedText(QPointF pixel) const
{
    const ImageFilter &filter = m_image.filter();
    const auto [u, v] = planePointOf(pixel);
    // Only called while a drag is held, as the mouse handlers check first.
    switch (*m_drag) {
    case Drag::Radius:
        return (filter.kind == ImageFilter::Kind::Iris ? "iris:" : "stop:")
            + millimetres(std::hypot(u, v)).toStdString();
    case Drag::Width: {
        const double angle = filter.angleDegrees * std::numbers::pi / 180.0;
        const double across = std::abs(v * std::cos(angle) - u * std::sin(angle));
        // The slit's width is twice the pointer's distance from its centre line; its angle stays
        // as it was.
        return "slit:" + millimetres(2 * across).toStdString() + ","
            + QString::number(filter.angleDegrees).toStdString();
    }
    case Drag::Angle: {
        // The slit through the axis and the pointer; its direction kept between -90° and 90°.
        double degrees = std::round(std::atan2(v, u) * 180.0 / std::numbers::pi);
        // For example an atan2 of 135° becomes -45° and -90° becomes 90°, both naming the same
        // line.
        if (degrees > 90.0)
            degrees -= 180.0;
        if (degrees <= -90.0)
            degrees += 180.0;
        return "slit:" + millimetres(filter.width).toStdString() + "," + QString::number(degrees).toStdString();
    }
    }
    return {};
}

void FilterOverlay::mousePressEvent(QMouseEvent *event)
{
    // Other buttons go on to the picture below.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    if (const std::optional<int> order = orderAt(event->position())) {
        std::vector<int> orders = m_image.filter().orders;
        const auto found = std::find(orders.begin(), orders.end(), *order);
        if (found != orders.end())
            orders.erase(found);
        else
            orders.push_back(*order);
        // The last order blocked leaves the filter blocking everything: "orders:" needs at least one, so none
        // passing is the order far beyond the picture.
        std::string text = "orders:";
        for (std::size_t n = 0; n < orders.size(); ++n)
            text += (n ? "," : "") + std::to_string(orders[n]);
        // A click is final at once, so the text is committed with true.
        m_image.setFilterText(orders.empty() ? "orders:1000" : text, true);
        return;
    }
    // No drag found leaves m_drag empty, so the following moves and release are passed on too.
    m_drag = dragAt(event->position());
    if (!m_drag)
        event->ignore(); // the picture below takes it
}

void FilterOverlay::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_drag) {
        event->ignore();
        return;
    }
    // Moves send provisional texts; only the release commits one.
    m_image.setFilterText(draggedText(event->position()), false);
}

void FilterOverlay::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_drag) {
        event->ignore();
        return;
    }
    m_image.setFilterText(draggedText(event->position()), true);
    // Clearing the drag ends it, so later moves pass through again.
    m_drag.reset();
}

} // namespace ondix
