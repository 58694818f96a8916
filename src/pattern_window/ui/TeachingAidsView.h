#pragma once

// The teaching aids of the pattern window, all off at start: theory marks over the picture and the graphs, a
// millimetre ruler with a read-out in mm and mrad, measuring by dragging, faint light shown brighter, and the live
// pattern that follows every change of the settings. They sit in a menu of their own ("View") and only ever change
// what is shown: the pattern, its files and its graphs stay as computed.

#include "frame/ui/SimulationModel.h"
#include "pattern_window/ui/GraphPanel.h"
#include "pattern_window/ui/PatternView.h"
#include "pattern_window/ui/PointerReadOut.h"

#include <QObject>

#include <optional>

class QAction;
class QMenu;
class QMenuBar;

namespace ondix {

/// Context number of the help topic on the teaching aids.
inline constexpr int kTeachingAidsHelp = 200;

class TeachingAidsView : public QObject {
    Q_OBJECT
public:
    TeachingAidsView(SimulationModel &model, PatternView &view, GraphPanel &graphs, QWidget *window);

    /// The "View" menu, after the window's other menus.
    void addViewMenu(QMenuBar *bar);
    /// The ruler's read-out, in the window's read-out panel.
    void createReadOut(QWidget *panel);
    void connectControls();

    /// A picture of the pattern area with the aids that are on drawn over it, as shown and printed.
    QImage patternWithAids(const QImage &picture) const;

    QMenu *ViewMenu = nullptr;
    QAction *TheoryMarksItem = nullptr; ///< "Theory marks"
    QAction *RulerItem = nullptr; ///< "Ruler and read-out (mm, mrad)"
    QAction *MeasuringItem = nullptr; ///< "Measure by dragging"
    QAction *FaintLightItem = nullptr; ///< "Faint light"
    QAction *FaintLightGammaItem = nullptr; ///< "Faint light: gamma…"
    QAction *LivePatternItem = nullptr; ///< "Live pattern"
    QAction *AidsHelpItem = nullptr; ///< "About the teaching aids"
    PointerReadOut *ReadOut = nullptr;

signals:
    void helpWanted(int context);

public slots:
    /// Asks for the display gamma of faint light and switches faint light on with it.
    void chooseFaintLightGamma();

private:
    void followExtensions();
    void switchAid(bool TeachingAids::*aid, bool on);
    void switchFaintLight(bool on);
    void watchPicture(PictureBox *picture);
    PlanePoint planePoint(int x, int y) const;
    void pointerMoved(int x, int y);
    void pointerPressed(Qt::MouseButton button, int x, int y);
    void pointerReleased(Qt::MouseButton button, int x, int y);
    void paintMeasurement(QPainter &painter) const;
    bool readsPointer() const;
    void followNewPattern();

    SimulationModel &m_model;
    PatternView &m_view;
    GraphPanel &m_graphs;
    QWidget *m_window;
    double m_faintLightGamma = 0.5; ///< the gamma faint light is switched on with
    std::optional<PlanePoint> m_pointer; ///< where the pointer was last read out
    std::optional<QPoint> m_dragStart; ///< where the button went down on a picture while measuring
    std::optional<std::pair<QPoint, QPoint>> m_measured; ///< the ends of the last drag, in picture pixels
};

} // namespace ondix
