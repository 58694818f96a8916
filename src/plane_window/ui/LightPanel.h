#pragma once

// The Light panel of the aperture-plane window: the relative intensities of the red, green and blue lights,
// the magnification of the pattern and the relative exposure time, with their labels and colour swatches,
// and the colour dialog that sets the three lights at once.

#include "frame/ui/SimulationModel.h"
#include "plane_window/ui/DragPanel.h"

#include <QColor>

class QColorDialog;
class QLabel;
class QScrollBar;

namespace ondix {

class Shape;

/// The Light panel (objectName "Panel2"). Its controls are public members whose objectName is their member
/// name. Each change writes the state through the model and updates the labels and swatches; a change of the
/// light announces that the aperture plane is to be redrawn, and every change outdates the old pictures.
class LightPanel : public DragPanel {
    Q_OBJECT
public:
    LightPanel(SimulationModel &model, QWidget *parent);

    /// Moves the controls to one value of a pattern file just stored in the state (the file's records 0 to
    /// 4: magnification, exposure time and the three lights).
    void showPatternRecord(int index);

    QScrollBar *ScrollBar7 = nullptr; ///< red 0..100 %
    QScrollBar *ScrollBar8 = nullptr; ///< green 0..100 %
    QScrollBar *ScrollBar10 = nullptr; ///< blue 0..100 %
    QScrollBar *ScrollBar9 = nullptr; ///< magnification 1..10
    QScrollBar *ScrollBar11 = nullptr; ///< exposure time 1..10
    QLabel *Label1 = nullptr; ///< red percentage
    QLabel *Label2 = nullptr; ///< green percentage
    QLabel *Label3 = nullptr; ///< blue percentage
    QLabel *Label4 = nullptr; ///< magnification
    QLabel *Label13 = nullptr; ///< exposure time
    ondix::Shape *Shape1 = nullptr; ///< red swatch
    ondix::Shape *Shape2 = nullptr; ///< green swatch
    ondix::Shape *Shape3 = nullptr; ///< blue swatch
    ondix::Shape *Shape4 = nullptr; ///< mixed colour, symbolic pattern size
    QColorDialog *ColorDialog1 = nullptr;

public slots:
    void ScrollBar7Change();
    void ScrollBar8Change();
    void ScrollBar10Change();
    void ScrollBar9Change();
    void ScrollBar11Change();
    void Barve1Click(); ///< "Color": the three lights from a colour picked in the dialog

signals:
    /// A control is about to change a setting: the window clears the way (groups, player, information text).
    void aboutToChange();
    /// The light changed: the picture of the apertures is to be redrawn in its new colour.
    void changed();

private:
    /// The controls of one light: its bar, percentage label and swatch.
    struct LightControls {
        QScrollBar *bar;
        QLabel *label;
        ondix::Shape *swatch;
    };

    void createControls();
    void connectControls();
    LightControls controlsOf(Light light) const;
    void lightChanged(Light light);
    void applyDialogPercent(Light light, int percent);
    void showLightRecord(Light light, const char *suffix);
    void updateMixedSwatch();
    /// The plane is redrawn in the new light, then the old pictures are outdated.
    void finishLightChange();

    SimulationModel &m_model;
    QColor m_dialogColour = Qt::black;
};

} // namespace ondix
