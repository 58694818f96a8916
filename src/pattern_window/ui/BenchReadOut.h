#pragma once

// The bench's read-out in the pattern window's read-out panel, shown while the bench is not the designed one:
// where the screen stands and whether a lens is in, the Fresnel number W²/λz of the apertures for each lit
// colour, and, when the screen is in the near field without a lens, a sentence that says the picture is not the
// far-field one; when the settings are beyond what the lens-free picture can compute, a sentence that says so
// and what to change, instead of a black picture without a word.

#include "frame/ui/SimulationModel.h"

#include <QWidget>

class QLabel;

namespace ondix {

class BenchReadOut : public QWidget {
    Q_OBJECT
public:
    /// Follows the model; shown while the bench is on.
    BenchReadOut(SimulationModel &model, QWidget *parent);

    QLabel *BenchSetting = nullptr;
    QLabel *FresnelNumberLabel = nullptr;
    QLabel *NearFieldNote = nullptr;
    QLabel *BenchLimitNote = nullptr; ///< without a lens: why the picture cannot be computed, if it cannot
    QLabel *GraphsNote = nullptr; ///< without a lens: the graphs are those of the far field, the light as designed

    /// Shows what the model holds now.
    void refresh();

private:
    SimulationModel &m_model;
};

} // namespace ondix
