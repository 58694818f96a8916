// The cross-section graphs written by ondix-render, run as a user runs it.
#include "PixelCount.h"

#include "graphs/ui/GraphPlotter.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace ondix;

class TestGraphRender : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;

    QString path(const QString &name) const { return dir.filePath(name); }

    int render(const QStringList &arguments)
    {
        QProcess process;
        process.start(QStringLiteral(ONDIX_RENDER_EXECUTABLE), arguments);
        if (!process.waitForFinished(60000))
            return -1;
        if (process.exitCode() != 0)
            qWarning() << process.readAllStandardError();
        return process.exitCode();
    }

    QStringList csvLines(const QString &name)
    {
        QFile file(path(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    // A red slit: the X graph's 168 samples and, for the intensity, the slit's one Y sample at SectionX;
    // pictures of the window's graph sizes with the red curves and the grid.
    void slitIntensity()
    {
        QCOMPARE(render({ "--red", "100", "--section", "-20,35", "--curves", "intensity", "--csv", path("slit.csv"),
                     "--graphs", path("slit"), "-o", path("slit.png") }),
            0);
        const QStringList lines = csvLines(QStringLiteral("slit.csv"));
        QCOMPARE(lines.size(), 1 + 168 + 1);
        QCOMPARE(lines.first(), QStringLiteral("axis,distance,red,green,blue,average"));
        QVERIFY(lines.at(1).startsWith(QStringLiteral("x,1,0.99")));
        QVERIFY(lines.at(1).endsWith(QStringLiteral(",,,")));
        QVERIFY(lines.last().startsWith(QStringLiteral("y,-20,")));

        const QImage x(path("slit-x.png"));
        const QImage y(path("slit-y.png"));
        QCOMPARE(x.size(), QSize(337, 133));
        QCOMPARE(y.size(), QSize(129, 297));
        QVERIFY(Count(x, graph_colours::kRed) > 150);
        QVERIFY(Count(y, graph_colours::kRed) > 250); // one straight line down the Y graph
        QCOMPARE(x.pixel(0, 13), graph_colours::kPurple);
        QCOMPARE(x.pixel(10, 132), graph_colours::kWhite);
    }

    // The circle's curves use the radius its pattern computation set from dhor. At magnification 1 a
    // 60 µm circle keeps every J1 argument below 16.1 (radius 30 µm: 227 pixels), while the start-up
    // radius of 50 µm would end the Y line at 137 pixels; a 100 µm circle does end there, without a grid.
    void circleUsesTheRadiusOfItsPattern()
    {
        QCOMPARE(render({ "--aperture", "circle", "--dhor", "60", "--magnification", "1", "--blue", "100", "--curves",
                     "form", "--csv", path("small.csv"), "--graphs", path("small") }),
            0);
        QCOMPARE(csvLines(QStringLiteral("small.csv")).size(), 1 + 167 + 147);
        QVERIFY(Count(QImage(path("small-y.png")), graph_colours::kPurple) > 0);

        QCOMPARE(render({ "--aperture", "circle", "--dhor", "100", "--magnification", "1", "--blue", "100", "--curves",
                     "form", "--csv", path("large.csv"), "--graphs", path("large") }),
            0);
        const QStringList lines = csvLines(QStringLiteral("large.csv"));
        QCOMPARE(lines.size(), 1 + 136 + 136);
        QVERIFY(lines.last().startsWith(QStringLiteral("y,136,")));
        QCOMPARE(Count(QImage(path("large-x.png")), graph_colours::kPurple), 0);
        QCOMPARE(Count(QImage(path("large-y.png")), graph_colours::kPurple), 0);
        QVERIFY(Count(QImage(path("large-x.png")), graph_colours::kBlue) > 100);
    }

    // The average is one black curve whatever colours are on; the form factor of a colour at 0 % is not
    // drawn at all.
    void averageAndSwitchedOffColours()
    {
        QCOMPARE(render({ "--aperture", "rectangle", "--green", "80", "--curves", "average", "--graphs", path("avg"),
                     "--csv", path("avg.csv") }),
            0);
        QVERIFY(Count(QImage(path("avg-x.png")), graph_colours::kBlack) > 100);
        QVERIFY(csvLines(QStringLiteral("avg.csv")).at(1).startsWith(QStringLiteral("x,1,,,,0.")));

        QCOMPARE(
            render({ "--aperture", "rectangle", "--green", "80", "--curves", "form", "--graphs", path("form") }), 0);
        const QImage x(path("form-x.png"));
        QCOMPARE(Count(x, graph_colours::kRed) + Count(x, graph_colours::kBlue), 0);
        QVERIFY(Count(x, graph_colours::kGreen) > 100);
    }

    // An unwritable table leaves a clear failure and no file.
    void unwritableCsvFails()
    {
        const QString target = path("missing-folder/table.csv");
        QVERIFY(render({ "--red", "50", "--curves", "grating", "--csv", target }) != 0);
        QVERIFY(!QFile::exists(target));
    }
};

QTEST_GUILESS_MAIN(TestGraphRender)
#include "test_graph_render.moc"
