/*
 * Drives the Dictionary window (frmDict) as a user would, over a fixture database of seven words
 * in six languages. The Dictionary helper builds the database, writes the stored languages, opens
 * and activates the window, and finds its controls by object name. Each test then picks items,
 * types, clicks or presses keys. It reads back the list, the translation label, the picture and
 * the fake character's log of calls. searchFor() spells out the query text the window must run, so
 * any other SQL built from typed text fails the comparison.
 */
#include "fixture.h"
#include "pointer.h"

#include "dictionary/frmdict.h"
#include "core/characterplace.h"

#include "core/programfolder.h"
#include "core/startup.h"
#include "core/store/storedtext.h"
#include "core/ui/controlcharset.h"
#include "kontura/cmdgrafbutton.h"

#include <QComboBox>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// The fixture's words in their stored form (en, ru, uz, fr, De, sp). Each
// word's picture is a square whose side tells the words apart: 20 + its id.
const QVector<QStringList> Words = {
    {"cat", "кошка", "mushuk", "chat", "Katze", "gato"},
    {"apple", "яблоко", "olma", "pomme", "Apfel", "manzana"},
    {"abacus", "счёты", "cho't", "boulier", "Abakus", "бbaco"},
    {"crab", "краб", "qisqichbaqa", "crabe", "Krabbe", "cangrejo"},
    {"apricot", "абрикос", "o'rik", "abricot", "Aprikose", "albaricoque"},
    {"table", "стол", "stol", "table", "Tisch", "mesa"},
    {"йcole", "школа", "maktab", "йcole", "Schule", "escuela"},
};

// A Dictionary over the fixture words; `source` and `target` are the two
// languages stored in the settings (none: both pickers start on UZ).
struct Dictionary
{
    // Each test builds its own Dictionary, so services, settings and the database never carry over
    // between tests.
    TestServices t;
    // Owns the window; reset() destroys it so a test can open a second one over the same services
    // and database.
    std::unique_ptr<frmDict> window;

    Dictionary()
    {
        QVector<FixtureWord> words;
        // Word i gets a square picture of side 21 + i (cat 21, apple 22, up to école 27), the
        // numbers sideOf() gives back.
        for (int i = 0; i < Words.size(); ++i)
            words.push_back({1, Words[i], fixtureJpeg(Qt::darkGreen, 21 + i, 21 + i)});
        // A failed setup is kept here, so every later open() returns false and the test stops at
        // its QVERIFY.
        database = t.useDatabase({{{QStringLiteral("things")}, {}}}, words);
    }

    bool open(const QString &source = QString(), const QString &target = QString(), bool alone = false)
    {
        if (!database)
            return false;
        // An empty argument writes nothing, leaving the setting as it was; with none stored, both
        // pickers start on UZ.
        if (!source.isEmpty())
            t.settings->WriteSetting(QStringLiteral("Primary Language"), source);
        if (!target.isEmpty())
            t.settings->WriteSetting(QStringLiteral("Secondary Language"), target);
        // alone = true stands for the command-line start: MenuStarted is false and no character is
        // loaded beforehand, so the window must load it itself.
        t.state.MenuStarted = !alone;
        if (!alone)
            t.loadCharacter();
        window = std::make_unique<frmDict>(t.services);
        window->show();
        // Focus and key tests depend on the window being active; the return value reports whether
        // activation happened in time.
        QApplication::setActiveWindow(window.get());
        return QTest::qWaitForWindowActive(window.get());
    }

    // Lookups are by object name, so renaming a widget in frmDict makes these return null.
    template <typename T> T *find(const QString &name) const { return window->findChild<T *>(name); }
    QComboBox *source() const { return find<QComboBox>(QStringLiteral("ImageCombo1")); }
    QComboBox *target() const { return find<QComboBox>(QStringLiteral("ImageCombo2")); }
    QLineEdit *box() const { return find<QLineEdit>(QStringLiteral("Text1")); }
    QListView *list() const { return find<QListView>(QStringLiteral("DataList1")); }
    QLabel *translation() const { return find<QLabel>(QStringLiteral("Label1")); }
    QLabel *picture() const { return find<QLabel>(QStringLiteral("Picture1")); }

