/*
 * Keeps one language in force for the whole program and carries the texts already on screen across
 * a change of language. A single recording translator, installed on the first UseLanguage call,
 * passes each lookup to the loaded language files and records, for every text it hands out, the
 * context and source it came from. RetranslateWindow reads each control's and action's current
 * text, finds its source in that record and asks Qt to translate it again. It then puts
 * hand-placed controls back to their designed size and font and, while a language is chosen,
 * refits any whose new text is cut. Texts made before the first UseLanguage call are never
 * recorded and so stay as they were.
 */
#include "shared_ui/Language.h"

#include "pattern_window/Caption.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMutex>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <optional>

namespace ondix {

namespace {

/// Where a shown text came from: the translation's context and its designed source text.
struct TextSource {
    // The context, source and disambiguation are kept as bytes so they can be passed back
    // unchanged to QCoreApplication::translate.
    QByteArray context;
    QByteArray source;
    QByteArray disambiguation;
};

/// The program's one translator: it hands each text to the language in force (none: the designed text stays)
/// and notes which source every shown text came from, so that a later language change can translate the texts
/// already on the screen.
class RecordingTranslator : public QTranslator {
public:
    // Reports itself as never empty, even while no language is loaded and every lookup returns a
    // null string.
    bool isEmpty() const override { return false; }

    // Returns the loaded language's text, or a null string so that Qt falls back to the source.
    // Either way it records the text that will actually appear.
    QString translate(const char *context, const char *source, const char *disambiguation, int n) const override
    {
        if (!source)
            return {};
        // With no language loaded the result is a null QString, so the designed source becomes the
        // shown text.
        const QString shown = m_language ? m_language->translate(context, source, disambiguation, n) : QString();
        const QMutexLocker lock(&m_mutex);
        // The key is the shown text. If two sources produce the same shown text, the one recorded
        // last replaces the earlier entry.
        m_sources.insert(shown.isNull() ? QString::fromUtf8(source) : shown,
            { QByteArray(context), QByteArray(source), QByteArray(disambiguation) });
        return shown;
    }

    /// The source of a shown text; none for a text no translation made (a number, a file name).
    std::optional<TextSource> sourceOf(const QString &shown) const
    {
        const QMutexLocker lock(&m_mutex);
        // The lookup is by exact text, so a control whose text was edited or built from pieces
        // after translation is not found.
        const auto found = m_sources.constFind(shown);
        if (found == m_sources.cend())
            return std::nullopt;
        return *found;
    }

