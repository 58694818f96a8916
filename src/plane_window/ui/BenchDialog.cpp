/*
 * Builds the Bench dialog, which shows the model's bench settings in a distance spin box and a
 * lens check box and writes them back only on OK; AddBenchItem puts in the menu item that opens
 * it. Each opening makes a fresh dialog that reads the model again, so it never shows stale
 * values.
 */
#include "plane_window/ui/BenchDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace ondix {

BenchDialog::BenchDialog(SimulationModel &model, QWidget *parent)
    : QDialog(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("BenchDialog"));
    setWindowTitle(tr("Bench"));
    const BenchSettings &bench = model.extensions().bench;

    BenchDistance = new QDoubleSpinBox(this);
    BenchDistance->setObjectName(QStringLiteral("BenchDistance"));
    // The range is set before the value so that the stored distance is clamped to it, and the
    // decimals too, so that it shows rounded to hundredths of a metre.
    BenchDistance->setRange(BenchSettings::kNearestScreen, BenchSettings::kFarthestScreen);
    BenchDistance->setDecimals(2);
    BenchDistance->setSingleStep(0.05);
    BenchDistance->setSuffix(QStringLiteral(" m"));
    BenchDistance->setValue(bench.screenDistance);
    BenchDistance->setAccessibleName(tr("Screen distance in metres"));

    BenchLens = new QCheckBox(tr("&Lens of that focal length in front of the screen"), this);
    BenchLens->setObjectName(QStringLiteral("BenchLens"));
    BenchLens->setChecked(bench.lens);

    auto *note = new QLabel(tr("With the lens the screen shows the far-field pattern. Without it, it "
                               "shows the light that arrives there: the near field when the "
                               "apertures are wide against the Fresnel zones (W²/λz not small)."),
        this);
    note->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // store runs only on acceptance, so Cancel or closing the window leaves the model as it was.
    connect(this, &QDialog::accepted, this, &BenchDialog::store);

    auto *form = new QFormLayout;
    form->addRow(tr("Screen &distance:"), BenchDistance);
    form->addRow(BenchLens);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);
}

void BenchDialog::store()
{
    // The whole extension settings are copied and only their bench part is replaced, so the other
    // extensions keep their values through setExtensions.
    ExtensionSettings settings = m_model.extensions();
    settings.bench = { BenchDistance->value(), BenchLens->isChecked() };
    m_model.setExtensions(settings);
}

QAction *AddBenchItem(QMenu *menu, SimulationModel &model, QWidget *window)
{
    QAction *item = menu->addAction(BenchDialog::tr("Bench…"));
    item->setObjectName(QStringLiteral("BenchItem"));
    // The model is captured by reference and must outlive the window; with the window as context
    // the connection ends when it is destroyed.
    QObject::connect(item, &QAction::triggered, window, [&model, window] {
        auto *dialog = new BenchDialog(model, window);
        // A new dialog is made on each trigger and freed when closed; open() shows it window-modal
        // and returns at once.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });
    return item;
}

} // namespace ondix
