// Where the windows stand on a 1600 × 1200 screen, at scale 1 and (run again with QT_SCALE_FACTOR=2) at
// scale 2: the read-outs of the ruler and the bench lie on the screen inside the pattern window, clear of its
// controls, with every line readable, and go with it; the live pattern makes the pattern window non-modal and
// stands it beside the main window, both whole on the screen.
#include "WindowFixture.h"

#include "pattern_window/ui/BenchReadOut.h"
#include "pattern_window/ui/PointerReadOut.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

#include <memory>

using namespace ondix;

namespace {

QRect screenArea()
{
    return QApplication::primaryScreen()->availableGeometry();
}

// The control's rectangle on the screen.
QRect onScreen(const QWidget *control)
{
    return QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
}

// Every line of every label shown in the panel can be read: the label lies inside the panel and is as high and
// as wide as its text needs.
bool showsEveryLine(const QWidget &panel)
{
    for (const QLabel *label : panel.findChildren<QLabel *>()) {
        if (!label->isVisible())
            continue;
        const int needed
            = label->hasHeightForWidth() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        const QRect place(label->mapTo(&panel, QPoint(0, 0)), label->size());
        if (!panel.contentsRect().contains(place) || label->height() < needed
            || label->width() < label->minimumSizeHint().width())
            return false;
    }
    return true;
}

} // namespace

class WindowPlacesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Windows> w;

    /// The main window maximised and the pattern window opened from it beside it, as with "1 opened form"
    /// unticked (it takes the whole screen).
    void openPatternWindowBeside()
    {
        w->form1.showMaximized();
        w->form1.Enobrazec1->trigger();
        w->form1.BitBtn3->click();
        QVERIFY(QTest::qWaitForWindowExposed(&w->form3));
    }

    /// Five red, green and blue slits 500 µm apart: on the bench without a lens they are in the near field, so
    /// every line of the bench's read-out shows.
    void lightGrating()
    {
        w->form1.ScrollBar5->setValue(5);
        for (QScrollBar *bar : { w->form1.ScrollBar7, w->form1.ScrollBar8, w->form1.ScrollBar10 })
            bar->setValue(100);
    }

    void switchReadOutsOn(bool ruler, bool bench)
    {
        ExtensionSettings settings = w->model.extensions();
        settings.aids.ruler = ruler;
        settings.aids.measuring = ruler;
        if (bench)
            settings.bench.lens = false;
        w->model.setExtensions(settings);
    }

    /// The read-out panel is on the screen, inside the pattern window and clear of its controls, and shows all
    /// its lines.
    void checkReadOutsOnScreen()
    {
        ReadOutPanel &panel = w->form3.readOuts();
        QVERIFY(panel.isVisible());
        QTRY_VERIFY(showsEveryLine(panel)); // the panel follows its lines' new lengths
        QVERIFY2(screenArea().contains(onScreen(&panel)),
            qPrintable(QStringLiteral("panel at %1, %2").arg(onScreen(&panel).x()).arg(onScreen(&panel).y())));
        QVERIFY(w->form3.client->rect().contains(panel.geometry()));
        for (QWidget *control : w->form3.client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (control != &panel && control->isVisible())
                QVERIFY2(!panel.geometry().intersects(control->geometry()), qPrintable(control->objectName()));
    }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() { w = std::make_unique<Windows>(); }
    void cleanup() { w.reset(); }

    void screenIsThe1600By1200One()
    {
        QCOMPARE(QApplication::primaryScreen()->geometry().size() * QApplication::primaryScreen()->devicePixelRatio(),
            QSize(1600, 1200));
    }

    void readOutsLieOnTheScreenInsideThePatternWindow_data()
    {
        QTest::addColumn<bool>("big");
        QTest::addColumn<bool>("ruler");
        QTest::addColumn<bool>("bench");
        for (const bool big : { false, true }) {
            const char *size = big ? "big" : "normal";
            QTest::addRow("%s, ruler", size) << big << true << false;
            QTest::addRow("%s, bench", size) << big << false << true;
            QTest::addRow("%s, ruler and bench", size) << big << true << true;
        }
    }
    void readOutsLieOnTheScreenInsideThePatternWindow()
    {
        QFETCH(bool, big);
        QFETCH(bool, ruler);
        QFETCH(bool, bench);
        openPatternWindowBeside();
        lightGrating();
        switchReadOutsOn(ruler, bench);
        if (big)
            w->form3.RadioButton2->click();
        w->form3.BitBtn14->click();
        PictureBox *picture = w->form3.currentPicture();
        SendMouse(picture, QEvent::MouseMove, QPoint(300, 250));
        SendMouse(picture, QEvent::MouseButtonPress, QPoint(20, 20));
        SendMouse(picture, QEvent::MouseMove, QPoint(320, 280));
        SendMouse(picture, QEvent::MouseButtonRelease, QPoint(320, 280));
        QCOMPARE(w->form3.aids().ReadOut->isVisible(), ruler);
        QCOMPARE(w->form3.bench().isVisible(), bench);
        checkReadOutsOnScreen();
    }

    // In a window of its laid-out size (before the first MAKE) a read-out that appears, or the window shown
    // with one (the bench set in the main window, then the modal opening of "1 opened form"), makes the window
    // take the screen as MAKE would.
    void readOutsMakeRoomInAWindowOfItsLaidOutSize_data()
    {
        QTest::addColumn<bool>("modalOpening");
        QTest::addRow("ruler switched on") << false;
        QTest::addRow("bench set before the window opens") << true;
    }
    void readOutsMakeRoomInAWindowOfItsLaidOutSize()
    {
        QFETCH(bool, modalOpening);
        TForm3 &p = w->form3;
        if (!modalOpening) {
            p.show();
            QVERIFY(QTest::qWaitForWindowExposed(&p));
            switchReadOutsOn(true, false);
            checkReadOutsOnScreen();
            return;
        }
        switchReadOutsOn(false, true);
        WhenModalShown(
            [&](QWidget *) {
                checkReadOutsOnScreen();
                p.BitBtn1->click();
            },
            "TForm3");
        w->form1.BitBtn3->click();
        QVERIFY(!QTest::currentTestFailed());
    }

    void readOutsGoWithThePatternWindowAndComeBackWithIt()
    {
        openPatternWindowBeside();
        switchReadOutsOn(true, true);
        QVERIFY(w->form3.readOuts().isVisible());
        w->form3.BitBtn1->click(); // "..Back to form 1 "
        QVERIFY(!w->form3.readOuts().isVisible());
        for (QWidget *window : QApplication::topLevelWidgets())
            QVERIFY2(!window->isVisible() || window == &w->form1, qPrintable(window->objectName()));
        w->form1.BitBtn3->click();
        QVERIFY(QTest::qWaitForWindowExposed(&w->form3));
        checkReadOutsOnScreen();
    }

    // "1 opened form" shows the pattern window modally; switching the live pattern on ends that at once, and
    // the two windows stand side by side, each whole on the screen (apart where the screen is wide enough).
    // MAKE then keeps the pattern window's place, and the next opening is not modal either.
    void livePatternStandsThePatternWindowBesideTheMainWindow()
    {
        TForm1 &f = w->form1;
        TForm3 &p = w->form3;
        f.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(w->sim.state.OneFormMode, 1);
        bool wasModal = false;
        bool stayedModal = false;
        WhenModalShown(
            [&](QWidget *modal) {
                wasModal = modal == &p;
                p.aids().LivePatternItem->trigger();
                // A window that stayed modal is closed after a while, so that the test goes on to fail.
                QTimer::singleShot(2000, &p, [&] {
                    stayedModal = p.isModal();
                    if (stayedModal)
                        p.BitBtn1->click();
                });
            },
            "TForm3");
        f.BitBtn3->click(); // returns once the pattern window is no longer modal
        QVERIFY(wasModal);
        QVERIFY(!stayedModal);
        QVERIFY(p.isVisible());
        QVERIFY(!p.isModal());
        QVERIFY(!QApplication::activeModalWidget());
        const auto checkSideBySide = [&] {
            const QRect screen = screenArea();
            QVERIFY(screen.contains(f.frameGeometry()));
            QVERIFY(screen.contains(p.frameGeometry()));
            QCOMPARE(f.frameGeometry().left(), screen.left());
            QCOMPARE(p.frameGeometry().right(), screen.right());
            const int bothWidths
                = TForm1::kLayoutWidth + TForm3::kClientWidth + 2 * (f.frameGeometry().width() - f.width());
            if (screen.width() >= bothWidths)
                QVERIFY(!f.frameGeometry().intersects(p.frameGeometry()));
        };
        checkSideBySide();

        f.ScrollBar7->setValue(100);
        p.BitBtn14->click();
        checkSideBySide();
        f.ScrollBar7->setValue(50); // the live pattern follows, both windows in reach
        QVERIFY(p.Image1->isVisible());

        p.BitBtn1->click();
        f.BitBtn3->click(); // "1 opened form" is still ticked, but the live pattern keeps the window beside
        QVERIFY(p.isVisible());
        QVERIFY(!p.isModal());
        checkSideBySide();
    }
};

int main(int argc, char **argv)
{
    // A 1600 × 1200 screen whose windows have frames; the scale comes from QT_SCALE_FACTOR as the test is run.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ONDIX_TEST_SCREEN_CONFIG);
    QApplication app(argc, argv);
    WindowPlacesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_window_places.moc"
