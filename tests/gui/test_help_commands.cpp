// Sound and text help of the aperture-plane window: which recording and which topic each help item opens,
// F1 on a focused control, the "Help" button, the player's buttons, and missing help data.
#include "test_files_windows.h"

#include "shared_ui/HelpViewer.h"

#include <QAction>
#include <QAudioDevice>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace ondix;

namespace {

QString inBase(const FileTestWindows &w, const char *name)
{
    return QString::fromStdString(JoinDirectory(w.sim.state.BaseDir, name));
}

// The help topic of each scroll bar of the aperture-plane window, in the order Tab visits them: the
// Dimensions panel row by row, then the Light panel top to bottom.
const std::pair<const char *, int> kBarTopics[] = { { "ScrollBar1", 3 }, { "ScrollBar3", 5 }, { "ScrollBar5", 888 },
    { "ScrollBar2", 4 }, { "ScrollBar4", 6 }, { "ScrollBar6", 999 }, { "ScrollBar9", 7 }, { "ScrollBar11", 110 },
    { "ScrollBar7", 2 }, { "ScrollBar8", 2 }, { "ScrollBar10", 2 } };

// The window shown and active with every dimension bar on screen (a rectangle array of 2 × 2), and the
// keyboard on "Contents", as after the user has opened the help contents.
void showAllBars(FileTestWindows &w)
{
    TForm1 &f = w.form1;
    f.show();
    QApplication::setActiveWindow(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.BitBtn7->click();
    f.ScrollBar5->setValue(2);
    f.ScrollBar6->setValue(2);
    f.BitBtn12->setFocus(Qt::MouseFocusReason);
    QVERIFY(f.BitBtn12->hasFocus());
}

// F1 on the focused control; then back to the main window, as the user returns from the help window.
int topicAfterF1(FileTestWindows &w, QWidget *focused)
{
    QTest::keyClick(focused, Qt::Key_F1);
    const int topic = w.form1.help()->HelpViewer1 ? w.form1.help()->HelpViewer1->topic() : 0;
    QApplication::setActiveWindow(&w.form1);
    return topic;
}

} // namespace

class TestHelpCommands : public QObject {
    Q_OBJECT
private slots:
    void textItemsOpenTheirTopic_data();
    void textItemsOpenTheirTopic();
    void soundItemsOfferTheirRecording_data();
    void soundItemsOfferTheirRecording();
    void rightClickOpensTheHelpMenuOfTheControl_data();
    void rightClickOpensTheHelpMenuOfTheControl();
    void f1OpensTheTopicOfTheFocusedControl();
    void f1OnAClickedBarOpensItsTopic_data();
    void f1OnAClickedBarOpensItsTopic();
    void tabReachesEveryBarAndF1OpensItsTopic();
    void noSoundOutputIsReported();
    void helpButtonOffersAndClosesTheGeneralRecording();
    void stopHidesThePlayerAndPlayReopens();
    void missingRecordingIsReportedAndTheProgramGoesOn();
    void damagedRecordingIsReportedWhenPlayed();
    void missingHelpFileIsReportedInTheHelpWindow();
    void contentsOfThePatternWindow();
    void aChosenLanguageReachesTheHelpOfBothWindows();
    void f1InThePatternWindowOpensTheTopicOfTheFocusedControl_data();
    void f1InThePatternWindowOpensTheTopicOfTheFocusedControl();
    void escapeClosesTheHelpWindow_data();
    void escapeClosesTheHelpWindow();
    void helpStaysUsableWhileThePatternWindowIsModal();
};

void TestHelpCommands::textItemsOpenTheirTopic_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("context");
    QTest::addRow("Dhor") << "readthehelp1" << 3;
    QTest::addRow("Dver") << "readthehelp2" << 4;
    QTest::addRow("dhor") << "readthehelp3" << 5;
    QTest::addRow("dver") << "readthehelp4" << 6;
    QTest::addRow("Nhor") << "readthehelp5" << 888;
    QTest::addRow("Nver") << "readthehelp6" << 999;
    QTest::addRow("magnification") << "readthehelp7" << 7;
    QTest::addRow("time") << "readthehelp8" << 110;
    QTest::addRow("colours") << "readthehelp9" << 2;
    QTest::addRow("pattern type") << "readthehelp10" << 111;
    QTest::addRow("aperture") << "readthehelpfortype1" << 1;
    QTest::addRow("Contents") << "Vsebina1" << 100;
}

