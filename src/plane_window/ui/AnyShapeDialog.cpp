/*
 * A dialog for choosing the shape of the apertures from one of three tabbed sources: a library of
 * named shapes with sizes, a loaded mask picture, or a drawing made in the preview. Each change in
 * the current tab goes through showCandidate, which puts that tab's shape in the preview. On OK,
 * candidateSettings turns the current tab into ShapeSettings and putInForce hands them to the
 * model, closing only if the model accepts them. An unsaved drawing is first written to a PNG
 * chosen in a save dialog, after which accept runs again. AddAnyShapeItem adds the menu item that
 * opens the dialog and keeps its tick in step with the model.
 */
#include "plane_window/ui/AnyShapeDialog.h"

#include "frame/SafeFile.h"
#include "pattern_window/ExtensionsFile.h"
#include "pattern_window/pictures/PictureFile.h"
#include "plane_window/ui/ShapePainter.h"
#include "plane_window/ui/ShapePreview.h"

#include <QAction>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ondix {
namespace {

// These values are tab indices: currentIndex is compared with them, so the order of addTab in the
// constructor must stay library, mask, drawing.
enum Source { kLibrarySource = 0, kMaskSource = 1, kDrawingSource = 2 };

// A drawing becomes a mask picture of this many pixels to the micrometre: finer than its grid, and small.
constexpr int kDrawingPixelsPerMicron = 2;

// The caller connects fileSelected and then calls open(), so the dialog returns at once and frees
// itself on closing. Opening accepts only an existing file; saving accepts any name and adds
// ".png" when none is typed.
QFileDialog *fileDialog(QWidget *parent, const char *name, QFileDialog::AcceptMode mode)
{
    auto *dialog = new QFileDialog(parent);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setNameFilter(AnyShapeDialog::tr("Masks (*.png *.PNG *.bmp *.BMP)"));
    if (mode == QFileDialog::AcceptSave)
        dialog->setDefaultSuffix(QStringLiteral("png"));
    return dialog;
}

// The library's text of a shape for its name and sizes, as the parser reads it back.
QString textOf(const ShapeLibraryEntry &entry, const std::vector<QDoubleSpinBox *> &fields)
{
    // The sizes go in field order, which showSizesOf keeps as the order of the entry's parameters,
    // so the parser reads each one back into its own parameter.
    std::vector<double> sizes;
    for (const QDoubleSpinBox *field : fields)
        sizes.push_back(field->value());
    return QString::fromStdString(ShapeText(entry.name, sizes));
}

} // namespace

