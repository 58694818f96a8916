// The aperture-plane window driven through its controls: start-up look, the drawing of the apertures,
// the dimension, aperture-kind, picture-type and light controls, the colour dialog, the movable panels,
// opening the pattern window and the exit question.
#include "WindowFixture.h"

#include "shared_ui/WindowStyle.h"

#include <QAction>
#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

#include <memory>

using ondix::GroundColour;

namespace {

// Looks a scroll bar up by its object name anywhere under the form. The result is null when no
// child has that name, which is why scrollBarRanges checks it before using it.
QScrollBar *bar(TForm1 &form, const QString &name)
{
    return form.findChild<QScrollBar *>(name);
}

// Reads one pixel of the aperture picture and masks off the alpha byte. Callers can then compare
// it with qRgb(...) & 0xFFFFFF, or with 0 for black, whatever alpha the image stores.
QRgb pixel(TForm1 &form, int x, int y)
{
    return form.Image1->image().pixel(x, y) & 0xFFFFFF;
}

// The window shown and active with every dimension bar on screen: a rectangle array of 2 × 2.
void showAllBars(TForm1 &form)
{
    // The window must be shown and active before keys reach a scroll bar. Clicking the rectangle
    // button brings in the Y bars, and counts of 2 bring in the distance bars, so every bar in the
    // data table is visible.
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.BitBtn7->click();
    form.ScrollBar5->setValue(2);
    form.ScrollBar6->setValue(2);
}

// Where a label draws its text, in its parent's coordinates.
QRect textPlace(const QLabel *label)
{
    // For a right-aligned label the text ends at the box's right edge, so its left edge is right +
    // 1 − width. Any other alignment is taken to start at the box's left edge.
    const int width = label->fontMetrics().horizontalAdvance(label->text());
    const QRect box = label->geometry();
    const int left = label->alignment() & Qt::AlignRight ? box.right() + 1 - width : box.left();
    return QRect(left, box.top(), width, box.height());
}

} // namespace

