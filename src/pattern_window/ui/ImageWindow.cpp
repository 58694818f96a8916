/*
 * Builds the dialog that shows the aperture as a second lens images it through a filter, and keeps
 * it in step with the model. A filter reaches it as text from the chooser, a loaded mask or the
 * model's extension settings; setFilterText parses that text, reads a mask file when one is named,
 * mirrors the filter in the chooser and, when settled, writes the text back to the model.
 * requestImage copies the model's state into an ImageJob and posts it to an ImageWorker living on
 * m_thread; the painted picture is posted back to showImage on the window's thread. m_painting and
 * m_requestWaiting let one job run at a time, so that only the newest waiting request is painted
 * next. m_apertureVersion is raised on every aperture change, which makes the worker rebuild its
 * cached field.
 */
#include "pattern_window/ui/ImageWindow.h"

#include "engine/imaging/ImageFormation.h"
#include "engine/nearfield/Bench.h"
#include "pattern_window/pictures/MaskFile.h"
#include "pattern_window/ui/RasterImage.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>

namespace ondix {

/// What one image is painted from: copies, so that the window may change while it is painted.
struct ImageJob {
    // Compared with the worker's own count; any difference makes the worker build its ImagingPath
    // again.
    quint64 apertureVersion = 0;
    SimulationState state;
    ApertureShape shape;
    ImageFilter filter;
    LightOptions light;
    QSize size;
};

/// Paints images on the window's thread for them. The focal-plane field of the aperture is kept from one image
/// to the next and worked out again only for another aperture or size.
class ImageWorker : public QObject {
public:
    // Runs on m_thread. Two jobs with the same version and size but different filters share one
    // ImagingPath, so only PaintImage runs again; m_workspace is handed to every call.
    QImage paint(const ImageJob &job)
    {
        // The worker's count and the window's both start at 0, so the first job is built only
        // because m_path is still empty.
        if (!m_path || job.apertureVersion != m_apertureVersion || job.size != m_size) {
            m_path = std::make_unique<ImagingPath>(
                job.shape, ImageGridFor(job.shape, job.size.width(), job.size.height()));
            m_apertureVersion = job.apertureVersion;
            m_size = job.size;
        }
        // A fresh raster per image, of the job's size.
        PatternRaster raster(job.size.width(), job.size.height());
        PaintImage(job.state, *m_path, job.filter, job.light, raster, AllCores(), &m_workspace);
        return ToImage(raster);
    }

private:
    std::unique_ptr<ImagingPath> m_path;
    quint64 m_apertureVersion = 0;
    QSize m_size;
    ImageWorkspace m_workspace;
};

namespace {

/// The chooser's kinds, in the order of FilterKindBox, by the name that starts their text.
const char *const kKindNames[] = { "none", "iris", "stop", "slit", "orders", "mask" };

/// Millimetres as a filter's text writes them: to a hundredth, without trailing zeros.
std::string millimetreText(double metres)
{
    // Rounds to whole hundredths of a millimetre, e.g. 0.00123456 m gives 123.456, then 123, then
    // "1.23"; 0.0015 m gives "1.5".
    return QString::number(std::round(metres * 1e5) / 100.0).toStdString();
}

// {-1,0,1} gives "-1,0,1", with a comma before every order but the first; an empty list gives "".
std::string ordersText(const std::vector<int> &orders)
{
    std::string text;
    for (int order : orders)
        text += (text.empty() ? "" : ",") + std::to_string(order);
    return text;
}

} // namespace

ImageWindow::ImageWindow(SimulationModel &model, std::function<QSize()> patternSize, QWidget *parent)
    : QDialog(parent)
    , m_model(model)
    , m_patternSize(std::move(patternSize))
    , m_worker(new ImageWorker)
{
    setObjectName(QStringLiteral("ImageWindow"));
    setWindowTitle(tr("Image behind a second lens"));
    // The controls must exist before the signals are connected and before followExtensions sets
    // their values.
    createControls();
    m_worker->moveToThread(&m_thread);
    // The worker is freed once the thread's event loop ends, which the destructor brings about.
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
    connectControls();
    // Last, so that a window made while imaging is on shows and paints at once.
    followExtensions();
}

ImageWindow::~ImageWindow()
{
    // Stops the thread's loop and blocks until a paint in progress returns, before the members it
    // reads are destroyed.
    m_thread.quit();
    m_thread.wait();
}

void ImageWindow::createControls()
{
    auto *grid = new QGridLayout(this);
    ImageBox = new PictureBox(this, Qt::black);
    ImageBox->setObjectName(QStringLiteral("ImageBox"));
    // Only the first size; showImage sets the box to each painted image's size.
    ImageBox->setFixedSize(m_patternSize());
    ImageBox->setToolTip(tr("The aperture as a second lens images it through the filter (inverted, magnification 1)"));
    grid->addWidget(ImageBox, 0, 0, 1, 4);

    FilterKindBox = new QComboBox(this);
    FilterKindBox->setObjectName(QStringLiteral("FilterKindBox"));
    FilterKindBox->addItems({ tr("no filter"), tr("iris"), tr("stop"), tr("slit"), tr("orders"), tr("mask") });
    FilterKindBox->setToolTip(tr("What stands in the pattern's plane between the lenses"));
    FilterSizeBox = new QDoubleSpinBox(this);
    FilterSizeBox->setObjectName(QStringLiteral("FilterSizeBox"));
    FilterSizeBox->setRange(0.01, 1000.0);
    FilterSizeBox->setDecimals(2);
    FilterSizeBox->setSingleStep(0.1);
    FilterSizeBox->setSuffix(QStringLiteral(" mm"));
    FilterSizeBox->setValue(1.0);
    FilterSizeBox->setToolTip(tr("The radius of the iris or stop, the width of the slit"));
    FilterAngleBox = new QDoubleSpinBox(this);
    FilterAngleBox->setObjectName(QStringLiteral("FilterAngleBox"));
    FilterAngleBox->setRange(-360.0, 360.0);
    FilterAngleBox->setDecimals(1);
    FilterAngleBox->setSuffix(QStringLiteral("°"));
    FilterAngleBox->setValue(90.0);
    FilterAngleBox->setToolTip(tr("The slit's angle from the horizontal, anticlockwise"));
    FilterOrdersEdit = new QLineEdit(QStringLiteral("-1,0,1"), this);
    FilterOrdersEdit->setObjectName(QStringLiteral("FilterOrdersEdit"));
    FilterOrdersEdit->setToolTip(tr("The orders of the grating that pass, e.g. -1,0,1"));
    grid->addWidget(FilterKindBox, 1, 0);
    grid->addWidget(FilterSizeBox, 1, 1);
    grid->addWidget(FilterAngleBox, 1, 2);
    grid->addWidget(FilterOrdersEdit, 1, 3);

    LoadFilterMaskButton = new QPushButton(tr("Load filter mask…"), this);
    LoadFilterMaskButton->setObjectName(QStringLiteral("LoadFilterMaskButton"));
    FilterTextLabel = new QLabel(this);
    FilterTextLabel->setObjectName(QStringLiteral("FilterTextLabel"));
    ImageStatusLabel = new QLabel(this);
    ImageStatusLabel->setObjectName(QStringLiteral("ImageStatusLabel"));
    ImageStatusLabel->setWordWrap(true);
    grid->addWidget(LoadFilterMaskButton, 2, 0);
    grid->addWidget(FilterTextLabel, 2, 1, 1, 3);
    grid->addWidget(ImageStatusLabel, 3, 0, 1, 4);
    setFocusPolicy(Qt::StrongFocus);
}

void ImageWindow::connectControls()
{
    connect(FilterKindBox, &QComboBox::currentIndexChanged, this, &ImageWindow::chooserEdited);
    connect(FilterSizeBox, &QDoubleSpinBox::valueChanged, this, &ImageWindow::chooserEdited);
    connect(FilterAngleBox, &QDoubleSpinBox::valueChanged, this, &ImageWindow::chooserEdited);
    // editingFinished rather than textChanged, so that a half-typed list such as "-" is not
    // parsed.
    connect(FilterOrdersEdit, &QLineEdit::editingFinished, this, &ImageWindow::chooserEdited);
    connect(LoadFilterMaskButton, &QPushButton::clicked, this, &ImageWindow::loadFilterMask);
    connect(&m_model, &SimulationModel::extensionsChanged, this, &ImageWindow::followExtensions);
    // Another aperture, size or light: the image follows while the window is open.
    const auto apertureChanged = [this] {
        // The worker then builds its focal-plane field afresh for the next image.
        ++m_apertureVersion;
        requestImage();
    };
    connect(&m_model, &SimulationModel::picturesOutdated, this, apertureChanged);
    connect(&m_model, &SimulationModel::apertureShapeChanged, this, apertureChanged);
    connect(&m_model, &SimulationModel::patternRecordApplied, this, apertureChanged);
}

// The window shows what the model holds, whoever switched it (the menu, a settings file beside a pattern file).
void ImageWindow::followExtensions()
{
    const ImagingSettings &imaging = m_model.extensions().imaging;
    const std::string text = imaging.filter.empty() ? std::string("none") : imaging.filter;
    // Nothing is parsed again when the model holds the text in force, or names the mask file
    // already loaded, so a mask is not read again; settled=false keeps this from writing back to
    // the model.
    if (text != m_filterText && !(m_filter.kind == ImageFilter::Kind::Mask && text == "mask:" + m_filter.maskFile))
        setFilterText(text, false);
    // Showing comes before requestImage, which does nothing while the window is hidden; the count
    // is raised because the aperture may have changed while it was hidden.
    if (imaging.on && !isVisible()) {
        ++m_apertureVersion;
        show();
        requestImage();
    } else if (!imaging.on && isVisible())
        hide();
}

void ImageWindow::closeEvent(QCloseEvent *event)
{
    // Closing switches imaging off in the model rather than only hiding the window, so that the
    // settings say the image is off.
    ImagingSettings imaging = m_model.extensions().imaging;
    imaging.on = false;
    ExtensionSettings settings = m_model.extensions();
    settings.imaging = imaging;
    m_model.setExtensions(settings);
    event->accept();
}

void ImageWindow::setFilterText(const std::string &text, bool settled)
{
    FilterParse parse = ParseFilterText(text);
    // On a text that does not parse, or a mask that cannot be read, only the status label changes;
    // the filter in force, its text and the model stay as they were.
    if (!parse.filter) {
        ImageStatusLabel->setText(QString::fromStdString(parse.error));
        return;
    }
    if (parse.filter->kind == ImageFilter::Kind::Mask) {
        const FilterMaskRead read = ReadFilterMaskFile(
            QFile::decodeName(QByteArray::fromStdString(parse.filter->maskFile)), m_model.state().PixelsPerMetre);
        if (!read.mask) {
            ImageStatusLabel->setText(tr("The filter mask %1 cannot be used: %2")
                                          .arg(QString::fromStdString(parse.filter->maskFile), read.error));
            return;
        }
        parse.filter->mask = read.mask;
    }
    m_filter = *parse.filter;
    m_filterText = text;
    FilterTextLabel->setText(QString::fromStdString(m_filterText));
    showFilterInChooser();
    emit filterChanged();
    requestImage();
    // A drag (not settled) or a text from the model is not written back; a text the model already
    // holds is not written again.
    if (!settled || m_model.extensions().imaging.filter == text)
        return;
    ExtensionSettings settings = m_model.extensions();
    settings.imaging.filter = text;
    m_model.setExtensions(settings);
}

void ImageWindow::showFilterInChooser()
{
    // Blocked so that setting the controls does not call chooserEdited, which would make a new
    // text from them; setText on the orders edit emits no editingFinished.
    const QSignalBlocker kindQuiet(FilterKindBox), sizeQuiet(FilterSizeBox), angleQuiet(FilterAngleBox);
    // Relies on Kind's order matching the chooser's items and kKindNames.
    FilterKindBox->setCurrentIndex(static_cast<int>(m_filter.kind));
    if (m_filter.kind == ImageFilter::Kind::Iris || m_filter.kind == ImageFilter::Kind::Stop)
        FilterSizeBox->setValue(m_filter.radius * 1000.0);
    if (m_filter.kind == ImageFilter::Kind::Slit) {
        FilterSizeBox->setValue(m_filter.width * 1000.0);
        FilterAngleBox->setValue(m_filter.angleDegrees);
    }
    if (m_filter.kind == ImageFilter::Kind::Orders)
        FilterOrdersEdit->setText(QString::fromStdString(ordersText(m_filter.orders)));
    const bool sized = m_filter.kind == ImageFilter::Kind::Iris || m_filter.kind == ImageFilter::Kind::Stop
        || m_filter.kind == ImageFilter::Kind::Slit;
    FilterSizeBox->setEnabled(sized);
    FilterAngleBox->setEnabled(m_filter.kind == ImageFilter::Kind::Slit);
    FilterOrdersEdit->setEnabled(m_filter.kind == ImageFilter::Kind::Orders);
}

void ImageWindow::chooserEdited()
{
    const auto kind = static_cast<ImageFilter::Kind>(FilterKindBox->currentIndex());
    const std::string name = kKindNames[FilterKindBox->currentIndex()];
    // A radius of 1.50 mm becomes "1.5", so an iris gives "iris:1.5" and a slit at 90° gives
    // "slit:1.5,90".
    const std::string size = millimetreText(FilterSizeBox->value() / 1000.0);
    switch (kind) {
    case ImageFilter::Kind::None:
        return setFilterText("none", true);
    case ImageFilter::Kind::Iris:
    case ImageFilter::Kind::Stop:
        return setFilterText(name + ":" + size, true);
    case ImageFilter::Kind::Slit:
        return setFilterText(name + ":" + size + "," + QString::number(FilterAngleBox->value()).toStdString(), true);
    case ImageFilter::Kind::Orders:
        return setFilterText(name + ":" + FilterOrdersEdit->text().toStdString(), true);
    case ImageFilter::Kind::Mask:
        // Choosing "mask" opens the file dialog only when no mask is in force; edits to the
        // disabled size and angle boxes never reach here for a mask.
        if (m_filter.kind != ImageFilter::Kind::Mask)
            loadFilterMask();
        return;
    }
}

void ImageWindow::loadFilterMask()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Load filter mask"), QString(),
        tr("Pictures of the pattern's plane (*.png *.bmp)"), nullptr, QFileDialog::DontUseNativeDialog);
    if (file.isEmpty()) {
        // On cancel the chooser is set back to the filter in force, which may not be a mask.
        showFilterInChooser();
        return;
    }
    // encodeName here and decodeName in setFilterText give back the same path.
    setFilterText("mask:" + QFile::encodeName(file).toStdString(), true);
}

