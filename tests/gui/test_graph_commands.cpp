// The graph commands of the pattern window, driven through its buttons, check boxes and menu items.
#include "frame/startup/Startup.h"
#include "pattern_window/ui/TForm3.h"
#include "shared_ui/WindowStyle.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace ondix;

class TestGraphCommands : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Simulation> sim;
    std::unique_ptr<SimulationModel> model;
    std::unique_ptr<TForm3> form;

    /// Whether a picture is white apart from the outline the white canvas leaves on its top and left edges.
    static bool IsBlank(const QImage &image)
    {
        for (int y = 1; y < image.height(); ++y)
            for (int x = 1; x < image.width(); ++x)
                if (image.pixel(x, y) != graph_colours::kWhite)
                    return false;
        return !image.isNull();
    }

    static int Count(const QImage &image, QRgb colour)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == colour;
        return n;
    }

    void lightOn(int red, int green, int blue)
    {
        SimulationState &state = sim->state;
        state.RedPercent = red;
        state.GreenPercent = green;
        state.BluePercent = blue;
        state.RedGraphOn = red > 0 ? 1 : -1;
        state.GreenGraphOn = green > 0 ? 1 : -1;
        state.BlueGraphOn = blue > 0 ? 1 : -1;
    }

private slots:
    void init()
    {
        sim = std::make_unique<Simulation>();
        InitialiseState(sim->state, StartupLayout {});
        sim->j1 = J1TablesInMemory();
        model = std::make_unique<SimulationModel>(*sim);
        form = std::make_unique<TForm3>(*model);
    }

    void cleanup()
    {
        form.reset();
        model.reset();
        sim.reset();
    }

    void graphKindCommands_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addRow("intensity") << "BitBtn10"
                                   << "Intenziteta1" << 0 << "intensity";
        QTest::addRow("form factor") << "BitBtn11"
                                     << "Oblikovni1" << 1 << "form fact.";
        QTest::addRow("grating factor") << "BitBtn12"
                                        << "Mrezni1" << 2 << "grating fac.";
        QTest::addRow("average") << "Button18"
                                 << "Povprecna1" << 4 << "avg.RGB E";
    }

    // Each graph command, by its button and by its menu item: the caption of the last graph, the kind, the
    // one ticked kind item, the pictures shown with the working canvases hidden, and the half-widths of the
    // normal pattern in millimetres (168 and 148 pixels at 19998 pixels per metre).
    void graphKindCommands()
    {
        QFETCH(QString, button);
        QFETCH(QString, menuItem);
        QFETCH(int, kind);
        QFETCH(QString, caption);
        lightOn(100, 50, 0);
        sim->state.ApertureKind = kRectangle;
        const QList<QAction *> kindItems { form->Intenziteta1, form->Oblikovni1, form->Mrezni1, form->Povprecna1 };
        for (bool viaMenu : { false, true }) {
            // A big pattern made earlier left its centre behind; the graph is drawn for the normal area.
            sim->state.PatternCentreX = 235;
            sim->state.PatternCentreY = 208;
            if (viaMenu)
                form->findChild<QAction *>(menuItem)->trigger();
            else
                QTest::mouseClick(form->findChild<QPushButton *>(button), Qt::LeftButton);
            QCOMPARE(sim->state.GraphKind, kind);
            QCOMPARE(form->Label4->text(), caption);
            for (QAction *item : kindItems)
                QCOMPARE(item->isChecked(), item->objectName() == menuItem);
            QCOMPARE(sim->state.PatternCentreX, 168);
            QCOMPARE(sim->state.PatternCentreY, 148);
            QCOMPARE(form->Label13->text(), QStringLiteral("Xmax=8.4mm"));
            QCOMPARE(form->Label14->text(), QStringLiteral("Ymax=7.4mm"));
            QVERIFY(!form->Label13->isHidden());
            QVERIFY(!form->Label14->isHidden());
            QVERIFY(!form->Image2->isHidden());
            QVERIFY(!form->Image3->isHidden());
            QVERIFY(form->ListBox2->isHidden());
            QVERIFY(form->ListBox3->isHidden());
            QVERIFY(form->BitBtn10->isHidden());
            QVERIFY(!form->BitBtn5->isHidden());
            QCOMPARE(form->Image2->image().size(), QSize(337, 133));
            QCOMPARE(form->Image3->image().size(), QSize(129, 297));
            QCOMPARE(GroundColour(form->Label7), colours::kGreen); // the rectangle's busy sign is over
            // The dotted grid is in the pictures.
            QCOMPARE(form->Image2->image().pixel(0, 13), graph_colours::kPurple);
            QCOMPARE(form->Image3->image().pixel(13, 0), graph_colours::kPurple);
        }
    }

    // At big size the graph controls are gone; a shortcut that still arrives (the Delete key of "Delete
    // graphs") or a graph command changes nothing and shows no graph control.
    void nothingAtBigSize()
    {
        lightOn(100, 0, 0);
        form->graphs().BitBtn10Click();
        const QImage before = form->Image2->image();
        form->RadioButton2->click();
        QVERIFY(form->isBigSize());
        form->Brisi1->trigger();
        form->graphs().BitBtn2Click();
        form->graphs().BitBtn11Click();
        QVERIFY(form->BitBtn5->isHidden());
        QVERIFY(form->Image2->isHidden());
        QCOMPARE(form->Image2->image(), before);
        QCOMPARE(sim->state.GraphScalePercent, 100);
        QCOMPARE(sim->state.GraphKind, int(kIntensityGraph));
    }

    // The first press of "..10 %" selects the lower tenth; each further press switches back and forth.
    // Both pictures are left blank even in the add mode.
    void scaleToggle()
    {
        lightOn(100, 0, 0);
        QCOMPARE(form->BitBtn2->text(), QStringLiteral("..10 %"));
        form->RadioButton7->click();
        form->RadioButton5->click();
        form->graphs().BitBtn10Click();
        QVERIFY(!IsBlank(form->Image2->image()));

        struct Step {
            int scale;
            const char *caption;
            const char *menu;
            const char *hint;
        };
        const Step steps[] = {
            { 10, "..to 100%", "100 %", "now 10% of graph height, but it will be changed to" },
            { 100, "..to 10%", "10 %", "now 100% of graph height, but it will be changed to" },
            { 10, "..to 100%", "100 %", "now 10% of graph height, but it will be changed to" },
        };
        bool viaMenu = false;
        for (const Step &step : steps) {
            if (viaMenu)
                form->Procent1->trigger();
            else
                QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
            viaMenu = !viaMenu;
            QCOMPARE(sim->state.GraphScalePercent, step.scale);
            QCOMPARE(form->BitBtn2->text(), QString::fromUtf8(step.caption));
            QCOMPARE(form->Procent1->text(), QString::fromUtf8(step.menu));
            QCOMPARE(form->BitBtn2->toolTip(), QString::fromUtf8(step.hint));
            QVERIFY(IsBlank(form->Image2->image()));
            QVERIFY(IsBlank(form->Image3->image()));
        }
        QCOMPARE(form->Label4->text(), QStringLiteral("intensity"));
    }

    // "Delete graphs" blanks both pictures in the add mode too; a graph added afterwards shows only its own
    // curves, exactly as a new graph would.
    void deleteThenAdd()
    {
        lightOn(0, 100, 0);
        sim->state.ApertureKind = kCircle;
        form->DodajX1->trigger();
        form->DodajY1->trigger();
        form->graphs().BitBtn12Click();
        form->Brisi1->trigger();
        QVERIFY(IsBlank(form->Image2->image()));
        QVERIFY(IsBlank(form->Image3->image()));
        form->graphs().BitBtn11Click();
        const QImage added = form->Image2->image();
        form->NovX1->trigger();
        form->graphs().BitBtn11Click();
        const QImage fresh = form->Image2->image();
        for (int y = 1; y < added.height(); ++y)
            for (int x = 1; x < added.width(); ++x)
                QCOMPARE(added.pixel(x, y), fresh.pixel(x, y));
        QVERIFY(Count(fresh, graph_colours::kGreen) > 100);
    }

    // Two graphs in the add mode: the first one's red turns (192, 0, 0) where the second shows silver.
    void addModeOverlaysGraphs()
    {
        lightOn(100, 100, 0);
        sim->state.ApertureKind = kSlit;
        form->RadioButton7->click();
        QCOMPARE(sim->state.AddXGraph, 1);
        form->graphs().Button16Click(); // green off: red curves only
        form->graphs().BitBtn10Click();
        form->graphs().Button15Click(); // red off,
        form->graphs().Button16Click(); // green on
        form->graphs().BitBtn11Click();
        const QImage &picture = form->Image2->image();
        QVERIFY(Count(picture, qRgb(192, 0, 0)) > 50);
        QCOMPARE(Count(picture, graph_colours::kRed), 0);
        QVERIFY(Count(picture, graph_colours::kGreen) > 50);
    }

    void boldMenuAndCheckBoxAgree_data()
    {
        QTest::addColumn<bool>("xGraph");
        QTest::addRow("X graph") << true;
        QTest::addRow("Y graph") << false;
    }

    // The bold switch by menu item and by check box: both always agree, the pen of that graph turns 2 pixels
    // wide at once, the other graph's stays thin.
    void boldMenuAndCheckBoxAgree()
    {
        QFETCH(bool, xGraph);
        QAction *item = xGraph ? form->Debelerte1 : form->DebelerteY1;
        QCheckBox *box = xGraph ? form->CheckBox2 : form->CheckBox1;
        const std::int32_t &flag = xGraph ? sim->state.BoldXGraph : sim->state.BoldYGraph;
        const GraphAxis axis = xGraph ? GraphAxis::X : GraphAxis::Y;
        const GraphAxis other = xGraph ? GraphAxis::Y : GraphAxis::X;
        auto expectBold = [&](bool bold) {
            QCOMPARE(flag, bold ? -1 : 1);
            QCOMPARE(box->isChecked(), bold);
            QCOMPARE(item->isChecked(), bold);
            QCOMPARE(form->graphs().graphPlotter().canvas(axis).pen().width, bold ? 2 : 1);
            QCOMPARE(form->graphs().graphPlotter().canvas(other).pen().width, 1);
        };
        expectBold(false);
        item->trigger();
        expectBold(true);
        item->trigger();
        expectBold(false);
        box->click();
        expectBold(true);
        item->trigger();
        expectBold(false);
        box->click();
        expectBold(true);
        box->click();
        expectBold(false);

        // The grid stays thin and leaves the pen bold for the next curves.
        lightOn(100, 0, 0);
        item->trigger();
        form->graphs().BitBtn10Click();
        expectBold(true);
        const QImage picture = (xGraph ? form->Image2 : form->Image3)->image();
        const int gridLine = 13; // the first row of tenths of the X graph, the first column of the Y graph
        QCOMPARE(picture.pixel(xGraph ? 1 : gridLine, xGraph ? gridLine : 1), graph_colours::kPurple);
        QVERIFY(picture.pixel(xGraph ? 1 : gridLine + 1, xGraph ? gridLine + 1 : 1) != graph_colours::kPurple);
    }

    // A colour switch flips its colour's curves while the colour has light; without light it always ends
    // off. The marker and the menu tick follow.
    void colourSwitches()
    {
        struct Switch {
            void (GraphPanel::*command)();
            QLabel *marker;
            QAction *item;
            std::int32_t *percent;
            std::int32_t *on;
            QColor colour;
        };
        SimulationState &state = sim->state;
        const Switch switches[] = {
            { &GraphPanel::Button15Click, form->Label8, form->Rdea1, &state.RedPercent, &state.RedGraphOn,
                colours::kRed },
            { &GraphPanel::Button16Click, form->Label9, form->Zelena1, &state.GreenPercent, &state.GreenGraphOn,
                QColor(0, 128, 0) },
            { &GraphPanel::Button17Click, form->Label10, form->Modra1, &state.BluePercent, &state.BlueGraphOn,
                colours::kBlue },
        };
        for (const Switch &s : switches) {
            *s.percent = 40;
            *s.on = 1;
            (form->graphs().*s.command)();
            QCOMPARE(*s.on, -1);
            QCOMPARE(GroundColour(s.marker), QColor(Qt::black));
            QVERIFY(!s.item->isChecked());
            (form->graphs().*s.command)();
            QCOMPARE(*s.on, 1);
            QCOMPARE(GroundColour(s.marker), s.colour);
            QVERIFY(s.item->isChecked());

            *s.percent = 0;
            for (int press = 0; press < 2; ++press) {
                (form->graphs().*s.command)();
                QCOMPARE(*s.on, -1);
                QVERIFY(!s.item->isChecked());
                QCOMPARE(GroundColour(s.marker), QColor(Qt::black));
            }
        }
    }

    // New and add for each graph, by radio button and by menu item: flag, radio buttons and menu ticks.
    void newAndAddModes()
    {
        struct Mode {
            QAction *item;
            QRadioButton *radio;
            std::int32_t *flag;
            std::int32_t value;
            QRadioButton *otherRadio;
            QAction *otherItem;
        };
        SimulationState &state = sim->state;
        const Mode modes[] = {
            { form->DodajX1, form->RadioButton7, &state.AddXGraph, 1, form->RadioButton8, form->NovX1 },
            { form->NovX1, form->RadioButton8, &state.AddXGraph, 0, form->RadioButton7, form->DodajX1 },
            { form->DodajY1, form->RadioButton5, &state.AddYGraph, 1, form->RadioButton6, form->NovY1 },
            { form->NovY1, form->RadioButton6, &state.AddYGraph, 0, form->RadioButton5, form->DodajY1 },
        };
        QVERIFY(form->NovX1->isChecked() && form->NovY1->isChecked());
        for (bool viaMenu : { true, false }) {
            for (const Mode &m : modes) {
                if (viaMenu)
                    m.item->trigger();
                else
                    m.radio->click();
                QCOMPARE(*m.flag, m.value);
                QVERIFY(m.radio->isChecked());
                QVERIFY(m.item->isChecked());
                QVERIFY(!m.otherRadio->isChecked());
                QVERIFY(!m.otherItem->isChecked());
            }
        }
    }
};

QTEST_MAIN(TestGraphCommands)
#include "test_graph_commands.moc"
