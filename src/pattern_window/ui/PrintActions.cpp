// "Print", "Prn. setup", "Size of printing " and the Escape key that aborts a print job.
#include "pattern_window/ui/PrintActions.h"

#include "engine/Resolution.h"
#include "pattern_window/ui/PanelControls.h"
#include "pattern_window/ui/PatternView.h"
#include "pattern_window/ui/PrintLayout.h"
#include "shared_ui/Language.h"

#include <QDialogButtonBox>
#include <QEventLoop>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QThread>

#include <algorithm>
#include <memory>

namespace ondix {

namespace {

// QPrinter is no QObject; this child of the print actions owns it, so it lives exactly as long as the window.
class PrinterHolder : public QObject {
public:
    explicit PrinterHolder(QObject *parent)
        : QObject(parent)
        , printer(QPrinter::HighResolution)
    {
        printer.setResolution(kPrintResolution);
        printer.setDocName(QString::fromLatin1(kPrintJobTitle));
    }
    QPrinter printer;
};

} // namespace

PrintActions::PrintActions(SimulationModel &model, const PatternView &view, QWidget *window, QWidget *client)
    : QObject(window)
    , m_model(model)
    , m_state(model.simulation().state)
    , m_view(view)
    , m_window(window)
    , m_client(client)
{
}

void PrintActions::createButtons(QWidget *panel)
{
    BitBtn8 = MakeButton(panel, "BitBtn8", tr("Print"), QRect(4, 42, 75, 21));
    BitBtn9 = MakeButton(panel, "BitBtn9", tr("Prn. setup"), QRect(81, 42, 75, 21));
    showButtons(false);
}

void PrintActions::createSizeBar(QWidget *panel)
{
    ScrollBar1 = new QScrollBar(Qt::Horizontal, panel);
    Place(ScrollBar1, "ScrollBar1", QRect(4, 66, 152, 16));
    ScrollBar1->setRange(1, 10);
    ScrollBar1->setValue(8);
    ScrollBar1->setPageStep(1); // a click in the track moves the print size by one, as an arrow does
    ScrollBar1->hide();
}

void PrintActions::addPrintItems(QMenu *menu)
{
    Natisni1 = MakeAction(menu, "Natisni1", tr("Print diff. pattern"));
    Nastavitevtiskalnika1 = MakeAction(menu, "Nastavitevtiskalnika1", tr("Printer setup"));
    Velikosttiska1 = MakeAction(menu, "Velikosttiska1", tr("Size of printing "));
}

void PrintActions::connectControls()
{
    connect(BitBtn8, &QPushButton::clicked, this, &PrintActions::BitBtn8Click);
    connect(Natisni1, &QAction::triggered, this, &PrintActions::BitBtn8Click);
    connect(BitBtn9, &QPushButton::clicked, this, &PrintActions::BitBtn9Click);
    connect(Nastavitevtiskalnika1, &QAction::triggered, this, &PrintActions::BitBtn9Click);
    connect(Velikosttiska1, &QAction::triggered, this, &PrintActions::Velikosttiska1Click);
}

void PrintActions::showButtons(bool shown)
{
    SetShown({ BitBtn8, BitBtn9 }, shown);
}

void PrintActions::showSizeBar()
{
    ScrollBar1->show();
}

QPrinter *PrintActions::printer()
{
    if (!m_printer)
        m_printer = &(new PrinterHolder(this))->printer;
    return m_printer;
}

bool PrintActions::PrintCopies(QPrinter &target, int copies)
{
    target.setDocName(QString::fromLatin1(kPrintJobTitle));
    target.setCopyCount(1); // every copy is a job of its own
    // The normal picture when it is shown, otherwise the big one over the window's client area. The page is
    // taken as it is now: the window may change while the copies go out.
    const bool normal = m_view.normalPictureShown(m_window);
    const QSize bigArea = normal ? QSize() : m_client->size();
    const QImage picture = printedPicture(target, normal, bigArea, ScrollBar1->value());
    const std::vector<CaptionLine> caption
        = PrintedCaption(m_state, m_model.extensions(), m_view.exposureFactor(), TranslatedCaptionWords());
    const int printSize = ScrollBar1->value();
    m_printAborted = false;
    for (int copy = 0; copy < copies && !m_printAborted; ++copy) {
        if (!PrintJob(target, picture, bigArea, printSize, caption)) {
            auto *box = new QMessageBox(QMessageBox::Critical, m_window->windowTitle(),
                tr("The printer cannot start the job."), QMessageBox::Ok, m_window);
            box->setObjectName(QStringLiteral("PrintErrorBox"));
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
            return false;
        }
    }
    return !m_printAborted;
}

QImage PrintActions::printedPicture(QPrinter &target, bool normal, QSize bigArea, int printSize) const
{
    if (!m_model.extensions().print.printerResolution)
        return m_view.pictureImage(normal);
    // As many times finer as the printer has pixels for it on the page (up to 8), so that it is printed sharp
    // rather than stretched.
    const QSize shown = m_view.pictureImage(normal).size();
    const int width = shown.width();
    const int pageWidth = target.pageLayout().paintRectPixels(target.resolution()).width();
    const int printedWidth = LayOutPage(pageWidth, printSize, shown, bigArea).picture.width();
    const int resolution = width > 0 ? (printedWidth + width - 1) / width : 1;
    return m_view.pictureAtResolution(normal, std::clamp(resolution, kDesignedResolution, kLargestResolution));
}

bool PrintActions::PrintJob(
    QPrinter &target, const QImage &picture, QSize bigArea, int printSize, const std::vector<CaptionLine> &caption)
{
    // The page is drawn and handed to the printer system on a thread of its own, while this thread keeps the
    // event loop running: the window stays responsive and Escape can abort the job. Nothing else touches the
    // printer meanwhile ("Print" and "Prn. setup" are refused while a job runs).
    bool started = false;
    QEventLoop waiting;
    std::unique_ptr<QThread> job(QThread::create([&] {
        QPainter painter;
        started = painter.begin(&target);
        if (!started)
            return;
        const int pageWidth = target.pageLayout().paintRectPixels(target.resolution()).width();
        PaintPatternPage(painter, LayOutPage(pageWidth, printSize, picture.size(), bigArea), picture, caption);
        emit printPageDrawn();
        if (m_printAborted)
            target.abort(); // the platform discards what it can of a page not yet sent
        painter.end();
    }));
    connect(job.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    m_printing = true;
    job->start();
    waiting.exec();
    job->wait(); // the loop also ends when the program quits; the page is finished first
    m_printing = false;
    return started;
}

void PrintActions::BitBtn8Click()
{
    if (m_printing)
        return; // the printer takes one job at a time; a second "Print" while a page goes out is ignored
    const bool big = m_view.isBigSize();
    emit commandStarting(big);
    QPrintDialog dialog(printer(), m_window);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    if (dialog.exec() == QDialog::Accepted) {
        const int copies = printer()->copyCount();
        PrintCopies(*printer(), copies);
    }
    ScrollBar1->hide();
    endCommand(big); // the file group is collapsed again, as at the end of the other file commands
}

void PrintActions::BitBtn9Click()
{
    if (m_printing)
        return; // the settings of a job in progress stay as they are
    emit fileGroupOpening();
    const bool big = m_view.isBigSize();
    emit commandStarting(big);
    // The printer is chosen and set up here (its properties hold paper, orientation and the rest); what to
    // print and how many copies are chosen when printing, so this dialog's button only confirms.
    QPrintDialog dialog(printer(), m_window);
    dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    dialog.setWindowTitle(tr("Printer setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (auto *buttons = dialog.findChild<QDialogButtonBox *>())
        if (QPushButton *confirm = buttons->button(QDialogButtonBox::Ok))
            confirm->setText(tr("OK"));
    dialog.exec();
    endCommand(big);
}

void PrintActions::endCommand(bool big)
{
    emit fileGroupCollapsing();
    if (!big)
        emit colourSwitchesWanted();
}

void PrintActions::Velikosttiska1Click()
{
    // The print size can be changed with the arrow keys while the file group shows its scroll bar.
    if (ScrollBar1->isVisible())
        ScrollBar1->setFocus(Qt::ShortcutFocusReason);
}

void PrintActions::FormKeyDown(int key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(shift);
    if (key != Qt::Key_Escape || !m_printing)
        return;
    m_printAborted = true; // the job's thread aborts the page unless it has gone out already
    auto *box = new QMessageBox(QMessageBox::Information, m_window->windowTitle(), tr("Printing aborted on request! "),
        QMessageBox::Ok, m_window);
    box->setObjectName(QStringLiteral("PrintAbortedBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace ondix
