#include "plane_window/ui/LightPanel.h"

#include "plane_window/ApertureLayout.h"
#include "plane_window/ui/PlaneControls.h"
#include "shared_ui/Widgets.h"
#include "shared_ui/WindowStyle.h"
#include "shared_ui/WindowZoom.h"

#include <QColorDialog>
#include <QLabel>
#include <QScrollBar>

namespace ondix {

namespace {

constexpr int kLightPageStep = 10; ///< per cent

// The swatch colour of one light alone at a percentage.
QColor lightColour(Light light, int percent)
{
    const int c = PercentColour(percent);
    return light == Light::Red ? QColor(c, 0, 0) : light == Light::Green ? QColor(0, c, 0) : QColor(0, 0, c);
}

} // namespace

LightPanel::LightPanel(SimulationModel &model, QWidget *parent)
    : DragPanel(parent)
    , m_model(model)
{
    // The Light panel is a little wider than designed, so that "100%R" fits beside its swatch, and ends
    // before the button column.
    Place(this, "Panel2", QRect(344, 296, 201, 121), tr("Light..(doubleclick to close, click, hold and move to move)"));
    MakeBlack(this);
    createControls();
    connectControls();
}

void LightPanel::createControls()
{
    Label4 = MakeLabel(this, "Label4", tr("magnification=3"), QRect(8, 1, 124, 16));
    ScrollBar9 = MakeScrollBar(
        this, "ScrollBar9", Qt::Horizontal, QRect(8, 17, 121, 15), 1, 10, 3, tr("magnification of diff. pattern"));
    Label13 = MakeLabel(this, "Label13", tr("(relative) time = 3"), QRect(8, 33, 180, 16));
    ScrollBar11 = MakeScrollBar(
        this, "ScrollBar11", Qt::Horizontal, QRect(8, 50, 121, 15), 1, 10, 3, tr("(relative) time of exposure"));
    ScrollBar7 = MakeScrollBar(
        this, "ScrollBar7", Qt::Horizontal, QRect(8, 68, 121, 15), 0, 100, 0, tr("(relative) j (red light)"));
    ScrollBar8 = MakeScrollBar(
        this, "ScrollBar8", Qt::Horizontal, QRect(8, 84, 121, 15), 0, 100, 0, tr("(relative) j  (green light)"));
    ScrollBar10 = MakeScrollBar(
        this, "ScrollBar10", Qt::Horizontal, QRect(8, 100, 121, 15), 0, 100, 0, tr("(relative) j (blue light)"));
    Shape1 = new ondix::Shape(this, Qt::black);
    Place(Shape1, "Shape1", QRect(133, 68, 15, 15), tr("red color"));
    Shape2 = new ondix::Shape(this, Qt::black);
    Place(Shape2, "Shape2", QRect(133, 84, 15, 15), tr("green color"));
    Shape3 = new ondix::Shape(this, Qt::black);
    Place(Shape3, "Shape3", QRect(133, 100, 15, 15), tr("blue color"));
    Shape4 = new ondix::Shape(this, Qt::black);
    Place(Shape4, "Shape4", QRect(133, 6, 15, 15), tr("(symbolic) size of diff. pattern"));
    for (ondix::Shape *swatch : { Shape1, Shape2, Shape3, Shape4 })
        swatch->setAttribute(Qt::WA_TransparentForMouseEvents, false); // they show their hints
    Label1
        = MakeLabel(this, "Label1", QStringLiteral("0 %"), QRect(150, 68, 48, 15), Qt::black, tr("..of red color.."));
    Label2 = MakeLabel(
        this, "Label2", QStringLiteral("0 % "), QRect(150, 84, 48, 15), Qt::black, tr("..of green color.."));
    Label3 = MakeLabel(
        this, "Label3", QStringLiteral("0 % "), QRect(150, 100, 48, 15), colours::kYellow, tr("..of blue color.."));
    // A page (PageUp, PageDown, a click in the track) is a tenth of a light's range, so that the keyboard reaches
    // any light in a few presses; the arrows still move by 1.
    for (QScrollBar *bar : { ScrollBar7, ScrollBar8, ScrollBar10 })
        bar->setPageStep(kLightPageStep);
    SetGroundColour(Label1, colours::kRed);
    SetGroundColour(Label2, colours::kLime);
    SetGroundColour(Label3, colours::kBlue);

    // The dialog is a window of its own over the main window, not a control of the panel.
    ColorDialog1 = new QColorDialog(window());
    ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
    ColorDialog1->setOption(QColorDialog::DontUseNativeDialog);
}

void LightPanel::connectControls()
{
    // Each handler runs whenever its bar's position changes: by the user, the colour dialog or a pattern file.
    const std::pair<QScrollBar *, void (LightPanel::*)()> handlers[] = { { ScrollBar7, &LightPanel::ScrollBar7Change },
        { ScrollBar8, &LightPanel::ScrollBar8Change }, { ScrollBar10, &LightPanel::ScrollBar10Change },
        { ScrollBar9, &LightPanel::ScrollBar9Change }, { ScrollBar11, &LightPanel::ScrollBar11Change } };
    for (const auto &[bar, handler] : handlers)
        connect(bar, &QScrollBar::valueChanged, this, handler);
}

LightPanel::LightControls LightPanel::controlsOf(Light light) const
{
    switch (light) {
    case Light::Red:
        return { ScrollBar7, Label1, Shape1 };
    case Light::Green:
        return { ScrollBar8, Label2, Shape2 };
    case Light::Blue:
        break;
    }
    return { ScrollBar10, Label3, Shape3 };
}

void LightPanel::finishLightChange()
{
    emit changed();
    m_model.outdatePictures();
}

void LightPanel::updateMixedSwatch()
{
    Shape4->setBrushColor(QColor(
        PercentColour(ScrollBar7->value()), PercentColour(ScrollBar8->value()), PercentColour(ScrollBar10->value())));
}

void LightPanel::lightChanged(Light light)
{
    const LightControls controls = controlsOf(light);
    const int percent = controls.bar->value();
    emit aboutToChange();
    controls.label->setText(QStringLiteral("%1%").arg(percent));
    m_model.setLightPercent(light, percent);
    controls.swatch->setBrushColor(lightColour(light, percent));
    updateMixedSwatch();
    finishLightChange();
}

void LightPanel::ScrollBar7Change()
{
    lightChanged(Light::Red);
}

void LightPanel::ScrollBar8Change()
{
    lightChanged(Light::Green);
}

void LightPanel::ScrollBar10Change()
{
    lightChanged(Light::Blue);
}

void LightPanel::ScrollBar9Change()
{
    emit aboutToChange();
    const SimulationState &state = m_model.state();
    m_model.setMagnification(ScrollBar9->value());
    Label4->setText(tr("magnification = %1").arg(state.Magnification));
    ResizeDesigned(Shape4, QSize(5 * state.Magnification, 5 * state.Magnification));
    m_model.outdatePictures(); // the picture of the apertures does not depend on it
}

void LightPanel::ScrollBar11Change()
{
    emit aboutToChange();
    SimulationState &state = m_model.state();
    state.ExposureTime = ScrollBar11->value();
    Label13->setText(tr("(relative) time = %1").arg(state.ExposureTime));
    m_model.outdatePictures(); // the picture of the apertures does not depend on it
}

// The dialog's form of a light's label stays only when the bar already stood at the percentage; a bar that
// moves runs its own handler, which writes the label in its own form.
void LightPanel::applyDialogPercent(Light light, int percent)
{
    static const char *suffixes[] = { " %red  ", " %green", " %blue" };
    const LightControls controls = controlsOf(light);
    controls.label->setText(QString::number(percent) + QString::fromLatin1(suffixes[static_cast<int>(light)]));
    controls.bar->setValue(percent);
    m_model.markLight(light, percent > 0);
    controls.swatch->setBrushColor(lightColour(light, percent));
}

void LightPanel::Barve1Click()
{
    ColorDialog1->setCurrentColor(m_dialogColour);
    if (ColorDialog1->exec() != QDialog::Accepted) {
        // A cancelled dialog leaves the light as it was; closing it still closes the groups, the player
        // and the information text, as a picked colour does.
        emit aboutToChange();
        return;
    }
    m_dialogColour = ColorDialog1->selectedColor();
    // percent = round(component × 100 / 255); no component 0..255 gives a tie.
    auto percentOfComponent = [](int component) { return (component * 100 * 2 + 255) / (2 * 255); };
    SimulationState &state = m_model.state();
    state.RedPercent = percentOfComponent(m_dialogColour.red());
    state.GreenPercent = percentOfComponent(m_dialogColour.green());
    state.BluePercent = percentOfComponent(m_dialogColour.blue());
    const int red = state.RedPercent;
    const int green = state.GreenPercent;
    const int blue = state.BluePercent;
    emit aboutToChange();
    applyDialogPercent(Light::Red, red);
    applyDialogPercent(Light::Green, green);
    applyDialogPercent(Light::Blue, blue);
    Shape4->setBrushColor(
        QColor(PercentColour(state.RedPercent), PercentColour(state.GreenPercent), PercentColour(state.BluePercent)));
    finishLightChange();
}

void LightPanel::showLightRecord(Light light, const char *suffix)
{
    const LightControls controls = controlsOf(light);
    controls.bar->setValue(PercentField(m_model.state(), light));
    controls.label->setText(QString::number(controls.bar->value()) + QString::fromLatin1(suffix));
    m_model.markLight(light, PercentField(m_model.state(), light) > 0);
    controls.swatch->setBrushColor(lightColour(light, controls.bar->value()));
    updateMixedSwatch();
}

// Setting a bar runs its own change handling when the position changes, which recomputes the values it
// controls; the labels then show the values as they are after that.
void LightPanel::showPatternRecord(int index)
{
    const SimulationState &s = m_model.state();
    switch (index) {
    case 0:
        ScrollBar9->setValue(s.Magnification);
        Label4->setText(tr("magnification = ") + QString::number(s.Magnification));
        ResizeDesigned(Shape4, QSize(5 * s.Magnification, 5 * s.Magnification));
        break;
    case 1:
        ScrollBar11->setValue(s.ExposureTime);
        Label13->setText(tr("(relativni) čas = ") + QString::number(s.ExposureTime));
        break;
    case 2:
        showLightRecord(Light::Red, "%R");
        break;
    case 3:
        showLightRecord(Light::Green, "%G");
        break;
    case 4:
        showLightRecord(Light::Blue, "%B");
        break;
    default:
        break;
    }
}

} // namespace ondix
