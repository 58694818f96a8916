#pragma once

// "Save picture as…" of the pattern window: the picture shown, with the teaching aids that are on, written as a
// PNG file at a chosen resolution, for a slide, a poster or a worksheet.

#include "frame/ui/SimulationModel.h"

#include <QObject>
#include <QString>

class QAction;
class QImage;
class QMenu;
class QWidget;

namespace ondix {

class PatternView;

/// Writes a picture as a PNG file, completely or not at all (an older file of that name stays as it was when
/// the new one cannot be written). Returns false and sets *error to the reason.
bool SavePicturePng(const QImage &picture, const QString &path, QString *error);

/// Owns "Save picture as…" and the switch "Print at printer resolution" at the end of a menu. The dialogs of
/// "Save picture as…" ask for the resolution (1 to 8: the picture that many times wider and higher, computed
/// again where it can be) and for the file.
class PictureExport : public QObject {
    Q_OBJECT
public:
    PictureExport(SimulationModel &model, const PatternView &view, QWidget *window);

    void addExportItems(QMenu *menu);

    /// Writes the picture shown (normal or big) at the resolution to path; false with *error on failure.
    bool saveShownPicture(int resolution, const QString &path, QString *error) const;

    QAction *SavePictureAs1 = nullptr; ///< "Save picture as…"
    QAction *PrinterResolution1 = nullptr; ///< "Print at printer resolution", off at start

public slots:
    void SavePictureAs1Click();

private:
    void showPrintOptions();

    SimulationModel &m_model;
    const PatternView &m_view;
    QWidget *m_window;
    int m_lastResolution = 4;
};

} // namespace ondix
