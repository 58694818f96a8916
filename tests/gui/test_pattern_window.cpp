// The pattern window driven through its controls: start-up captions, MAKE at both sizes, Negative, the
// size switches, the pointer read-out and the section point, the group toggles, the noise filter and
// going back to the aperture plane.
#include "WindowFixture.h"

#include "shared_ui/WindowStyle.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

#include <memory>

using ondix::TextColour;

class PatternWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void init()
    {
        w = std::make_unique<Windows>();
        w->form3.show();
    }
    void cleanup() { w.reset(); }

    void startUpLook()
    {
        TForm3 &p = w->form3;
        QCOMPARE(p.objectName(), QStringLiteral("Form3"));
        QCOMPARE(p.windowTitle(), QStringLiteral("ONDIX 0.99(eng) - diffraction pattern plane "));
        QCOMPARE(p.client->size(), QSize(640, 442));
        QCOMPARE(p.ListBox1->geometry(), QRect(1, 0, 336, 297));
        QCOMPARE(p.Image1->geometry(), QRect(0, 0, 337, 297));
        QCOMPARE(w->sim.state.PatternCentreX, 168);
        QCOMPARE(w->sim.state.PatternCentreY, 148);
        QCOMPARE(p.Label1->text(), QStringLiteral("init.x =0"));
        QCOMPARE(p.Label2->text(), QStringLiteral("init.y =0"));
        QCOMPARE(p.Label4->text(), QStringLiteral(".."));
        QCOMPARE(p.Label7->text(), QString());
        QVERIFY(p.RadioButton1->isChecked() && p.Normalnavelikost1->isChecked() && !p.Velikavelikost1->isChecked());
        QVERIFY(p.NovX1->isChecked() && p.NovY1->isChecked() && !p.DodajX1->isChecked());
        QVERIFY(p.Rdea1->isChecked() && p.Zelena1->isChecked() && p.Modra1->isChecked());
        QVERIFY(!p.Rdea1->isEnabled() && !p.Button15->isEnabled()); // no red light yet
        QVERIFY(!p.Filterslike1->isEnabled() && !p.Zvok1->isVisible() && !p.Zvok1->isEnabled());
        QVERIFY(p.GroupBox1->isHidden() && p.RadioButton3->isHidden() && p.RadioButton4->isChecked());
        QVERIFY(p.ScrollBar1->isHidden());
        QCOMPARE(p.ScrollBar1->value(), 8);
        QCOMPARE(p.BitBtn2->text(), QStringLiteral("..10 %"));
        QCOMPARE(p.Brisi1->shortcut(), QKeySequence(Qt::Key_Delete));
    }

    void controlsCarryTheirNames()
    {
        const QStringList names = QStringLiteral(
            "ListBox1 Image1 Image4 Image2 ListBox2 Image3 ListBox3 Shape1 Shape2 Label13 Label14 Label1 Label2 "
            "Panel1 Label11 Label12 Label5 Label6 Label7 RadioButton1 RadioButton2 BitBtn3 BitBtn6 BitBtn7 BitBtn8 "
            "BitBtn9 ScrollBar1 BitBtn5 Button18 BitBtn10 BitBtn11 BitBtn12 Panel3 Button15 Button16 Button17 Label8 "
            "Label9 Label10 Panel2 BitBtn2 BitBtn13 GroupBox2 GroupBox3 Label3 Label4 GroupBox1 RadioButton3 "
            "RadioButton4 RadioButton5 RadioButton6 RadioButton7 RadioButton8 CheckBox1 CheckBox2 BitBtn14 BitBtn4 "
            "BitBtn1 Datoteka1 Grafi1 Monosti1 Pomo1 Filterslike1 Vsebina1 O1 Velikosttiska1 Debelerte1 DebelerteY1 "
            "Rdea1 Zelena1 Modra1")
                                      .split(QLatin1Char(' '));
        for (const QString &name : names)
            QVERIFY2(w->form3.findChild<QObject *>(name), qPrintable(name));
    }

    void sectionPoint_data()
    {
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<int>("sectionX");
        QTest::addColumn<int>("sectionY");
        // 337 × 0.5 and 297 × 0.5 round to the even neighbours 168 and 148.
        QTest::addRow("centre") << QPoint(168, 148) << 0 << 0;
        QTest::addRow("top left") << QPoint(0, 0) << -168 << -148;
        QTest::addRow("bottom right") << QPoint(336, 296) << 168 << 148;
    }
    void sectionPoint()
    {
        QFETCH(QPoint, click);
        QFETCH(int, sectionX);
        QFETCH(int, sectionY);
        TForm3 &p = w->form3;
        SendMouse(p.Image1, QEvent::MouseButtonPress, click);
        SendMouse(p.Image1, QEvent::MouseButtonRelease, click);
        QCOMPARE(w->sim.state.MouseMode, 1);
        QCOMPARE(w->sim.state.SectionX, sectionX);
        QCOMPARE(w->sim.state.SectionY, sectionY);
        QCOMPARE(p.Label11->text(), QStringLiteral("x=%1").arg(sectionX));
        QCOMPARE(p.Label12->text(), QStringLiteral("y=%1").arg(sectionY));
        QCOMPARE(p.Label5->text(), QStringLiteral("mouse OFF"));
        QCOMPARE(TextColour(p.Label5), QColor(255, 0, 0));
        QVERIFY(p.Shape1->isVisible() && p.Shape2->isVisible());
        QCOMPARE(p.Shape1->y(), click.y());
        QCOMPARE(p.Shape2->x(), click.x());

        // Frozen: moving the pointer leaves the read-out alone.
        const QString x = p.Label1->text();
        SendMouse(p.Image1, QEvent::MouseMove, QPoint(20, 30));
        QCOMPARE(p.Label1->text(), x);

        SendMouse(p.Image1, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton); // any button
        QCOMPARE(w->sim.state.MouseMode, -1);
        QCOMPARE(p.Label5->text(), QStringLiteral("mouse ON!"));
        QCOMPARE(TextColour(p.Label5), QColor(0, 255, 0));
        QVERIFY(p.Shape1->isHidden() && p.Shape2->isHidden());
        QCOMPARE(w->sim.state.SectionX, sectionX); // the fixed point stays for the graphs
    }

    void liveReadOut()
    {
        TForm3 &p = w->form3;
        SendMouse(p.Image1, QEvent::MouseMove, QPoint(0, 0));
        QCOMPARE(p.Label1->text(), QStringLiteral("x= -168"));
        QCOMPARE(p.Label2->text(), QStringLiteral("y= -148"));
        SendMouse(p.Image1, QEvent::MouseMove, QPoint(200, 150));
        QCOMPARE(p.Label1->text(), QStringLiteral("x= 32"));
        QCOMPARE(p.Label2->text(), QStringLiteral("y= 2"));
    }

    // A red slit of 100 um: the centre column is the brightest, and the first dark columns lie 160 pixels
    // either side (d sin θ = λ: 8 mm at 800 nm on the plane 1 m away, 19998 pixels per metre).
    void makeAtNormalSize()
    {
        TForm3 &p = w->form3;
        w->form1.ScrollBar7->setValue(100);
        p.BitBtn14->click();
        QCOMPARE(p.Label6->text(), QStringLiteral("PHOTO type"));
        QVERIFY(p.Image1->isVisible() && p.ListBox1->isHidden() && p.Image4->isHidden());
        const QImage &picture = p.Image1->image();
        QCOMPARE(picture.size(), QSize(337, 297));
        const int centre = qRed(picture.pixel(168, 148));
        QVERIFY(centre > 0);
        for (int x = 1; x < 336; ++x)
            QVERIFY(qRed(picture.pixel(x, 148)) <= centre);
        QCOMPARE(qRed(picture.pixel(168 + 160, 148)), 0);
        QCOMPARE(qRed(picture.pixel(168 - 160, 148)), 0);
        QCOMPARE(picture.pixel(168, 148) & 0xFFFF, 0u); // no green or blue light
        for (QWidget *shown : Widgets { p.BitBtn5, p.BitBtn10, p.Button15, p.Button18, p.Label8, p.BitBtn3 })
            QVERIFY2(!shown->isHidden(), qPrintable(shown->objectName()));
        // "Type of graph" lies over the kind buttons until it is pressed.
        QVERIFY(p.Panel3->childAt(10, 20) == p.BitBtn5);
        // The window, frame included, moves to (4, 1) and takes the screen's width and height.
        QCOMPARE(p.pos(), QPoint(4, 1));
        QCOMPARE(p.frameGeometry().size(), p.screen()->geometry().size());
    }

    void dotTypeIsNamed()
    {
        w->form1.BitBtn10->click();
        w->form3.BitBtn14->click();
        QCOMPARE(w->form3.Label6->text(), QStringLiteral("DOT type "));
    }

    void negativeTwiceRestores()
    {
        TForm3 &p = w->form3;
        w->form1.ScrollBar7->setValue(40);
        w->form1.ScrollBar10->setValue(20);
        p.BitBtn14->click();
        const QImage made = p.Image1->image().copy();
        p.BitBtn4->click();
        const QImage negative = p.Image1->image();
        for (const QPoint at : { QPoint(168, 148), QPoint(0, 0), QPoint(250, 30) }) {
            const QRgb before = made.pixel(at);
            QCOMPARE(negative.pixel(at) & 0xFFFFFF,
                qRgb(255 - qRed(before), 255 - qGreen(before), 255 - qBlue(before)) & 0xFFFFFF);
        }
        p.Negativ1->trigger();
        QCOMPARE(p.Image1->image(), made);
        QVERIFY(p.BitBtn10->isHidden() && !p.BitBtn5->isHidden()); // the graph group collapsed
    }

    // A picture loaded from a BMP with a colour table: Negative inverts its colours, MAKE paints over it.
    void pictureWithAColourTable()
    {
        TForm3 &p = w->form3;
        QImage indexed(337, 297, QImage::Format_Indexed8);
        indexed.setColorTable({ qRgb(10, 20, 30), qRgb(200, 100, 0) });
        indexed.fill(0);
        indexed.setPixel(5, 5, 1);
        p.Image1->setImage(indexed);
        p.BitBtn4->click();
        QCOMPARE(p.Image1->image().pixel(0, 0) & 0xFFFFFF, qRgb(245, 235, 225) & 0xFFFFFF);
        QCOMPARE(p.Image1->image().pixel(5, 5) & 0xFFFFFF, qRgb(55, 155, 255) & 0xFFFFFF);

        w->form1.ScrollBar7->setValue(100);
        p.BitBtn14->click(); // a red slit: its centre is red, the loaded colours are gone
        const QRgb centre = p.Image1->image().pixel(168, 148);
        QVERIFY(qRed(centre) > 0);
        QCOMPARE(centre & 0xFFFF, 0u);
        QCOMPARE(p.Image1->image().pixel(5, 5) & 0xFFFF, 0u);
    }

    void negativeOfNothingIsHarmless()
    {
        w->form3.BitBtn4->click();
        QVERIFY(w->form3.Image1->isEmpty());
    }

    // A red rectangle at big size: the pattern is centred on the 470 × 416 area, at (235, 208).
    void bigThenMake()
    {
        TForm3 &p = w->form3;
        w->form1.ScrollBar7->setValue(100);
        w->form1.BitBtn7->click();
        p.RadioButton2->click();
        QVERIFY(p.isBigSize());
        QCOMPARE(p.ListBox1->size(), QSize(470, 416));
        QCOMPARE(p.ListBox1->toolTip(), QStringLiteral("diffraction pattern"));
        QVERIFY(p.Velikavelikost1->isChecked() && !p.Normalnavelikost1->isChecked());
        QVERIFY(!p.Grafi1->menuAction()->isEnabled() && !p.Monosti1->menuAction()->isEnabled());
        p.BitBtn14->click();
        QVERIFY(p.Image4->isVisible() && p.Image1->isHidden());
        QCOMPARE(w->sim.state.PatternCentreX, 235);
        QCOMPARE(w->sim.state.PatternCentreY, 208);
        const QImage picture = p.Image4->image().copy();
        QCOMPARE(picture.size(), QSize(472, 412));
        const QRgb centre = picture.pixel(235, 208);
        QVERIFY(qRed(centre) > 0);
        for (const QPoint offset : { QPoint(30, 0), QPoint(0, 25), QPoint(40, 50) }) // symmetric about the centre
            QCOMPARE(picture.pixel(QPoint(235, 208) + offset), picture.pixel(QPoint(235, 208) - offset));
        // No graph control and no read-out at big size.
        for (QWidget *hidden : Widgets { p.BitBtn5, p.BitBtn10, p.Button15, p.Button18, p.Label1, p.Label2, p.Label5,
                 p.Label11, p.GroupBox2, p.GroupBox3, p.Panel2, p.ListBox2, p.Image3, p.Label13 })
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
        // Negative at big size inverts the big picture.
        p.BitBtn4->click();
        QCOMPARE(p.Image4->image().pixel(235, 208) & 0xFFFFFF,
            qRgb(255 - qRed(centre), 255 - qGreen(centre), 255 - qBlue(centre)) & 0xFFFFFF);
        QVERIFY(p.BitBtn5->isHidden());
    }

    void bigThenNormalShowsNoPicture()
    {
        TForm3 &p = w->form3;
        p.Velikavelikost1->trigger(); // the menu item runs the same command
        QVERIFY(p.RadioButton2->isChecked());
        p.Normalnavelikost1->trigger();
        QVERIFY(p.RadioButton1->isChecked() && p.Normalnavelikost1->isChecked());
        QVERIFY(!p.isBigSize());
        QCOMPARE(p.ListBox1->size(), QSize(336, 297));
        QCOMPARE(p.ListBox1->toolTip(), QStringLiteral("diffraction pattern-click to switch mouse mode ON/OFF"));
        QVERIFY(p.Image1->isHidden() && p.Image4->isHidden());
        QVERIFY(p.Grafi1->menuAction()->isEnabled());
        for (QWidget *shown : Widgets { p.Label1, p.GroupBox2, p.Panel2, p.ListBox2, p.ListBox3 })
            QVERIFY2(!shown->isHidden(), qPrintable(shown->objectName()));
        QVERIFY(p.Image2->isHidden() && p.Image3->isHidden()); // behind the blank canvases until the next graph
    }

    void groupToggles()
    {
        TForm3 &p = w->form3;
        w->form1.ScrollBar7->setValue(50);
        p.BitBtn14->click();
        p.BitBtn3->click(); // "Print/File": expands the file group, collapses the graph group
        for (QWidget *shown : Widgets { p.BitBtn6, p.BitBtn7, p.BitBtn8, p.BitBtn9, p.ScrollBar1 })
            QVERIFY2(!shown->isHidden(), qPrintable(shown->objectName()));
        for (QWidget *hidden : Widgets { p.BitBtn3, p.BitBtn5, p.Button15, p.Label8, p.BitBtn10 })
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
        p.BitBtn5->click(); // "Type of graph" (hidden, but its command still runs from the menu)
        for (QWidget *shown :
            Widgets { p.BitBtn3, p.Button18, p.BitBtn10, p.BitBtn11, p.BitBtn12, p.Button15, p.Label10 })
            QVERIFY2(!shown->isHidden(), qPrintable(shown->objectName()));
        QVERIFY(p.BitBtn6->isHidden() && p.BitBtn5->isHidden());
        // Collapsed, "Print/File" lies over the print size as well.
        QVERIFY(!p.ScrollBar1->isHidden());
        QVERIFY(p.Panel1->childAt(p.ScrollBar1->geometry().center()) == p.BitBtn3);
    }

    // "&File" and "F&unction" run the commands of "Print/File" and "Type of graph".
    void menusExpandTheGroups()
    {
        TForm3 &p = w->form3;
        p.Datoteka1->menuAction()->trigger();
        QVERIFY(p.BitBtn3->isHidden() && !p.BitBtn6->isHidden() && !p.ScrollBar1->isHidden());
        p.Grafi1->menuAction()->trigger();
        QVERIFY(!p.BitBtn3->isHidden() && p.BitBtn6->isHidden() && p.BitBtn5->isHidden());
        QVERIFY(!p.BitBtn10->isHidden() && !p.Button18->isHidden());
    }

    // The size choice is one pair: clicking or pressing Space on the button that is already on leaves it on,
    // whatever the graphs' own new/add buttons show.
    void sizeChoiceStaysOnWhenChosenAgain_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("byKey");
        QTest::addRow("normal clicked") << QStringLiteral("RadioButton1") << false;
        QTest::addRow("normal by Space") << QStringLiteral("RadioButton1") << true;
        QTest::addRow("big clicked") << QStringLiteral("RadioButton2") << false;
        QTest::addRow("big by Space") << QStringLiteral("RadioButton2") << true;
    }
    void sizeChoiceStaysOnWhenChosenAgain()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, byKey);
        TForm3 &p = w->form3;
        auto *button = p.findChild<QRadioButton *>(chosen);
        QVERIFY(button);
        button->click(); // on, whichever it was
        QVERIFY(button->isChecked());
        if (byKey) {
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Space);
        } else {
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QVERIFY(button->isChecked());
        QCOMPARE(p.RadioButton1->isChecked(), chosen == QStringLiteral("RadioButton1"));
        QCOMPARE(p.RadioButton2->isChecked(), chosen == QStringLiteral("RadioButton2"));
    }

    // Turning a radio button on runs its command, which sets the menu's check mark; so the check mark
    // always shows NoiseFilter = 1.
    void noiseFilter_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("noiseFilter");
        QTest::addRow("filter OFF") << QStringList { "RadioButton3" } << 1;
        QTest::addRow("filter OFF then ON") << QStringList { "RadioButton3", "RadioButton4" } << 0;
        QTest::addRow("menu from 0") << QStringList { "Filterslike1" } << 1;
        QTest::addRow("menu twice") << QStringList { "Filterslike1", "Filterslike1" } << 0;
        QTest::addRow("button then menu") << QStringList { "RadioButton3", "Filterslike1" } << 0;
    }
    void noiseFilter()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, noiseFilter);
        TForm3 &p = w->form3;
        p.GroupBox1->show();
        p.RadioButton3->show();
        p.Filterslike1->setEnabled(true);
        for (const QString &step : steps) {
            if (step == QLatin1String("Filterslike1"))
                p.Filterslike1->trigger();
            else
                p.findChild<QRadioButton *>(step)->click();
        }
        QCOMPARE(w->sim.state.NoiseFilter, noiseFilter);
        QCOMPARE(p.Filterslike1->isChecked(), noiseFilter == 1);
        QCOMPARE(p.RadioButton3->isChecked(), noiseFilter == 1);
        QCOMPARE(p.RadioButton4->isChecked(), noiseFilter == 0);
    }

    void backToTheAperturePlane()
    {
        TForm3 &p = w->form3;
        w->form1.ScrollBar7->setValue(100);
        p.BitBtn14->click();
        p.BitBtn5->click();
        p.Nazaj1->trigger();
        QVERIFY(!p.isVisible());
        QVERIFY(p.Image1->isHidden() && p.Image2->isHidden() && p.Image3->isHidden());
        QVERIFY(p.BitBtn10->isHidden() && !p.BitBtn5->isHidden());
        QVERIFY(!p.Image1->isEmpty()); // the picture keeps its content
    }

    // MAKE paints the whole picture: the columns the pattern does not reach stay as a first MAKE leaves
    // them, also after a negative.
    void makeAfterNegativeKeepsNoWhiteColumns_data()
    {
        QTest::addColumn<bool>("big");
        QTest::addRow("normal") << false;
        QTest::addRow("big") << true;
    }
    void makeAfterNegativeKeepsNoWhiteColumns()
    {
        QFETCH(bool, big);
        TForm3 &p = w->form3;
        w->form1.ScrollBar7->setValue(100);
        if (big)
            p.RadioButton2->click();
        p.BitBtn14->click();
        const QImage first = p.currentPicture()->image().copy();
        p.BitBtn4->click();
        p.BitBtn14->click();
        QCOMPARE(p.currentPicture()->image(), first);
    }

    // The X graph picture reaches 6 pixels below its working canvas: once the canvas is shown blank again,
    // that strip shows no trace of the old curves. Compared with a window that never drew a graph.
    void noOldCurvesBelowTheXGraph_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addRow("big, then normal") << "big";
        QTest::addRow("Normal size at normal size") << "normal";
        QTest::addRow("parameter change") << "parameter";
    }
    void noOldCurvesBelowTheXGraph()
    {
        QFETCH(QString, step);
        const auto stripAfter = [&step](Windows &windows, bool graph) {
            TForm3 &p = windows.form3;
            windows.form1.ScrollBar7->setValue(100);
            p.BitBtn14->click();
            if (graph)
                p.BitBtn10->click(); // intensity
            if (step == QLatin1String("big"))
                p.RadioButton2->click();
            if (step == QLatin1String("parameter"))
                windows.form1.ScrollBar9->setValue(windows.form1.ScrollBar9->value() + 1);
            p.Normalnavelikost1->trigger();
            return p.client->grab(QRect(0, 431, 337, 6)).toImage();
        };
        Windows fresh;
        fresh.form3.show();
        QCOMPARE(stripAfter(*w, true), stripAfter(fresh, false));
    }

    // The frozen read-out always has its section lines on the picture, and the lines never lie over an
    // empty area: they go with the normal picture and come back with it.
    void sectionLinesGoWithThePicture()
    {
        TForm3 &p = w->form3;
        p.BitBtn14->click();
        SendMouse(p.Image1, QEvent::MouseButtonPress, QPoint(100, 50));
        QVERIFY(p.Shape1->isVisible() && p.Shape2->isVisible());

        p.RadioButton2->click();
        p.RadioButton1->click();
        QCOMPARE(p.Label5->text(), QStringLiteral("mouse OFF"));
        QVERIFY(p.Image1->isHidden() && p.Shape1->isHidden() && p.Shape2->isHidden());
        p.BitBtn14->click();
        QVERIFY(p.Shape1->isVisible() && p.Shape2->isVisible());
        QCOMPARE(p.Shape1->y(), 50);
        QCOMPARE(p.Shape2->x(), 100);

        p.BitBtn1->click(); // back to the aperture plane, and open again
        p.show();
        QVERIFY(p.Shape1->isHidden() && p.Shape2->isHidden());
        p.BitBtn14->click();
        QVERIFY(p.Shape1->isVisible() && p.Shape2->isVisible());

        SendMouse(p.Image1, QEvent::MouseButtonPress, QPoint(10, 10)); // live again: no lines with the picture
        w->form1.ScrollBar9->setValue(w->form1.ScrollBar9->value() + 1);
        p.BitBtn14->click();
        QVERIFY(p.Shape1->isHidden() && p.Shape2->isHidden());
    }

    // Opened modally from the main window, the pattern window's menus answer Alt and their underlined letter.
    void altUOpensTheFunctionMenu()
    {
        w->form3.hide();
        bool opened = false;
        WhenModalShown(
            [&](QWidget *modal) {
                auto *p = static_cast<TForm3 *>(modal);
                QTest::keyClick(p, Qt::Key_U, Qt::AltModifier);
                // Ten seconds, for a sanitized build on a busy machine; it returns as soon as the menu shows.
                opened = QTest::qWaitFor([p] { return p->Grafi1->isVisible(); }, 10000);
                p->Grafi1->close();
                p->BitBtn1->click();
            },
            "TForm3");
        w->form1.BitBtn3->click(); // "Make diff.p." with "1 opened form" shows the window modally
        QVERIFY(opened);
        QCOMPARE(w->form3.Grafi1->title(), QStringLiteral("F&unction"));
    }

    void escapeDoesNotCloseTheWindow()
    {
        QTest::keyClick(&w->form3, Qt::Key_Escape);
        QVERIFY(w->form3.isVisible());
    }

    void authorOpensTheAboutWindow()
    {
        bool opened = false;
        WhenModalShown(
            [&](QWidget *modal) {
                opened = true;
                static_cast<TAboutBox *>(modal)->OKButton->click();
            },
            "TAboutBox");
        w->form3.O1->trigger();
        QVERIFY(opened);
    }

private:
    std::unique_ptr<Windows> w;
};

QTEST_MAIN(PatternWindowTest)
#include "test_pattern_window.moc"
