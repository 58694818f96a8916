// Both windows zoomed for a projector on a 1600 × 1200 screen: the controls and their type grow together with
// nothing cut, the pattern is computed at the screen's pixels, a maximised window takes the largest zoom it fits,
// and the program refuses a zoom it does not offer.
#include "WindowFixture.h"

#include "frame/Rounding.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QtTest>

#include <map>
#include <memory>
#include <set>

using namespace ondix;

namespace {

// The named controls of a window's client area that are shown, with their rectangles in the client.
std::map<QString, QRect> ShownControls(QWidget *client)
{
    std::map<QString, QRect> shown;
    for (QWidget *control : client->findChildren<QWidget *>()) {
        if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_"))
            || control->window() != client->window() || !control->isVisible())
            continue;
        shown[control->objectName()] = QRect(control->mapTo(client, QPoint(0, 0)), control->size());
    }
    return shown;
}

// Pairs of the controls that overlap.
std::set<std::pair<QString, QString>> Overlaps(const std::map<QString, QRect> &controls)
{
    std::set<std::pair<QString, QString>> pairs;
    for (auto a = controls.begin(); a != controls.end(); ++a)
        for (auto b = std::next(a); b != controls.end(); ++b)
            if (a->second.intersects(b->second))
                pairs.insert({ a->first, b->first });
    return pairs;
}

// A label's or button's one-line text fits its width (a wrapping label its height too).
bool TextFits(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->wordWrap())
            return label->heightForWidth(label->width()) <= label->height();
        return label->fontMetrics().horizontalAdvance(label->text().trimmed()) <= label->width();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->fontMetrics().horizontalAdvance(button->text().remove(QLatin1Char('&'))) <= button->width();
    if (const auto *group = qobject_cast<const QGroupBox *>(control))
        return group->fontMetrics().horizontalAdvance(group->title()) <= group->width();
    return true;
}

