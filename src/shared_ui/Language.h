#pragma once

// The language of the windows, messages and printed captions. With none chosen every text is the designed one;
// a chosen language comes from Qt's translation files built into the program (translations/ondix_<code>.ts).

#include <QString>
#include <QStringList>

class QMenu;
class QMenuBar;
class QWidget;

namespace ondix {

struct CaptionWords;

/// One language the program speaks: its code (the file's suffix, the option's value) and its own name, as the
/// "Language" menu shows it.
struct Language {
    QString code;
    QString ownName;
};

/// The languages of the "Language" menu, in its order.
const QList<Language> &MenuLanguages();
/// Whether a code names a language of the program (the menu's and the test language "pseudo").
bool IsLanguageCode(const QString &code);
/// The codes a user can give, for a refusal's message: "en, de, fr, …".
QString LanguageCodesText();

/// Puts a language in force for the whole program (an empty code: the designed texts) and retranslates every
/// window that is open. False, and nothing changes, when the code names no language.
bool UseLanguage(const QString &code);
/// The code of the language in force; empty while the texts are the designed ones.
QString LanguageInUse();

/// The language chosen in an earlier run (empty when none was), kept in the platform's settings store.
QString RememberedLanguage();
void RememberLanguage(const QString &code);

/// The "Language" menu at the end of a menu bar: one item for the designed texts and one for each language in
/// its own name; a choice is put in force at once and kept for the next run.
QMenu *AddLanguageMenu(QMenuBar *bar);

/// The words of the printed caption in the language in force (the designed words while none is).
CaptionWords TranslatedCaptionWords();

/// Shows every text of a window and of its controls, menus and dialogs in the language in force: each text a
/// translation made is looked up by what it shows and translated anew. Where a translation is longer than its
/// designed control, the control grows or its text wraps; the designed layout is left alone otherwise.
void RetranslateWindow(QWidget *window);

} // namespace ondix
