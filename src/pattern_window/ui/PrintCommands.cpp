// "Print", "Prn. setup", "Size of printing " and the Escape key that aborts a print job.
#include "pattern_window/ui/TForm3.h"

#include "pattern_window/Caption.h"
#include "pattern_window/ui/PrintLayout.h"

#include <QDialogButtonBox>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QThread>

#include <memory>

using namespace ondix;

namespace {

// QPrinter is no QObject; this child of the window owns it, so it lives exactly as long as the window.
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

QPrinter *TForm3::printer()
{
    if (!m_printer)
        m_printer = &(new PrinterHolder(this))->printer;
    return m_printer;
}

bool TForm3::PrintCopies(QPrinter &target, int copies)
{
    target.setDocName(QString::fromLatin1(kPrintJobTitle));
    target.setCopyCount(1); // every copy is a job of its own
    // The normal picture when it is shown, otherwise the big one over the window's client area. The page is
    // taken as it is now: the window may change while the copies go out.
    const bool normal = Image1->isVisibleTo(this);
    const QImage picture = normal ? Image1->image() : Image4->image();
    const QSize bigArea = normal ? QSize() : client->size();
    const std::vector<CaptionLine> caption = CaptionLines(state());
    const int printSize = ScrollBar1->value();
    m_printAborted = false;
    for (int copy = 0; copy < copies && !m_printAborted; ++copy) {
        if (!PrintJob(target, picture, bigArea, printSize, caption)) {
            auto *box = new QMessageBox(QMessageBox::Critical, windowTitle(),
                QStringLiteral("The printer cannot start the job."), QMessageBox::Ok, this);
            box->setObjectName(QStringLiteral("PrintErrorBox"));
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
            return false;
        }
    }
    return !m_printAborted;
}

bool TForm3::PrintJob(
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
        PaintPatternPage(painter, LayOutPage(pageWidth, printSize, bigArea), picture, caption);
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

void TForm3::BitBtn8Click()
{
    if (m_printing)
        return; // the printer takes one job at a time; a second "Print" while a page goes out is ignored
    const bool big = isBigSize();
    m_graphs->collapseForSize(big);
    QPrintDialog dialog(printer(), this);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    if (dialog.exec() == QDialog::Accepted) {
        const int copies = printer()->copyCount();
        PrintCopies(*printer(), copies);
    }
    ScrollBar1->hide();
    BitBtn3->show(); // the file group is collapsed again, as at the end of the other file commands
    if (!big)
        m_graphs->showColourSwitches(true);
}

void TForm3::BitBtn9Click()
{
    if (m_printing)
        return; // the settings of a job in progress stay as they are
    BitBtn3->hide();
    const bool big = isBigSize();
    m_graphs->collapseForSize(big);
    // The printer is chosen and set up here (its properties hold paper, orientation and the rest); what to
    // print and how many copies are chosen when printing, so this dialog's button only confirms.
    QPrintDialog dialog(printer(), this);
    dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    dialog.setWindowTitle(QStringLiteral("Printer setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (auto *buttons = dialog.findChild<QDialogButtonBox *>())
        if (QPushButton *confirm = buttons->button(QDialogButtonBox::Ok))
            confirm->setText(QStringLiteral("OK"));
    dialog.exec();
    BitBtn3->show();
    if (!big)
        m_graphs->showColourSwitches(true);
}

void TForm3::Velikosttiska1Click()
{
    // The print size can be changed with the arrow keys while the file group shows its scroll bar.
    if (ScrollBar1->isVisible())
        ScrollBar1->setFocus(Qt::ShortcutFocusReason);
}

void TForm3::FormKeyDown(int key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(shift);
    if (key != Qt::Key_Escape || !m_printing)
        return;
    m_printAborted = true; // the job's thread aborts the page unless it has gone out already
    auto *box = new QMessageBox(QMessageBox::Information, windowTitle(),
        QStringLiteral("Printing aborted on request! "), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("PrintAbortedBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
