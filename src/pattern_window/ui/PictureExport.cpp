/*
 * Saves the picture the pattern window shows as a PNG file, and keeps the "Print at printer
 * resolution" switch in step with the model's extension settings. addExportItems creates both menu
 * actions, wires them and sets the switch from the model, so it has to run before either action is
 * used. A save goes from SavePictureAs1Click, which asks for the resolution and then the file,
 * through saveShownPicture, which takes the image from PatternView::pictureAtResolution, to
 * SavePicturePng, which encodes it and hands the bytes to WriteFileSafely.
 */
#include "pattern_window/ui/PictureExport.h"

#include "engine/Resolution.h"
#include "frame/SafeFile.h"
#include "pattern_window/pictures/PictureFile.h"
#include "pattern_window/ui/PanelControls.h"
#include "pattern_window/ui/PatternView.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QSignalBlocker>

namespace ondix {

namespace {

// QT_TRANSLATE_NOOP only marks the title for translation under this class's context; each use goes
// through tr(kTitle) so it is translated when shown.
const char *const kTitle = QT_TRANSLATE_NOOP("ondix::PictureExport", "Save picture as");

} // namespace

bool SavePicturePng(const QImage &picture, const QString &path, QString *error)
{
    const QByteArray png = EncodePicture(picture, "PNG", error);
    // An empty encoding counts as failure: nothing is written, and *error is left as EncodePicture
    // set it.
    if (png.isEmpty())
        return false;
    const FileWriteResult written
        = WriteFileSafely(QFile::encodeName(path).toStdString(), std::string_view(png.constData(), png.size()));
    // error may be null; then the return value alone reports the failure.
    if (!written.ok() && error)
        *error = QString::fromStdString(written.reason);
    return written.ok();
}

PictureExport::PictureExport(SimulationModel &model, const PatternView &view, QWidget *window)
    : QObject(window)
    , m_model(model)
    , m_view(view)
    , m_window(window)
{
}

void PictureExport::addExportItems(QMenu *menu)
{
    SavePictureAs1 = new QAction(tr("Save picture &as…"), menu);
    SavePictureAs1->setObjectName(QStringLiteral("SavePictureAs1"));
    menu->addAction(SavePictureAs1);
    connect(SavePictureAs1, &QAction::triggered, this, &PictureExport::SavePictureAs1Click);

    PrinterResolution1 = new QAction(tr("Print at printer &resolution"), menu);
    PrinterResolution1->setObjectName(QStringLiteral("PrinterResolution1"));
    PrinterResolution1->setCheckable(true);
    menu->addAction(PrinterResolution1);
    // Only the print flag is changed in a copy of the settings, which is then stored back whole,
    // so the other extension settings stay as they were.
    connect(PrinterResolution1, &QAction::toggled, this, [this](bool on) {
        ExtensionSettings settings = m_model.extensions();
        settings.print.printerResolution = on;
        m_model.setExtensions(settings);
    });
    connect(&m_model, &SimulationModel::extensionsChanged, this, &PictureExport::showPrintOptions);
    showPrintOptions();
}

void PictureExport::showPrintOptions()
{
    // Without the blocker, setChecked would emit toggled, and the lambda above would call
    // setExtensions again.
    const QSignalBlocker quiet(PrinterResolution1);
    PrinterResolution1->setChecked(m_model.extensions().print.printerResolution);
}

bool PictureExport::saveShownPicture(int resolution, const QString &path, QString *error) const
{
    return SavePicturePng(m_view.pictureAtResolution(m_view.normalPictureShown(m_window), resolution), path, error);
}

void PictureExport::SavePictureAs1Click()
{
    const bool normal = m_view.normalPictureShown(m_window);
    const PictureBox *picture = normal ? m_view.Image1 : m_view.Image4;
    // Nothing is saved while the chosen picture is empty or hidden, as after the settings change
    // and the pictures are hidden.
    if (picture->isEmpty() || !picture->isVisibleTo(m_window)) {
        QMessageBox::information(m_window, tr(kTitle), tr("There is no picture to save: make the pattern first."));
        return;
    }
    bool chosen = false;
    // The dialog starts at the last resolution chosen, 4 at first; cancelling leaves that value
    // unchanged.
    const int resolution = QInputDialog::getInt(m_window, tr(kTitle),
        tr("Resolution: the picture how many times wider and higher (1 to %1)?").arg(kLargestResolution),
        m_lastResolution, kDesignedResolution, kLargestResolution, 1, &chosen);
    if (!chosen)
        return;
    m_lastResolution = resolution;
    QString path = QFileDialog::getSaveFileName(
        m_window, tr(kTitle), QString(), tr("PNG pictures (*.png)"), nullptr, QFileDialog::DontUseNativeDialog);
    if (path.isEmpty())
        return;
    // The suffix test ignores case: "slide" becomes "slide.png", while "Slide.PNG" stays as it is.
    if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        path += QStringLiteral(".png");
    QString error;
    if (!saveShownPicture(resolution, path, &error))
        QMessageBox::warning(m_window, tr(kTitle), tr("%1 cannot be written: %2").arg(path, error));
}

} // namespace ondix