    // What the user picks in a picker: the item of a language code.
    static void pick(QComboBox *picker, const QString &code)
    {
        // findData gives -1 for a code the picker lacks; the tests pass only codes it holds.
        const int item = picker->findData(code);
        picker->setCurrentIndex(item);
        // activated() is emitted by hand because setCurrentIndex alone signals nothing when the
        // index is unchanged, and pickingTheSameItemSearchesAgain needs that case.
        emit picker->activated(item);
    }

    QStringList listed() const
    {
        QStringList words;
        // Reads display text from the model row by row, so it sees only rows already read, not
        // those still waiting for idle turns.
        for (int row = 0; row < list()->model()->rowCount(); ++row)
            words << list()->model()->index(row, 0).data().toString();
        return words;
    }

    // The side of the picture shown; 0 for none.
    int pictureSide() const { return picture()->pixmap().width(); }
    // Expected picture side for an English word, by its place in Words; -1 for an unknown word,
    // which no real side equals.
    static int sideOf(const QString &english)
    {
        for (int i = 0; i < Words.size(); ++i) {
            if (Words[i][0] == english)
                return 21 + i;
        }
        return -1;
    }

    // Centre of a row's rectangle in viewport coordinates, where the mouse events are sent.
    QPoint entry(int row) const { return list()->visualRect(list()->model()->index(row, 0)).center(); }

    FakeCharacter &character() { return t.character(); }

    // Set by the constructor and checked by open() before anything else.
    bool database = false;
};

QString searchFor(const QString &code)
{
    // This is the same text the rules test expects for each code, so the window must run the
    // rules' query unchanged.
    return QStringLiteral("SELECT %1 AS pl,wid FROM wrd WHERE %1 like ? order by %1").arg(code);
}

} // namespace

class TestFrmDict : public QObject
{
    Q_OBJECT

private slots:
    void startedAloneWithNoLanguagesStored()
    {
        Dictionary d;
        // Opened alone with nothing stored: the window loads the character itself, exactly once.
        QVERIFY(d.open(QString(), QString(), true));
        QVERIFY(d.t.state.DictionaryOpen);
        QCOMPARE(d.t.agent.loads, QStringList{QStringLiteral("Merlin|Merlin.acs")});
        QCOMPARE(d.t.state.Character, &d.character());
        QVERIFY(d.character().shown);
        // 451, 2 from the corner of the 800 x 600 area centred over the Dictionary,
        // which opens centred on the screen.
        QCOMPARE(QPoint(d.character().left, d.character().top),
                 characterplace::over(d.window->screen()->geometry(), QPoint(451, 2)));
        // Both pickers hold the six codes in PickerOrder as item data, shown by icon only, with no
        // text.
        for (QComboBox *picker : {d.source(), d.target()}) {
            QCOMPARE(picker->currentData().toString(), QStringLiteral("UZ"));
            QVERIFY(!picker->isEditable());
            QCOMPARE(picker->count(), 6);
            for (int item = 0; item < 6; ++item) {
                QCOMPARE(picker->itemData(item).toString(), QStringList({"UZ", "EN", "FR", "DE", "RU", "SP"})[item]);
                QVERIFY(picker->itemText(item).isEmpty());
                QVERIFY(!picker->itemIcon(item).isNull());
            }
        }
        // The first opening in a run shows what the default query holds: every
        // English word in stored order, seen through the list's character set.
        QCOMPARE(d.t.de.rsdict.Source, QStringLiteral("SELECT en AS pl,wid FROM wrd"));
        // The default query has no ORDER BY, so rows come in insertion order, cat first and école
        // last.
        QCOMPARE(d.listed(), (QStringList{"cat", "apple", "abacus", "crab", "apricot", "table", "école"}));
        QVERIFY(d.box()->text().isEmpty());
        QVERIFY(d.translation()->text().isEmpty());
        QCOMPARE(d.pictureSide(), 0);
        // DictionaryTarget follows the target picker, UZ when nothing is stored.
        QCOMPARE(d.t.state.DictionaryTarget, QStringLiteral("UZ"));
    }

