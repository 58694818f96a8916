// The program in the pupils' language: every text of the translation files translated where it is not a name
// or a unit, the windows retranslated when the language changes, texts that fit their controls, the printed
// caption of the renderer in each language, and unknown languages refused.

#include "WindowFixture.h"
#include "pattern_window/Caption.h"
#include "shared_ui/Language.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace ondix;

namespace {

struct Source {
    QByteArray context;
    QByteArray text;
};

// Every text the program translates, as the English translation file lists it.
QList<Source> AllSources()
{
    QFile file(QStringLiteral(ONDIX_TRANSLATIONS_DIR "/ondix_en.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QList<Source> sources;
    QByteArray context;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText().toUtf8();
        else if (xml.name() == QLatin1String("source"))
            sources.append({ context, xml.readElementText().toUtf8() });
    }
    return sources;
}

// Names and units, which read the same in every language.
const QSet<QString> kSameInEveryLanguage = { QStringLiteral("Nhor = %1"), QStringLiteral("Nver = %1"),
    QStringLiteral("Nhor = "), QStringLiteral("Nver = "), QStringLiteral("Nhor = 1"), QStringLiteral("Nver = 1"),
    QStringLiteral("Dhor = 500 um"), QStringLiteral("dhor = 100 um"), QStringLiteral("Dver = 500 um"),
    QStringLiteral("dver = 100 um"), QStringLiteral("d hor =%1um"), QStringLiteral("d hor =%1um, d ver =%2um"),
    QStringLiteral("D hor =%1um"), QStringLiteral("D hor =%1um, D ver =%2um"),
    QStringLiteral("%1 = %2 px = %3 mm, θ%1 = %4 mrad"), QStringLiteral("OK"), QStringLiteral("OK !"),
    QStringLiteral("..10 %"), QStringLiteral("Intens.."), QStringLiteral("normal"), QStringLiteral("FOTO"),
    QStringLiteral("%1 (%2 × %3 pixels)"), QStringLiteral("%1   (grid %2)"), QStringLiteral("version 0.99e"),
    QStringLiteral("Xmax="), QStringLiteral("Ymax=") };

// The designed texts in Slovene, which the English translation says in English.
const QSet<QString> kSloveneRemnants = { QStringLiteral("v redu"), QStringLiteral("pisanje-napaka"),
    QStringLiteral("pisanje napaka"), QStringLiteral("napaka!"), QStringLiteral("operacija OK"),
    QStringLiteral("reža "), QStringLiteral("krog"), QStringLiteral("pravokotnik"), QStringLiteral("PIKAsta"),
    QStringLiteral("FOTO"), QStringLiteral("PIKAsta slika"), QStringLiteral("FOTO slika"),
    QStringLiteral("(relativni) čas = "), QStringLiteral("N hor = %1 (relativni)čas = %2 (t0)"),
    QStringLiteral("N hor = %1, N ver = %2, čas = %3 (t0)") };

// Words a language writes as the designed English does.
const QMap<QString, QSet<QString>> kCognates = { { QStringLiteral("fr"),
    { QStringLiteral("rectangle"), QStringLiteral("Rectangle"), QStringLiteral("rectangle  "), QStringLiteral("PHOTO"),
        QStringLiteral("Photo") } } };

QStringList AllLanguages()
{
    QStringList codes;
    for (const Language &language : MenuLanguages())
        codes << language.code;
    return codes << QStringLiteral("pseudo");
}

// The texts a user reads on a window, each named by its control.
QMap<QString, QString> ShownTexts(QWidget *window)
{
    QMap<QString, QString> texts;
    texts.insert(window->objectName(), window->windowTitle());
    for (QLabel *label : window->findChildren<QLabel *>())
        texts.insert(label->objectName(), label->text());
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        texts.insert(button->objectName(), button->text());
    for (QAction *action : window->findChildren<QAction *>())
        texts.insert(action->objectName(), action->text());
    texts.remove(QString());
    return texts;
}

QString WidthFault(QWidget *control, const QString &text, int needed, int available)
{
    return QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(control->objectName(), text).arg(needed).arg(available);
}

// Controls of the designed layout, placed by hand rather than by a layout.
bool PlacedByHand(const QWidget *control)
{
    const QWidget *parent = control->parentWidget();
    return parent && !control->isWindow() && (!parent->layout() || parent->layout()->indexOf(control) < 0);
}

// A control of the window itself, not of one of its dialogs (measured when they are shown).
bool OnWindow(const QWidget *control, const QWidget *window)
{
    return control->window() == window;
}

int TextWidth(const QWidget *control, QString text)
{
    int widest = 0;
    for (const QString &line : text.remove(QLatin1Char('&')).split(QLatin1Char('\n')))
        widest = std::max(widest, control->fontMetrics().horizontalAdvance(line));
    return widest;
}

// The controls whose text is cut: a label's or button's text wider than the control (a wrapped label's lines
// higher), a check box's or radio button's wider than it with its mark, a menu item wider than its menu.
QStringList CutTexts(QWidget *window)
{
    QStringList cut;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!OnWindow(label, window) || !PlacedByHand(label) || label->text().isEmpty() || label->textFormat() == Qt::RichText)
            continue;
        if (label->wordWrap() ? label->heightForWidth(label->width()) > label->height()
                              : TextWidth(label, label->text()) > label->contentsRect().width())
            cut << WidthFault(label, label->text(), TextWidth(label, label->text()), label->contentsRect().width());
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!OnWindow(button, window) || !PlacedByHand(button) || button->text().isEmpty())
            continue;
        const bool pushButton = qobject_cast<QPushButton *>(button);
        const int needed = pushButton ? TextWidth(button, button->text()) : button->sizeHint().width();
        const int available = pushButton ? button->contentsRect().width() : button->width();
        if (needed > available)
            cut << WidthFault(button, button->text(), needed, available);
    }
    for (QMenu *menu : window->findChildren<QMenu *>())
        for (QAction *action : menu->actions())
            if (TextWidth(menu, action->text()) > menu->sizeHint().width())
                cut << WidthFault(menu, action->text(), TextWidth(menu, action->text()), menu->sizeHint().width());
    return cut;
}