QStringList Cut(QWidget *client)
{
    QStringList cut;
    for (QWidget *control : client->findChildren<QWidget *>())
        if (control->isVisible() && control->window() == client->window() && !TextFits(control))
            cut << control->objectName();
    return cut;
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Windows> w;

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init()
    {
        w = std::make_unique<Windows>();
        w->form1.show();
        w->form3.show();
    }
    void cleanup() { w.reset(); }

    // At 200 % both client areas are twice as wide and high; every control lies inside, no two overlap that did not
    // at 100 %, and every text that fitted its control still fits.
    void zoom200DoublesBothWindowsWithNothingCut()
    {
        QVERIFY(MakeRedPattern(*w, kSlit)); // the pattern window with its pictures and graph commands
        const QSize planeClient = w->form1.client->size();
        for (QWidget *client : { w->form1.client, w->form3.client }) {
            const QSize designed
                = client == w->form1.client ? planeClient : QSize(TForm3::kClientWidth, TForm3::kClientHeight);
            const auto laidOut = ShownControls(client);
            const QStringList cutAsLaidOut = Cut(client);
            w->model.setZoomPercent(200);
            QCOMPARE(client->size(), designed * 2);
            const auto zoomed = ShownControls(client);
            QCOMPARE(zoomed.size(), laidOut.size());
            for (const auto &[name, place] : zoomed)
                QVERIFY2(
                    client->rect().contains(place) || !client->rect().contains(laidOut.at(name)), qPrintable(name));
            QCOMPARE(Overlaps(zoomed), Overlaps(laidOut));
            QCOMPARE(Cut(client), cutAsLaidOut);
            w->model.setZoomPercent(100);
            QCOMPARE(client->size(), designed);
            QCOMPARE(ShownControls(client), laidOut);
        }
    }

    // At 200 % the pattern, with its theory marks, is the finer-resolution picture: twice the pixels each way,
    // computed rather than enlarged; the kept picture and the pointer's coordinates stay in the pattern's pixels.
    void patternAt200IsComputedAtTheScreensPixels()
    {
        w->model.setZoomPercent(200);
        QVERIFY(MakeRedPattern(*w, kCircle));
        w->form3.aids().TheoryMarksItem->setChecked(true);
        PictureBox *picture = w->form3.Image1;
        const QImage kept = picture->image();
        QCOMPARE(kept.size(), QSize(337, 297));
        const QImage screen = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(screen.size(), kept.size() * 2);
        QCOMPARE(screen, w->form3.view().pictureAtResolution(true, 2).convertToFormat(QImage::Format_RGB32));
        QVERIFY(screen != kept.scaled(kept.size() * 2).convertToFormat(QImage::Format_RGB32));

        SendMouse(picture, QEvent::MouseButtonPress, QPoint(2 * 200 + 1, 2 * 100));
        QCOMPARE(w->sim.state.SectionX, 200 - Round(337 * 0.5)); // where a click at (200, 100) puts it at 100 %
        QCOMPARE(w->sim.state.SectionY, 100 - Round(297 * 0.5));
        QCOMPARE(w->form3.Shape2->x(), picture->x() + 2 * 200);
    }

    // Maximised, a window shows the largest zoom at which its layout fits the screen, and the chosen one again
    // when restored; with no zoom chosen it stays at its designed size. F11 makes it full screen and back.
    void maximisedWindowTakesTheZoomThatFits()
    {
        TForm1 &form = w->form1;
        const auto fitting = [](QSize room) {
            return int(
                std::min(room.width() * 100.0 / TForm1::kLayoutWidth, room.height() * 100.0 / TForm1::kLayoutHeight));
        };
        w->model.setZoomPercent(125);
        form.zoom()->FullScreenItem->trigger();
        QVERIFY(form.isFullScreen());
        QTRY_COMPARE(form.size(), QSize(1600, 1200));
        QCOMPARE(form.zoom()->percent(), fitting(form.size()));
        form.zoom()->FullScreenItem->trigger();
        QVERIFY(!form.isFullScreen());
        QTRY_COMPARE(form.zoom()->percent(), 125);

        w->model.setZoomPercent(100);
        form.showMaximized();
        QTRY_VERIFY(form.width() > 1500); // the platform places it on the next turn
        QCOMPARE(form.zoom()->percent(), 100);
        w->model.setZoomPercent(125);
        QVERIFY(fitting(form.size()) > 200);
        QCOMPARE(form.zoom()->percent(), fitting(form.size()));
        QVERIFY(form.client->childrenRect().bottom() < form.client->height());
        form.showNormal();
        QTRY_COMPARE(form.zoom()->percent(), 125);
        QTRY_COMPARE(form.size(), form.zoom()->windowSizeAt(125));
    }

    // The menus step through the offered zooms; the program refuses a zoom outside them with status 2.
    void zoomItemsStepThroughTheOfferedZooms()
    {
        QAction *in = w->form3.findChild<QAction *>(QStringLiteral("ZoomInItem"));
        QAction *out = w->form1.findChild<QAction *>(QStringLiteral("ZoomOutItem"));
        QVERIFY(in && out);
        for (const int expected : { 125, 150, 200, 250, 300, 300 }) {
            in->trigger();
            QCOMPARE(w->model.zoomPercent(), expected);
        }
        QCOMPARE(w->form1.zoom()->percent(), 300);
        QVERIFY(w->form1.findChild<QAction *>(QStringLiteral("Zoom300Item"))->isChecked());
        out->trigger();
        QCOMPARE(w->form3.zoom()->percent(), 250);
        w->form1.findChild<QAction *>(QStringLiteral("ActualSizeItem"))->trigger();
        QCOMPARE(w->form3.zoom()->percent(), 100);
    }

    void badZoomArgumentIsRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addRow("below 100") << QStringList { "--zoom", "99" };
        QTest::addRow("above 300") << QStringList { "--zoom=301" };
        QTest::addRow("not a number") << QStringList { "--zoom", "big" };
        QTest::addRow("not whole") << QStringList { "--zoom", "150.5" };
        QTest::addRow("missing") << QStringList { "--zoom" };
    }
    void badZoomArgumentIsRefused()
    {
        QFETCH(QStringList, arguments);
        QProcess ondix;
        ondix.start(QStringLiteral(ONDIX_EXECUTABLE), arguments);
        QVERIFY(ondix.waitForFinished());
        QCOMPARE(ondix.exitStatus(), QProcess::NormalExit);
        QCOMPARE(ondix.exitCode(), 2);
        QVERIFY(ondix.readAllStandardError().contains("--zoom takes a whole percent from 100 to 300"));
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ONDIX_TEST_SCREEN_CONFIG);
    QApplication app(argc, argv);
    ZoomTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_zoom.moc"