    /// Takes the program's translations and Qt's own (the standard buttons' texts) for a language; none for
    /// the designed texts.
    bool load(const QString &code)
    {
        // An empty code drops both translators, so every lookup falls back to the designed texts.
        if (code.isEmpty()) {
            m_language.reset();
            m_qtLanguage.reset();
            return true;
        }
        auto language = std::make_unique<QTranslator>();
        // The program's own file must load or the language is refused. Nothing has been changed
        // yet at this point.
        if (!language->load(QStringLiteral(":/i18n/ondix_%1.qm").arg(code)))
            return false;
        auto qtLanguage = std::make_unique<QTranslator>();
        // Qt's own translations are optional: when the file is missing, the language still loads
        // and Qt's texts stay as they are.
        if (!qtLanguage->load(
                QStringLiteral("qtbase_%1").arg(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            qtLanguage.reset();
        // The previous Qt translator is taken out of the application before its owner is replaced,
        // because Qt holds only a raw pointer to it.
        if (m_qtLanguage)
            QCoreApplication::removeTranslator(m_qtLanguage.get());
        m_language = std::move(language);
        m_qtLanguage = std::move(qtLanguage);
        if (m_qtLanguage)
            QCoreApplication::installTranslator(m_qtLanguage.get());
        return true;
    }

private:
    std::unique_ptr<QTranslator> m_language;
    std::unique_ptr<QTranslator> m_qtLanguage;
    // Guards m_sources, which translate() and sourceOf() may use from different threads.
    mutable QMutex m_mutex; // the printing thread translates too
    // Grows with every distinct shown text and is never cleared, so texts from earlier languages
    // can still be traced back.
    mutable QHash<QString, TextSource> m_sources;
};

// The translator lives as long as the program: Qt keeps a pointer to it among the installed translators.
RecordingTranslator &Translator()
{
    static RecordingTranslator translator;
    return translator;
}

// Empty until UseLanguage succeeds with a non-empty code.
QString &CodeInUse()
{
    static QString code;
    return code;
}

// The key under which RememberLanguage stores the chosen code in the settings store.
const QString kSettingsKey = QStringLiteral("language");

// The platform's settings store of the program (not the settings file beside a pattern file).
const QString kStoreName = QStringLiteral("Ondix");

// Turns a shown text into its text in the language now in force. Empty texts and texts without a
// recorded source (numbers, file names) come back unchanged.
QString Retranslated(const QString &text)
{
    if (text.isEmpty())
        return text;
    const std::optional<TextSource> source = Translator().sourceOf(text);
    if (!source)
        return text;
    // This goes through every installed translator, including the recording one, so the new text
    // is recorded in turn and can be translated again later.
    return QCoreApplication::translate(
        source->context.constData(), source->source.constData(), source->disambiguation.constData());
}

void RetranslateAction(QAction *action)
{
    action->setText(Retranslated(action->text()));
    action->setToolTip(Retranslated(action->toolTip()));
    action->setStatusTip(Retranslated(action->statusTip()));
}

// Handles only the window title, the tips, and the one kind of text that the first matching
// control class shows.
void RetranslateControl(QWidget *widget)
{
    if (widget->isWindow())
        widget->setWindowTitle(Retranslated(widget->windowTitle()));
    widget->setToolTip(Retranslated(widget->toolTip()));
    widget->setStatusTip(Retranslated(widget->statusTip()));
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(Retranslated(label->text()));
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(Retranslated(button->text()));
    else if (auto *group = qobject_cast<QGroupBox *>(widget))
        group->setTitle(Retranslated(group->title()));
    else if (auto *menu = qobject_cast<QMenu *>(widget))
        menu->setTitle(Retranslated(menu->title()));
    else if (auto *line = qobject_cast<QLineEdit *>(widget))
        line->setPlaceholderText(Retranslated(line->placeholderText()));
    else if (auto *list = qobject_cast<QListWidget *>(widget))
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setText(Retranslated(list->item(row)->text()));
    else if (auto *text = qobject_cast<QPlainTextEdit *>(widget); text && text->isReadOnly()) {
        // Only read-only editors are retranslated, so text a user has typed is never replaced.
        const QString translated = Retranslated(text->toPlainText());
        // The text is set only when it differs, so an unchanged editor keeps its content as it is.
        if (translated != text->toPlainText())
            text->setPlainText(translated);
    }
}

// ---- Texts that fit ----

// The designed rectangle, font and wrapping of a control that a translation made grow, to go back to.
const char *const kDesignedGeometry = "ondixDesignedGeometry";
// Stored as dynamic properties on the widget, so the designed values travel with the control
// itself.
const char *const kDesignedFont = "ondixDesignedFont";
const char *const kDesignedWrap = "ondixDesignedWrap";

// True for a child control that its parent's layout does not manage: either the parent has no
// layout, or the control is not a direct item of that layout.
bool PlacedByHand(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    // Only such controls are fitted, because a layout already sizes the controls it holds.
    return parent && !widget->isWindow() && (!parent->layout() || parent->layout()->indexOf(widget) < 0);
}

/// The width of a control's widest line of text, without an accelerator's mark.
int TextWidth(const QWidget *widget, const QString &text)
{
    // Every ampersand is removed before measuring, and each line is measured on its own.
    int widest = 0;
    for (const QString &line : QString(text).remove(QLatin1Char('&')).split(QLatin1Char('\n')))
        widest = std::max(widest, widget->fontMetrics().horizontalAdvance(line));
    return widest;
}

/// Whether a control shows less than its whole text: a line wider than the control, or wrapped lines higher.
bool CutsItsText(const QWidget *widget)
{
    // Rich-text labels are never treated as cut, since their plain text does not match what is
    // drawn.
    if (auto *label = qobject_cast<const QLabel *>(widget)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return false;
        // For example, a label 100 px wide and 18 px high whose wrapped text needs 36 px is cut.
        if (label->wordWrap())
            return label->heightForWidth(label->width()) > label->height();
        return TextWidth(label, label->text()) > label->contentsRect().width();
    }
    if (auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        if (button->text().isEmpty())
            return false;
        // Push buttons compare the bare text with the inside of the frame. Other buttons compare
        // their size hint, which also includes the indicator.
        if (qobject_cast<const QPushButton *>(button))
            return TextWidth(button, button->text()) > button->contentsRect().width();
        return button->sizeHint().width() > button->width();
    }
    return false;
}

// Does nothing for a control that was never fitted, since only KeepDesigned sets the geometry
// property.
void RestoreDesigned(QWidget *widget)
{
    const QVariant geometry = widget->property(kDesignedGeometry);
    if (!geometry.isValid())
        return;
    widget->setGeometry(geometry.toRect());
    widget->setFont(widget->property(kDesignedFont).value<QFont>());
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setWordWrap(widget->property(kDesignedWrap).toBool());
}

// The design is stored only on the first fit, so a size grown for one language is never taken as
// the design for the next.
void KeepDesigned(QWidget *widget)
{
    if (widget->property(kDesignedGeometry).isValid())
        return;
    widget->setProperty(kDesignedGeometry, widget->geometry());
    widget->setProperty(kDesignedFont, widget->font());
    if (auto *label = qobject_cast<QLabel *>(widget))
        widget->setProperty(kDesignedWrap, label->wordWrap());
}

// A control too narrow for its text grows to the right as far as its parent has room; a label then wraps its
// text onto more lines and grows downwards; what still does not fit takes smaller type.
void FitText(QWidget *widget)
{
    // Runs from a control's designed geometry, because FitTexts has just restored it.
    if (!CutsItsText(widget))
        return;
    KeepDesigned(widget);
    // Room is what lies between the control's top-left corner and the parent's edges. For example,
    // a control at (120, 50) in a 300×200 parent has 180×150.
    const QSize room = widget->parentWidget()->size() - QSize(widget->x(), widget->y());
    // Check boxes, radio buttons and other non-push buttons are measured by their size hint.
    const bool checkable = !qobject_cast<QLabel *>(widget) && !qobject_cast<QPushButton *>(widget);
    // For labels and push buttons, the added term is the frame, found as the outer width minus the
    // contents width.
    const int needed = checkable ? widget->sizeHint().width()
                                 : TextWidth(widget,
                                       qobject_cast<QLabel *>(widget) ? qobject_cast<QLabel *>(widget)->text()
                                                                      : qobject_cast<QAbstractButton *>(widget)->text())
            + widget->width() - widget->contentsRect().width();
    // The width never shrinks and never goes past the room. With width 80 and room 180: needed 150
    // gives 150, 250 gives 180, and 60 stays 80.
    widget->resize(std::clamp(needed, widget->width(), std::max(widget->width(), room.width())), widget->height());
    auto *label = qobject_cast<QLabel *>(widget);
    // A label still cut after widening wraps and grows downwards, but never past the room below it
    // and never lower than before.
    if (label && CutsItsText(label)) {
        label->setWordWrap(true);
        label->resize(
            label->width(), std::max(label->height(), std::min(label->heightForWidth(label->width()), room.height())));
    }
    QFont font = widget->font();
    // Steps down half a point at a time and stops at 4 pt. A font sized in pixels reports a point
    // size of −1, so the loop does not run for it.
    while (CutsItsText(widget) && font.pointSizeF() > 4) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        widget->setFont(font);
    }
}

// Every control goes back to its design first. When the designed texts are in force, nothing is
// refitted.
void FitTexts(const QList<QWidget *> &widgets)
{
    for (QWidget *widget : widgets)
        RestoreDesigned(widget);
    if (CodeInUse().isEmpty())
        return;
    for (QWidget *widget : widgets)
        if (PlacedByHand(widget))
            FitText(widget);
}

} // namespace

const QList<Language> &MenuLanguages()
{
    // Built once on first use. The order here is the order of the menu items.
    static const QList<Language> languages = {
        { QStringLiteral("en"), QStringLiteral("English") },
        { QStringLiteral("de"), QStringLiteral("Deutsch") },
        { QStringLiteral("fr"), QStringLiteral("Français") },
        { QStringLiteral("es"), QStringLiteral("Español") },
        { QStringLiteral("it"), QStringLiteral("Italiano") },
        { QStringLiteral("sl"), QStringLiteral("Slovenščina") },
        { QStringLiteral("pt"), QStringLiteral("Português") },
        { QStringLiteral("pl"), QStringLiteral("Polski") },
    };
    return languages;
}

// Builds each printed caption word from its designed text under the context "Caption".
CaptionWords TranslatedCaptionWords()
{
    struct Word {
        // A pointer to the member of CaptionWords that each word fills.
        std::string CaptionWords::*member;
        const char *designed;
    };
    // QT_TRANSLATE_NOOP only marks each text for extraction and leaves it as it is. The
    // translation happens below, at run time.
    static const Word words[] = {
        { &CaptionWords::title, QT_TRANSLATE_NOOP("Caption", "diffraction pattern...") },
        { &CaptionWords::lightLine, QT_TRANSLATE_NOOP("Caption", "on %1 (aperture), illuminated with") },
        { &CaptionWords::light, QT_TRANSLATE_NOOP("Caption", "%1 % %2 light") },
        { &CaptionWords::red, QT_TRANSLATE_NOOP("Caption", "red") },
        { &CaptionWords::green, QT_TRANSLATE_NOOP("Caption", "green") },
        { &CaptionWords::blue, QT_TRANSLATE_NOOP("Caption", "blue") },
        { &CaptionWords::slit, QT_TRANSLATE_NOOP("Caption", "slit") },
        { &CaptionWords::circle, QT_TRANSLATE_NOOP("Caption", "circle") },
        { &CaptionWords::rectangle, QT_TRANSLATE_NOOP("Caption", "rectangle") },
        { &CaptionWords::slitCounts, QT_TRANSLATE_NOOP("Caption", "N hor = %1 (relativni)čas = %2 (t0)") },
        { &CaptionWords::counts, QT_TRANSLATE_NOOP("Caption", "N hor = %1, N ver = %2, čas = %3 (t0)") },
        { &CaptionWords::slitSize, QT_TRANSLATE_NOOP("Caption", "d hor =%1um") },
        { &CaptionWords::radius, QT_TRANSLATE_NOOP("Caption", "radius =%1um") },
        { &CaptionWords::rectangleSize, QT_TRANSLATE_NOOP("Caption", "d hor =%1um, d ver =%2um") },
        { &CaptionWords::slitDistance, QT_TRANSLATE_NOOP("Caption", "D hor =%1um") },
        { &CaptionWords::distances, QT_TRANSLATE_NOOP("Caption", "D hor =%1um, D ver =%2um") },
        { &CaptionWords::displayGamma, QT_TRANSLATE_NOOP("Caption", "display gamma = %1") },
        { &CaptionWords::ruler,
            QT_TRANSLATE_NOOP("Caption", "ruler: millimetres of the observation plane from the centre") },
        { &CaptionWords::benchLens,
            QT_TRANSLATE_NOOP("Caption", "screen %1 m away, in the focal plane of a lens of focal length %1 m") },
        { &CaptionWords::benchNoLens,
            QT_TRANSLATE_NOOP("Caption", "screen %1 m away without a lens: the light that arrives there") },
        { &CaptionWords::imaging,
            QT_TRANSLATE_NOOP("Caption", "image behind a second lens of the same focal length; %1") },
        { &CaptionWords::filter, QT_TRANSLATE_NOOP("Caption", "filter %1 (mm) in the focal plane") },
        { &CaptionWords::noFilter, QT_TRANSLATE_NOOP("Caption", "no filter") },
        { &CaptionWords::whiteLight, QT_TRANSLATE_NOOP("Caption", "white light 380-780 nm, %1 %") },
        { &CaptionWords::trueColour,
            QT_TRANSLATE_NOOP("Caption", "true colours (CIE 1931 2 deg); light outside 380-780 nm is invisible") },
        { &CaptionWords::physicalBrightness,
            QT_TRANSLATE_NOOP("Caption", "physical brightness: centre as (N x area)^2 / wavelength^2") },
        { &CaptionWords::fullRange,
            QT_TRANSLATE_NOOP("Caption", "full range: circles drawn beyond the J1 argument 16.1") },
        { &CaptionWords::autoExposure, QT_TRANSLATE_NOOP("Caption", "auto exposure: %1 on top of the exposure time") },
        { &CaptionWords::exposure, QT_TRANSLATE_NOOP("Caption", "exposure %1 on top of the exposure time") },
        { &CaptionWords::shape, QT_TRANSLATE_NOOP("Caption", "aperture %1 (um) in place of the apertures above") },
        { &CaptionWords::mask,
            QT_TRANSLATE_NOOP("Caption", "aperture: the mask %1, %2 um wide, in place of the apertures above") },
    };
    CaptionWords translated;
    for (const Word &word : words)
        translated.*word.member = QCoreApplication::translate("Caption", word.designed).toStdString();
    return translated;
}

bool IsLanguageCode(const QString &code)
{
    // The test language is accepted here but is not offered in the menu.
    if (code == QLatin1String("pseudo"))
        return true;
    return std::any_of(MenuLanguages().cbegin(), MenuLanguages().cend(),
        [&](const Language &language) { return language.code == code; });
}

QString LanguageCodesText()
{
    QStringList codes;
    for (const Language &language : MenuLanguages())
        codes << language.code;
    return codes.join(QStringLiteral(", "));
}

bool UseLanguage(const QString &code)
{
    // An empty code is allowed and means the designed texts. Any other code must pass
    // IsLanguageCode.
    if (!code.isEmpty() && !IsLanguageCode(code))
        return false;
    // The static initialiser installs the recording translator exactly once, on the first call.
    static const bool installed = QCoreApplication::installTranslator(&Translator());
    Q_UNUSED(installed);
    // If the load fails, the function returns before the code in use or any window changes.
    if (!Translator().load(code))
        return false;
    CodeInUse() = code;
    // Without a QApplication, as in a program with no widgets, there are no windows to
    // retranslate.
    if (auto *application = qobject_cast<QApplication *>(QCoreApplication::instance()))
        for (QWidget *window : application->topLevelWidgets())
            RetranslateWindow(window);
    return true;
}

QMenu *AddLanguageMenu(QMenuBar *bar)
{
    // The menu title goes through the translator, so a later retranslation can find it.
    QMenu *menu = bar->addMenu(QCoreApplication::translate("Language", "La&nguage"));
    menu->setObjectName(QStringLiteral("LanguageMenu"));
    // The action group makes the items exclusive, so checking one unchecks the rest.
    auto *group = new QActionGroup(menu);
    const auto addItem = [&](const QString &code, const QString &caption) {
        QAction *item = menu->addAction(caption);
        item->setObjectName(QStringLiteral("Language_") + (code.isEmpty() ? QStringLiteral("designed") : code));
        item->setCheckable(true);
        // The check mark reflects the language in force when the menu is built.
        item->setChecked(code == LanguageInUse());
        group->addAction(item);
        // The code is captured by value. Each choice puts the language in force first and then
        // stores it for the next run.
        QObject::connect(item, &QAction::triggered, menu, [code] {
            UseLanguage(code);
            RememberLanguage(code);
        });
    };
    addItem(QString(), QCoreApplication::translate("Language", "Designed texts (ONDIX 0.99)"));
    menu->addSeparator();
    for (const Language &language : MenuLanguages())
        addItem(language.code, language.ownName);
    return menu;
}

QString LanguageInUse()
{
    return CodeInUse();
}

QString RememberedLanguage()
{
    // The store's name is used as both the organisation and the application name.
    const QString code = QSettings(kStoreName, kStoreName).value(kSettingsKey).toString();
    // A missing or unknown stored value gives an empty code, which means the designed texts.
    return IsLanguageCode(code) ? code : QString();
}

void RememberLanguage(const QString &code)
{
    QSettings(kStoreName, kStoreName).setValue(kSettingsKey, code);
}

void RetranslateWindow(QWidget *window)
{
    // The search is recursive, so it reaches nested controls as well as menus and dialogs owned by
    // the window. The window itself is added in front so its title is included.
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets)
        RetranslateControl(widget);
    for (QAction *action : window->findChildren<QAction *>())
        RetranslateAction(action);
    // Fitting comes last, because it measures the texts just set.
    FitTexts(widgets);
}

} // namespace ondix