// The widgets are built first and showSettingsInForce runs last, because it sets the list, the
// mask fields and the size fields. The drawing tab's lambdas use Preview only when they fire,
// after it exists.
AnyShapeDialog::AnyShapeDialog(SimulationModel &model, QWidget *parent)
    : QDialog(parent)
    , m_model(model)
    , m_library(ShapeLibrary())
{
    setObjectName(QStringLiteral("AnyShapeDialog"));
    setWindowTitle(tr("Any shape"));

    ShapeSources = new QTabWidget(this);
    ShapeSources->setObjectName(QStringLiteral("ShapeSources"));
    ShapeSources->addTab(createLibraryTab(), tr("&Library"));
    ShapeSources->addTab(createMaskTab(), tr("&Mask"));
    ShapeSources->addTab(createDrawingTab(), tr("&Drawing"));
    Preview = new ShapePreview(this);

    ShapeMessage = new QLabel(this);
    ShapeMessage->setObjectName(QStringLiteral("ShapeMessage"));
    ShapeMessage->setWordWrap(true);
    ShapeMessage->setStyleSheet(QStringLiteral("color: #b00000"));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ShapeOffButton = buttons->addButton(tr("O&ff: the designed apertures"), QDialogButtonBox::ResetRole);
    ShapeOffButton->setObjectName(QStringLiteral("ShapeOffButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &AnyShapeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Off puts in force an empty ShapeSettings and closes through QDialog::accept, so it skips
    // this class's accept: no candidate check and no save dialog.
    connect(ShapeOffButton, &QPushButton::clicked, this, [this] {
        m_model.setShape({});
        QDialog::accept();
    });

    auto *top = new QHBoxLayout;
    top->addWidget(ShapeSources, 1);
    auto *previewColumn = new QVBoxLayout;
    previewColumn->addWidget(new QLabel(tr("The aperture plane, to scale:"), this));
    previewColumn->addWidget(Preview);
    previewColumn->addStretch();
    top->addLayout(previewColumn);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(ShapeMessage);
    layout->addWidget(buttons);

    // The preview's drawing tool is active only on the drawing tab, where the checked radio button
    // picks circle or polygon; the preview then shows the new tab's candidate.
    connect(ShapeSources, &QTabWidget::currentChanged, this, [this](int source) {
        Preview->setTool(source != kDrawingSource ? ShapePreview::Tool::None
                : DrawCircle->isChecked()         ? ShapePreview::Tool::Circle
                                                  : ShapePreview::Tool::Polygon);
        showCandidate();
    });
    // Any new stroke forgets the file the drawing was saved to, so the next OK asks for a file
    // again instead of naming an outdated picture.
    connect(Preview, &ShapePreview::drawn, this, [this] { m_drawingFile.clear(); });
    showSettingsInForce();
}

QWidget *AnyShapeDialog::createLibraryTab()
{
    auto *tab = new QWidget(this);
    ShapeList = new QListWidget(tab);
    ShapeList->setObjectName(QStringLiteral("ShapeList"));
    for (const ShapeLibraryEntry &entry : m_library) {
        auto *item = new QListWidgetItem(QString::fromStdString(entry.name), ShapeList);
        item->setToolTip(QString::fromStdString(entry.description));
    }
    ShapeText = new QLabel(tab);
    ShapeText->setObjectName(QStringLiteral("ShapeText"));
    ShapeText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *description = new QLabel(tab);
    description->setWordWrap(true);
    m_sizeForm = new QFormLayout;
    // Row -1 (no selection) empties both the description and the size form.
    connect(ShapeList, &QListWidget::currentRowChanged, this, [this, description](int row) {
        description->setText(row < 0 ? QString() : QString::fromStdString(m_library[std::size_t(row)].description));
        showSizesOf(row);
    });
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(ShapeList, 1);
    layout->addWidget(description);
    layout->addLayout(m_sizeForm);
    layout->addWidget(ShapeText);
    return tab;
}

QWidget *AnyShapeDialog::createMaskTab()
{
    auto *tab = new QWidget(this);
    LoadMaskButton = new QPushButton(tr("Load &mask…"), tab);
    LoadMaskButton->setObjectName(QStringLiteral("LoadMaskButton"));
    MaskFileLabel = new QLabel(tr("no mask loaded"), tab);
    MaskFileLabel->setObjectName(QStringLiteral("MaskFileLabel"));
    MaskFileLabel->setWordWrap(true);
    MaskWidth = new QDoubleSpinBox(tab);
    MaskWidth->setObjectName(QStringLiteral("MaskWidth"));
    MaskWidth->setRange(kNarrowestMaskMicrons, kWidestMaskMicrons);
    MaskWidth->setDecimals(1);
    MaskWidth->setValue(500);
    MaskWidth->setSuffix(QStringLiteral(" µm"));
    MaskWidth->setAccessibleName(tr("Width of the mask on the aperture plane in micrometres"));
    auto *note = new QLabel(tr("A PNG or BMP picture: white is open, black opaque, grey lets part of "
                               "the light through. Its width is laid over the aperture plane."),
        tab);
    note->setWordWrap(true);
    connect(LoadMaskButton, &QPushButton::clicked, this, [this] {
        QFileDialog *dialog = fileDialog(this, "MaskDialog", QFileDialog::AcceptOpen);
        connect(dialog, &QFileDialog::fileSelected, this, &AnyShapeDialog::loadMask);
        dialog->open();
    });
    // The width also goes to an already loaded mask, in metres: 500 µm becomes 5e-4 m.
    connect(MaskWidth, &QDoubleSpinBox::valueChanged, this, [this](double microns) {
        if (m_mask)
            m_mask->widthMetres = microns * 1e-6;
        showCandidate();
    });
    auto *form = new QFormLayout;
    form->addRow(tr("Mask &width:"), MaskWidth);
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(note);
    layout->addWidget(LoadMaskButton);
    layout->addWidget(MaskFileLabel);
    layout->addLayout(form);
    layout->addStretch();
    return tab;
}

QWidget *AnyShapeDialog::createDrawingTab()
{
    auto *tab = new QWidget(this);
    DrawPolygon = new QRadioButton(tr("&Polygon: click its corners, double-click the last"), tab);
    DrawPolygon->setObjectName(QStringLiteral("DrawPolygon"));
    DrawPolygon->setChecked(true);
    DrawCircle = new QRadioButton(tr("&Circle: drag from its centre"), tab);
    DrawCircle->setObjectName(QStringLiteral("DrawCircle"));
    UndoDrawing = new QPushButton(tr("&Undo"), tab);
    UndoDrawing->setObjectName(QStringLiteral("UndoDrawing"));
    ClearDrawing = new QPushButton(tr("C&lear"), tab);
    ClearDrawing->setObjectName(QStringLiteral("ClearDrawing"));
    auto *note = new QLabel(tr("Draw the open parts in the preview, on a %1 µm grid over %2 µm. OK saves "
                               "the drawing as a mask picture, which a saved pattern names.")
                                .arg(ShapePreview::kDrawingGridMicrons)
                                .arg(ShapePreview::kDrawingFieldMicrons),
        tab);
    note->setWordWrap(true);
    connect(DrawPolygon, &QRadioButton::toggled, this,
        [this](bool polygon) { Preview->setTool(polygon ? ShapePreview::Tool::Polygon : ShapePreview::Tool::Circle); });
    connect(UndoDrawing, &QPushButton::clicked, this, [this] { Preview->undo(); });
    connect(ClearDrawing, &QPushButton::clicked, this, [this] { Preview->clear(); });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(UndoDrawing);
    buttons->addWidget(ClearDrawing);
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(note);
    layout->addWidget(DrawPolygon);
    layout->addWidget(DrawCircle);
    layout->addLayout(buttons);
    layout->addStretch();
    return tab;
}

void AnyShapeDialog::showSizesOf(int entry)
{
    // QFormLayout::removeRow deletes each row's widgets, so m_sizes is cleared next to drop the
    // pointers to them. A negative entry leaves the form empty.
    while (m_sizeForm->rowCount() > 0)
        m_sizeForm->removeRow(0);
    m_sizes.clear();
    if (entry < 0)
        return;
    for (const ShapeParameter &parameter : m_library[std::size_t(entry)].parameters) {
        auto *field = new QDoubleSpinBox(this);
        field->setObjectName(QStringLiteral("ShapeSize") + QString::fromStdString(parameter.name));
        field->setRange(parameter.minimum, parameter.maximum);
        field->setDecimals(parameter.whole ? 0 : 1);
        field->setValue(parameter.defaultValue);
        field->setSuffix(parameter.whole ? QString() : QStringLiteral(" µm"));
        field->setAccessibleName(QString::fromStdString(parameter.name));
        connect(field, &QDoubleSpinBox::valueChanged, this, &AnyShapeDialog::showCandidate);
        m_sizeForm->addRow(QString::fromStdString(parameter.name) + QStringLiteral(":"), field);
        m_sizes.push_back(field);
    }
    showCandidate();
}

QString AnyShapeDialog::libraryText() const
{
    // No current row gives empty text, which showCandidate shows without any parse error.
    const int row = ShapeList->currentRow();
    return row < 0 ? QString() : textOf(m_library[std::size_t(row)], m_sizes);
}

void AnyShapeDialog::chooseLibraryShape(const QString &name)
{
    ShapeSources->setCurrentIndex(kLibrarySource);
    const auto found = std::find_if(m_library.begin(), m_library.end(),
        [&](const ShapeLibraryEntry &entry) { return QString::fromStdString(entry.name) == name; });
    // A name missing from the library clears the selection. A change of row rebuilds the size
    // fields with their defaults through currentRowChanged.
    ShapeList->setCurrentRow(found == m_library.end() ? -1 : int(found - m_library.begin()));
}

void AnyShapeDialog::loadMask(const QString &file)
{
    MaskRead read = ReadMaskFile(file, MaskWidth->value());
    // A mask that fails to read leaves the previously loaded mask, its file and the tab as they
    // were; only the message changes.
    if (!read.mask) {
        ShapeMessage->setText(tr("The mask %1 cannot be used: %2.").arg(file, read.error));
        return;
    }
    m_maskFile = file;
    m_mask = std::move(read.mask);
    m_maskCrc32 = read.crc32;
    MaskFileLabel->setText(
        tr("%1 (%2 × %3 pixels)").arg(QFileInfo(file).fileName()).arg(m_mask->width).arg(m_mask->height));
    ShapeSources->setCurrentIndex(kMaskSource);
    showCandidate();
}

void AnyShapeDialog::showCandidate()
{
    // The message is cleared first, so only a problem with the current candidate stays on screen.
    ShapeMessage->clear();
    switch (ShapeSources->currentIndex()) {
    case kLibrarySource: {
        const QString text = libraryText();
        ShapeText->setText(text);
        const ShapeParse parse = ParseShapeText(text.toStdString());
        // A parse error is shown only for non-empty text; an unselected library shows no message,
        // and the preview gets whatever shape the parse returned.
        ShapeMessage->setText(text.isEmpty() ? QString() : QString::fromStdString(parse.error));
        Preview->showShape(parse.shape);
        break;
    }
    case kMaskSource:
        Preview->showShape(m_mask ? std::optional(ShapeOfMask(*m_mask)) : std::nullopt);
        break;
    default:
        break; // the drawing shows itself
    }
}

QString AnyShapeDialog::saveDrawingAs(const QString &file)
{
    const double width = ShapePreview::kDrawingFieldMicrons;
    // The mask is a square of kDrawingFieldMicrons × 2 pixels on a side: a 1000 µm field would
    // give 2000 × 2000 pixels. The drawing is painted white on black about the centre, at 2 pixels
    // per micrometre, that is 2e6 pixels per metre.
    const int pixels = static_cast<int>(width) * kDrawingPixelsPerMicron;
    QImage mask(pixels, pixels, QImage::Format_Grayscale8);
    mask.fill(Qt::black);
    QPainter painter(&mask);
    PaintApertureShape(painter, Preview->drawing().shape(), QPointF(0.5 * pixels, 0.5 * pixels),
        kDrawingPixelsPerMicron * 1e6, Qt::white);
    // Painting must end before the image is encoded, or the encoder could read an unfinished
    // picture.
    painter.end();
    QString error;
    const QByteArray bytes = EncodePicture(mask, "PNG", &error);
    if (bytes.isEmpty())
        return tr("the drawing cannot be encoded: %1").arg(error);
    const FileWriteResult written = WriteFileSafely(
        QFile::encodeName(file).toStdString(), std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!written.ok())
        return tr("%1 cannot be written: %2").arg(file, QString::fromStdString(written.reason));
    // Only after a successful write is the file kept and the mask width set to the field width, so
    // the candidate's width matches the saved picture. Any failure returns its reason and changes
    // neither.
    m_drawingFile = file;
    MaskWidth->setValue(width);
    return {};
}

std::optional<ShapeSettings> AnyShapeDialog::candidateSettings()
{
    switch (ShapeSources->currentIndex()) {
    case kLibrarySource:
        // Each source returns nothing and leaves a message when it has no shape yet; accept then
        // keeps the dialog open.
        if (ShapeList->currentRow() < 0) {
            ShapeMessage->setText(tr("Choose a shape of the library."));
            return std::nullopt;
        }
        return ShapeSettings { true, libraryText().toStdString(), {}, 0, 0 };
    case kMaskSource:
        if (!m_mask) {
            ShapeMessage->setText(tr("Load a mask first."));
            return std::nullopt;
        }
        // The mask's width comes from the spin box and its checksum from the read, so a saved
        // pattern can name the file and check it.
        return ShapeSettings { true, {}, QFile::encodeName(m_maskFile).toStdString(), MaskWidth->value(), m_maskCrc32 };
    default:
        if (Preview->drawing().isEmpty()) {
            ShapeMessage->setText(tr("Draw a polygon or a circle first."));
            return std::nullopt;
        }
        // A drawing is put in force as the mask file it was saved to, with the field width and a
        // checksum of 0.
        return ShapeSettings { true, {}, QFile::encodeName(m_drawingFile).toStdString(),
            ShapePreview::kDrawingFieldMicrons, 0 };
    }
}

void AnyShapeDialog::accept()
{
    // An unsaved, non-empty drawing first goes to a save dialog and this call returns. A
    // successful save calls accept again, which now finds the drawing file set and goes on to the
    // candidate. A failed save shows the reason and leaves the dialog open.
    if (ShapeSources->currentIndex() == kDrawingSource && m_drawingFile.isEmpty() && !Preview->drawing().isEmpty()) {
        // The drawing is kept as a mask picture, which the settings file beside a saved pattern names.
        QFileDialog *dialog = fileDialog(this, "DrawingDialog", QFileDialog::AcceptSave);
        connect(dialog, &QFileDialog::fileSelected, this, [this](const QString &file) {
            if (const QString problem = saveDrawingAs(file); !problem.isEmpty())
                ShapeMessage->setText(problem);
            else
                accept();
        });
        dialog->open();
        return;
    }
    if (const std::optional<ShapeSettings> shape = candidateSettings())
        putInForce(*shape);
}

void AnyShapeDialog::putInForce(const ShapeSettings &shape)
{
    // The model returns an empty string when it takes the shape; any other text is its reason for
    // refusing, shown while the dialog stays open.
    if (const QString problem = m_model.setShape(shape); !problem.isEmpty()) {
        ShapeMessage->setText(problem);
        return;
    }
    QDialog::accept();
}

// The dialog opens on the shape in force: its library entry and sizes, or its mask.
void AnyShapeDialog::showSettingsInForce()
{
    const ShapeSettings &shape = m_model.extensions().shape;
    if (shape.usesMask()) {
        // The width is set before loading because loadMask reads it from the spin box.
        MaskWidth->setValue(shape.maskWidthMicrons);
        loadMask(QFile::decodeName(QByteArray::fromStdString(shape.maskFile)));
        return;
    }
    const QString text = QString::fromStdString(shape.text);
    // With no shape on, the library opens on "hexagon". Otherwise the text before the first colon
    // names the entry, and the text after it holds sizes separated by commas: "name: 120, 40"
    // gives 120 and 40 to the first two fields. Extra values are dropped, and text that is not a
    // number gives 0, which the spin box raises to its minimum.
    chooseLibraryShape(shape.on ? text.section(QLatin1Char(':'), 0, 0).trimmed() : tr("hexagon"));
    const QStringList sizes = text.section(QLatin1Char(':'), 1).split(QLatin1Char(','));
    for (std::size_t n = 0; shape.on && n < m_sizes.size() && n < std::size_t(sizes.size()); ++n)
        m_sizes[n]->setValue(sizes[qsizetype(n)].trimmed().toDouble());
    showCandidate();
}

// The model is captured by reference and must outlive the item. The tick shows whether a shape is
// on, updated whenever the model reports a change of aperture shape.
QAction *AddAnyShapeItem(QMenu *menu, SimulationModel &model, QWidget *window)
{
    QAction *item = menu->addAction(AnyShapeDialog::tr("Any shape…"));
    item->setObjectName(QStringLiteral("AnyShapeAction"));
    item->setCheckable(true);
    const auto showInForce = [item, &model] { item->setChecked(model.extensions().shape.on); };
    QObject::connect(&model, &SimulationModel::apertureShapeChanged, item, showInForce);
    QObject::connect(item, &QAction::triggered, window, [&model, window, showInForce] {
        // Qt toggles a checkable item on a click before triggered fires, so the tick is set back
        // to the model's state; the dialog changes it only through the model.
        showInForce(); // the tick shows the shape in force, not the click
        // The dialog is opened with open(), so this returns at once; WA_DeleteOnClose frees it
        // when it closes.
        auto *dialog = new AnyShapeDialog(model, window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });
    return item;
}

} // namespace ondix