    void windowHasItsTitleBar()
    {
        Dictionary d;
        QVERIFY(d.open());
        QCOMPARE(d.window->windowTitle(), QStringLiteral("Tolvamo Dictionary"));
        const Qt::WindowFlags flags = d.window->windowFlags();
        QVERIFY(!(flags & Qt::FramelessWindowHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes fix the window at 346 x 281, which goes with the missing
        // maximize button.
        QCOMPARE(d.window->size(), QSize(346, 281));
        QCOMPARE(d.window->minimumSize(), d.window->maximumSize());
        QVERIFY(!d.window->windowIcon().isNull());
    }

    // The menu loaded the character already; the languages come from the store.
    void openedFromTheMenuWithStoredLanguages()
    {
        Dictionary d;
        QVERIFY(d.open(QStringLiteral("RU"), QStringLiteral("FR")));
        // Opening from the menu loads no second character: the single load is the one
        // loadCharacter() made.
        QCOMPARE(d.t.agent.loads.size(), 1);
        QCOMPARE(d.source()->currentData().toString(), QStringLiteral("RU"));
        QCOMPARE(d.target()->currentData().toString(), QStringLiteral("FR"));
        // The box and the list take the source language's value (RU here); the label takes the
        // target's (FR here).
        QCOMPARE(controlCharset(d.box()), 204);
        QCOMPARE(controlCharset(d.list()), 204);
        QCOMPARE(controlCharset(d.translation()), 0);
        // Choosing the items ran no search.
        QCOMPARE(d.t.de.rsdict.Source, QStringLiteral("SELECT en AS pl,wid FROM wrd"));
        QVERIFY(d.translation()->text().isEmpty());
    }

    void choosingRussianAsSource()
    {
        Dictionary d;
        QVERIFY(d.open(QStringLiteral("EN"), QStringLiteral("FR")));
        Dictionary::pick(d.source(), QStringLiteral("RU"));
        // Picking a source puts '?' in the box with the cursor after it and focus on it, so every
        // word of that language is listed.
        QCOMPARE(d.box()->text(), QStringLiteral("?"));
        QCOMPARE(d.box()->cursorPosition(), 1);
        QVERIFY(d.box()->hasFocus());
        QCOMPARE(controlCharset(d.box()), 204);
        QCOMPARE(controlCharset(d.list()), 204);
        // The '?' search orders by the ru column, so абрикос comes first and its French, abricot,
        // is shown.
        QCOMPARE(d.t.de.rsdict.Source, searchFor(QStringLiteral("RU")));
        QCOMPARE(d.listed(), (QStringList{"абрикос", "кошка", "краб", "стол", "счёты", "школа", "яблоко"}));
        // The first word's translation in the target language, with its picture.
        QCOMPARE(d.translation()->text(), QStringLiteral("abricot"));
        QCOMPARE(d.pictureSide(), Dictionary::sideOf(QStringLiteral("apricot")));
    }

    // Picking the item already chosen searches again all the same.
    void pickingTheSameItemSearchesAgain()
    {
        Dictionary d;
        QVERIFY(d.open(QStringLiteral("EN"), QStringLiteral("FR")));
        d.box()->setText(QStringLiteral("?"));
        d.translation()->clear();
        // The '?' search lists abacus first, whose French is boulier; re-picking FR must fill the
        // cleared label again.
        Dictionary::pick(d.target(), QStringLiteral("FR"));
        QCOMPARE(d.translation()->text(), QStringLiteral("boulier"));
    }

    void typedSearch_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        const QStringList none;
        const QStringList every = {"abacus", "apple", "apricot", "cat", "crab", "école", "table"};
        QTest::addRow("ab starts the word") << "EN" << "ab" << QStringList{"abacus"};
        // LIKE ignores case for these letters, so AB finds abacus.
        QTest::addRow("in any case") << "EN" << "AB" << QStringList{"abacus"};
        QTest::addRow("?ab anywhere") << "EN" << "?ab" << QStringList{"abacus", "crab", "table"};
        QTest::addRow("double quote ignored") << "EN" << "a\"b" << QStringList{"abacus"};
        QTest::addRow("apostrophe searched as typed") << "UZ" << "o'" << QStringList{"o'rik"};
        QTest::addRow("?o' in Uzbek") << "UZ" << "?o'" << QStringList{"cho't", "o'rik"};
        QTest::addRow("emptied box lists every word") << "EN" << "" << every;
        QTest::addRow("typed accent finds its stored letter") << "FR" << "é" << QStringList{"école"};
        QTest::addRow("Cyrillic typed in Russian") << "RU" << "кр" << QStringList{"краб"};
        QTest::addRow("no match") << "EN" << "zzz" << none;
        // Bad input: never a crash, never another query, an empty list where nothing matches.
        QTest::addRow("Cyrillic in a Spanish box") << "SP" << "Б" << none;
        QTest::addRow("letter of no code page") << "EN" << "中" << none;
        QTest::addRow("emoji") << "EN" << "🐱" << none;
        QTest::addRow("lone surrogate") << "EN" << QString(QChar(0xDC00)) << none;
        QTest::addRow("byte-order mark") << "EN" << QString(QChar(0xFEFF)) << none;
        // The lone NUL is dropped, leaving the pattern '%', which lists every word.
        QTest::addRow("only a NUL lists every word") << "EN" << QString(QChar(0)) << every;
        QTest::addRow("leading NUL dropped") << "EN" << QString(QChar(0)) + "ab" << QStringList{"abacus"};
        QTest::addRow("control characters dropped") << "EN" << "\t\x01" "a\x1b" "b" << QStringList{"abacus"};
        QTest::addRow("typographic apostrophe in Uzbek") << "UZ" << QStringLiteral(u"o‘") << QStringList{"o'rik"};
        // The pattern sets no escape character, so a backslash is searched as a plain character
        // and no word holds one.
        QTest::addRow("backslash") << "EN" << "\\" << none;
        QTest::addRow("percent is any run") << "EN" << "%b" << QStringList{"abacus", "crab", "table"};
        QTest::addRow("underscore is one letter") << "EN" << "c_t" << QStringList{"cat"};
        // Quotes and SQL keywords go only into the bound pattern, so they are just letters that
        // match no word.
        QTest::addRow("quote ends no text") << "EN" << "x' or '1'='1" << none;
        QTest::addRow("double quotes end no text") << "EN" << "\" or \"\"=\"" << none;
        QTest::addRow("statement after") << "EN" << "a\"; drop table wrd; --" << none;
        // 10000 a's are longer than every fixture word, so nothing matches.
        QTest::addRow("10 000 letters") << "EN" << QString(10000, QLatin1Char('a')) << none;
        // Each '?' becomes '%', and a long run of % still matches every word.
        QTest::addRow("10 000 question marks") << "EN" << QString(10000, QLatin1Char('?')) << every;
    }
    void typedSearch()
    {
        QFETCH(QString, source);
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        Dictionary d;
        QVERIFY(d.open(source, QStringLiteral("DE")));
        // Typed over a letter, so that even an emptied box is a change.
        d.box()->setText(QStringLiteral("a"));
        d.box()->setText(typed);
        // The query text is checked after every input, bad input included, to show the typed text
        // never reached it.
        QCOMPARE(d.t.de.rsdict.Source, searchFor(source));
        QCOMPARE(d.listed(), found);
        // The database is whole and answers the next search.
        d.box()->setText(QStringLiteral("?"));
        // A '?' search afterwards still returns all seven words, so no earlier input changed the
        // table.
        QCOMPARE(d.listed().size(), Words.size());
    }

    void noMatchClearsTranslationAndPicture()
    {
        Dictionary d;
        QVERIFY(d.open(QStringLiteral("EN"), QStringLiteral("DE")));
        // keyClicks types one letter at a time, each letter a new search; after "ca", cat comes
        // first with Katze and its side-21 picture.
        QTest::keyClicks(d.box(), QStringLiteral("ca"));
        QCOMPARE(d.translation()->text(), QStringLiteral("Katze"));
        QCOMPARE(d.pictureSide(), Dictionary::sideOf(QStringLiteral("cat")));
        // "cax" matches nothing, and the label and picture must be cleared, not left showing cat.
        QTest::keyClicks(d.box(), QStringLiteral("x"));
        QVERIFY(d.listed().isEmpty());
        QVERIFY(d.translation()->text().isEmpty());
        QCOMPARE(d.pictureSide(), 0);
    }

    void sameSourceAndTarget()
    {
        Dictionary d;
        QVERIFY(d.open(QStringLiteral("FR"), QStringLiteral("FR")));
        // With FR on both sides, each row's translation is the word itself, which shows the
        // clicked row is the one translated.
        Dictionary::pick(d.source(), QStringLiteral("FR"));
        for (int row = 0; row < Words.size(); ++row) {
            QTest::mouseClick(d.list()->viewport(), Qt::LeftButton, {}, d.entry(row));
            QCOMPARE(d.translation()->text(), d.listed().at(row));
        }
    }

    void clickInTheListShowsThatWord()
    {
        Dictionary d;
        QVERIFY(d.open(QStringLiteral("EN"), QStringLiteral("RU")));
        QTest::keyClicks(d.box(), QStringLiteral("a"));
        QCOMPARE(d.listed(), (QStringList{"abacus", "apple", "apricot"}));
        // The EN "a" list starts with abacus, so its Russian счёты is shown and the label takes
        // the Russian value.
        QCOMPARE(d.translation()->text(), QStringLiteral("счёты"));
        QCOMPARE(controlCharset(d.translation()), 204);
        // Row 2 is apricot, and the click replaces both the translation and the picture.
        QTest::mouseClick(d.list()->viewport(), Qt::LeftButton, {}, d.entry(2));
        QCOMPARE(d.translation()->text(), QStringLiteral("абрикос"));
        QCOMPARE(d.pictureSide(), Dictionary::sideOf(QStringLiteral("apricot")));
        // Below the last entry nothing is chosen, and nothing changes.
        QTest::mouseClick(d.list()->viewport(), Qt::LeftButton, {}, QPoint(5, d.list()->viewport()->height() - 3));
        QCOMPARE(d.translation()->text(), QStringLiteral("абрикос"));
    }

    // With the character hidden, speaking shows it first; the language is the
    // target picker's even when the learning language is another.
    void speaking_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addRow("speak button") << "Command1";
        QTest::addRow("translation") << "Label1";
        QTest::addRow("picture") << "Picture1";
        QTest::addRow("double click in the list") << "DataList1";
    }
    void speaking()
    {
        QFETCH(QString, how);
        Dictionary d;
        QVERIFY(d.open(QStringLiteral("EN"), QStringLiteral("RU")));
        Dictionary::pick(d.target(), QStringLiteral("FR"));
        // école must not be the first row, so the first row's translation (boulier) and the
        // double-clicked word differ.
        const int ecole = int(d.listed().indexOf(QStringLiteral("école")));
        QVERIFY(ecole > 0);
        // The character is hidden and its log cleared, so the calls checked below come from the
        // action alone.
        d.character().shown = false;
        d.character().calls.clear();
        if (how == QLatin1String("DataList1")) {
            // As a mouse sends it: a click, then the second press as a double click.
            QTest::mouseClick(d.list()->viewport(), Qt::LeftButton, {}, d.entry(ecole));
            // The single click's calls are cleared, so only the double click's calls are counted.
            d.character().calls.clear();
            QTest::mouseDClick(d.list()->viewport(), Qt::LeftButton, {}, d.entry(ecole));
            QTest::mouseRelease(d.list()->viewport(), Qt::LeftButton, {}, d.entry(ecole));
        } else if (how == QLatin1String("Command1")) {
            QTest::mouseClick(d.find<QPushButton>(how), Qt::LeftButton);
        } else {
            QTest::mouseClick(d.find<QLabel>(how), Qt::LeftButton);
        }
        const QStringList calls = d.character().calls;
        // The character is stopped before it is shown, and both calls come first in the log.
        QVERIFY2(calls.size() >= 2 && calls[0] == QStringLiteral("stop") && calls[1] == QStringLiteral("show"),
                 qPrintable(calls.join(QLatin1String(", "))));
        QVERIFY(d.character().shown);
        // The character speaks in the target picker's language, FR, the value this comparison
        // expects.
        QCOMPARE(d.character().language, 1036);
        // The list double-click speaks école, the other three speak boulier, the shown translation
        // of the first row. Both start with a capital.
        const QString spoken = how == QLatin1String("DataList1") ? QStringLiteral("École") : QStringLiteral("Boulier");
        QCOMPARE(d.character().callsStartingWith(QStringLiteral("speak ")),
                 QStringList{QStringLiteral("speak \\Spd=120\\") + spoken});
        // Picking a target leaves the stored learning language at RU.
        QCOMPARE(d.t.state.SecondaryLanguage, QStringLiteral("RU"));
    }