void TestHelpCommands::textItemsOpenTheirTopic()
{
    QFETCH(QString, item);
    QFETCH(int, context);
    FileTestWindows w;
    auto *action = w.form1.findChild<QAction *>(item);
    QVERIFY(action);
    action->trigger();
    QVERIFY(w.form1.help()->HelpViewer1);
    QVERIFY(w.form1.help()->HelpViewer1->isVisible());
    QCOMPARE(w.form1.help()->HelpViewer1->topic(), context);
    QCOMPARE(w.form1.help()->HelpViewer1->helpFile(), inBase(w, "inhelp.html"));
    QCOMPARE(w.model.helpFile(), inBase(w, "inhelp.html"));
    QVERIFY2(
        w.form1.help()->HelpViewer1->errorString().isEmpty(), qPrintable(w.form1.help()->HelpViewer1->errorString()));
}

void TestHelpCommands::soundItemsOfferTheirRecording_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("recording");
    QTest::addRow("Dhor") << "listentothehelp1"
                          << "dhor.wav";
    QTest::addRow("Dver") << "listentothehelp2"
                          << "dver.wav";
    QTest::addRow("dhor") << "listentothehelp3"
                          << "mdhor.wav";
    QTest::addRow("dver") << "listentothehelp4"
                          << "mdver.wav";
    QTest::addRow("Nhor") << "listentothehelp5"
                          << "nhor.wav";
    QTest::addRow("Nver") << "listentothehelp6"
                          << "nver.wav";
    QTest::addRow("magnification") << "listentothehelp7"
                                   << "mag.wav";
    QTest::addRow("time") << "listentothehelp8"
                          << "time.wav";
    QTest::addRow("colours") << "listentothehelp9"
                             << "color.wav";
    QTest::addRow("pattern type") << "listentothehelp10"
                                  << "helptyp.wav";
    QTest::addRow("aperture") << "listentothehelpfortype1"
                              << "appertur.wav";
}

void TestHelpCommands::soundItemsOfferTheirRecording()
{
    QFETCH(QString, item);
    QFETCH(QString, recording);
    FileTestWindows w;
    auto *action = w.form1.findChild<QAction *>(item);
    QVERIFY(action);
    action->trigger();
    QVERIFY(!w.form1.MediaPlayer1->isHidden());
    QCOMPARE(w.form1.MediaPlayer1->fileName(), inBase(w, recording.toLatin1().constData()));
    QVERIFY(w.form1.MediaPlayer1->isOpen()); // opened, and waiting for Play
    QVERIFY(!w.form1.findChild<QMessageBox *>(QStringLiteral("SoundErrorBox")));
}

void TestHelpCommands::rightClickOpensTheHelpMenuOfTheControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("soundItem");
    QTest::addColumn<QString>("soundCaption");
    QTest::addColumn<QString>("textItem");
    const QString sound = QStringLiteral("(sound) help ");
    QTest::addRow("Dhor") << "ScrollBar1"
                          << "PopupMenu2"
                          << "listentothehelp1" << sound << "readthehelp1";
    QTest::addRow("Dver") << "ScrollBar2"
                          << "PopupMenu3"
                          << "listentothehelp2" << sound << "readthehelp2";
    QTest::addRow("dhor") << "ScrollBar3"
                          << "PopupMenu4"
                          << "listentothehelp3" << sound << "readthehelp3";
    QTest::addRow("dver") << "ScrollBar4"
                          << "PopupMenu5"
                          << "listentothehelp4" << sound << "readthehelp4";
    QTest::addRow("Nhor") << "ScrollBar5"
                          << "PopupMenu6"
                          << "listentothehelp5"
                          << "(sound) help  "
                          << "readthehelp5";
    QTest::addRow("Nver") << "ScrollBar6"
                          << "PopupMenu7"
                          << "listentothehelp6" << sound << "readthehelp6";
    QTest::addRow("magnification") << "ScrollBar9"
                                   << "PopupMenu8"
                                   << "listentothehelp7" << sound << "readthehelp7";
    QTest::addRow("time") << "ScrollBar11"
                          << "PopupMenu9"
                          << "listentothehelp8" << sound << "readthehelp8";
    QTest::addRow("red") << "ScrollBar7"
                         << "PopupMenu11"
                         << "listentothehelp9" << sound << "readthehelp9";
    QTest::addRow("green") << "ScrollBar8"
                           << "PopupMenu11"
                           << "listentothehelp9" << sound << "readthehelp9";
    QTest::addRow("blue") << "ScrollBar10"
                          << "PopupMenu11"
                          << "listentothehelp9" << sound << "readthehelp9";
    QTest::addRow("pattern type") << "BitBtn9"
                                  << "PopupMenu10"
                                  << "listentothehelp10" << sound << "readthehelp10";
    QTest::addRow("aperture") << "BitBtn2"
                              << "PopupMenu1"
                              << "listentothehelpfortype1" << sound << "readthehelpfortype1";
}

