#pragma once

// "Aperture → Any shape…": a dialog that puts an aperture of any shape in place of the designed slits,
// rectangles and circles. Its shape comes from the library with its sizes, from a mask picture laid over a
// width of the aperture plane, or from a drawing of polygons and circles on a micrometre grid; a preview shows
// it to scale. OK puts it in force, "Off" brings the designed apertures back, Cancel leaves things as they were.

#include "engine/shapes/ShapeLibrary.h"
#include "frame/ui/SimulationModel.h"
#include "pattern_window/pictures/MaskFile.h"

#include <QDialog>

#include <optional>
#include <vector>

class QAction;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace ondix {

class ShapePreview;

class AnyShapeDialog : public QDialog {
    Q_OBJECT
public:
    AnyShapeDialog(SimulationModel &model, QWidget *parent);

    QTabWidget *ShapeSources = nullptr; ///< "Library", "Mask", "Drawing"
    QListWidget *ShapeList = nullptr; ///< the library's shapes
    QLabel *ShapeText = nullptr; ///< the shape's text with its sizes ("hexagon:100")
    QLabel *ShapeMessage = nullptr; ///< why the shape cannot be used
    QPushButton *LoadMaskButton = nullptr; ///< "Load mask…"
    QLabel *MaskFileLabel = nullptr;
    QDoubleSpinBox *MaskWidth = nullptr; ///< µm
    QRadioButton *DrawPolygon = nullptr;
    QRadioButton *DrawCircle = nullptr;
    QPushButton *UndoDrawing = nullptr;
    QPushButton *ClearDrawing = nullptr;
    QPushButton *ShapeOffButton = nullptr; ///< "Off": the designed apertures
    ShapePreview *Preview = nullptr;

    /// The size fields of the chosen library shape, in the order of its sizes.
    const std::vector<QDoubleSpinBox *> &sizeFields() const { return m_sizes; }
    /// Chooses a shape of the library by its name.
    void chooseLibraryShape(const QString &name);
    /// Takes the picture in the file as the mask (what "Load mask…" does with the file chosen).
    void loadMask(const QString &file);
    /// Writes the drawing as a mask picture (PNG: white open, black opaque) to the file, for the settings file to
    /// name; what OK on the drawing does with the file chosen. Returns why it could not, empty when it did.
    QString saveDrawingAs(const QString &file);

    void accept() override;

private:
    QWidget *createLibraryTab();
    QWidget *createMaskTab();
    QWidget *createDrawingTab();
    void showSizesOf(int entry);
    QString libraryText() const;
    void showCandidate();
    /// The shape's settings the current tab describes; none (and a message) when it describes none.
    std::optional<ShapeSettings> candidateSettings();
    void putInForce(const ShapeSettings &shape);
    void showSettingsInForce();

    SimulationModel &m_model;
    std::vector<ShapeLibraryEntry> m_library;
    QFormLayout *m_sizeForm = nullptr;
    std::vector<QDoubleSpinBox *> m_sizes;
    QString m_maskFile;
    std::optional<ShapeMask> m_mask;
    std::uint32_t m_maskCrc32 = 0;
    QString m_drawingFile; ///< where the drawing was last saved, while it has not changed since
};

/// Adds "Any shape…" at the end of the menu; it opens the dialog (window modal, not blocking) over the window and
/// is ticked while a shape is in force.
QAction *AddAnyShapeItem(QMenu *menu, SimulationModel &model, QWidget *window);

} // namespace ondix