// Each test gets a fresh set of windows from init() and destroys it in cleanup(), so state such as
// bar positions or panel places never carries over from one test to the next.
class PlaneWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Tests close and hide windows; without this the application could quit when the last one
    // closes.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void init() { w = std::make_unique<Windows>(); }
    void cleanup() { w.reset(); }

    // Checks the state straight after construction, before any control has been touched. The
    // pattern window itself is never shown here.
    void startUpLook()
    {
        TForm1 &f = w->form1;
        QCOMPARE(f.objectName(), QStringLiteral("Form1"));
        QCOMPARE(f.windowTitle(), QStringLiteral("ONDIX 0.99(eng) - plane of apertures"));
        QCOMPARE(f.Image1->geometry(), QRect(24, 8, 473, 409));
        QVERIFY(f.Image1->isEmpty()); // nothing draws the apertures before the first change
        QVERIFY(f.Foto1->isChecked() && f.Reza1->isChecked() && f.Enobrazec1->isChecked());
        QVERIFY(!f.Pikasta1->isChecked() && !f.Zvok1->isVisible());
        QCOMPARE(f.Label12->text(), QStringLiteral("slit"));
        QCOMPARE(f.Label11->text(), QStringLiteral("PHOTO"));
        QCOMPARE(f.Label6->text(), QStringLiteral("Dhor = 500 um"));
        QCOMPARE(f.Label4->text(), QStringLiteral("magnification=3"));
        QCOMPARE(f.Label13->text(), QStringLiteral("(relative) time = 3"));
        // isHidden() tests the widget's own hidden flag rather than on-screen visibility, so these
        // checks work while the form itself is not shown.
        for (QWidget *shown : Widgets {
                 f.ScrollBar3, f.ScrollBar5, f.Label8, f.Label10, f.BitBtn2, f.BitBtn9, f.Memo1, f.Panel2, f.Panel3 })
            QVERIFY2(!shown->isHidden(), qPrintable(shown->objectName()));
        for (QWidget *hidden : Widgets { f.ScrollBar1, f.ScrollBar2, f.ScrollBar4, f.ScrollBar6, f.Label5, f.Label6,
                 f.Label7, f.Label9, f.Label14, f.Label15, f.BitBtn6, f.BitBtn10, f.MediaPlayer1 })
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
        // Compares the stored drag limits of the movable panels. panelDragStopsAtTheLimit shows
        // the left limit of 594 at work.
        QCOMPARE(w->sim.state.PanelMaxLeft, 594);
        QCOMPARE(w->sim.state.PanelMaxTop, 454);
    }

    // Tests and the other command files find the controls by their component names.
    void controlsCarryTheirNames()
    {
        // Builds the list of expected object names by splitting one space-separated string. Each
        // name must match a child exactly, or findChild returns null.
        const QStringList names = QStringLiteral(
            "Image1 Label14 Label15 Panel1 Panel2 Panel3 Memo1 MediaPlayer1 ScrollBar1 ScrollBar2 ScrollBar3 "
            "ScrollBar4 ScrollBar5 ScrollBar6 ScrollBar7 ScrollBar8 ScrollBar9 ScrollBar10 ScrollBar11 Label1 Label2 "
            "Label3 Label4 Label5 Label6 Label7 Label8 Label9 Label10 Label11 Label12 Label13 Shape1 Shape2 Shape3 "
            "Shape4 BitBtn1 BitBtn2 BitBtn3 BitBtn4 BitBtn5 BitBtn6 BitBtn7 BitBtn8 BitBtn9 BitBtn10 BitBtn11 "
            "BitBtn12 ColorDialog1 Razsenosti1 Barve1 Osvetlitev1 Enobrazec1 Zvok1 Vsebina1 PopupMenu1 PopupMenu2 "
            "PopupMenu11 listentothehelp1 readthehelp10 listentothehelpfortype1 readthehelpfortype1")
                                      .split(QLatin1Char(' '));
        for (const QString &name : names)
            QVERIFY2(w->form1.findChild<QObject *>(name), qPrintable(name));
    }

    // Each row gives a bar's minimum, maximum and start value. The distance bars hold a multiple
    // of the aperture size, and the size bars hold a step of 20 um.
    void scrollBarRanges_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("position");
        QTest::addRow("Dhor") << "ScrollBar1" << 2 << 5 << 5;
        QTest::addRow("Dver") << "ScrollBar2" << 2 << 5 << 5;
        QTest::addRow("dhor") << "ScrollBar3" << 1 << 8 << 5;
        QTest::addRow("dver") << "ScrollBar4" << 1 << 8 << 5;
        QTest::addRow("Nhor") << "ScrollBar5" << 1 << 5 << 1;
        QTest::addRow("Nver") << "ScrollBar6" << 1 << 5 << 1;
        QTest::addRow("red") << "ScrollBar7" << 0 << 100 << 0;
        QTest::addRow("green") << "ScrollBar8" << 0 << 100 << 0;
        QTest::addRow("magnification") << "ScrollBar9" << 1 << 10 << 3;
        QTest::addRow("blue") << "ScrollBar10" << 0 << 100 << 0;
        QTest::addRow("time") << "ScrollBar11" << 1 << 10 << 3;
    }
    void scrollBarRanges()
    {
        QFETCH(QString, name);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, position);
        // Stops the row here if the bar is missing, so the comparisons below never dereference
        // null.
        QScrollBar *scrollBar = bar(w->form1, name);
        QVERIFY(scrollBar);
        QCOMPARE(scrollBar->minimum(), minimum);
        QCOMPARE(scrollBar->maximum(), maximum);
        QCOMPARE(scrollBar->value(), position);
    }

    // c(p) = p × 2.55 rounded, ties to even: the exact decimal product, not the double one (which gives
    // 127 for 50 % and 229 for 90 %).
    void percentColours_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("component");
        QTest::addRow("1 %") << 1 << 3;
        QTest::addRow("10 %") << 10 << 26;
        QTest::addRow("30 %") << 30 << 76;
        QTest::addRow("50 %, a tie to the even 128") << 50 << 128;
        QTest::addRow("70 %") << 70 << 178;
        QTest::addRow("90 %, a tie to the even 230") << 90 << 230;
        QTest::addRow("100 %") << 100 << 255;
    }
    // Sets red first and checks the label and swatch, then green and blue, so that Shape4 finally
    // mixes equal components. For example, 30 % gives 76.5, which ties to the even 76 rather than
    // 77.
    void percentColours()
    {
        QFETCH(int, percent);
        QFETCH(int, component);
        TForm1 &f = w->form1;
        // setValue runs the bar's handler only when the value changes, and each row's percent
        // differs from the start value of 0.
        f.ScrollBar7->setValue(percent);
        QCOMPARE(f.Label1->text(), QStringLiteral("%1%").arg(percent));
        QCOMPARE(f.Shape1->brushColor(), QColor(component, 0, 0));
        f.ScrollBar8->setValue(percent);
        f.ScrollBar10->setValue(percent);
        QCOMPARE(f.Shape2->brushColor(), QColor(0, component, 0));
        QCOMPARE(f.Shape3->brushColor(), QColor(0, 0, component));
        QCOMPARE(f.Shape4->brushColor(), QColor(component, component, component));
        // The slit's interior in the aperture picture has the light's colour.
        QCOMPARE(pixel(f, 10, 100), qRgb(component, component, component) & 0xFFFFFF);
    }

    // The worked drawings of the aperture plane on the 473 × 409 picture, set through the controls.
    void drawApertures_data()
    {
        // Each row sets the kind, size and count through the bars, then probes one pixel that must
        // be lit red, one that must be black, and the two overflow warnings.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("sizeStep"); // dhor = dver = step × 20 um
        QTest::addColumn<int>("distanceMultiple");
        QTest::addColumn<int>("count");
        QTest::addColumn<QPoint>("lit");
        QTest::addColumn<QPoint>("dark");
        QTest::addColumn<bool>("xWarning");
        QTest::addColumn<bool>("yWarning");
        // Size step 5 gives 100 um apertures, and distance multiple 5 puts them 5 × 100 = 500 um
        // apart. With step 8 they are 160 um wide and 800 um apart, which the last two rows use to
        // overflow the picture.
        QTest::addRow("one slit 100 um") << "slit" << 5 << 5 << 1 << QPoint(18, 402) << QPoint(19, 100) << false
                                         << false;
        QTest::addRow("slit top margin") << "slit" << 5 << 5 << 1 << QPoint(1, 6) << QPoint(1, 5) << false << false;
        QTest::addRow("3 x 3 rectangles 100 um, 500 um apart")
            << "rectangle" << 5 << 5 << 3 << QPoint(201, 218) << QPoint(201, 219) << false << false;
        QTest::addRow("5 slits 160 um, 800 um apart reach beyond X")
            << "slit" << 8 << 5 << 5 << QPoint(321, 200) << QPoint(352, 200) << true << false;
        QTest::addRow("5 x 5 circles 160 um, 800 um apart reach beyond X and Y")
            << "circle" << 8 << 5 << 5 << QPoint(336, 336) << QPoint(320, 320) << true << true;
    }
    void drawApertures()
    {
        QFETCH(QString, kind);
        QFETCH(int, sizeStep);
        QFETCH(int, distanceMultiple);
        QFETCH(int, count);
        QFETCH(QPoint, lit);
        QFETCH(QPoint, dark);
        QFETCH(bool, xWarning);
        QFETCH(bool, yWarning);
        TForm1 &f = w->form1;
        f.ScrollBar7->setValue(100); // red light: apertures (255, 0, 0) inside a black outline
        // The slit is the default kind, so only rectangle and circle need a button click.
        if (kind == QLatin1String("rectangle"))
            f.BitBtn7->click();
        else if (kind == QLatin1String("circle"))
            f.BitBtn8->click();
        // Sizes are set before counts and distances. Each setValue redraws, and the probes look
        // only at the final picture.
        f.ScrollBar3->setValue(sizeStep);
        f.ScrollBar4->setValue(sizeStep);
        f.ScrollBar5->setValue(count);
        f.ScrollBar6->setValue(count);
        f.ScrollBar1->setValue(distanceMultiple);
        f.ScrollBar2->setValue(distanceMultiple);
        // Lit pixels take exactly the light colour (255, 0, 0); black is 0 once the alpha byte is
        // masked off.
        QCOMPARE(pixel(f, lit.x(), lit.y()), qRgb(255, 0, 0) & 0xFFFFFF);
        QCOMPARE(pixel(f, dark.x(), dark.y()), 0u);
        // Label15 is the X warning and Label14 the Y warning. Each is hidden exactly when the
        // apertures fit on that axis.
        QCOMPARE(f.Label15->isHidden(), !xWarning);
        QCOMPARE(f.Label14->isHidden(), !yWarning);
    }

    void slitCoversColumnsZeroToNineteen()
    {
        TForm1 &f = w->form1;
        // Setting the red light to 100 % is also the first change, so it is what draws the plane
        // at all.
        f.ScrollBar7->setValue(100);
        for (int x = 0; x < 24; ++x) {
            // Along row 200, columns 1 to 18 inside the default 100 um slit are red, and column 0
            // and columns 19 to 23 are black.
            const QRgb expected = (x >= 1 && x <= 18) ? (qRgb(255, 0, 0) & 0xFFFFFF) : 0u;
            QCOMPARE(pixel(f, x, 200), expected);
        }
    }

    void noLightDrawsAllBlack()
    {
        TForm1 &f = w->form1;
        // The light stays at 0 %, and changing the count only forces the first drawing. Every
        // sampled pixel must then be black.
        f.ScrollBar5->setValue(3);
        const QImage &image = f.Image1->image();
        // Samples every 7th row and every 3rd column rather than every pixel, to keep the test
        // quick.
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 3)
                QCOMPARE(image.pixel(x, y) & 0xFFFFFF, 0u);
    }

    // Values a pattern file can bring that no control produces: 65535 apertures at distance 0 must still be
    // drawn at once; an unknown kind leaves the screen black and the warnings as they were.
    void valuesBeyondTheControls()
    {
        TForm1 &f = w->form1;
        ondix::SimulationState &state = w->sim.state;
        f.ScrollBar7->setValue(100);
        // Writes the state directly and calls DrawApertures itself, because no bar can reach these
        // values.
        state.ApertureKind = ondix::kRectangle;
        state.Nhor = 65535;
        state.Nver = 65535;
        state.Dhor = 0.0;
        state.Dver = 0.0;
        state.dhor = 65535e-6;
        state.dver = 1e-6;
        // DrawApertures is reached through view(), the same drawing path the controls trigger.
        f.view()->DrawApertures();
        QVERIFY(!f.Label15->isHidden()); // 13107 pixels wide
        QVERIFY(f.Label14->isHidden()); // 0 × 65534 + 0 pixels high (rounded)
        QCOMPARE(pixel(f, 5, 0), 0u); // rectangles of no height leave the screen black

        // 7 is not a kind the controls offer. The warning from the previous drawing must stay as
        // it was.
        state.ApertureKind = 7;
        f.view()->DrawApertures();
        QVERIFY(!f.Label15->isHidden());
        QCOMPARE(pixel(f, 5, 100), 0u);
    }

    void sizeMovesCentresApart()
    {
        TForm1 &f = w->form1;
        // A count of 1 hides the distance controls, and a count of 2 shows them, as the next check
        // confirms.
        f.ScrollBar5->setValue(2); // shows the Dhor controls
        QVERIFY(!f.ScrollBar1->isHidden());
        // Dhor is a multiple of dhor: multiple 3 with size step 8 (160 um) gives 3 × 160 = 480 um,
        // so changing the size moves the centres apart.
        f.ScrollBar1->setValue(3);
        f.ScrollBar3->setValue(8);
        QCOMPARE(f.Label8->text(), QStringLiteral("dhor = 160 um"));
        QCOMPARE(f.Label6->text(), QStringLiteral("Dhor = 480 um"));
        f.ScrollBar5->setValue(1);
        QVERIFY(f.ScrollBar1->isHidden() && f.Label6->isHidden());
        // Going back to one aperture hides the bar but keeps the distance in the state, ready for
        // when the bar returns.
        QCOMPARE(qRound(w->sim.state.Dhor * 1e6), 480); // unchanged while hidden
    }

    void circleSizeFollowsDhor()
    {
        TForm1 &f = w->form1;
        // Clicking the circle button also switches the menu's check marks from slit to circle.
        f.BitBtn8->click();
        QCOMPARE(f.Label12->text(), QStringLiteral("circle     "));
        QVERIFY(f.Krog1->isChecked() && !f.Reza1->isChecked());
        // Size step 2 gives dhor = 40 um. For a circle dver follows it, so Dver becomes 5 × 40 =
        // 200 um while the dver bar and label stay hidden.
        f.ScrollBar3->setValue(2);
        QCOMPARE(f.Label5->text(), QStringLiteral("Dver = 200 um"));
        QCOMPARE(f.Label7->text(), QStringLiteral("dver = 100 um")); // hidden, keeps its old text
        QCOMPARE(qRound(w->sim.state.dver * 1e6), 40);
        // The rectangle takes dver from its own bar again.
        f.BitBtn7->click();
        // Back on the rectangle, the dver bar at step 5 gives 100 um again, and Dver returns to 5
        // × 100 = 500 um.
        QCOMPARE(qRound(w->sim.state.dver * 1e6), 100);
        QCOMPARE(f.Label5->text(), QStringLiteral("Dver = 500 um"));
    }

    void kindDecidesTheYControls()
    {
        TForm1 &f = w->form1;
        // Starts from a rectangle with Nver = 3, to show that hiding the Y controls keeps that
        // count.
        f.BitBtn7->click();
        f.ScrollBar6->setValue(3);
        f.BitBtn6->click(); // slit: every Y control goes
        for (QWidget *hidden : Widgets { f.ScrollBar2, f.Label5, f.ScrollBar4, f.Label7, f.ScrollBar6, f.Label9 })
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
        QCOMPARE(f.Label12->text(), QStringLiteral("slit              "));
        f.BitBtn7->click(); // rectangle: they come back, Nver still 3
        for (QWidget *shown : Widgets { f.ScrollBar2, f.Label5, f.ScrollBar4, f.Label7, f.ScrollBar6, f.Label9 })
            QVERIFY2(!shown->isHidden(), qPrintable(shown->objectName()));
        // The Nver bar held its value while hidden, so the rectangle gets three rows back.
        QCOMPARE(w->sim.state.Nver, 3);
    }

    void noiseFilterOnlyForDotRectangles()
    {
        TForm1 &f = w->form1;
        // DOT with a circle still hides the pattern window's filter group. Only a DOT rectangle
        // shows it.
        f.BitBtn8->click();
        f.BitBtn10->click(); // DOT with a circle
        QCOMPARE(f.Label11->text(), QStringLiteral("DOT    "));
        QCOMPARE(w->form3.Label6->text(), QStringLiteral("DOT diff.patt."));
        QVERIFY(w->form3.GroupBox1->isHidden());
        // Switching the kind to rectangle while DOT stays selected is enough to show the filter
        // group.
        f.BitBtn7->click();
        QVERIFY(!w->form3.GroupBox1->isHidden() && !w->form3.RadioButton3->isHidden());
        f.BitBtn11->click(); // PHOTO
        QVERIFY(w->form3.GroupBox1->isHidden());
        QVERIFY(f.Foto1->isChecked() && !f.Pikasta1->isChecked());
    }

    void anyControlClosesAnOpenGroup()
    {
        TForm1 &f = w->form1;
        // Opening the aperture button group swaps the opener for the group's buttons.
        f.BitBtn2->click();
        QVERIFY(f.BitBtn2->isHidden() && !f.BitBtn6->isHidden());
        // Moving any bar closes the group again and hides the help text Memo1 as well.
        f.ScrollBar3->setValue(4);
        QVERIFY(!f.BitBtn2->isHidden() && f.BitBtn6->isHidden());
        QVERIFY(f.Memo1->isHidden());
    }

    void changesHidePatternPictures()
    {
        TForm3 &p = w->form3;
        for (QWidget *picture : { p.Image1, p.Image4, p.Image2, p.Image3 })
            picture->show();
        // The exposure bar only updates the state and label. It hides the pattern pictures, and
        // Image1 stays empty because nothing redraws the plane.
        w->form1.ScrollBar11->setValue(5); // exposure: no redraw of the apertures, pictures hidden
        QCOMPARE(w->sim.state.ExposureTime, 5);
        QCOMPARE(w->form1.Label13->text(), QStringLiteral("(relative) time = 5"));
        for (QWidget *picture : { p.Image1, p.Image4, p.Image2, p.Image3 })
            QVERIFY(picture->isHidden());
        QVERIFY(w->form1.Image1->isEmpty());
    }

    void channelSwitchesFollowTheLight()
    {
        TForm1 &f = w->form1;
        TForm3 &p = w->form3;
        // Blue light above 0 turns the blue graph on (1) and enables its menu item and button. At
        // 0 it turns the graph off (−1), disables them, and paints Label10 black.
        f.ScrollBar10->setValue(10);
        QCOMPARE(w->sim.state.BlueGraphOn, 1);
        QVERIFY(p.Modra1->isEnabled() && p.Button17->isEnabled());
        QCOMPARE(GroundColour(p.Label10), QColor(0, 0, 255));
        f.ScrollBar10->setValue(0);
        QCOMPARE(w->sim.state.BlueGraphOn, -1);
        QVERIFY(!p.Modra1->isEnabled() && !p.Button17->isEnabled());
        QCOMPARE(GroundColour(p.Label10), QColor(Qt::black));
        f.ScrollBar8->setValue(1);
        // One percent of green already marks Label9 with the green of the channel, not with the
        // light's own strength.
        QCOMPARE(GroundColour(p.Label9), QColor(0, 128, 0));
    }

    // a and b are half the width and half the height of the 336 × 297 area in millimetres. At
    // magnification 1 that is 168 / 6666 m ≈ 25.2 mm and 148.5 / 6666 m ≈ 22.2 mm. At 10 it is 168
    // / 66660 m ≈ 2.5 mm and 148.5 / 66660 m ≈ 2.2 mm.
    void magnification_data()
    {
        QTest::addColumn<int>("magnification");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // Half the 336 × 297 area on the 1 m plane: 168 / (3 × 6666) m = 8.4 mm at magnification 3.
        QTest::addRow("1") << 1 << "a=25.2mm"
                           << "b=22.2mm";
        QTest::addRow("3") << 3 << "a=8.4mm"
                           << "b=7.4mm";
        QTest::addRow("10") << 10 << "a=2.5mm"
                            << "b=2.2mm";
    }
    void magnification()
    {
        QFETCH(int, magnification);
        QFETCH(QString, a);
        QFETCH(QString, b);
        TForm1 &f = w->form1;
        // Moves the bar to a different value first, because setValue to the current value runs no
        // handler. For row 3, the default, it goes to 4 and then back to 3.
        f.ScrollBar9->setValue(magnification == 3 ? 4 : 3);
        f.ScrollBar9->setValue(magnification);
        QCOMPARE(w->form3.Label13->text(), a);
        QCOMPARE(w->form3.Label14->text(), b);
        QCOMPARE(f.Label4->text(), QStringLiteral("magnification = %1").arg(magnification));
        // The light swatch grows 5 pixels per step of magnification: 15 × 15 at 3.
        QCOMPARE(f.Shape4->size(), QSize(5 * magnification, 5 * magnification));
        // Pixels per metre is magnification × 6666, the same factor used in the a and b examples
        // above.
        QCOMPARE(double(w->sim.state.PixelsPerMetre), magnification * 6666.0);
    }

    void colourDialogSetsTheLight()
    {
        TForm1 &f = w->form1;
        // The handler is registered before the menu is triggered, because the dialog's exec()
        // blocks until the handler closes it.
        WhenModalShown(
            [](QWidget *modal) {
                auto *dialog = qobject_cast<QColorDialog *>(modal);
                QVERIFY(dialog);
                dialog->setCurrentColor(QColor(255, 128, 0));
                dialog->accept();
            },
            "QColorDialog");
        // The chosen colour (255, 128, 0) comes back as percentages: 128 / 255 gives 50 % green.
        f.Barve1->trigger();
        QCOMPARE(w->sim.state.RedPercent, 100);
        QCOMPARE(w->sim.state.GreenPercent, 50);
        QCOMPARE(w->sim.state.BluePercent, 0);
        QCOMPARE(f.Label1->text(), QStringLiteral("100%")); // the bar moved: its own handler rewrote it
        QCOMPARE(f.Label2->text(), QStringLiteral("50%"));
        QCOMPARE(f.Label3->text(), QStringLiteral("0 %blue")); // the bar stayed at 0
        QCOMPARE(f.Shape4->brushColor(), QColor(255, 128, 0));
        QCOMPARE(pixel(f, 10, 100), qRgb(255, 128, 0) & 0xFFFFFF);

        // A cancelled dialog leaves the light as it was, but closing it closes an open group and hides the
        // player, as every closing of the dialog does.
        f.BitBtn2->click();
        f.MediaPlayer1->show();
        // reject() stands for Cancel. The state must keep 100 % red, while the group and player
        // side effects still happen.
        WhenModalShown([](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); }, "QColorDialog");
        f.Barve1->trigger();
        QCOMPARE(w->sim.state.RedPercent, 100);
        QCOMPARE(f.Label1->text(), QStringLiteral("100%"));
        QVERIFY(f.MediaPlayer1->isHidden());
        QVERIFY(!f.BitBtn2->isHidden() && f.BitBtn6->isHidden());
    }

    // Choosing "&Aperture" or "&Picture type" opens the button group, like the buttons under them.
    void menusOpenTheButtonGroups_data()
    {
        // Each row names a menu, the button that opens its group, and one member button that must
        // appear.
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("member");
        QTest::addRow("&Aperture") << "Odprtina1"
                                   << "BitBtn2"
                                   << "BitBtn8";
        QTest::addRow("&Picture type") << "Slika1"
                                       << "BitBtn9"
                                       << "BitBtn10";
    }
    void menusOpenTheButtonGroups()
    {
        QFETCH(QString, menu);
        QFETCH(QString, opener);
        QFETCH(QString, member);
        TForm1 &f = w->form1;
        // Triggering the menu's own action runs the same path as clicking the opener button.
        f.findChild<QMenu *>(menu)->menuAction()->trigger();
        QVERIFY(f.findChild<QPushButton *>(opener)->isHidden());
        QVERIFY(!f.findChild<QPushButton *>(member)->isHidden());
        QVERIFY(f.Memo1->isHidden());
    }

    void panelDragStopsAtTheLimit()
    {
        TForm1 &f = w->form1;
        f.show();
        QWidget *panel = f.Panel2;
        const QPoint layoutPlace = panel->pos();
        // Events are sent with positions local to the panel. After the first move, each move adds
        // that local offset to the panel's current place.
        SendMouse(panel, QEvent::MouseButtonPress, QPoint(10, 12));
        // First move of the first drag: the corner goes to the pointer's offset within the panel.
        SendMouse(panel, QEvent::MouseMove, QPoint(10, 12));
        QCOMPARE(panel->pos(), QPoint(10, 12));
        QVERIFY(panel->pos() != layoutPlace);
        // From (10, 12), an offset of (300, 5) gives (310, 17).
        SendMouse(panel, QEvent::MouseMove, QPoint(300, 5));
        QCOMPARE(panel->pos(), QPoint(310, 17));
        // 310 + 400 = 710 is past the left limit of 594, so the widget stays put while the stored
        // left is clamped to 594.
        SendMouse(panel, QEvent::MouseMove, QPoint(400, 0)); // 710 > 594: stays, stored value clamped
        QCOMPARE(panel->pos(), QPoint(310, 17));
        QCOMPARE(f.LightPanelLeft, 594);
        // This move takes both coordinates below 0, so the stored left and top are clamped to 0.
        SendMouse(panel, QEvent::MouseMove, QPoint(-600, -30)); // below 0: clamped to 0
        QCOMPARE(f.LightPanelLeft, 0);
        QCOMPARE(f.LightPanelTop, 0);
        // After the release, moves are ignored until the next press.
        SendMouse(panel, QEvent::MouseButtonRelease, QPoint(0, 0));
        SendMouse(panel, QEvent::MouseMove, QPoint(50, 50)); // released: no move
        QCOMPARE(f.LightPanelLeft, 0);
        // The Dimensions panel has its own stored place and hold state.
        SendMouse(f.Panel3, QEvent::MouseButtonPress, QPoint(3, 4));
        SendMouse(f.Panel3, QEvent::MouseMove, QPoint(3, 4));
        QCOMPARE(f.Panel3->pos(), QPoint(3, 4));
        QCOMPARE(f.PanelDragState, 1);
    }

    void doubleClickClosesPanelsAndMenuShowsThem()
    {
        TForm1 &f = w->form1;
        // A double click inside a panel hides it, and the matching menu item shows it again.
        QTest::mouseDClick(f.Panel2, Qt::LeftButton, {}, QPoint(170, 40));
        QVERIFY(f.Panel2->isHidden());
        f.Osvetlitev1->trigger();
        QVERIFY(!f.Panel2->isHidden());
        QTest::mouseDClick(f.Panel3, Qt::LeftButton, {}, QPoint(150, 60));
        QVERIFY(f.Panel3->isHidden());
        f.Razsenosti1->trigger();
        QVERIFY(!f.Panel3->isHidden());
    }

    void doubleClickOnTheTextDrawsThePlane()
    {
        TForm1 &f = w->form1;
        f.show();
        // The double click goes to the viewport, because a QPlainTextEdit receives mouse events
        // there. It hides the text and draws the plane for the first time.
        QTest::mouseDClick(f.Memo1->viewport(), Qt::LeftButton, {}, QPoint(40, 60));
        QVERIFY(f.Memo1->isHidden());
        QVERIFY(!f.Image1->isEmpty());
    }

    void oneOpenedFormOpensModally()
    {
        TForm1 &f = w->form1;
        TForm3 &p = w->form3;
        f.BitBtn7->click();
        // A DOT rectangle is the case in which the pattern window's filter item is enabled on
        // opening.
        f.BitBtn10->click(); // a DOT rectangle: the noise filter item becomes available
        bool wasModal = false;
        QString fileMenu;
        // Runs while TForm3 is shown modally: it records the window and its File menu title, then
        // closes the window with its back button, so the click on BitBtn3 below returns.
        WhenModalShown(
            [&](QWidget *modal) {
                wasModal = modal == &p;
                fileMenu = p.Datoteka1->title();
                p.BitBtn1->click(); // "..Back to form 1 "
            },
            "TForm3");
        // This click does not return until the modal pattern window is closed by the handler
        // above.
        f.BitBtn3->click();
        QVERIFY(wasModal);
        QCOMPARE(fileMenu, QStringLiteral("&File"));
        QVERIFY(!p.isVisible());
        // The steps after the modal showing take effect at the next opening.
        QCOMPARE(p.pos(), QPoint(4, 4));
        QVERIFY(p.Filterslike1->isEnabled());
        for (QWidget *graph : Widgets { p.ListBox2, p.ListBox3, p.Image2, p.Image3 })
            QVERIFY(graph->isHidden());
    }

    void withoutOneOpenedFormBothWindowsStayUsable()
    {
        TForm1 &f = w->form1;
        TForm3 &p = w->form3;
        // The menu item toggles OneFormMode between 1 and −1 and unchecks itself.
        f.Enobrazec1->trigger();
        QCOMPARE(w->sim.state.OneFormMode, -1);
        QVERIFY(!f.Enobrazec1->isChecked());
        f.BitBtn3->click();
        QVERIFY(p.isVisible());
        // With no active modal widget, the click returned after a plain show, so both windows take
        // input.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(p.pos(), QPoint(4, 4));
        // The pattern window is moved to (4, 4) and sized to the whole screen, frame included.
        QCOMPARE(p.frameGeometry().size(), p.screen()->geometry().size()); // the screen's width and height
        QCOMPARE(p.Datoteka1->title(), QStringLiteral("File"));
        QCOMPARE(p.Grafi1->title(), QStringLiteral("Function"));
        // The default PHOTO slit is not a DOT rectangle, so the filter item stays disabled.
        QVERIFY(!p.Filterslike1->isEnabled()); // PHOTO slit
        f.Enobrazec1->trigger();
        QCOMPARE(w->sim.state.OneFormMode, 1);
        QVERIFY(f.Enobrazec1->isChecked());
        p.BitBtn1->click();
        QVERIFY(!p.isVisible());
    }

    // The keys move a bar the way it looks: Right and Down raise it, Left and Up lower it. A page step and a
    // click in the track move it by one, as an arrow does, except on the three light bars, where a page is
    // 10 %; each move runs the bar's handler.
    void barsFollowKeysAndTrackClicks_data()
    {
        // Each row gives a bar, its label, a start value, the label text one step above it, and
        // the page size. Most bars page by 1; the light bars page by 10.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("raised");
        QTest::addColumn<int>("page");
        // Dhor at multiple 4 of the default 100 um dhor gives 400 um; dhor at step 6 gives 6 × 20
        // = 120 um.
        QTest::addRow("Dhor") << "ScrollBar1"
                              << "Label6" << 3 << "Dhor = 400 um" << 1;
        QTest::addRow("Dver") << "ScrollBar2"
                              << "Label5" << 3 << "Dver = 400 um" << 1;
        QTest::addRow("dhor") << "ScrollBar3"
                              << "Label8" << 5 << "dhor = 120 um" << 1;
        QTest::addRow("dver") << "ScrollBar4"
                              << "Label7" << 5 << "dver = 120 um" << 1;
        QTest::addRow("Nhor") << "ScrollBar5"
                              << "Label10" << 2 << "Nhor = 3" << 1;
        QTest::addRow("Nver") << "ScrollBar6"
                              << "Label9" << 2 << "Nver = 3" << 1;
        QTest::addRow("magnification") << "ScrollBar9"
                                       << "Label4" << 3 << "magnification = 4" << 1;
        QTest::addRow("time") << "ScrollBar11"
                              << "Label13" << 3 << "(relative) time = 4" << 1;
        QTest::addRow("red") << "ScrollBar7"
                             << "Label1" << 50 << "51%" << 10;
        QTest::addRow("green") << "ScrollBar8"
                               << "Label2" << 50 << "51%" << 10;
        QTest::addRow("blue") << "ScrollBar10"
                              << "Label3" << 50 << "51%" << 10;
    }
    void barsFollowKeysAndTrackClicks()
    {
        QFETCH(QString, name);
        QFETCH(QString, label);
        QFETCH(int, start);
        QFETCH(QString, raised);
        QFETCH(int, page);
        TForm1 &f = w->form1;
        // Without this the Y bars and the distance bars would be hidden and could take neither
        // focus nor clicks.
        showAllBars(f);
        QScrollBar *b = bar(f, name);
        b->setValue(start);
        // Clicking the thumb gives the bar keyboard focus without moving its value.
        QTest::mouseClick(b, Qt::LeftButton, {}, ScrollBarPart(b, QStyle::SC_ScrollBarSlider).center());
        QVERIFY(b->hasFocus());
        // Horizontal bars rise with Right and PageUp, vertical ones with Down and PageDown, so the
        // keys follow the bar's direction on screen.
        const bool across = b->orientation() == Qt::Horizontal;
        QTest::keyClick(b, across ? Qt::Key_Right : Qt::Key_Down);
        QCOMPARE(b->value(), start + 1);
        QCOMPARE(f.findChild<QLabel *>(label)->text(), raised);
        QTest::keyClick(b, across ? Qt::Key_Left : Qt::Key_Up);
        QCOMPARE(b->value(), start);
        QTest::keyClick(b, across ? Qt::Key_PageUp : Qt::Key_PageDown);
        QCOMPARE(b->value(), start + page);
        QTest::keyClick(b, across ? Qt::Key_PageDown : Qt::Key_PageUp);
        QCOMPARE(b->value(), start);
        // The add-line and sub-line arrows each move by one step, the same as the arrow keys.
        QTest::mouseClick(b, Qt::LeftButton, {}, ScrollBarPart(b, QStyle::SC_ScrollBarAddLine).center());
        QCOMPARE(b->value(), start + 1);
        QTest::mouseClick(b, Qt::LeftButton, {}, ScrollBarPart(b, QStyle::SC_ScrollBarSubLine).center());
        QCOMPARE(b->value(), start);
        // The short vertical bars leave hardly any track beside the thumb.
        const QRect track = ScrollBarPart(b, QStyle::SC_ScrollBarAddPage);
        // The page click is checked only when the track beside the thumb is at least 4 pixels
        // across. Otherwise it could hit the thumb or an arrow instead.
        if (std::min(track.width(), track.height()) >= 4) {
            QTest::mouseClick(b, Qt::LeftButton, {}, track.center());
            QCOMPARE(b->value(), start + page);
        }
    }

    // Each label holds the longest text it can show, and the texts of a row keep apart.
    void labelsHoldTheirLongestTexts_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addRow("Dhor") << "Label6"
                              << "Dhor = 800 um";
        QTest::addRow("dhor") << "Label8"
                              << "dhor = 160 um";
        QTest::addRow("Nhor") << "Label10"
                              << "Nhor = 5";
        QTest::addRow("Dver") << "Label5"
                              << "Dver = 800 um";
        QTest::addRow("dver") << "Label7"
                              << "dver = 160 um";
        QTest::addRow("Nver") << "Label9"
                              << "Nver = 5";
        QTest::addRow("magnification") << "Label4"
                                       << "magnification = 10";
        QTest::addRow("time") << "Label13"
                              << "(relative) time = 10";
        QTest::addRow("red after Load") << "Label1"
                                        << "100%R";
        QTest::addRow("green after Load") << "Label2"
                                          << "100%G";
        QTest::addRow("blue after Load") << "Label3"
                                         << "100%B";
    }
    // Puts the longest text a label can show into it, then checks that the text fits the label and
    // the label fits its parent.
    void labelsHoldTheirLongestTexts()
    {
        QFETCH(QString, label);
        QFETCH(QString, text);
        auto *shown = w->form1.findChild<QLabel *>(label);
        shown->setText(text);
        // horizontalAdvance measures the text as drawn, so a label narrower than its text would
        // cut it off.
        QVERIFY(shown->fontMetrics().horizontalAdvance(text) <= shown->width());
        QVERIFY(shown->parentWidget()->rect().contains(shown->geometry()));
    }
    void rowTextsKeepApart()
    {
        TForm1 &f = w->form1;
        // One row for the horizontal labels and one for the vertical, each filled with its longest
        // texts.
        const std::pair<QLabel *, QString> rows[][3] = {
            { { f.Label6, "Dhor = 800 um" }, { f.Label8, "dhor = 160 um" }, { f.Label10, "Nhor = 5" } },
            { { f.Label5, "Dver = 800 um" }, { f.Label7, "dver = 160 um" }, { f.Label9, "Nver = 5" } },
        };
        for (const auto &row : rows) {
            for (const auto &[label, text] : row)
                label->setText(text);
            for (int i = 1; i < 3; ++i) {
                // The gap runs from the right edge of the previous text to the left edge of the
                // next, using textPlace so right alignment is taken into account.
                const int gap = textPlace(row[i].first).left() - textPlace(row[i - 1].first).right();
                QVERIFY2(gap >= 8, qPrintable(row[i].first->objectName()));
            }
        }
    }

    // Nothing lies over the Y warning or over the controls of the Light panel.
    void warningsAndLightControlsAreUncovered()
    {
        // Rectangles of 160 um, five to a row and 800 um apart, overflow the picture in Y, so
        // Label14 appears.
        TForm1 &f = w->form1;
        f.show();
        f.BitBtn7->click();
        f.ScrollBar4->setValue(8);
        f.ScrollBar6->setValue(5);
        QVERIFY(!f.Label14->isHidden());
        // childAt returns the topmost widget at a point, so getting Label14 back means nothing
        // covers its centre.
        QCOMPARE(f.client->childAt(f.Label14->geometry().center()), f.Label14);
        QVERIFY(f.Image1->geometry().contains(f.Label14->geometry()));
        // Only direct children of Panel2 are checked, each at its centre and just inside its right
        // edge. The points are moved into client coordinates by the panel's position.
        for (QWidget *control : f.Panel2->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            const QRect place = control->geometry().translated(f.Panel2->pos());
            for (const QPoint &point : { place.center(), QPoint(place.right() - 1, place.center().y()) })
                QCOMPARE(f.client->childAt(point), control);
        }
        // Panel1 must end left of the layout width.
        QVERIFY(f.Panel1->geometry().right() < TForm1::kLayoutWidth);
    }

    void exitAsksFirst()
    {
        TForm1 &f = w->form1;
        f.show();
        // Showing the player first lets the Cancel case prove that nothing is hidden or closed.
        f.MediaPlayer1->show();
        WhenModalShown(
            [](QWidget *modal) {
                auto *box = qobject_cast<QMessageBox *>(modal);
                QVERIFY(box);
                QCOMPARE(box->text(), QStringLiteral("Quit ?"));
                // Wide enough for its title in a bold title-bar font, with room for the frame's buttons.
                QFont titleFont = QApplication::font();
                titleFont.setBold(true);
                // The title is measured in the bold application font, with 60 pixels added for the
                // frame's buttons.
                QVERIFY(box->width() >= QFontMetrics(titleFont).horizontalAdvance(box->windowTitle()) + 60);
                box->button(QMessageBox::Cancel)->click();
            },
            "QMessageBox");
        // Both BitBtn4 and the Izhod1 menu item lead to the same question. Cancel keeps the form,
        // and Ok closes it.
        f.BitBtn4->click();
        QVERIFY(f.isVisible());
        QVERIFY(!f.MediaPlayer1->isHidden()); // Cancel leaves everything as it was

        WhenModalShown([](QWidget *modal) { qobject_cast<QMessageBox *>(modal)->button(QMessageBox::Ok)->click(); },
            "QMessageBox");
        f.Izhod1->trigger();
        QVERIFY(!f.isVisible());
    }

    void aboutWindow()
    {
        TForm1 &f = w->form1;
        QString caption;
        WhenModalShown(
            [&](QWidget *modal) {
                caption = modal->windowTitle();
                // The modal is a TAboutBox; its OK button accepts it, so its result reads Accepted
                // after the click returns.
                auto *box = qobject_cast<TAboutBox *>(modal);
                QVERIFY(box);
                QCOMPARE(box->OKButton->text(), QStringLiteral("OK !"));
                box->OKButton->click();
            },
            "TAboutBox");
        f.BitBtn5->click();
        QCOMPARE(caption, QStringLiteral("About"));
        QCOMPARE(w->about.result(), int(QDialog::Accepted));
    }

private:
    // Created in init() and reset in cleanup(), so every test runs on new windows.
    std::unique_ptr<Windows> w;
};

// QTEST_MAIN supplies main(); the .moc include compiles the meta-object code for this test class.
QTEST_MAIN(PlaneWindowTest)
#include "test_plane_window.moc"