// A right click on a control opens its help menu: the sound item, then the text item.
void TestHelpCommands::rightClickOpensTheHelpMenuOfTheControl()
{
    QFETCH(QString, control);
    QFETCH(QString, menu);
    QFETCH(QString, soundItem);
    QFETCH(QString, soundCaption);
    QFETCH(QString, textItem);
    FileTestWindows w;
    w.form1.show();
    auto *widget = w.form1.findChild<QWidget *>(control);
    auto *popup = w.form1.findChild<QMenu *>(menu);
    QVERIFY(widget && popup);
    QCOMPARE(widget->contextMenuPolicy(), Qt::CustomContextMenu);
    emit widget->customContextMenuRequested(QPoint(2, 2));
    QVERIFY(popup->isVisible());
    const QList<QAction *> items = popup->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0]->objectName(), soundItem);
    QCOMPARE(items[0]->text(), soundCaption);
    QCOMPARE(items[1]->objectName(), textItem);
    QCOMPARE(items[1]->text(), QStringLiteral("(text) help"));
    popup->hide();
}

void TestHelpCommands::f1OpensTheTopicOfTheFocusedControl()
{
    FileTestWindows w;
    w.form1.show();
    QApplication::setActiveWindow(&w.form1);
    w.form1.ScrollBar6->show();
    w.form1.ScrollBar6->setFocus();
    QTRY_VERIFY(w.form1.ScrollBar6->hasFocus());
    QTest::keyClick(w.form1.ScrollBar6, Qt::Key_F1); // the bar ignores F1, so the window handles it
    QVERIFY(w.form1.help()->HelpViewer1);
    QCOMPARE(w.form1.help()->HelpViewer1->topic(), 999);
    QCOMPARE(w.form1.help()->HelpViewer1->helpFile(), inBase(w, "inhelp.html"));

    // A control without a context of its own takes the nearest enclosing one's; with none, nothing opens.
    w.form1.help()->HelpViewer1->close();
    w.form1.help()->ContextHelp(w.form1.Label12);
    QVERIFY(!w.form1.help()->HelpViewer1->isVisible());
}

void TestHelpCommands::f1OnAClickedBarOpensItsTopic_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("context");
    for (const auto &[name, context] : kBarTopics)
        QTest::addRow("%s", name) << QString::fromLatin1(name) << context;
}

void TestHelpCommands::f1OnAClickedBarOpensItsTopic()
{
    QFETCH(QString, name);
    QFETCH(int, context);
    FileTestWindows w;
    showAllBars(w);
    auto *bar = w.form1.findChild<QScrollBar *>(name);
    const int position = bar->value();
    QTest::mouseClick(bar, Qt::LeftButton, {},
        ScrollBarPart(bar, QStyle::SC_ScrollBarSlider).center()); // a click on the thumb moves nothing
    QVERIFY(bar->hasFocus());
    QCOMPARE(bar->value(), position);
    QCOMPARE(topicAfterF1(w, bar), context);
}

void TestHelpCommands::tabReachesEveryBarAndF1OpensItsTopic()
{
    FileTestWindows w;
    showAllBars(w);
    TForm1 &f = w.form1;
    // From the button column Tab goes on through the buttons and round to the Dimensions panel.
    const QList<QWidget *> buttons = { f.BitBtn12, f.BitBtn5, f.BitBtn2, f.BitBtn9, f.BitBtn3, f.BitBtn4 };
    for (QWidget *button : buttons) {
        QVERIFY2(button->hasFocus(), qPrintable(button->objectName()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (const auto &[name, context] : kBarTopics) {
        QWidget *focused = QApplication::focusWidget();
        QCOMPARE(focused->objectName(), QString::fromLatin1(name));
        QCOMPARE(topicAfterF1(w, focused), context);
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), f.BitBtn1);
    QCOMPARE(topicAfterF1(w, f.BitBtn1), 100);

    // Space opens a pop-out group and the keyboard goes on in it; choosing gives it back to the opener.
    f.BitBtn2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.BitBtn2, Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), f.BitBtn6);
    QTest::keyClick(f.BitBtn6, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.BitBtn7);
    QTest::keyClick(f.BitBtn7, Qt::Key_Tab);
    QTest::keyClick(f.BitBtn8, Qt::Key_Space);
    QCOMPARE(w.sim.state.ApertureKind, kCircle);
    QCOMPARE(QApplication::focusWidget(), f.BitBtn2);
    QCOMPARE(topicAfterF1(w, f.BitBtn2), 1);
}

