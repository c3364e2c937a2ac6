// The Dictionary's search as it runs: the typed text made into the search
// by the Dictionary's rules and run on a small database, ё words and a word
// of 2 MB among its words.
#include "dictionary/dictionaryrules.h"

#include "fixture.h"

#include "core/store/languages.h"
#include "core/store/storedtext.h"

#include <QTest>

namespace {

// en, ru, uz in their stored form; the other columns as en.
FixtureWord word(const QString &en, const QString &ru, const QString &uz)
{
    return {1, {en, ru, uz, en, en, en}, {}};
}

} // namespace

class TestDictionarySearch : public QObject
{
    Q_OBJECT

    TestServices m_t;

    // Runs the rules' query with the pattern as its only bound value. It then turns each row's
    // stored pl text back into display text with the code's character set. Only the first 12
    // characters are kept, so the 2 MB word compares as "abababababab". The result is sorted so
    // the expected lists need not follow the database's order.
    QStringList found(const QString &code, const QString &typed)
    {
        const queries::Search search = dictionaryrules::search(code, typed);
        De::requery(m_t.de.rsdict, search.source, {search.pattern});
        QStringList shown;
        Recordset &rows = m_t.de.rsdict;
        for (rows.MoveFirst(); !rows.atEnd(); rows.MoveNext())
            shown << storedtext::display(rows.text(QStringLiteral("pl")), languages::charsetOf(code)).left(12);
        shown.sort();
        return shown;
    }

private slots:
    void initTestCase()
    {
        // The words hold both ё and е spellings (ёж, ёлка, самолёт against ель, вертолет), so
        // folding can be checked both ways. The Uzbek words use the plain apostrophe that typed
        // apostrophes become.
        QVERIFY(m_t.useDatabase({{{QStringLiteral("things")}, {}}},
                                {word("hedgehog", "ёж", "tipratikan"), word("spruce", "ель", "qoraqarag'ay"),
                                 word("fir tree", "ёлка", "archa"), word("aeroplane", "самолёт", "samolyot"),
                                 word("helicopter", "вертолет", "vertolyot"), word("sky", "небо", "osmon"),
                                 word("cat", "кошка", "mushuk"), word("car", "машина", "mashina"),
                                 word("apricot", "абрикос", "o'rik"), word("right", "правильно", "to'g'ri")}));
        // A word of 2 MB in every language, the last row.
        QVERIFY(runOnDatabase(Connection::dataSource(m_t.de.Connection1.ConnectionString),
                              QStringLiteral("insert into wrd select max(wid) + 1, 1, rasm, %1, %1, %1, %1, %1, %1"
                                             " from wrd")
                                  .arg(QStringLiteral("replace(hex(zeroblob(1048576)), '00', 'ab')"))));
    }

    void search_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("words");
        const QStringList yoAndYe = {"ель", "ёж", "ёлка"};
        // A Russian search treats е and ё alike: either letter, in either case, finds ель, ёж and
        // ёлка.
        QTest::addRow("е finds ё words") << "RU" << "е" << yoAndYe;
        QTest::addRow("ё finds е words") << "RU" << "ё" << yoAndYe;
        QTest::addRow("capital Ё") << "RU" << "Ё" << yoAndYe;
        // The '?' becomes a leading %, so лет and лёт both match inside вертолет and самолёт.
        QTest::addRow("е inside") << "RU" << "?лет" << QStringList{"вертолет", "самолёт"};
        QTest::addRow("ё inside") << "RU" << "?лёт" << QStringList{"вертолет", "самолёт"};
        // Capital ЕЖ finds only ёж, so folding covers case as well as ё.
        QTest::addRow("ёж alone") << "RU" << "ЕЖ" << QStringList{"ёж"};
        QTest::addRow("leading NUL") << "EN" << QString(QChar(0)) + "ca" << QStringList{"car", "cat"};
        QTest::addRow("control characters inside") << "EN" << "c\x01" "a\tt" << QStringList{"cat"};
        QTest::addRow("Uzbek with a turned comma") << "UZ" << QStringLiteral(u"oʻ") << QStringList{"o'rik"};
        QTest::addRow("Uzbek with typographic apostrophes")
            << "UZ" << QStringLiteral(u"to’g‘") << QStringList{"to'g'ri"};
        // The pattern is % followed by 5001 characters ending in c, run against the 2 MB word of
        // repeated ab. No word holds a c, so the list is empty and the query must still not fail.
        QTest::addRow("long search past a long word")
            << "EN" << "?" + QStringLiteral("ab").repeated(2500) + "c" << QStringList{};
        // A 200-character prefix of ab finds the long word, which found() cuts to its first 12
        // characters.
        QTest::addRow("the long word by its shown start")
            << "EN" << QStringLiteral("ab").repeated(100) << QStringList{"abababababab"};
        QTest::addRow("nothing beyond its shown start")
            << "EN" << QStringLiteral("ab").repeated(200) << QStringList{};
    }
    void search()
    {
        QFETCH(QString, code);
        QFETCH(QString, typed);
        QTEST(found(code, typed), "words");
        // A failed query would also leave an empty list, so the recordset's failed flag is checked
        // on its own.
        QVERIFY(!m_t.de.rsdict.failed());
    }
};

QTEST_MAIN(TestDictionarySearch)
#include "test_dictionarysearch.moc"
