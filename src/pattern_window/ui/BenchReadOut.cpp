#include "pattern_window/ui/BenchReadOut.h"

#include "engine/nearfield/Bench.h"
#include "frame/PatternArea.h"
#include "pattern_window/Caption.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace ondix {
namespace {

// Why MAKE would give a black picture on this bench: at the normal size, or only at the big one.
QString limitText(const SimulationState &state, const BenchSettings &bench)
{
    const PatternArea normal = PatternAreaOf(state, false);
    const PatternArea big = PatternAreaOf(state, true);
    if (const std::string sentence = BenchLimitSentence(state, bench, normal.width, normal.height); !sentence.empty())
        return QString::fromStdString(sentence);
    if (const std::string sentence = BenchLimitSentence(state, bench, big.width, big.height); !sentence.empty())
        return QStringLiteral("at the big size ") + QString::fromStdString(sentence);
    return {};
}

} // namespace

BenchReadOut::BenchReadOut(SimulationModel &model, QWidget *window)
    : QWidget(window, Qt::Tool)
    , m_model(model)
    , m_window(window)
{
    setObjectName(QStringLiteral("BenchReadOut"));
    setWindowTitle(QStringLiteral("Ondix – bench"));
    auto *layout = new QVBoxLayout(this);
    for (QLabel **label : { &BenchSetting, &FresnelNumberLabel, &NearFieldNote, &BenchLimitNote, &GraphsNote }) {
        *label = new QLabel(this);
        (*label)->setTextInteractionFlags(Qt::TextSelectableByMouse);
        (*label)->setWordWrap(true);
        layout->addWidget(*label);
    }
    BenchSetting->setObjectName(QStringLiteral("BenchSetting"));
    FresnelNumberLabel->setObjectName(QStringLiteral("FresnelNumber"));
    NearFieldNote->setObjectName(QStringLiteral("NearFieldNote"));
    BenchLimitNote->setObjectName(QStringLiteral("BenchLimitNote"));
    GraphsNote->setObjectName(QStringLiteral("GraphsNote"));
    NearFieldNote->setStyleSheet(QStringLiteral("font-weight: bold"));
    BenchLimitNote->setStyleSheet(QStringLiteral("font-weight: bold; color: #b00000"));
    setMaximumWidth(360);

    connect(&model, &SimulationModel::extensionsChanged, this, &BenchReadOut::refresh);
    connect(&model, &SimulationModel::picturesOutdated, this, &BenchReadOut::refresh);
    connect(&model, &SimulationModel::patternFileApplied, this, &BenchReadOut::refresh);
    window->installEventFilter(this);
    refresh();
}

void BenchReadOut::refresh()
{
    const BenchSettings &bench = m_model.extensions().bench;
    const SimulationState &state = m_model.state();
    BenchSetting->setText(QString::fromStdString(BenchCaptionText(bench)));
    FresnelNumberLabel->setText(QStringLiteral("Fresnel number of the apertures: ")
        + QString::fromStdString(FresnelNumberText(state, bench.screenDistance)));
    const QString sentence = QString::fromStdString(NearFieldSentence(state, bench));
    NearFieldNote->setText(sentence);
    // Where no picture can be made, what to change says more than where its orders would be.
    const QString limit = limitText(state, bench);
    BenchLimitNote->setText(limit);
    BenchLimitNote->setVisible(!limit.isEmpty());
    NearFieldNote->setVisible(!sentence.isEmpty() && limit.isEmpty());
    const LightOptions &light = m_model.extensions().light;
    const bool lightAsDesigned = !light.whiteLight && !light.trueColour && !light.physicalBrightness;
    GraphsNote->setText(QStringLiteral("The graphs show the far-field curves, which the lens would give.")
        + (lightAsDesigned ? QString()
                           : QStringLiteral(" Without a lens the three lights are painted as designed: white "
                                            "light, true colours and physical brightness need the lens."))
        + (light.fullRange ? QStringLiteral(" Without a lens every circle is computed over the whole picture "
                                            "already: full range changes nothing.")
                           : QString()));
    GraphsNote->setVisible(!bench.lens);
    const bool shown = bench.anyOn() && m_window->isVisible();
    if (shown && !isVisible()) {
        // Beside the pattern window's top right corner, clear of its controls.
        move(m_window->frameGeometry().topRight() + QPoint(8, 0));
    }
    setVisible(shown);
}

bool BenchReadOut::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        refresh();
    return QWidget::eventFilter(watched, event);
}

} // namespace ondix
