#pragma once

// The graph panel of the pattern window: the cross-section graphs below and beside the pattern, their
// scale labels, the graph-type group and the graph options, with the commands that draw and clear them.

#include "frame/ui/SimulationModel.h"
#include "graphs/ui/GraphPlotter.h"
#include "shared_ui/Widgets.h"

#include "graphs/SectionCurves.h"

#include <QObject>
#include <QSize>

#include <cstdint>
#include <functional>
#include <optional>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace ondix {

/// Owns the graph pictures, their working canvases and pens, and the graph controls, placed in the window's
/// client area where the layout puts them (in several places, hence an object rather than one widget).
/// Every control is a public member whose objectName is its member name.
class GraphPanel : public QObject {
    Q_OBJECT
public:
    /// patternArea tells the size of the pattern area the graphs are drawn for.
    GraphPanel(SimulationModel &model, std::function<QSize()> patternArea, QObject *parent);

    // The controls are made in the window's stacking and tab order, in these steps.
    void createPictures(QWidget *client);
    void createScaleLabels(QWidget *client);
    void createKindGroup(QWidget *client);
    void createOptions(QWidget *client);
    void addFunctionItems(QMenu *menu); ///< the graph kinds and colours of "F&unction"
    void addGraphsItems(QMenu *menu); ///< the options of "&Graphs"
    /// Connects the commands to their controls, once all are made.
    void connectControls();

    /// Big size hides all graph controls; normal size brings them back with blank working canvases.
    void setBigSize(bool big);
    /// After MAKE: "Type of graph" over the four kind buttons, the colour switches beside it.
    void showGraphGroup();
    /// Hides the four kind buttons and shows "Type of graph", which at big size stays hidden too.
    void collapseForSize(bool big);
    /// Hides "Type of graph" (at big size, or while the file group is open).
    void hideTypeOfGraph();
    /// Shows or hides the colour switches with their markers.
    void showColourSwitches(bool shown);
    /// Hides the graph pictures; with canvasesToo also their working canvases.
    void hidePictures(bool canvasesToo = false);

    /// Draws one graph kind (0 intensity, 1 form factor, 2 grating factor, 4 average) through the section
    /// point: Label4 takes the caption, the menu item of the kind is ticked.
    void RunGraphCommand(std::int32_t kind, const QString &caption, QAction *menuItem);
    /// Paints both graphs white, whatever the add mode; with toggleScale the 10 % / 100 % switch comes in
    /// between.
    void ClearGraphs(bool toggleScale = false);
    /// The working canvases of the two graphs with their pens, which last as long as the window.
    GraphPlotter &graphPlotter() { return m_graphPlotter; }
    const GraphPlotter &graphPlotter() const { return m_graphPlotter; }
    /// Where a graph's scale label ("Xmax=", "Ymax=") lies over its picture, in the picture's pixels, for the theory
    /// marks' labels to keep clear of; empty while the label is hidden.
    QRect scaleLabelArea(GraphAxis axis) const;

    PictureBox *ListBox2 = nullptr; ///< X-graph working canvas (silver)
    PictureBox *ListBox3 = nullptr; ///< Y-graph working canvas (silver)
    PictureBox *Image2 = nullptr; ///< X-graph picture (bottom)
    PictureBox *Image3 = nullptr; ///< Y-graph picture (right)
    QLabel *Label13 = nullptr; ///< "Xmax="
    QLabel *Label14 = nullptr; ///< "Ymax="

    QFrame *Panel3 = nullptr; ///< graph-type group
    QPushButton *BitBtn5 = nullptr; ///< "Type of graph"
    QPushButton *Button18 = nullptr; ///< "avg. RGB int. "
    QPushButton *BitBtn10 = nullptr; ///< "Intens.."
    QPushButton *BitBtn11 = nullptr; ///< "Form f."
    QPushButton *BitBtn12 = nullptr; ///< "Grating f."
    QPushButton *Button15 = nullptr; ///< "R"
    QPushButton *Button16 = nullptr; ///< "G"
    QPushButton *Button17 = nullptr; ///< "B"
    QLabel *Label8 = nullptr; ///< red marker
    QLabel *Label9 = nullptr; ///< green marker
    QLabel *Label10 = nullptr; ///< blue marker

    QFrame *Panel2 = nullptr; ///< graph options
    QLabel *Label3 = nullptr; ///< "last graphs for"
    QLabel *Label4 = nullptr; ///< the last graph's kind
    QPushButton *BitBtn2 = nullptr; ///< "..10 %"
    QPushButton *BitBtn13 = nullptr; ///< "Delete graphs"
    QGroupBox *GroupBox2 = nullptr; ///< Y graph options
    QRadioButton *RadioButton5 = nullptr; ///< "+ new graph" (Y)
    QRadioButton *RadioButton6 = nullptr; ///< "New   graph" (Y)
    QCheckBox *CheckBox1 = nullptr; ///< "Bold lines" (Y)
    QGroupBox *GroupBox3 = nullptr; ///< X graph options
    QRadioButton *RadioButton7 = nullptr; ///< "+ new graph" (X)
    QRadioButton *RadioButton8 = nullptr; ///< "New   graph" (X)
    QCheckBox *CheckBox2 = nullptr; ///< "Bold lines" (X)