void TestHelpCommands::helpButtonOffersAndClosesTheGeneralRecording()
{
    FileTestWindows w;
    w.form1.help()->bitbtn1Click();
    QVERIFY(w.form1.Zvok1->isChecked());
    QVERIFY(!w.form1.MediaPlayer1->isHidden());
    QVERIFY(w.form1.Memo1->isHidden());
    QCOMPARE(w.form1.MediaPlayer1->fileName(), inBase(w, "tirulia.wav"));
    QVERIFY(w.form1.MediaPlayer1->isOpen());

    w.form1.help()->bitbtn1Click();
    QVERIFY(!w.form1.Zvok1->isChecked());
    QVERIFY(!w.form1.MediaPlayer1->isOpen());
    QVERIFY(!w.form1.MediaPlayer1->isHidden()); // the player stays, with nothing open

    // The "Sound help" menu item runs the same command: its check mark turns over once per choice.
    w.form1.Zvok1->trigger();
    QVERIFY(w.form1.Zvok1->isChecked());
    QVERIFY(w.form1.MediaPlayer1->isOpen());
    w.form1.Zvok1->trigger();
    QVERIFY(!w.form1.Zvok1->isChecked());
    QVERIFY(!w.form1.MediaPlayer1->isOpen());
    w.form1.BitBtn1->click();
    QVERIFY(w.form1.Zvok1->isChecked());
}

void TestHelpCommands::stopHidesThePlayerAndPlayReopens()
{
    FileTestWindows w;
    w.form1.help()->listentothehelp7Click();
    w.form1.MediaPlayer1->close();
    w.form1.help()->MediaPlayer1Click(MediaPlayer::Button::Play);
    QVERIFY(w.form1.MediaPlayer1->isOpen()); // reopened, so it plays from the start
    w.form1.help()->MediaPlayer1Click(MediaPlayer::Button::Stop);
    QVERIFY(w.form1.MediaPlayer1->isHidden());
}

void TestHelpCommands::missingRecordingIsReportedAndTheProgramGoesOn()
{
    QTemporaryDir empty;
    FileTestWindows w;
    w.sim.state.BaseDir = empty.path().toStdString();
    w.form1.help()->listentothehelp7Click();
    auto *box = w.form1.findChild<QMessageBox *>(QStringLiteral("SoundErrorBox"));
    QVERIFY(box);
    QVERIFY(box->text().contains(inBase(w, "mag.wav")));
    QVERIFY(!w.form1.MediaPlayer1->isHidden());
    QVERIFY(!w.form1.MediaPlayer1->isOpen());
    box->close();
    w.form1.ScrollBar9->setValue(5); // and the window works on
    QCOMPARE(w.sim.state.Magnification, 5);
}

