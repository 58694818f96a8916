#pragma once

// The image behind a second lens, in a small window of its own beside the pattern window: the picture a lens of
// the same focal length makes of the aperture through the filter standing in the pattern's plane, and a chooser
// of that filter. The filter is also drawn over the pattern, where dragging resizes it (FilterOverlay). The image
// is painted on a thread of its own, so that the window never waits for it while a filter is dragged.

#include "engine/imaging/ImageFilter.h"
#include "frame/ui/SimulationModel.h"
#include "shared_ui/Widgets.h"

#include <QDialog>
#include <QImage>
#include <QSize>
#include <QThread>

#include <memory>
#include <optional>
#include <string>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ondix {

class ImageWorker;

class ImageWindow : public QDialog {
    Q_OBJECT
public:
    /// `patternSize` gives the size of the pattern area of the moment: the image has that size and scale.
    ImageWindow(SimulationModel &model, std::function<QSize()> patternSize, QWidget *parent);
    ~ImageWindow() override;

    /// The filter in force, while it is dragged too.
    const ImageFilter &filter() const { return m_filter; }
    const std::string &filterText() const { return m_filterText; }
    /// An image is being painted (or waits to be): the image shown is not yet that of the filter in force.
    bool isPainting() const { return m_painting; }
    /// A filter given by its text, as the chooser or a drag makes it: shown over the pattern and imaged at once,
    /// and, when `settled` (the drag has ended), kept in the settings that are saved beside a pattern file.
    void setFilterText(const std::string &text, bool settled);

    PictureBox *ImageBox = nullptr; ///< the image
    QComboBox *FilterKindBox = nullptr; ///< none, iris, stop, slit, orders, mask
    QDoubleSpinBox *FilterSizeBox = nullptr; ///< the radius of iris or stop, the width of a slit (mm)
    QDoubleSpinBox *FilterAngleBox = nullptr; ///< the slit's angle (degrees)
    QLineEdit *FilterOrdersEdit = nullptr; ///< the orders passed ("-1,0,1")
    QPushButton *LoadFilterMaskButton = nullptr; ///< "Load filter mask…"
    QLabel *FilterTextLabel = nullptr; ///< the filter's text ("iris:1.5")
    QLabel *ImageStatusLabel = nullptr; ///< why the image shows nothing, if it does not

signals:
    void filterChanged();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void connectControls();
    void followExtensions();
    void showFilterInChooser();
    void chooserEdited();
    void loadFilterMask();
    void requestImage();
    void showImage(const QImage &image);
    std::optional<QString> imageProblem() const;

    SimulationModel &m_model;
    std::function<QSize()> m_patternSize;
    ImageFilter m_filter;
    std::string m_filterText = "none";
    QThread m_thread;
    ImageWorker *m_worker = nullptr;
    quint64 m_apertureVersion = 0; ///< counts the changes of the aperture, for which the worker starts afresh
    bool m_painting = false; ///< an image is being painted; the next request waits for it
    bool m_requestWaiting = false;
};

} // namespace ondix
