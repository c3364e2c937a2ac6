/*
 * Checks dictionaryrules on its own, with no database involved. It covers the fixed order of the
 * language pickers, and how search() turns a language code and the typed text into a
 * queries::Search. That Search has a source whose SQL depends only on the code, and a pattern that
 * carries everything typed. The data rows trace each kind of input through to its exact LIKE
 * pattern. A '?' becomes '%' and a '%' is always appended. Double quotes and control characters
 * drop, typographic apostrophes become the plain one, and a character the code's set cannot hold
 * becomes U+FFFD.
 */
#include "dictionary/dictionaryrules.h"

#include "core/store/storedtext.h"

#include <QTest>

// The search as built from what a user types, before any database sees it.
class TestDictionaryRules : public QObject
{
    Q_OBJECT

private slots:
    void pickerOrder()
    {
        QCOMPARE(dictionaryrules::PickerOrder, (QStringList{"UZ", "EN", "FR", "DE", "RU", "SP"}));
        QCOMPARE(dictionaryrules::pickerIndex(QStringLiteral("UZ")), 0);
        QCOMPARE(dictionaryrules::pickerIndex(QStringLiteral("SP")), 5);
        // pickerIndex matches the code exactly: lowercase "ru" and blanks are not in PickerOrder,
        // so both give -1.
        QCOMPARE(dictionaryrules::pickerIndex(QStringLiteral("ru")), -1);
        QCOMPARE(dictionaryrules::pickerIndex(QStringLiteral("  ")), -1);
    }

    void search_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pattern");
        const QString fffd(QChar::ReplacementCharacter);
        QTest::addRow("letters start the word") << "EN" << "ab" << "ab%";
        QTest::addRow("question mark for any run") << "EN" << "?ab" << "%ab%";
        QTest::addRow("double quote removed") << "EN" << "a\"b\"" << "ab%";
        QTest::addRow("apostrophe kept") << "UZ" << "o'" << "o'%";
        QTest::addRow("empty lists every word") << "EN" << "" << "%";
        QTest::addRow("accent in its stored form") << "FR" << "été" << "йtй%";
        QTest::addRow("capital accent in its stored form") << "DE" << "Ü" << "Ь%";
        QTest::addRow("Cyrillic as typed in Russian") << "RU" << "жук" << "жук%";
        // U+FFFD replaces a character the language's set cannot hold, so the search still runs but
        // matches no word.
        QTest::addRow("Cyrillic in a Western box matches nothing") << "FR" << "ж" << fffd + "%";
        QTest::addRow("accent in the Russian box matches nothing") << "RU" << "é" << fffd + "%";
        QTest::addRow("letter of no code page") << "EN" << "中" << fffd + "%";
        // An emoji is two UTF-16 units, and each unit becomes its own U+FFFD.
        QTest::addRow("emoji, both halves") << "EN" << "🐱" << fffd + fffd + "%";
        QTest::addRow("lone surrogate") << "EN" << QString(QChar(0xD800)) << fffd + "%";
        QTest::addRow("byte-order mark") << "EN" << QString(QChar(0xFEFF)) << fffd + "%";
        QTest::addRow("control characters dropped") << "EN" << "a\tb\x01\r\n\x7f" << "ab%";
        // A NUL is dropped like the other control characters, even as the first character.
        QTest::addRow("leading NUL dropped") << "EN" << QString(QChar(0)) + "ca" << "ca%";
        QTest::addRow("C1 control dropped") << "FR" << QString(QChar(0x85)) + "é" << "й%";
        QTest::addRow("typographic apostrophes are the stored one")
            << "UZ" << QStringLiteral(u"o‘ o’ oʻ oʼ") << "o' o' o' o'%";
        QTest::addRow("ё kept for the search to fold") << "RU" << "ёж" << "ёж%";
        // U+200B is not a control character, so it is not dropped; the English set cannot hold it,
        // so it becomes U+FFFD.
        QTest::addRow("zero-width space is no control character") << "EN" << QString(QChar(0x200B)) << fffd + "%";
        // % and _ pass through unescaped, so typed wildcards keep their LIKE meaning.
        QTest::addRow("percent and underscore stay wildcards") << "EN" << "%_" << "%_%";
        QTest::addRow("SQL stays text") << "EN" << "x' or 1=1; --" << "x' or 1=1; --%";
    }
    void search()
    {
        QFETCH(QString, code);
        QFETCH(QString, typed);
        // The source depends on the code alone; the typed text travels only in pattern, the bound
        // parameter.
        const queries::Search search = dictionaryrules::search(code, typed);
        QTEST(search.pattern, "pattern");
        // The typed text never reaches the query text.
        QCOMPARE(search.source,
                 QStringLiteral("SELECT %1 AS pl,wid FROM wrd WHERE %1 like ? order by %1").arg(code));
    }

    void longTextStaysOnePattern()
    {
        const QString typed(10000, QLatin1Char('x'));
        const queries::Search search = dictionaryrules::search(QStringLiteral("EN"), typed);
        // Long input is neither cut nor split: 10000 x's give a 10001-character pattern.
        QCOMPARE(search.pattern, typed + QLatin1Char('%'));
    }

    void noSearchForAnUnknownCode()
    {
        // XX is not in PickerOrder, and search() then gives an empty source instead of building
        // SQL around it.
        QVERIFY(dictionaryrules::search(QStringLiteral("XX"), QStringLiteral("a")).source.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDictionaryRules)
#include "test_dictionaryrules.moc"
