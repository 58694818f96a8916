// "Print", "Prn. setup", "Size of printing " and the Escape key that aborts a print job.
#include "pattern_window/ui/TForm3.h"

#include "pattern_window/Caption.h"
#include "pattern_window/ui/PrintLayout.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>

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
    for (int copy = 0; copy < copies; ++copy) {
        QPainter painter;
        m_printAborted = false;
        if (!painter.begin(&target)) {
            auto *box = new QMessageBox(QMessageBox::Critical, windowTitle(),
                QStringLiteral("The printer cannot start the job."), QMessageBox::Ok, this);
            box->setObjectName(QStringLiteral("PrintErrorBox"));
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
            return false;
        }
        m_printing = true;
        m_activePrinter = &target;
        const int pageWidth = target.pageLayout().paintRectPixels(target.resolution()).width();
        // The normal picture when it is shown, otherwise the big one over the window's client area.
        const bool normal = Image1->isVisibleTo(this);
        const PageLayout layout = LayOutPage(pageWidth, ScrollBar1->value(), normal ? QSize() : client->size());
        PaintPatternPage(painter, layout, normal ? Image1->image() : Image4->image(), CaptionLines(state()));
        emit printPageDrawn();
        // The page goes to the printer system with the event loop running, so Escape can still abort it.
        QCoreApplication::processEvents();
        painter.end();
        m_printing = false;
        m_activePrinter = nullptr;
        if (m_printAborted)
            return false;
    }
    return true;
}

void TForm3::BitBtn8Click()
{
    if (m_printing)
        return; // the printer takes one job at a time; a second "Print" while a page goes out is ignored
    CollapseGraphGroup();
    const bool big = isBigSize();
    if (big)
        BitBtn5->hide();
    QPrintDialog dialog(printer(), this);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    if (dialog.exec() == QDialog::Accepted) {
        const int copies = printer()->copyCount();
        PrintCopies(*printer(), copies);
    }
    ScrollBar1->hide();
    if (!big)
        for (QWidget *widget :
            { static_cast<QWidget *>(Button15), static_cast<QWidget *>(Button16), static_cast<QWidget *>(Button17),
                static_cast<QWidget *>(Label8), static_cast<QWidget *>(Label9), static_cast<QWidget *>(Label10) })
            widget->show();
}

void TForm3::BitBtn9Click()
{
    if (m_printing)
        return; // the settings of a job in progress stay as they are
    CollapseGraphGroup();
    BitBtn3->hide();
    const bool big = isBigSize();
    if (big)
        BitBtn5->hide();
    QPageSetupDialog dialog(printer(), this);
    dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    dialog.exec();
    BitBtn3->show();
    if (!big)
        for (QWidget *widget :
            { static_cast<QWidget *>(Button15), static_cast<QWidget *>(Button16), static_cast<QWidget *>(Button17),
                static_cast<QWidget *>(Label8), static_cast<QWidget *>(Label9), static_cast<QWidget *>(Label10) })
            widget->show();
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
    m_activePrinter->abort(); // what was not yet sent to the printer is discarded
    m_printAborted = true;
    auto *box = new QMessageBox(QMessageBox::Information, windowTitle(),
        QStringLiteral("Printing aborted on request! "), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("PrintAbortedBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