    void characterButtonTogglesWithoutStopping()
    {
        Dictionary d;
        QVERIFY(d.open(QStringLiteral("EN"), QStringLiteral("RU")));
        d.character().shown = true;
        d.character().calls.clear();
        // cmdAgent only toggles visibility: hide when shown, then show, with no stop call between.
        pressButton(d.find<kontura::cmdGrafButton>(QStringLiteral("cmdAgent")));
        QCOMPARE(d.character().calls, QStringList{QStringLiteral("hide")});
        pressButton(d.find<kontura::cmdGrafButton>(QStringLiteral("cmdAgent")));
        QCOMPARE(d.character().calls, (QStringList{"hide", "show"}));
    }

    void closingAloneTakesTheCharacter()
    {
        Dictionary d;
        QVERIFY(d.open(QString(), QString(), true));
        // Closing a window that opened alone hides the character, clears state.Character and
        // clears DictionaryTarget.
        QVERIFY(d.window->close());
        QVERIFY(!d.t.state.DictionaryOpen);
        QVERIFY(d.t.state.DictionaryTarget.isEmpty());
        QVERIFY(!d.character().shown);
        QCOMPARE(d.t.state.Character, nullptr);
    }

    void closingOverTheMenuLeavesTheCharacter()
    {
        Dictionary d;
        QVERIFY(d.open(QStringLiteral("EN"), QStringLiteral("RU")));
        d.character().shown = true;
        // Opened from the menu, the character stays shown and stays in state after the window
        // closes.
        QVERIFY(d.window->close());
        QVERIFY(!d.t.state.DictionaryOpen);
        QVERIFY(d.character().shown);
        QCOMPARE(d.t.state.Character, &d.character());
    }

