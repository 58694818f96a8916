#pragma once

// The pattern view of the pattern window: the pattern area the engine paints, the normal and big pictures,
// the section lines, the pointer read-out and fixed point, the pattern type, MAKE and Negative.

#include "engine/PatternRaster.h"
#include "frame/ui/SimulationModel.h"
#include "shared_ui/Widgets.h"

#include <QObject>
#include <QSize>

#include <cstdint>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace ondix {

class DarkHint;

/// Owns the pattern's pictures and the controls that make, invert and read them, placed in the window's
/// client area where the layout puts them. Every control is a public member whose objectName is its member
/// name.
class PatternView : public QObject {
    Q_OBJECT
public:
    PatternView(SimulationModel &model, QObject *parent);

    // The controls are made in the window's stacking and tab order, in these steps.
    void createPictures(QWidget *client);
    void createReadOut(QWidget *panel); ///< the pointer's coordinates, in the read-out and file group
    void createPointerLabels(QWidget *client);
    void createCommands(QWidget *client);
    void addPatternItems(QMenu *menu); ///< "Make diff. pattern" and "Negative of diff. patt."
    /// Connects the commands to their controls, once all are made.
    void connectControls();

    /// Big size: the pattern area is not at its normal width (every command but Negative tests the width).
    bool isBigSize() const;
    /// The pattern area's size (as laid out, until "big" enlarges it).
    QSize patternAreaSize() const;
    /// The picture of the current size: Image4 at big size, Image1 at normal size.
    PictureBox *currentPicture() const;
    /// The picture a print shows: the normal one while it is shown in window, otherwise the big one.
    bool normalPictureShown(const QWidget *window) const { return Image1->isVisibleTo(window); }
    /// The factor the last pattern was exposed with beyond the exposure time (ExposureFactor; 1 as designed).
    double exposureFactor() const { return m_exposureFactor; }
    /// What the normal or the big picture shows, with the teaching aids that are on.
    QImage pictureImage(bool normal) const { return (normal ? Image1 : Image4)->shownImage(); }
    /// The same picture `resolution` times wider and higher (1 to 8), with the teaching aids that are on drawn
    /// for that size. A PHOTO pattern made here is computed again at that resolution from the settings it was
    /// made with; a DOT pattern keeps its grain and a picture loaded from a file has nothing finer to show, so
    /// each of their pixels becomes a block. Resolution 1 is pictureImage(normal).
    QImage pictureAtResolution(bool normal, int resolution) const;

    /// Big size: the larger pattern area and picture, without the read-out; normal size brings these back.
    void setBigSize(bool big);
    /// Hides both pictures, which no longer match the settings.
    void hidePictures();
    /// The settings changed while the pattern is live: the picture shown is made again at once, in place, for
    /// the new settings (nothing else of the window moves); with no picture shown nothing is made.
    void remakeShownPattern();
    /// The type of a pattern read from a file.
    void showLoadedPatternKind(bool dot);
    /// Shows a picture read from a file in place of the pattern area, at the size the window has.
    void showLoadedPicture(const QImage &image, bool big);

    PictureBox *ListBox1 = nullptr; ///< pattern area, the engine's drawing surface
    PictureBox *Image1 = nullptr; ///< normal picture (receives the pointer)
    PictureBox *Image4 = nullptr; ///< big picture
    Shape *Shape1 = nullptr; ///< horizontal section line
    Shape *Shape2 = nullptr; ///< vertical section line
    QLabel *Label1 = nullptr; ///< pointer X
    QLabel *Label2 = nullptr; ///< pointer Y
    QLabel *Label11 = nullptr; ///< fixed point x
    QLabel *Label12 = nullptr; ///< fixed point y
    QLabel *Label5 = nullptr; ///< pointer mode
    QPushButton *BitBtn14 = nullptr; ///< "MAKE d.patt.!"
    QPushButton *BitBtn4 = nullptr; ///< "Negative"
    QLabel *Label6 = nullptr; ///< pattern type
    QAction *Naredi1 = nullptr; ///< "Make diff. pattern"
    QAction *Negativ1 = nullptr; ///< "Negative of diff. patt."
    DarkHint *darkHint = nullptr; ///< why the pattern is black, while every light is at 0 %

Q_SIGNALS:
    /// MAKE or Negative starts: the window takes the whole screen again.
    void wholeScreenWanted();
    /// Negative starts: the graph-type group collapses (at big size "Type of graph" stays hidden).
    void negativeStarting(bool big);
    /// MAKE has shown the new pattern; at normal size the graph commands can now be given.
    void patternMade(bool big);
    /// The exposure factor of the picture just made, as the printed caption names it; empty while the exposure
    /// is the designed one.
    void exposureNamed(const QString &text);

public slots:
    void BitBtn14Click(); ///< "MAKE d.patt.!"
    void BitBtn4Click(); ///< "Negative"
    void image1MouseMove(int X, int Y);
    void image1MouseDown(Qt::MouseButton button, int X, int Y);
    /// A click on the normal picture: the pointer read-out freezes at (X, Y) with the section lines, or goes on.
    void toggleMouseMode(int X, int Y);

private:
    void showChosenPatternKind(std::uint8_t kind);
    QImage makePatternImage();
    /// Keeps the exposure factor of a width × height pattern just made and names it in the pictures' hints.
    void showExposure(int width, int height);
    /// The pattern area computed again at a resolution for the PHOTO pattern shown (negative if it is).
    PatternRaster computedAreaAtResolution(int resolution) const;

    SimulationModel &m_model;
    Simulation &m_sim;
    /// The picture shown is a PHOTO pattern MAKE computed from the present settings (not loaded from a file).
    bool m_photoMadeHere = false;
    double m_exposureFactor = 1.0;
    /// The picture shown has been turned into its negative (an odd number of times).
    bool m_negative = false;
};

} // namespace ondix