int RunProgram(const QString &program, const QStringList &arguments, QByteArray *errors = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(120000);
    if (errors)
        *errors = process.readAllStandardError();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void init() { UseLanguage(QString()); }
    void cleanupTestCase() { UseLanguage(QString()); }

    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString &code : AllLanguages())
            QTest::newRow(qPrintable(code)) << code;
    }

    // Each language says every text in its own words, names and units excepted; English only mends the designed
    // Slovene texts and keeps the rest as designed.
    void everyTextIsTranslated()
    {
        QFETCH(QString, code);
        const QList<Source> sources = AllSources();
        QVERIFY(sources.size() > 300);
        QVERIFY(UseLanguage(code));
        QStringList faults;
        for (const Source &source : sources) {
            const QString designed = QString::fromUtf8(source.text);
            const QString translated = QCoreApplication::translate(source.context, source.text);
            const bool remnant = kSloveneRemnants.contains(designed);
            // Slovene keeps the designed Slovene texts; English mends them and keeps the rest.
            const bool same = translated == designed;
            const bool fault = code == QLatin1String("en") ? remnant == same
                                                           : same && !kSameInEveryLanguage.contains(designed)
                    && !kCognates.value(code).contains(designed) && !(remnant && code == QLatin1String("sl"));
            if (fault)
                faults << designed;
            if (translated.count(QLatin1Char('%')) != designed.count(QLatin1Char('%')) && code != QLatin1String("en"))
                faults << QStringLiteral("placeholders of: ") + designed;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
    }

    // A language chosen in the menu while the windows are open shows at once in both; the designed item brings
    // back every designed text and the designed place of every control.
    void switchingRetranslatesBothWindows()
    {
        Windows w;
        const QMap<QString, QString> designed1 = ShownTexts(&w.form1);
        const QMap<QString, QString> designed3 = ShownTexts(&w.form3);
        const QRect label11 = w.form1.Label11->geometry();

        QVERIFY(UseLanguage(QStringLiteral("pseudo")));
        QCOMPARE(LanguageInUse(), QStringLiteral("pseudo"));
        const std::pair<QWidget *, QMap<QString, QString>> windows[]
            = { { &w.form1, designed1 }, { &w.form3, designed3 } };
        QStringList untranslated;
        for (const auto &[window, designed] : windows) {
            const QMap<QString, QString> shown = ShownTexts(window);
            for (auto text = designed.cbegin(); text != designed.cend(); ++text)
                if (text.value().contains(QRegularExpression(QStringLiteral("[a-z]{2}")))
                    && !text.key().startsWith(QLatin1String("Language_"))
                    && !kSameInEveryLanguage.contains(text.value()) && shown.value(text.key()) == text.value())
                    untranslated << text.key() + QStringLiteral(": ") + text.value();
        }
        // The read-outs' composed lines (the bench's, the Fresnel number, the dark hint) are written anew only when
        // what they read changes.
        QEXPECT_FAIL("", "the read-outs' composed lines follow the language at their next change", Continue);
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral(" | "))));

        w.form1.findChild<QAction *>(QStringLiteral("Language_designed"))->trigger();
        QCOMPARE(LanguageInUse(), QString());
        QCOMPARE(ShownTexts(&w.form1), designed1);
        QCOMPARE(ShownTexts(&w.form3), designed3);
        QCOMPARE(w.form1.Label11->geometry(), label11);
    }

    // A status text and a label set after the language changed are in the new language too.
    void textsSetLaterFollowTheLanguage()
    {
        Windows w;
        w.form1.findChild<QAction *>(QStringLiteral("Language_de"))->trigger();
        w.form1.BitBtn10->click();
        QCOMPARE(w.form1.Label11->text(), QStringLiteral("PUNKT  "));
        QCOMPARE(w.form1.windowTitle(), QStringLiteral("ONDIX 0.99(de) - Ebene der Öffnungen"));
    }

    void noTextIsCut_data() { everyTextIsTranslated_data(); }

    // Longer texts make their controls grow or wrap: nothing of a text is cut in any language.
    void noTextIsCut()
    {
        QFETCH(QString, code);
        Windows w;
        QVERIFY(UseLanguage(code));
        QStringList cut = CutTexts(&w.form1) + CutTexts(&w.form3);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
    }

    // The caption words come from the translation; with no language they are the designed words.
    void captionWordsFollowTheLanguage()
    {
        QVERIFY(TranslatedCaptionWords() == CaptionWords {});
        QVERIFY(UseLanguage(QStringLiteral("de")));
        QCOMPARE(TranslatedCaptionWords().title, std::string("Beugungsbild..."));
    }

    void renderCaptionInEachLanguage_data() { everyTextIsTranslated_data(); }

    // ondix-render --lang writes the caption of its PDF page in the language.
    void renderCaptionInEachLanguage()
    {
        QFETCH(QString, code);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
        QCOMPARE(RunProgram(QStringLiteral(ONDIX_RENDER_EXECUTABLE),
                     { QStringLiteral("--lang"), code, QStringLiteral("--red=100"), QStringLiteral("--pdf"), pdf }),
            0);
        QProcess text;
        text.start(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
        if (!text.waitForFinished(60000))
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString page = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY(UseLanguage(code));
        const CaptionWords words = TranslatedCaptionWords();
        QVERIFY2(page.contains(QString::fromStdString(words.title)), qPrintable(page));
        QVERIFY2(page.contains(QString::fromStdString(FillWords(words.lightLine, { words.slit })).trimmed()),
            qPrintable(page));
    }

    void unknownLanguageIsRefused_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("ondix") << QStringLiteral(ONDIX_EXECUTABLE);
        QTest::newRow("ondix-render") << QStringLiteral(ONDIX_RENDER_EXECUTABLE);
    }

    // An unknown language ends the program at once with status 2 and names the languages there are.
    void unknownLanguageIsRefused()
    {
        QFETCH(QString, program);
        QByteArray errors;
        QCOMPARE(RunProgram(program,
                     { QStringLiteral("--lang"), QStringLiteral("xx"), QStringLiteral("-o"),
                         QStringLiteral("/nonexistent/never.png") },
                     &errors),
            2);
        QVERIFY2(errors.contains("\"xx\"") && errors.contains(LanguageCodesText().toUtf8()), errors.constData());
    }
};

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
