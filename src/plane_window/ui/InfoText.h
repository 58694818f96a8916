#pragma once

#include <QPlainTextEdit>

namespace ondix {

/// The information text of the main window: editable, but Enter makes no line break and Tab does not
/// stop on it; it reports single and double clicks.
class InfoText : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit InfoText(QWidget *parent);

signals:
    void clicked();
    void doubleClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

} // namespace ondix
