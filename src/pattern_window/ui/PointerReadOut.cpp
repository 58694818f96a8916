/*
 * Turns pixel offsets from the pattern centre into the ruler's text: millimetres from the state's
 * pixel scale, milliradians from the screen distance, and each light's intensity relative to the
 * centre. PointerReadOut stacks three selectable labels; showPointer rewrites the position and
 * intensity lines, and showMeasurement rewrites the measurement line. The state is held by
 * reference, so each call reads the settings as they are at that moment. The intensities come from
 * the shape source when it supplies a shape, otherwise from the designed apertures.
 */
#include "pattern_window/ui/PointerReadOut.h"

#include "engine/TheoryMarks.h"
#include "graphs/SectionCurves.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace ondix {
namespace {

const QString kMeasuringHint = PointerReadOut::tr("Measure: drag over the picture from one place to another.");

QString number(double value, int decimals)
{
    // Never "-0.00": a point a hair left of the centre reads as the centre.
    const double shown = std::abs(value) < 0.5 * std::pow(10.0, -decimals) ? 0.0 : value;
    // The threshold is half the last shown digit: at 2 decimals it is 0.005, so -0.004 reads
    // "0.00" while -0.006 reads "-0.01".
    return QString::number(shown, 'f', decimals);
}

QString axisLine(const SimulationState &state, const char *axis, double pixels)
{
    // %1 is used twice, so the axis name appears in both the offset and the angle, as in "x = … px
    // = … mm, θx = … mrad".
    return PointerReadOut::tr("%1 = %2 px = %3 mm, θ%1 = %4 mrad")
        .arg(QLatin1String(axis), number(pixels, 0), number(MillimetresOf(state, pixels), 2),
            number(MilliradiansAt(state, pixels), 2));
}

// Each light's intensity at the point relative to the centre's: of the designed apertures, or of the shape.
std::array<double, 3> relativeIntensity(const SimulationState &state, const ApertureShape *shape, PlanePoint point)
{
    if (!shape)
        return RelativeIntensityAt(state, point.x, point.y);
    // The wavenumbers are filled in red, green, blue order; intensityLine indexes the result by
    // each Light's numeric value.
    const std::array<double, 3> k
        = { double(state.WavenumberRed), double(state.WavenumberGreen), double(state.WavenumberBlue) };
    std::array<double, 3> relative {};
    for (std::size_t c = 0; c < k.size(); ++c)
        relative[c] = ShapeRelativeIntensity(state, *shape, k[c], point.x, point.y);
    return relative;
}

QString intensityLine(const SimulationState &state, const ApertureShape *shape, PlanePoint point)
{
    const std::array<double, 3> relative = relativeIntensity(state, shape, point);
    QStringList parts;
    for (const Light light : kLights) {
        const QLatin1String name(NameOf(light));
        const auto c = static_cast<std::size_t>(light);
        // A light whose percentage is 0 is shown as "off" instead of a ratio.
        parts << (PercentField(state, light) > 0 ? QStringLiteral("%1 %2").arg(name, number(relative[c], 3))
                                                 : PointerReadOut::tr("%1 off").arg(name));
    }
    return PointerReadOut::tr("I / I(centre): ") + parts.join(QStringLiteral(", "));
}

} // namespace

double MillimetresOf(const SimulationState &state, double pixels)
{
    const double perMetre = state.PixelsPerMetre;
    // A scale of zero or less gives 0 mm instead of a division by zero; at 10000 px/m, 500 px are
    // 0.05 m, which is 50 mm.
    return perMetre > 0.0 ? pixels / perMetre * 1000.0 : 0.0;
}

double MilliradiansAt(const SimulationState &state, double pixels)
{
    const double distance = state.ScreenDistance;
    // The angle is the arctangent of offset over distance: 50 mm at 2 m gives atan(0.025) ≈
    // 0.02499 rad, shown as 24.99 mrad.
    return distance > 0.0 ? std::atan(MillimetresOf(state, pixels) / 1000.0 / distance) * 1000.0 : 0.0;
}

double MilliradiansBetween(const SimulationState &state, PlanePoint a, PlanePoint b)
{
    // The directions from the apertures to both points; the angle between them from its sine and cosine keeps
    // full precision for the small angles a picture spans.
    const double z = state.ScreenDistance;
    const double ax = MillimetresOf(state, a.x) / 1000.0, ay = MillimetresOf(state, a.y) / 1000.0;
    const double bx = MillimetresOf(state, b.x) / 1000.0, by = MillimetresOf(state, b.y) / 1000.0;
    // This is the cross product of the vectors (ax, ay, z) and (bx, by, z); atan2 of its length
    // and the dot product gives the angle between them.
    const double cx = ay * z - z * by, cy = z * bx - ax * z, cz = ax * by - ay * bx;
    const double dot = ax * bx + ay * by + z * z;
    return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), dot) * 1000.0;
}

PointerReadOut::PointerReadOut(const SimulationState &state, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
{
    setObjectName(QStringLiteral("PointerReadOut"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // The three labels are made in one loop, from top to bottom in this order, and their text can
    // be selected so that the values can be copied.
    for (QLabel **label : { &PointerPosition, &PointerIntensity, &Measurement }) {
        *label = new QLabel(this);
        (*label)->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(*label);
    }
    PointerPosition->setObjectName(QStringLiteral("PointerPosition"));
    PointerIntensity->setObjectName(QStringLiteral("PointerIntensity"));
    Measurement->setObjectName(QStringLiteral("Measurement"));
    layout->addStretch(); // beside a taller read-out the lines keep together at the top
    PointerPosition->setText(tr("Move the pointer over the picture."));
    Measurement->setText(kMeasuringHint);
}

void PointerReadOut::showPointer(PlanePoint point)
{
    PointerPosition->setText(axisLine(m_state, "x", point.x) + QLatin1Char('\n') + axisLine(m_state, "y", point.y));
    // The shape source is asked again at every move, so a shape changed since the last move is
    // used; with no source set, the designed apertures are used.
    PointerIntensity->setText(intensityLine(m_state, m_shape ? m_shape() : nullptr, point));
}

void PointerReadOut::showMeasurement(std::optional<std::pair<PlanePoint, PlanePoint>> ends)
{
    if (!ends) {
        Measurement->setText(kMeasuringHint);
        return;
    }
    const auto [a, b] = *ends;
    // The millimetres come from the straight pixel length, but the angle comes from both
    // directions. Two drags of the same length can therefore show different angles: a drag farther
    // from the centre spans a smaller angle.
    const double pixels = std::hypot(b.x - a.x, b.y - a.y);
    Measurement->setText(
        tr("from (%1, %2) to (%3, %4) px: %5 mm, %6 mrad")
            .arg(number(a.x, 0), number(a.y, 0), number(b.x, 0), number(b.y, 0),
                number(MillimetresOf(m_state, pixels), 2), number(MilliradiansBetween(m_state, a, b), 2)));
}

} // namespace ondix
