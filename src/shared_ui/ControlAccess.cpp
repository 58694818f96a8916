/*
 * Makes the controls of an already built Qt window usable by keyboard and screen reader. Controls
 * are found by object name, given a spoken name, and prepared by their kind. A scroll bar takes
 * the focus, gets arrow keys that raise and lower it in the same way on both orientations, and
 * keeps its accessible description in step with a value label. A CoveredControls object, a child
 * of a covering control, watches that control's show and hide events. While the cover is shown it
 * takes away the focus policies of the controls beneath it, then restores the policies it
 * recorded.
 */
#include "shared_ui/ControlAccess.h"

#include "shared_ui/WindowStyle.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>

#include <utility>
#include <vector>

namespace ondix {

namespace {

// Follows a cover's showing and hiding: the controls under it take no focus while it is shown.
class CoveredControls : public QObject {
public:
    // As the cover's Qt child, the watcher is deleted with it. The policies are recorded only
    // here, and follow() restores these, overwriting any policy set later.
    CoveredControls(QWidget *cover, std::initializer_list<QWidget *> covered)
        : QObject(cover)
        , m_cover(cover)
    {
        for (QWidget *control : covered)
            m_covered.emplace_back(control, control->focusPolicy());
        cover->installEventFilter(this);
        // The cover's present state is applied at once, since a cover that is already shown sends
        // no further show event.
        follow();
    }

protected:
    // The filter returns false so the cover still gets every event; only the two parent-relative
    // visibility events are acted on.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            follow();
        return false;
    }

private:
    void follow()
    {
        // isHidden reflects the cover's own hide state, not whether its window is on screen, which
        // matches the ToParent events being watched.
        const bool covering = !m_cover->isHidden();
        for (const auto &[control, policy] : m_covered) {
            // Whether the control holds its window's keyboard is taken before its policy changes.
            // If it does when the cover appears, the cover takes the keyboard from it by Tab
            // reason.
            const bool hadKeyboard = control == control->window()->focusWidget();
            control->setFocusPolicy(covering ? Qt::NoFocus : policy);
            if (covering && hadKeyboard)
                m_cover->setFocus(Qt::TabFocusReason);
        }
    }

    QWidget *m_cover;
    std::vector<std::pair<QWidget *, Qt::FocusPolicy>> m_covered;
};

// Returns nullptr when no child has that name.
QWidget *child(QWidget *window, const char *name)
{
    return window->findChild<QWidget *>(QString::fromLatin1(name));
}

void prepareBar(QScrollBar *bar, QLabel *valueLabel)
{
    // StrongFocus lets a click as well as Tab give the bar the keyboard.
    bar->setFocusPolicy(Qt::StrongFocus);
    // A scroll bar inverts its keys by default so that Up scrolls a page up; these bars set values, and
    // Right must raise a horizontal bar as Down raises a vertical one.
    bar->setInvertedControls(bar->orientation() == Qt::Vertical);
    GiveContrast(bar);
    // Without a value label the bar gets no description.
    if (!valueLabel)
        return;
    // The bar's own change handler rewrites the label first, so the description reads the new value.
    bar->setAccessibleDescription(valueLabel->text());
    // Because the bar is the connection's context, the connection ends when the bar is destroyed.
    QObject::connect(
        bar, &QScrollBar::valueChanged, bar, [bar, valueLabel] { bar->setAccessibleDescription(valueLabel->text()); });
}

} // namespace

void PrepareControls(QWidget *window, std::initializer_list<ControlName> controls)
{
    // A name that matches no child is skipped, so a window that lacks some listed controls still
    // works.
    for (const ControlName &entry : controls) {
        auto *control = window->findChild<QWidget *>(QString::fromLatin1(entry.control));
        if (!control)
            continue;
        control->setAccessibleName(QString::fromUtf8(entry.spokenName));
        // The value label is looked up only for a scroll bar, and a label name that finds nothing
        // leaves the bar without a description. Radio buttons and check boxes both derive from
        // QAbstractButton, so one cast serves both.
        if (auto *bar = qobject_cast<QScrollBar *>(control))
            prepareBar(
                bar, entry.valueLabel ? window->findChild<QLabel *>(QString::fromLatin1(entry.valueLabel)) : nullptr);
        else if (qobject_cast<QRadioButton *>(control) || qobject_cast<QCheckBox *>(control))
            ShowIndicator(static_cast<QAbstractButton *>(control));
    }
}

void KeepKeyboardOffCovered(QWidget *cover, std::initializer_list<QWidget *> covered)
{
    // No pointer is kept, since the cover owns the watcher as its Qt child.
    new CoveredControls(cover, covered);
}

void PreparePatternWindowControls(QWidget *form3)
{
    PrepareControls(form3,
        { { "ListBox1", "diffraction pattern drawing area" },
            { "Image1",
                "diffraction pattern, normal size; click, or move the cross with the arrow keys and press Enter, "
                "to fix the section point" },
            { "Image4", "diffraction pattern, big size" },
            { "Image2", "X graph, along the row through the section point" },
            { "Image3", "Y graph, along the column through the section point" }, { "ListBox2", "X graph drawing area" },
            { "ListBox3", "Y graph drawing area" }, { "Shape1", "horizontal section line" },
            { "Shape2", "vertical section line" }, { "BitBtn3", "Print/File, open the file and print commands" },
            { "BitBtn6", "Load a diffraction pattern" }, { "BitBtn7", "Save the diffraction pattern" },
            { "BitBtn8", "Print the diffraction pattern" }, { "BitBtn9", "Printer setup" },
            { "ScrollBar1", "Size of printing" }, { "RadioButton1", "normal size of the pattern" },
            { "RadioButton2", "big size of the pattern" }, { "BitBtn14", "MAKE the diffraction pattern" },
            { "BitBtn4", "Negative of the diffraction pattern" }, { "BitBtn1", "Back to the plane of apertures" },
            { "BitBtn5", "Type of graph" }, { "Button18", "graphs of the average RGB intensity" },
            { "BitBtn10", "graphs of the intensity" }, { "BitBtn11", "graphs of the form factor" },
            { "BitBtn12", "graphs of the grating factor" }, { "Button15", "red graphs on or off" },
            { "Button16", "green graphs on or off" }, { "Button17", "blue graphs on or off" },
            { "BitBtn2", "show the lower 10 % of the graph height" }, { "BitBtn13", "Delete both graphs" },
            { "RadioButton5", "Y graph: plot the new graph over the old one" },
            { "RadioButton6", "Y graph: new graph on blank space" }, { "CheckBox1", "Y graph: bold lines" },
            { "RadioButton7", "X graph: plot the new graph over the old one" },
            { "RadioButton8", "X graph: new graph on blank space" }, { "CheckBox2", "X graph: bold lines" },
            { "RadioButton4", "noise filter on" }, { "RadioButton3", "noise filter off" } });
    // These calls come after PrepareControls on purpose. ScrollBar1 has already taken StrongFocus,
    // so the watcher records that policy and restores it when the cover hides.
    KeepKeyboardOffCovered(child(form3, "BitBtn5"),
        { child(form3, "Button18"), child(form3, "BitBtn10"), child(form3, "BitBtn11"), child(form3, "BitBtn12") });
    KeepKeyboardOffCovered(child(form3, "BitBtn3"),
        { child(form3, "BitBtn6"), child(form3, "BitBtn7"), child(form3, "BitBtn8"), child(form3, "BitBtn9"),
            child(form3, "ScrollBar1") });
}

} // namespace ondix