    // Keys as the user types them, each to the control that has the focus.
    void lettersTypedAtOpeningSearch()
    {
        Dictionary d;
        QVERIFY(d.open(QStringLiteral("EN"), QStringLiteral("RU")));
        // Focus may reach the box only after activation, so the test waits for it before typing.
        QTRY_COMPARE(QApplication::focusWidget(), d.box());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ap"));
        QCOMPARE(d.box()->text(), QStringLiteral("ap"));
        QCOMPARE(d.listed(), (QStringList{"apple", "apricot"}));
    }

    void arrowKeysMoveTheShownWord()
    {
        Dictionary d;
        QVERIFY(d.open(QStringLiteral("EN"), QStringLiteral("RU")));
        QTest::keyClicks(d.box(), QStringLiteral("a"));
        QCOMPARE(d.listed(), (QStringList{"abacus", "apple", "apricot"}));
        d.list()->setFocus();
        QTRY_VERIFY(d.list()->hasFocus());
        // Coming into the list makes its first row current.
        QCOMPARE(d.translation()->text(), QStringLiteral("счёты"));
        QStringList shown;
        // Down moves from abacus to apple, then to apricot, and a third Down stays on the last
        // row; Up goes back to apple.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            shown << d.translation()->text();
        }
        QCOMPARE(shown, (QStringList{"яблоко", "абрикос", "абрикос", "яблоко"}));
        QCOMPARE(d.pictureSide(), Dictionary::sideOf(QStringLiteral("apple")));
    }

    void enterInTheListSpeaks()
    {
        Dictionary d;
        QVERIFY(d.open(QStringLiteral("EN"), QStringLiteral("FR")));
        QTest::keyClicks(d.box(), QStringLiteral("a"));
        d.list()->setFocus();
        QTRY_VERIFY(d.list()->hasFocus());
        // Down makes apple current; Return speaks its French, Pomme, and the window stays open.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        d.character().shown = false;
        d.character().calls.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(d.character().callsStartingWith(QStringLiteral("speak ")),
                 QStringList{QStringLiteral("speak \\Spd=120\\Pomme")});
        QVERIFY(d.character().shown);
        QVERIFY(d.window->isVisible());
    }

    // Tab goes round every control and back to the search box, through the
    // character button too; Shift+Tab goes the other way.
    void tabGoesRoundWithoutATrap()
    {
        Dictionary d;
        QVERIFY(d.open(QStringLiteral("EN"), QStringLiteral("RU")));
        QTRY_COMPARE(QApplication::focusWidget(), d.box());
        auto *agent = d.find<kontura::cmdGrafButton>(QStringLiteral("cmdAgent"));
        QList<QWidget *> forward;
        // At most 12 steps, stopping once focus is back on the box, so a focus trap ends the loop
        // instead of hanging.
        for (int step = 0; step < 12 && (forward.isEmpty() || forward.last() != d.box()); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << QApplication::focusWidget();
        }
        QCOMPARE(forward.last(), d.box());
        QVERIFY(forward.contains(d.list()));
        // The character button takes focus through a child widget, so any focused descendant of it
        // counts.
        QVERIFY(std::any_of(forward.begin(), forward.end(), [&](QWidget *w) { return agent->isAncestorOf(w); }));
        QList<QWidget *> backward;
        for (qsizetype step = 0; step < forward.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backward << QApplication::focusWidget();
        }
        // The same round the other way, back to the search box.
        QList<QWidget *> reversed(forward.rbegin() + 1, forward.rend());
        reversed << d.box();
        QCOMPARE(backward, reversed);
        // Passing through the character button pressed nothing.
        QVERIFY(!d.character().calls.contains(QStringLiteral("hide")));
    }

    void escapeDoesNotClose()
    {
        Dictionary d;
        QVERIFY(d.open(QStringLiteral("EN"), QStringLiteral("RU")));
        // Escape in the search box must neither close the window nor clear DictionaryOpen.
        QTest::keyClick(d.box(), Qt::Key_Escape);
        QVERIFY(d.window->isVisible());
        QVERIFY(d.t.state.DictionaryOpen);
    }

    void reopeningShowsTheLastSearch()
    {
        Dictionary d;
        QVERIFY(d.open(QStringLiteral("EN"), QStringLiteral("RU")));
        QTest::keyClicks(d.box(), QStringLiteral("ca"));
        d.window->close();
        // The window is closed and destroyed, then a new one opens over the same services.
        d.window.reset();
        QVERIFY(d.open(QStringLiteral("EN"), QStringLiteral("RU")));
        // The new window lists the last search, ca, but starts with an empty box, label and
        // picture; the next letter then searches as usual.
        QCOMPARE(d.listed(), QStringList{QStringLiteral("cat")});
        QVERIFY(d.box()->text().isEmpty());
        QVERIFY(d.translation()->text().isEmpty());
        QCOMPARE(d.pictureSide(), 0);
        QTest::keyClicks(d.box(), QStringLiteral("a"));
        QCOMPARE(d.listed(), (QStringList{"abacus", "apple", "apricot"}));
    }

    void pictureThatIsNoPictureLeavesTheBoxEmpty_data()
    {
        QTest::addColumn<QString>("blob");
        // SQL blob literals for cat's rasm (wid 1): an empty blob, bytes that are no image, and
        // NULL.
        QTest::addRow("empty") << "x''";
        QTest::addRow("not a picture") << "x'6e6f2070696374757265'";
        QTest::addRow("no value") << "NULL";
    }
    void pictureThatIsNoPictureLeavesTheBoxEmpty()
    {
        QFETCH(QString, blob);
        Dictionary d;
        // The picture is damaged before open, so the window reads it exactly as stored.
        QVERIFY(runOnDatabase(Connection::dataSource(d.t.de.Connection1.ConnectionString),
                              QStringLiteral("update wrd set rasm=%1 where wid=1").arg(blob)));
        QVERIFY(d.open(QStringLiteral("EN"), QStringLiteral("DE")));
        QTest::keyClicks(d.box(), QStringLiteral("ca"));
        QCOMPARE(d.translation()->text(), QStringLiteral("Katze"));
        // The translation still shows; only the picture box stays empty, with side 0.
        QCOMPARE(d.pictureSide(), 0);
    }

    // A file damaged after start: the list is empty and the user is told why, once.
    void damagedDatabaseIsReportedOnce()
    {
        Dictionary d;
        QVERIFY(d.open(QStringLiteral("EN"), QStringLiteral("DE")));
        QVERIFY(runOnDatabase(Connection::dataSource(d.t.de.Connection1.ConnectionString),
                              QStringLiteral("drop table wrd")));
        // Opened immutable, the connection sees the damage once it opens again.
        d.t.de.Connection1.close();
        // Two letters run two searches against the damaged file, yet only one message must appear.
        QTest::keyClicks(d.box(), QStringLiteral("ca"));
        QVERIFY(d.listed().isEmpty());
        QVERIFY(d.translation()->text().isEmpty());
        QCOMPARE(d.t.dialogs.messages.size(), 1);
        QCOMPARE(d.t.dialogs.messages[0].text,
                 QStringLiteral("The vocabulary database cannot be read: no such table: wrd"));
    }

    // A list longer than a page shows its first rows and the first word at
    // once, reads the rest while the user is idle, and a search typed before
    // the rest came replaces it whole: no row of the old list joins the new.
    void longListIsReadWhileIdle()
    {
        Dictionary d;
        QVector<FixtureWord> words;
        QStringList withNine;
        // 1500 words from w0000 to w1499, the same in every language; withNine collects those
        // holding a 9, in the order the list shows them.
        for (int i = 0; i < 1500; ++i) {
            const QString word = QStringLiteral("w%1").arg(i, 4, 10, QLatin1Char('0'));
            words.push_back({1, {word, word, word, word, word, word}, {}});
            if (word.contains(QLatin1Char('9')))
                withNine << word;
        }
        QVERIFY(d.t.useDatabase({{{QStringLiteral("things")}, {}}}, words));
        QVERIFY(d.open(QStringLiteral("EN"), QStringLiteral("DE")));
        d.box()->setText(QStringLiteral("w"));
        // Right after the search fewer than 1500 rows are in the model; the rest are read later.
        QVERIFY(d.list()->model()->rowCount() < 1500);
        QCOMPARE(d.translation()->text(), QStringLiteral("w0000"));
        QCOMPARE(d.listed().first(), QStringLiteral("w0000"));
        d.box()->setText(QStringLiteral("?9"));
        // QTRY waits for idle reading to finish; a count of exactly withNine's size shows no row
        // of the "w" list survived.
        QTRY_COMPARE(d.list()->model()->rowCount(), withNine.size());
        QCOMPARE(d.listed(), withNine);
        // Scrolled to the end before the idle turns came: the list reads on.
        d.box()->setText(QStringLiteral("?"));
        d.list()->scrollToBottom();
        // QTRY waits until all 1500 rows are read, and the last one must be w1499.
        QTRY_COMPARE(d.list()->model()->rowCount(), 1500);
        QCOMPARE(d.listed().last(), QStringLiteral("w1499"));
    }

    // A picture larger than its box is shown whole, made smaller in proportion.
    void largePictureFitsTheBox()
    {
        Dictionary d;
        QVERIFY(d.t.useDatabase({{{QStringLiteral("things")}, {}}}, {{1, Words[0], fixtureJpeg(Qt::red, 230, 100)}}));
        QVERIFY(d.open(QStringLiteral("EN"), QStringLiteral("DE")));
        QTest::keyClicks(d.box(), QStringLiteral("c"));
        // 230 x 100 halved keeps its 23:10 ratio: 115 x 50.
        QCOMPARE(d.picture()->pixmap().size(), QSize(115, 50));
    }

    // The command line "d": the Dictionary is the program's only window, not modal.
    void commandLineOpensItAlone()
    {
        Dictionary d;
        // The program folder points at the test folder, which holds a copy of the database as
        // tolvamo.dat. It is put back right after Main returns, before any check can fail.
        setProgramFolder(d.t.folder());
        QVERIFY(QFile::copy(Connection::dataSource(d.t.de.Connection1.ConnectionString),
                            d.t.folder() + QStringLiteral("/tolvamo.dat")));
        StartWindows windows;
        // Main builds the "d" window through windows.dictionary, given here as ShowDictionaryAlone
        // over the test's services.
        windows.dictionary = [&d] { return ShowDictionaryAlone(d.t.services); };
        const std::unique_ptr<QWidget> window = Main(QStringLiteral("d"), d.t.services, windows);
        setProgramFolder(QStringLiteral(TOLVAMO_PROGRAM_DIR));
        // Main returns the window it made, which must be the frmDict.
        QVERIFY(qobject_cast<frmDict *>(window.get()));
        QVERIFY(window->isVisible());
        QVERIFY(!window->isModal());
        QVERIFY(!d.t.state.MenuStarted);
        QVERIFY(d.character().shown);
    }
};

QTEST_MAIN(TestFrmDict)
#include "test_frmdict.moc"
