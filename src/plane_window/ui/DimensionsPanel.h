#pragma once

// The Dimensions panel of the aperture-plane window: the six scroll bars that set the size of the apertures,
// the distance between their centres and their number in each direction, each with its label.

#include "frame/ui/SimulationModel.h"
#include "plane_window/ui/DragPanel.h"

class QLabel;
class QScrollBar;

namespace ondix {

/// The Dimensions panel (objectName "Panel3"). Its controls are public members whose objectName is their
/// member name. Each change writes the state through the model, rewrites the labels and then announces that
/// the aperture plane is to be redrawn; the pictures made for the old settings are outdated after that.
class DimensionsPanel : public DragPanel {
    Q_OBJECT
public:
    DimensionsPanel(SimulationModel &model, QWidget *parent);

    /// Fits the sizes and the visible controls to the aperture kind just chosen in the state: a rectangle
    /// takes its height from its bar again, a circle its height from its width; a slit has no Y controls.
    void fitToApertureKind();
    /// Shows the controls of the aperture kind a pattern file set (an unknown kind changes none).
    void showLoadedApertureKind();
    /// Moves the controls to one value of a pattern file just stored in the state (the file's records 5 to
    /// 10: sizes, distances and numbers of apertures).
    void showPatternRecord(int index);

    QScrollBar *ScrollBar1 = nullptr; ///< Dhor multiple 2..5
    QScrollBar *ScrollBar2 = nullptr; ///< Dver multiple 2..5
    QScrollBar *ScrollBar3 = nullptr; ///< dhor 1..8 × 20 um
    QScrollBar *ScrollBar4 = nullptr; ///< dver 1..8 × 20 um
    QScrollBar *ScrollBar5 = nullptr; ///< Nhor 1..5
    QScrollBar *ScrollBar6 = nullptr; ///< Nver 1..5
    QLabel *Label5 = nullptr; ///< Dver
    QLabel *Label6 = nullptr; ///< Dhor
    QLabel *Label7 = nullptr; ///< dver
    QLabel *Label8 = nullptr; ///< dhor
    QLabel *Label9 = nullptr; ///< Nver
    QLabel *Label10 = nullptr; ///< Nhor

public slots:
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void ScrollBar4Change();
    void ScrollBar5Change();
    void ScrollBar6Change();

signals:
    /// A bar is about to change a setting: the window clears the way (groups, player, information text).
    void aboutToChange();
    /// A setting changed: the picture of the apertures is to be redrawn.
    void changed();

private:
    void createControls();
    /// The common end of every change: the plane is redrawn, then the old pictures are outdated.
    void finishChange();
    void showDhor();
    void showDver();

    SimulationModel &m_model;
};

} // namespace ondix
