#pragma once

// The image behind a second lens in the pattern window: its item at the end of the "View" menu, its own small
// window (ImageWindow) and the filter drawn over both pictures of the pattern (FilterOverlay). Off at start; the
// window and the overlays are made when the image is first switched on, so that until then the pattern window is
// as it was designed.

#include "frame/ui/SimulationModel.h"
#include "pattern_window/ui/PatternView.h"

#include <QObject>

class QAction;
class QMenu;

namespace ondix {

class FilterOverlay;
class ImageWindow;

class ImagingView : public QObject {
    Q_OBJECT
public:
    ImagingView(SimulationModel &model, PatternView &view, QWidget *window);

    /// "Image behind a second lens", checkable, at the end of the menu.
    void addMenuItem(QMenu *menu);

    /// The image's window; none until the image is first switched on.
    ImageWindow *imageWindow() const { return m_window; }

    QAction *ImageItem = nullptr;

private:
    void followExtensions();
    void switchImage(bool on);
    void createWindow();

    SimulationModel &m_model;
    PatternView &m_view;
    QWidget *m_patternWindow;
    ImageWindow *m_window = nullptr;
};

} // namespace ondix