void TestHelpCommands::damagedRecordingIsReportedWhenPlayed()
{
    QTemporaryDir base;
    QFile damaged(base.filePath(QStringLiteral("mag.wav")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(4096, '\x5a')); // no sound file at all, only its name
    damaged.close();
    FileTestWindows w;
    w.sim.state.BaseDir = base.path().toStdString();
    w.form1.help()->listentothehelp7Click();
    QVERIFY(w.form1.MediaPlayer1->isOpen()); // the file exists, so it is offered
    w.form1.MediaPlayer1->findChild<QToolButton *>(QStringLiteral("PlayButton"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(w.form1.findChild<QMessageBox *>(QStringLiteral("SoundErrorBox")), 10000);
    QVERIFY(w.form1.findChild<QMessageBox *>(QStringLiteral("SoundErrorBox"))->text().contains(inBase(w, "mag.wav")));
}

void TestHelpCommands::noSoundOutputIsReported()
{
    FileTestWindows w;
    w.form1.help()->listentothehelp7Click();
    w.form1.MediaPlayer1->setAudioDevice(QAudioDevice()); // a computer without any sound output
    w.form1.MediaPlayer1->findChild<QToolButton *>(QStringLiteral("PlayButton"))->click();
    auto *box = w.form1.findChild<QMessageBox *>(QStringLiteral("SoundErrorBox"));
    QVERIFY(box);
    QVERIFY(box->text().contains(inBase(w, "mag.wav")));
    QVERIFY(box->text().contains(QStringLiteral("no sound output device")));
    QVERIFY(!w.form1.MediaPlayer1->isHidden()); // the player stays for another try
    QVERIFY(w.form1.MediaPlayer1->isOpen());
}

void TestHelpCommands::missingHelpFileIsReportedInTheHelpWindow()
{
    QTemporaryDir empty;
    FileTestWindows w;
    w.sim.state.BaseDir = empty.path().toStdString();
    w.form1.help()->readthehelp5Click();
    QVERIFY(w.form1.help()->HelpViewer1->isVisible());
    QVERIFY(w.form1.help()->HelpViewer1->errorString().contains(inBase(w, "inhelp.html")));
}

void TestHelpCommands::contentsOfThePatternWindow()
{
    FileTestWindows w;
    w.form3.Vsebina1->trigger();
    QVERIFY(w.form3.HelpViewer1);
    QCOMPARE(w.form3.HelpViewer1->parentWidget(), &w.form3); // usable while the pattern window is modal
    QCOMPARE(w.form3.HelpViewer1->topic(), 100);
    QVERIFY(w.form3.HelpViewer1->errorString().isEmpty());
    QCOMPARE(w.model.helpFile(), inBase(w, "inhelp.html"));

    w.form3.aids().AidsHelpItem->trigger(); // the View menu's own topic, in the same window
    QCOMPARE(w.form3.HelpViewer1->topic(), 200);
    QVERIFY(w.form3.HelpViewer1->errorString().isEmpty());
}

// A language chosen once gives its topics to the help of both windows and its recordings to the player; no
// language gives the designed help back at once.
void TestHelpCommands::aChosenLanguageReachesTheHelpOfBothWindows()
{
    FileTestWindows w;
    w.form1.help()->setLanguage(QStringLiteral("de"));
    w.form1.findChild<QAction *>(QStringLiteral("readthehelp5"))->trigger();
    HelpViewer *planeHelp = w.form1.help()->HelpViewer1;
    QVERIFY(planeHelp->text().startsWith(QStringLiteral("Nhor – Anzahl der Öffnungen in X")));
    w.form3.Vsebina1->trigger();
    QVERIFY(w.form3.HelpViewer1->text().startsWith(QStringLiteral("Ondix – Inhalt der Hilfe")));

    w.form1.findChild<QAction *>(QStringLiteral("listentothehelp5"))->trigger();
    const QString german = MediaPlayer::LanguageRecording(inBase(w, "nhor.wav"), QStringLiteral("de"));
    // The build records the German help when espeak-ng and sox are there; otherwise the player says so.
    QVERIFY(w.form1.MediaPlayer1->sourceFile() == german || !w.form1.MediaPlayer1->notice().isEmpty());
    QVERIFY(w.form1.MediaPlayer1->isOpen());

    w.form1.help()->setLanguage({});
    QVERIFY(planeHelp->text().startsWith(QStringLiteral("Nhor – number of apertures in X")));
    w.form1.findChild<QAction *>(QStringLiteral("listentothehelp5"))->trigger();
    QCOMPARE(w.form1.MediaPlayer1->sourceFile(), inBase(w, "nhor.wav"));
}

// The pattern window's controls lead F1 to the topic of their part of the window: the picture and the commands
// around it, the graphs, the files and printing, the noise filter; the read-outs to their aids' topics.
void TestHelpCommands::f1InThePatternWindowOpensTheTopicOfTheFocusedControl_data()
{
    QTest::addColumn<QString>("opener"); // the button that shows the control first, if any
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("context");
    QTest::addRow("picture") << ""
                             << "Image1" << 300;
    QTest::addRow("MAKE") << ""
                          << "BitBtn14" << 300;
    QTest::addRow("big") << ""
                         << "RadioButton2" << 300;
    QTest::addRow("Back") << ""
                          << "BitBtn1" << 300;
    QTest::addRow("Type of graph") << ""
                                   << "BitBtn5" << 301;
    QTest::addRow("Intens..") << "BitBtn5"
                              << "BitBtn10" << 301;
    QTest::addRow("R") << ""
                       << "Button15" << 301;
    QTest::addRow("..10 %") << ""
                            << "BitBtn2" << 301;
    QTest::addRow("Bold lines") << ""
                                << "CheckBox2" << 301;
    QTest::addRow("Print/File") << ""
                                << "BitBtn3" << 302;
    QTest::addRow("Save") << "BitBtn3"
                          << "BitBtn7" << 302;
    QTest::addRow("print size") << "BitBtn3"
                                << "ScrollBar1" << 302;
    QTest::addRow("noise filter") << ""
                                  << "RadioButton4" << 111;
}

void TestHelpCommands::f1InThePatternWindowOpensTheTopicOfTheFocusedControl()
{
    QFETCH(QString, opener);
    QFETCH(QString, control);
    QFETCH(int, context);
    FileTestWindows w;
    TForm3 &p = w.form3;
    p.show();
    QApplication::setActiveWindow(&p);
    QVERIFY(QTest::qWaitForWindowActive(&p));
    w.form1.BitBtn10->click(); // DOT,
    w.form1.BitBtn7->click(); // rectangles: the noise filter is offered
    QVERIFY(MakeRedPattern(w, kRectangle));
    if (!opener.isEmpty())
        p.findChild<QPushButton *>(opener)->click();
    auto *focused = p.findChild<QWidget *>(control);
    QVERIFY(focused && focused->isVisible());
    focused->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focused, Qt::Key_F1);
    QVERIFY(p.HelpViewer1 && p.HelpViewer1->isVisible());
    QCOMPARE(p.HelpViewer1->topic(), context);
    QVERIFY2(p.HelpViewer1->errorString().isEmpty(), qPrintable(p.HelpViewer1->errorString()));
}

void TestHelpCommands::escapeClosesTheHelpWindow_data()
{
    QTest::addColumn<int>("window");
    QTest::addRow("plane of apertures") << 1;
    QTest::addRow("diffraction pattern") << 3;
}

void TestHelpCommands::escapeClosesTheHelpWindow()
{
    QFETCH(int, window);
    FileTestWindows w;
    if (window == 1)
        w.form1.help()->BitBtn12Click();
    else
        w.form3.Vsebina1->trigger();
    HelpViewer *help = window == 1 ? w.form1.help()->HelpViewer1 : w.form3.HelpViewer1;
    QVERIFY(help && help->isVisible());
    QTest::keyClick(help->findChild<QWidget *>(QStringLiteral("HelpText")), Qt::Key_Escape);
    QVERIFY(help->isHidden());
}

namespace {

// Clicks the help window's "Contents" button the way the window system delivers a click, which a window
// blocked by a modal one never receives; returns the topic shown afterwards.
int clickContents(HelpViewer *help)
{
    auto *contents = help->findChild<QPushButton *>(QStringLiteral("HelpContents"));
    QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {}, contents->mapTo(help, contents->rect().center()));
    return help->topic();
}

} // namespace

// Help opened from the main window before the pattern window was opened modally, and help opened from the
// pattern window, both answer the user while the pattern window is modal.
void TestHelpCommands::helpStaysUsableWhileThePatternWindowIsModal()
{
    FileTestWindows w;
    w.form1.show();
    w.form1.help()->ShowHelpTopic(999);
    HelpViewer *mainHelp = w.form1.help()->HelpViewer1;
    QVERIFY(QTest::qWaitForWindowExposed(mainHelp));
    int mainTopic = 0;
    int patternTopic = 0;
    WhenModalShown(
        [&](QWidget *modal) {
            auto *p = static_cast<TForm3 *>(modal);
            mainHelp->showTopic(mainHelp->helpFile(), 999);
            mainTopic = clickContents(mainHelp);
            p->Vsebina1->trigger();
            p->HelpViewer1->showTopic(p->HelpViewer1->helpFile(), 888);
            if (QTest::qWaitForWindowExposed(p->HelpViewer1))
                patternTopic = clickContents(p->HelpViewer1);
            p->BitBtn1->click();
        },
        "TForm3");
    w.form1.BitBtn3->click(); // "Make diff.p." with "1 opened form" shows the pattern window modally
    QCOMPARE(mainTopic, HelpViewer::kContents);
    QCOMPARE(patternTopic, HelpViewer::kContents);
}

QTEST_MAIN(TestHelpCommands)
#include "test_help_commands.moc"
