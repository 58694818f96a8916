// Developer tool for the pictures in docs/: builds the windows as the program does, sets up a coloured
// circle array through the controls, makes its pattern and leaves the chosen window on screen until it
// is closed, for a screen grab (`import -window root`), or saves the window's designed area to a picture.
// "aids" shows the pattern window with every teaching aid on and one measured drag. A zoom (100 to 300) shows
// both windows at it, the main window maximised as the program starts it ("-" for no picture).
// Usage: screenshot_tour plane|pattern|aids [picture.png|-] [zoom] | screenshot_tour timing
#include "WindowFixture.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ONDIX099"));
    const char *stage = argc > 1 ? argv[1] : "pattern";
    Windows w;
    TForm1 &f = w.form1;
    TForm3 &p = w.form3;
    if (argc > 3)
        w.model.setZoomPercent(ondix::ZoomPercentOf(QString::fromLocal8Bit(argv[3])).value_or(ondix::kDesignedZoom));

    if (std::strcmp(stage, "timing") == 0) {
        // MAKE at big size in DOT, the slowest picture, as a user would ask for it.
        f.BitBtn7->click();
        f.BitBtn10->click();
        f.ScrollBar7->setValue(100);
        f.ScrollBar8->setValue(100);
        f.ScrollBar10->setValue(100);
        p.RadioButton2->click();
        for (int kind : { 0, 1, 2 }) {
            (kind == 0 ? f.BitBtn6 : kind == 1 ? f.BitBtn8 : f.BitBtn7)->click();
            QElapsedTimer clock;
            clock.start();
            p.BitBtn14->click();
            std::printf("MAKE big DOT, aperture kind %d: %lld ms\n", kind, static_cast<long long>(clock.elapsed()));
        }
        return 0;
    }

    // Without a window manager (a bare X server for screen grabs) "maximised" means nothing and a grown
    // window is not repainted, so both windows get the screen's size before they are first shown.
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    f.setGeometry(screen);
    f.showMaximized();
    p.placeFullScreen(1);
    f.Memo1DblClick();
    f.BitBtn8->click(); // circles
    f.ScrollBar5->setValue(3);
    f.ScrollBar6->setValue(2);
    f.ScrollBar3->setValue(4);
    f.ScrollBar1->setValue(3);
    f.ScrollBar2->setValue(4);
    f.ScrollBar7->setValue(90);
    f.ScrollBar8->setValue(60);
    f.ScrollBar10->setValue(45);
    f.Enobrazec1->trigger(); // modeless, so the tour goes on while the pattern window is open
    f.BitBtn3->click();
    p.BitBtn14->click();
    SendMouse(p.Image1, QEvent::MouseButtonPress, QPoint(200, 148));
    p.BitBtn5->click();
    p.BitBtn10->click(); // intensity graphs through the fixed point
    if (std::strcmp(stage, "plane") == 0)
        p.BitBtn1->click();
    if (std::strcmp(stage, "aids") == 0) {
        for (QAction *item : { p.aids().TheoryMarksItem, p.aids().RulerItem, p.aids().MeasuringItem,
                 p.aids().FaintLightItem })
            item->trigger();
        SendMouse(p.Image1, QEvent::MouseButtonPress, QPoint(168, 148));
        SendMouse(p.Image1, QEvent::MouseMove, QPoint(248, 148));
        SendMouse(p.Image1, QEvent::MouseButtonRelease, QPoint(248, 148));
        SendMouse(p.Image1, QEvent::MouseMove, QPoint(230, 100));
    }
    if (argc > 2 && std::strcmp(argv[2], "-") != 0) {
        // Save the window's designed area as a picture and end.
        const QString file = QString::fromLocal8Bit(argv[2]);
        const bool plane = std::strcmp(stage, "plane") == 0;
        QTimer::singleShot(500, [&, file, plane] {
            QWidget *window = plane ? static_cast<QWidget *>(&f) : &p;
            const int menu = plane ? f.menuBar()->height() : p.MainMenu1->height();
            const double zoom = (plane ? f.zoom() : p.zoom())->percent() / 100.0;
            const QSize area = plane
                ? QSize(TForm1::kLayoutWidth, TForm1::kLayoutHeight - f.menuBar()->sizeHint().height()) * zoom
                    + QSize(0, menu)
                : QSize(TForm3::kClientWidth, TForm3::kClientHeight) * zoom + QSize(0, menu);
            window->grab(QRect(QPoint(0, 0), area)).save(file);
            QApplication::quit();
        });
    }
    return QApplication::exec();
}
