/*
 * A widget of five stacked labels that describes the bench held by the SimulationModel. refresh
 * rebuilds every label whenever the model reports changed extensions, outdated pictures or an
 * applied pattern file. It also chooses which notes show: a limit warning takes the place of the
 * near-field note, the graphs note shows only without a lens, and the whole widget hides while no
 * bench setting is on.
 */
#include "pattern_window/ui/BenchReadOut.h"

#include "engine/nearfield/Bench.h"
#include "frame/PatternArea.h"
#include "pattern_window/Caption.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ondix {
namespace {

// Why MAKE would give a black picture on this bench: at the normal size, or only at the big one.
QString limitText(const SimulationState &state, const BenchSettings &bench)
{
    // The normal size is tested first; the big size is tested only when the normal one passes, so
    // a bench that fails at both gets the sentence without the prefix.
    const PatternArea normal = PatternAreaOf(state, false);
    const PatternArea big = PatternAreaOf(state, true);
    if (const std::string sentence = BenchLimitSentence(state, bench, normal.width, normal.height); !sentence.empty())
        return QString::fromStdString(sentence);
    if (const std::string sentence = BenchLimitSentence(state, bench, big.width, big.height); !sentence.empty())
        return BenchReadOut::tr("at the big size ") + QString::fromStdString(sentence);
    return {};
}

} // namespace

BenchReadOut::BenchReadOut(SimulationModel &model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("BenchReadOut"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // The labels are made and laid out in this order, so this list fixes their order from top to
    // bottom.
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
    layout->addStretch(); // beside a taller read-out the lines keep together at the top
    QFont bold = NearFieldNote->font();
    bold.setBold(true);
    NearFieldNote->setFont(bold);
    BenchLimitNote->setFont(bold);
    QPalette warning = BenchLimitNote->palette();
    // A dark red marks the limit note as a warning, besides its bold font.
    warning.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x00));
    BenchLimitNote->setPalette(warning);
    // Beside the pointer's read-out it takes the width its sentences want.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    connect(&model, &SimulationModel::extensionsChanged, this, &BenchReadOut::refresh);
    connect(&model, &SimulationModel::picturesOutdated, this, &BenchReadOut::refresh);
    connect(&model, &SimulationModel::patternFileApplied, this, &BenchReadOut::refresh);
    // One refresh here makes the first display match the model before any signal arrives.
    refresh();
}

void BenchReadOut::refresh()
{
    const BenchSettings &bench = m_model.extensions().bench;
    const SimulationState &state = m_model.state();
    BenchSetting->setText(QString::fromStdString(BenchCaptionText(bench)));
    FresnelNumberLabel->setText(tr("Fresnel number of the apertures: ")
        + QString::fromStdString(FresnelNumberText(state, bench.screenDistance)));
    const QString sentence = QString::fromStdString(NearFieldSentence(state, bench));
    NearFieldNote->setText(sentence);
    // Where no picture can be made, what to change says more than where its orders would be.
    const QString limit = limitText(state, bench);
    BenchLimitNote->setText(limit);
    BenchLimitNote->setVisible(!limit.isEmpty());
    // The near-field note shows only when there is a sentence and no limit.
    NearFieldNote->setVisible(!sentence.isEmpty() && limit.isEmpty());
    const LightOptions &light = m_model.extensions().light;
    // The light is as designed when white light, true colour and physical brightness are all off;
    // only otherwise is the sentence about the lens added.
    const bool lightAsDesigned = !light.whiteLight && !light.trueColour && !light.physicalBrightness;
    GraphsNote->setText(tr("The graphs show the far-field curves, which the lens would give.")
        + (lightAsDesigned ? QString()
                           : tr(" Without a lens the three lights are painted as designed: white "
                                "light, true colours and physical brightness need the lens."))
        + (light.fullRange ? tr(" Without a lens every circle is computed over the whole picture "
                                "already: full range changes nothing.")
                           : QString()));
    // With a lens in, the graphs note stays hidden even though its text is still set above.
    GraphsNote->setVisible(!bench.lens);
    // While no bench setting is on, the whole widget hides, whatever its labels hold.
    setVisible(bench.anyOn());
}

} // namespace ondix
