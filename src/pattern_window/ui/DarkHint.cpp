#include "pattern_window/ui/DarkHint.h"

#include "engine/nearfield/Bench.h"
#include "shared_ui/WindowZoom.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace ondix {

bool EveryLightIsOff(const SimulationState &state, const ExtensionSettings &extensions)
{
    if (AppliedLight(state, extensions.light, extensions.bench).whiteLight)
        return false;
    return state.RedPercent <= 0 && state.GreenPercent <= 0 && state.BluePercent <= 0;
}

DarkHint::DarkHint(const SimulationModel &model, QWidget *client)
    : QLabel(QString::fromUtf8(kDarkHintText), client)
    , m_model(model)
{
    setObjectName(QStringLiteral("DarkHint"));
    setAccessibleName(text());
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setMargin(4);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    colours.setColor(QPalette::Window, QColor(40, 40, 40, 208)); // dark, and the pattern shows through
    setPalette(colours);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_TransparentForMouseEvents); // clicks and moves reach the picture under it
    // Every way the light changes: its scroll bars, the colour dialog, a pattern file, the chosen light.
    connect(&model, &SimulationModel::lightSwitched, this, &DarkHint::followLight);
    connect(&model, &SimulationModel::lightMarked, this, &DarkHint::followLight);
    connect(&model, &SimulationModel::patternRecordApplied, this, &DarkHint::followLight);
    connect(&model, &SimulationModel::extensionsChanged, this, &DarkHint::followLight);
    followLight();
}

void DarkHint::placeOver(const QRect &area)
{
    // The text wraps in the type it is shown in, which a zoomed window enlarges with the area.
    const double zoom = ZoomOf(this);
    const int height
        = std::min(static_cast<int>(std::ceil(heightForWidth(std::lround(area.width() * zoom)) / zoom)), area.height());
    SetDesignedGeometry(this, QRect(area.left(), area.top() + (area.height() - height) / 2, area.width(), height));
}

void DarkHint::followLight()
{
    setVisible(EveryLightIsOff(m_model.state(), m_model.extensions()));
}

void DarkHint::showEvent(QShowEvent *event)
{
    raise(); // over the pictures and whatever else was made over the pattern area after it
    QLabel::showEvent(event);
}

} // namespace ondix