    QAction *Intenziteta1 = nullptr; ///< "Intensity"
    QAction *Oblikovni1 = nullptr; ///< "Form factor"
    QAction *Mrezni1 = nullptr; ///< "Grating factor"
    QAction *Povprecna1 = nullptr; ///< "Average  RGB intensity "
    QAction *Rdea1 = nullptr; ///< "Red"
    QAction *Zelena1 = nullptr; ///< "Green"
    QAction *Modra1 = nullptr; ///< "Blue"
    QAction *DodajY1 = nullptr; ///< "Add new Y graph"
    QAction *NovY1 = nullptr; ///< "New Y graph"
    QAction *DodajX1 = nullptr; ///< "Add new X graph"
    QAction *NovX1 = nullptr; ///< "New X graph"
    QAction *Debelerte1 = nullptr; ///< "Bold lines ( X graph)"
    QAction *DebelerteY1 = nullptr; ///< "Bold lines (Y graphs)"
    QAction *Procent1 = nullptr; ///< "10 %"
    QAction *Brisi1 = nullptr; ///< "Delete graphs" (Delete key)

Q_SIGNALS:
    /// A graph command starts: the window takes the whole screen again.
    void commandStarting();
    /// The rectangle's curves are being computed (they take longest), or are done.
    void busy(bool computing);
    /// "Type of graph" opens the kind buttons, where the file group lies collapsed meanwhile.
    void kindGroupOpening();

public slots:
    void CollapseGraphGroup(); ///< hide the four graph-kind buttons and show "Type of graph"
    void BitBtn5Click(); ///< "Type of graph"
    void BitBtn2Click(); ///< "..10 %" / "10 %"
    void BitBtn10Click(); ///< "Intens.."
    void BitBtn11Click(); ///< "Form f."
    void BitBtn12Click(); ///< "Grating f."
    void BitBtn13Click(); ///< "Delete graphs"
    void Button15Click(); ///< "R"
    void Button16Click(); ///< "G"
    void Button17Click(); ///< "B"
    void Button18Click(); ///< "avg. RGB int. "
    void RadioButton5Click(); ///< add Y graph
    void RadioButton6Click(); ///< new Y graph
    void RadioButton7Click(); ///< add X graph
    void RadioButton8Click(); ///< new X graph
    void CheckBox1Click(); ///< bold Y graph
    void CheckBox2Click(); ///< bold X graph
    void Debelerte1Click(); ///< "Bold lines ( X graph)"
    void DebelerteY1Click(); ///< "Bold lines (Y graphs)"

private:
    /// The pens of both working canvases, as a command finds them.
    struct Pens {
        GraphPen x;
        GraphPen y;
    };
    /// The graph pictures drawn again, command by command, as many times finer as the screen has device pixels
    /// per logical one; shown instead of the pictures (which stay what Save and Print use) while they belong
    /// to the pictures shown.
    struct SharpGraphs {
        std::optional<GraphPlotter> plotter;
        QImage x;
        QImage y;
        qint64 xBelongsTo = 0; ///< the cache key of the X picture this is the finer copy of
        qint64 yBelongsTo = 0;
    };

    bool isBigSize() const;
    void showScaleOfPattern();
    void switchLightControls(Light light, bool on, bool menuItemToo);
    Pens pens() const;
    /// A plotter at the screen's resolution with the pens the designed one had, or none at resolution 1.
    GraphPlotter *sharpPlotter(const Pens &pensBefore);
    void drawSharpCurves(std::int32_t kind, const Pens &pensBefore);
    /// The curves of the pattern area of that state and size: the designed apertures', or the shape's in force.
    SectionCurves curvesOf(const SimulationState &state, const QSize &area) const;
    /// Says on the graph pictures that the graph of that caption is not defined for a shape.
    void showUndefinedForShape(const QString &caption);
    void clearSharpGraphs(const Pens &pensBefore);
    /// Whether the circle picture is drawn beyond the J1 table, so that the curves go on where it does.
    LightOptions appliedLight() const;
    void showSharpGraph(GraphAxis axis, bool add, const QImage &before);
    QImage sharpGraph(GraphAxis axis, int resolution) const;

    SimulationModel &m_model;
    Simulation &m_sim;
    std::function<QSize()> m_patternArea;
    GraphPlotter m_graphPlotter; ///< the graphs' working canvases and pens
    SharpGraphs m_sharp;
};

} // namespace ondix
