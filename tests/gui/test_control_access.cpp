// Keyboard and screen-reader access to both windows, and controls that can be seen on the black ground:
// every control a reader meets has a name that says what it sets, the bars tell their values, the print
// size bar follows the keys, the section point is fixed from the keyboard as by a click, Tab passes every
// control the user cannot see, and radio buttons, check boxes and scroll bars show on black.
#include "WindowFixture.h"

#include "shared_ui/WindowStyle.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QtTest>

#include <memory>

using namespace ondix;

namespace {

// The controls a screen reader announces: buttons, check boxes, radio buttons, scroll bars and pictures.
QList<QWidget *> announcedControls(QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        bool internal = widget->window() != window; // a dialog's own controls
        for (QWidget *part = widget; part != window; part = part->parentWidget())
            internal = internal || part->objectName().startsWith(QLatin1String("qt_")); // a scroll area's bars
        const bool announced = qobject_cast<QAbstractButton *>(widget) || qobject_cast<QScrollBar *>(widget)
            || qobject_cast<PictureBox *>(widget) || qobject_cast<Shape *>(widget);
        if (announced && !internal)
            controls << widget;
    }
    return controls;
}

QAccessibleInterface *accessible(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

double lightness(QRgb colour)
{
    return QColor(colour).lightnessF();
}

// The lightest and darkest pixels of a region of a picture.
std::pair<double, double> lightnessRange(const QImage &picture, const QRect &region)
{
    double lightest = 0;
    double darkest = 1;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            lightest = std::max(lightest, lightness(picture.pixel(x, y)));
            darkest = std::min(darkest, lightness(picture.pixel(x, y)));
        }
    return { darkest, lightest };
}

// The pattern window shown and active, with the keyboard on "MAKE d.patt.!".
void activate(TForm3 &p)
{
    p.show();
    QApplication::setActiveWindow(&p);
    QVERIFY(QTest::qWaitForWindowActive(&p));
    p.BitBtn14->setFocus(Qt::TabFocusReason);
}

// Tab from the focused control until the picture has the keyboard, at most once round the window.
bool tabToPicture(TForm3 &p)
{
    for (int i = 0; i < 60 && QApplication::focusWidget() != p.Image1; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget() == p.Image1;
}

// Whether the user sees the control: shown, and not under another control at its centre.
bool seen(QWidget *window, QWidget *control)
{
    const QWidget *top = window->childAt(control->mapTo(window, control->rect().center()));
    return control->isVisible() && (top == control || control->isAncestorOf(top));
}

} // namespace

class ControlAccessTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() { w = std::make_unique<Windows>(); }
    void cleanup() { w.reset(); }

    void everyControlHasASpokenName_data()
    {
        QTest::addColumn<int>("window");
        QTest::addRow("plane of apertures") << 1;
        QTest::addRow("diffraction pattern") << 3;
    }
    void everyControlHasASpokenName()
    {
        QFETCH(int, window);
        QWidget *form = window == 1 ? static_cast<QWidget *>(&w->form1) : &w->form3;
        const QList<QWidget *> controls = announcedControls(form);
        QVERIFY(controls.size() > 20);
        for (QWidget *control : controls) {
            QAccessibleInterface *reader = accessible(control);
            QVERIFY(reader);
            QVERIFY2(reader->text(QAccessible::Name).size() > 2,
                qPrintable(control->objectName() + QLatin1Char(' ') + QLatin1String(control->metaObject()->className())
                    + QLatin1Char(' ') + control->parentWidget()->objectName()));
        }
        // A name says what the control sets.
        QCOMPARE(accessible(w->form1.ScrollBar5)->text(QAccessible::Name),
            QStringLiteral("Nhor, number of apertures across"));
        QCOMPARE(accessible(w->form3.RadioButton3)->text(QAccessible::Name), QStringLiteral("noise filter off"));
    }

    // A bar tells its position as its value and what it means as its description (the bar and the
    // description send their change events to a reader themselves).
    void barsTellTheirValues()
    {
        TForm1 &f = w->form1;
        f.ScrollBar3->setValue(6);

        QAccessibleInterface *reader = accessible(f.ScrollBar3);
        QVERIFY(reader->valueInterface());
        QCOMPARE(reader->valueInterface()->currentValue().toInt(), 6);
        QCOMPARE(reader->valueInterface()->minimumValue().toInt(), 1);
        QCOMPARE(reader->valueInterface()->maximumValue().toInt(), 8);
        QCOMPARE(reader->text(QAccessible::Description), QStringLiteral("dhor = 120 um"));
        QCOMPARE(accessible(f.ScrollBar7)->text(QAccessible::Description), QStringLiteral("0 %"));
    }

    // The print size bar takes the focus by a click and Right raises it.
    void printSizeBarFollowsTheKeys()
    {
        TForm3 &p = w->form3;
        p.show();
        QApplication::setActiveWindow(&p);
        QVERIFY(QTest::qWaitForWindowActive(&p));
        p.BitBtn3->click(); // "Print/File" shows the file group with the bar
        QScrollBar *size = p.ScrollBar1;
        QVERIFY(!size->isHidden());
        QCOMPARE(size->focusPolicy(), Qt::StrongFocus);
        const int start = size->value();
        QTest::mouseClick(size, Qt::LeftButton, {}, ScrollBarPart(size, QStyle::SC_ScrollBarSlider).center());
        QVERIFY(size->hasFocus());
        QTest::keyClick(size, Qt::Key_Left);
        QCOMPARE(size->value(), start - 1);
        QTest::keyClick(size, Qt::Key_Right);
        QCOMPARE(size->value(), start);
    }

    // A keyboard user fixes the section point as a click does: Tab reaches the picture, which shows a yellow
    // frame and a cross; the arrows move the cross (Shift: by ten pixels) and the read-out with it, Enter fixes
    // the point and Space frees it again. The graphs through it are those of a click at that pixel, also while
    // measuring (where a click without a drag is told from a drag).
    void keyboardFixesTheSectionPointAsAClickDoes_data()
    {
        QTest::addColumn<bool>("measuring");
        QTest::addRow("plain") << false;
        QTest::addRow("measuring by dragging") << true;
    }
    void keyboardFixesTheSectionPointAsAClickDoes()
    {
        QFETCH(bool, measuring);
        const QPoint target(168 + 23, 148 - 10);
        Windows clicked;
        clicked.form3.show();
        QVERIFY(MakeRedPattern(clicked, kCircle));
        SendMouse(clicked.form3.Image1, QEvent::MouseMove, target);
        SendMouse(clicked.form3.Image1, QEvent::MouseButtonPress, target);
        SendMouse(clicked.form3.Image1, QEvent::MouseButtonRelease, target);
        clicked.form3.BitBtn5->click();
        clicked.form3.BitBtn10->click(); // intensity graphs

        TForm3 &p = w->form3;
        activate(p);
        QVERIFY(MakeRedPattern(*w, kCircle));
        if (measuring)
            p.aids().MeasuringItem->trigger();
        QVERIFY(tabToPicture(p));
        const QImage focused = p.Image1->grab().toImage();
        QCOMPARE(QColor(focused.pixel(0, 148)), colours::kYellow); // the frame
        QCOMPARE(QColor(focused.pixel(168 + 5, 148)), QColor(Qt::white)); // the cross, round the centre
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(p.Image1, Qt::Key_Right, Qt::ShiftModifier);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(p.Image1, Qt::Key_Right);
        QTest::keyClick(p.Image1, Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(p.Image1->keyboardPointer(), target);
        QCOMPARE(p.Label1->text(), QStringLiteral("x= 23"));
        QCOMPARE(p.Label2->text(), QStringLiteral("y= -10"));
        QTest::keyClick(p.Image1, Qt::Key_Return);
        QCOMPARE(w->sim.state.MouseMode, 1);
        QCOMPARE(p.Label5->text(), QStringLiteral("mouse OFF"));
        QCOMPARE(p.Label11->text(), QStringLiteral("x=23"));
        QCOMPARE(p.Label12->text(), QStringLiteral("y=-10"));
        QCOMPARE(p.Shape1->geometry(), clicked.form3.Shape1->geometry());
        QCOMPARE(p.Shape2->geometry(), clicked.form3.Shape2->geometry());
        p.BitBtn5->click();
        p.BitBtn10->click();
        QCOMPARE(p.Image2->image(), clicked.form3.Image2->image());
        QCOMPARE(p.Image3->image(), clicked.form3.Image3->image());

        p.Image1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(p.Image1, Qt::Key_Space); // frees the pointer, as a second click does
        QCOMPARE(w->sim.state.MouseMode, -1);
        QVERIFY(p.Shape1->isHidden());
        for (int i = 0; i < 30; ++i)
            QTest::keyClick(p.Image1, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(p.Label1->text(), QStringLiteral("x= -168")); // the cross stops at the picture's edge
    }

    // Tab never stops on a control the user cannot see: a hidden one, or one that "Type of graph" or
    // "Print/File" lies over, in every state the groups can be in.
    void tabPassesEveryControlTheUserCannotSee_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addRow("after MAKE") << "made";
        QTest::addRow("graph kinds open") << "kinds";
        QTest::addRow("file group open") << "files";
        QTest::addRow("after Save") << "saved";
        QTest::addRow("big size") << "big";
    }
    void tabPassesEveryControlTheUserCannotSee()
    {
        QFETCH(QString, state);
        TForm3 &p = w->form3;
        activate(p);
        if (state == QLatin1String("big"))
            p.RadioButton2->click();
        QVERIFY(MakeRedPattern(*w, kSlit) || state == QLatin1String("big"));
        if (state == QLatin1String("kinds"))
            p.BitBtn5->click();
        if (state == QLatin1String("files") || state == QLatin1String("saved"))
            p.BitBtn3->click();
        if (state == QLatin1String("saved")) {
            WhenModalShown([](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); }, "QFileDialog");
            p.BitBtn7->click(); // Save, cancelled: "Print/File" lies over the file group again
            QVERIFY(!p.BitBtn3->isHidden() && !p.BitBtn7->isHidden());
            activate(p); // back from the dialog
        }
        p.BitBtn14->setFocus(Qt::TabFocusReason);
        QSet<QWidget *> reached;
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focused = QApplication::focusWidget();
            QVERIFY2(seen(&p, focused),
                qPrintable(focused->objectName() + QLatin1Char(' ') + focused->metaObject()->className()));
            reached.insert(focused);
        }
        QCOMPARE(reached.contains(p.Image1), state != QLatin1String("big"));
        QCOMPARE(reached.contains(p.BitBtn10), state == QLatin1String("kinds"));
        QCOMPARE(reached.contains(p.BitBtn7), state == QLatin1String("files"));
    }

    // An unticked indicator is light on the black ground and the ticked one bears a dark mark; the captions
    // keep their designed colour.
    void indicatorsShowTickedOrNot_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addRow("big") << "RadioButton2";
        QTest::addRow("+ new graph (Y)") << "RadioButton5";
        QTest::addRow("+ new graph (X)") << "RadioButton7";
        QTest::addRow("filter OFF") << "RadioButton3";
        QTest::addRow("Bold lines (Y)") << "CheckBox1";
        QTest::addRow("Bold lines (X)") << "CheckBox2";
    }
    void indicatorsShowTickedOrNot()
    {
        QFETCH(QString, name);
        auto *button = w->form3.findChild<QAbstractButton *>(name);
        QVERIFY(!button->isChecked());
        QCOMPARE(TextColour(button), colours::kYellow);
        QStyleOptionButton option;
        option.initFrom(button);
        const bool radio = qobject_cast<QRadioButton *>(button);
        const QRect indicator = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
        const QRect inside = indicator.adjusted(
            indicator.width() / 3, indicator.height() / 3, -indicator.width() / 3, -indicator.height() / 3);

        const QImage unticked = button->grab().toImage();
        QVERIFY(lightnessRange(unticked, inside).first > 0.6); // its inside is light
        button->setChecked(true);
        const QImage ticked = button->grab().toImage();
        QVERIFY(lightnessRange(ticked, inside).first < 0.3); // a dark mark
    }

    // Arrows and thumb stand out: dark arrows on light buttons, a dark thumb on a light track.
    void scrollBarsHaveContrast_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("name");
        QTest::addRow("Nhor") << 1 << "ScrollBar5";
        QTest::addRow("Nver") << 1 << "ScrollBar6";
        QTest::addRow("red") << 1 << "ScrollBar7";
        QTest::addRow("print size") << 3 << "ScrollBar1";
    }
    void scrollBarsHaveContrast()
    {
        QFETCH(int, window);
        QFETCH(QString, name);
        QWidget *form = window == 1 ? static_cast<QWidget *>(&w->form1) : &w->form3;
        auto *bar = form->findChild<QScrollBar *>(name);
        bar->setValue(bar->minimum());
        const QImage picture = bar->grab().toImage();
        const auto pointAt = [&](QStyle::SubControl part) { return ScrollBarPart(bar, part).center(); };
        const double thumb = lightness(picture.pixel(pointAt(QStyle::SC_ScrollBarSlider)));
        const double track = lightness(picture.pixel(pointAt(QStyle::SC_ScrollBarAddPage)));
        QVERIFY2(track - thumb > 0.4, qPrintable(QStringLiteral("thumb %1, track %2").arg(thumb).arg(track)));
        const QPoint arrow = pointAt(QStyle::SC_ScrollBarAddLine);
        const auto [darkest, lightest] = lightnessRange(picture, QRect(arrow - QPoint(4, 4), QSize(9, 9)));
        QVERIFY2(
            darkest < 0.4 && lightest > 0.6, qPrintable(QStringLiteral("arrow %1 on %2").arg(darkest).arg(lightest)));
    }

    // The bar that has the keyboard is framed in yellow; the others are not.
    void focusedBarIsFramed()
    {
        TForm1 &f = w->form1;
        f.show();
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        const auto framed = [](QScrollBar *bar) {
            const QImage picture = bar->grab().toImage();
            return QColor(picture.pixel(0, picture.height() / 2)) == colours::kYellow
                && QColor(picture.pixel(picture.width() / 2, 0)) == colours::kYellow;
        };
        for (QScrollBar *bar : { f.ScrollBar5, f.ScrollBar3 }) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, ScrollBarPart(bar, QStyle::SC_ScrollBarSlider).center());
            QVERIFY(bar->hasFocus());
        }
        QVERIFY(framed(f.ScrollBar3));
        QVERIFY(!framed(f.ScrollBar5));
    }

private:
    std::unique_ptr<Windows> w;
};

QTEST_MAIN(ControlAccessTest)
#include "test_control_access.moc"