std::optional<QString> ImageWindow::imageProblem() const
{
    if (!m_model.extensions().bench.lens)
        return tr("The image needs the lens that draws the pattern in its focal plane.");
    const ApertureShape *shape = m_model.apertureShape();
    // Orders need a grating period, taken from the aperture shape in force or, when the model has
    // none, from the designed aperture.
    if (m_filter.kind == ImageFilter::Kind::Orders
        && !GratingPeriod(shape ? *shape : DesignedApertureShape(m_model.state())))
        return tr("Orders are those of a grating of slits: choose slits and Nhor 2 or more.");
    return std::nullopt;
}

// One image is painted at a time; requests that come meanwhile (a drag sends many) wait, and only the last
// of them is painted next.
void ImageWindow::requestImage()
{
    if (!isVisible())
        return;
    const std::optional<QString> problem = imageProblem();
    // The status follows every request, even one that has to wait.
    ImageStatusLabel->setText(problem.value_or(QString()));
    if (m_painting) {
        // The waiting request keeps no job: the next one is made from the model as it then is, so
        // only the newest state is painted.
        m_requestWaiting = true;
        return;
    }
    if (problem) {
        // A problem shows a black image at once, without the worker; m_painting stays false.
        QImage dark(m_patternSize(), QImage::Format_RGB32);
        dark.fill(Qt::black);
        showImage(dark);
        return;
    }
    const ApertureShape *shape = m_model.apertureShape();
    // All copies, so that the worker reads nothing the window's thread may change while it paints.
    const ImageJob job { m_apertureVersion, m_model.state(), shape ? *shape : DesignedApertureShape(m_model.state()),
        m_filter, AppliedLight(m_model.state(), m_model.extensions().light, m_model.extensions().bench),
        m_patternSize() };
    m_painting = true;
    m_requestWaiting = false;
    ImageWorker *worker = m_worker;
    // The worker as context queues the call to m_thread; the job is captured by value.
    QMetaObject::invokeMethod(worker, [this, worker, job] {
        const QImage image = worker->paint(job);
        // With this as context the image goes back to the window's thread.
        QMetaObject::invokeMethod(this, [this, image] { showImage(image); });
    });
}

// Each image painted is shown, a drag's too: the image follows the filter while it moves.
void ImageWindow::showImage(const QImage &image)
{
    // Cleared first, or the repeated request below would only wait again.
    m_painting = false;
    ImageBox->setFixedSize(image.size());
    ImageBox->setImage(image);
    if (m_requestWaiting)
        requestImage();
}

} // namespace ondix
