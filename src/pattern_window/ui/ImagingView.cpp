#include "pattern_window/ui/ImagingView.h"

#include "pattern_window/ui/FilterOverlay.h"
#include "pattern_window/ui/ImageWindow.h"
#include "pattern_window/ui/PanelControls.h"

#include <QMenu>
#include <QSignalBlocker>

namespace ondix {

ImagingView::ImagingView(SimulationModel &model, PatternView &view, QWidget *window)
    : QObject(window)
    , m_model(model)
    , m_view(view)
    , m_patternWindow(window)
{
    connect(&m_model, &SimulationModel::extensionsChanged, this, &ImagingView::followExtensions);
}

void ImagingView::addMenuItem(QMenu *menu)
{
    ImageItem = MakeAction(menu, "ImageItem", tr("&Image behind a second lens"), true);
    connect(ImageItem, &QAction::toggled, this, &ImagingView::switchImage);
}

void ImagingView::switchImage(bool on)
{
    ExtensionSettings settings = m_model.extensions();
    settings.imaging.on = on;
    m_model.setExtensions(settings);
}

// The item, the window and the overlays show what the model holds, whoever switched it (the menu, the window's
// closing, a settings file beside a pattern file).
void ImagingView::followExtensions()
{
    const bool on = m_model.extensions().imaging.on;
    {
        const QSignalBlocker quiet(ImageItem);
        ImageItem->setChecked(on);
    }
    if (on && !m_window)
        createWindow();
}

void ImagingView::createWindow()
{
    const auto patternSize = [this] { return m_view.patternAreaSize(); };
    m_window = new ImageWindow(m_model, patternSize, m_patternWindow);
    for (PictureBox *picture : { m_view.Image1, m_view.Image4 })
        new FilterOverlay(m_model, *m_window, patternSize, picture);
}

} // namespace ondix
