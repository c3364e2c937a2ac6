/*
 * Tests the vocabulary store: the query texts built for windows and searches, the LIKE matcher
 * behind dictionary searches, and recordsets that move over rows or read in batches. It also
 * covers pictures decoded from the rasm blob and the checks and bounds the connection applies to a
 * database file. Most tests build a fixture database through TestServices, run a query with
 * De::requery, which returns the row count, and read fields back. After a failing or bounded query
 * they run another to show that the connection still answers. hostileSearch keeps one database for
 * all its rows in m_hostile, and hostileSearchCounted, declared after it, checks
 * m_hostileSearches.
 */
#include "fixture.h"
#include "hostile.h"

#include "core/store/connection.h"
#include "core/store/storedtext.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {
// en, ru, uz, fr, De, sp in their stored form.
FixtureWord word(const QString &en, const QString &ru, const QString &fr, const QString &de)
{
    // The leading 1 is the theme, the English text also fills the uz and sp columns, and the
    // picture is left empty.
    return {1, {en, ru, en, fr, de, en}, {}};
}
} // namespace

class TestVocabularyStore : public QObject
{
    Q_OBJECT

    int m_hostileSearches = 0;
    // Built on the first hostileSearch row and kept for the rest, so the long word is written only
    // once.
    std::unique_ptr<TestServices> m_hostile;

private slots:
    void defaultQueryTexts()
    {
        De de;
        // De's recordsets start with these source texts; rsPICT selects theme -1.
        QCOMPARE(de.rswrd.Source, QStringLiteral("select * from wrd"));
        QCOMPARE(de.rstema.Source, QStringLiteral("select * from tema"));
        QCOMPARE(de.rsdict.Source, QStringLiteral("SELECT en AS pl,wid FROM wrd"));
        QCOMPARE(de.rsPICT.Source, QStringLiteral("select * from wrd where tema=-1"));
    }

    void queryTexts()
    {
        QCOMPARE(queries::WordsOfTheme(3), QStringLiteral("select * from wrd where tema=3"));
        QCOMPARE(queries::ThemeById(12), QStringLiteral("select * from tema where tema=12"));
        // The code goes into the SQL as given, but only after it is found among the six codes; an
        // unknown code gives an empty text.
        QCOMPARE(queries::Translation(QStringLiteral("FR"), 0), QStringLiteral("select FR as sl,rasm from wrd where wid=0"));
        const queries::Search search = queries::DictionarySearch(QStringLiteral("EN"), QStringLiteral("a?b\"c"));
        // The typed text never enters the SQL and only becomes the bound pattern. Each ? becomes
        // %, a double quote is dropped and % is appended, so a?b"c gives a%bc%.
        QCOMPARE(search.source, QStringLiteral("SELECT EN AS pl,wid FROM wrd WHERE EN like ? order by EN"));
        QCOMPARE(search.pattern, QStringLiteral("a%bc%"));
        // A column comes only from the six codes.
        QVERIFY(queries::DictionarySearch(QStringLiteral("en; drop table wrd"), QString()).source.isEmpty());
        QVERIFY(queries::Translation(QStringLiteral("XX"), 1).isEmpty());
    }

    // A search for a code that is none of the six has no query text: the set
    // opens empty and says it could not run, whatever it is given.
    void emptyQueryTextFindsNothing()
    {
        TestServices t;
        QVERIFY(t.useNumberedDatabase(1, 3));
        const queries::Search search = queries::DictionarySearch(QStringLiteral("XX"), QStringLiteral("w"));
        // requery with an empty source returns 0 and leaves the set closed and at its end, with
        // empty fields.
        QCOMPARE(De::requery(t.de.rsdict, search.source, {search.pattern}), 0);
        QVERIFY(!t.de.rsdict.Open());
        QVERIFY(t.de.rsdict.atEnd());
        QCOMPARE(t.de.rsdict.text(QStringLiteral("pl")), QString());
        // The connection still answers the next query.
        QCOMPARE(De::requery(t.de.rswrd, queries::WordsOfTheme(1)), 3);
    }

    void languageColumn_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("column");
        // The names are the table's own columns, DE mapping to De; only upper-case codes are
        // known.
        QTest::addRow("EN") << "EN" << "en";
        QTest::addRow("RU") << "RU" << "ru";
        QTest::addRow("UZ") << "UZ" << "uz";
        QTest::addRow("FR") << "FR" << "fr";
        QTest::addRow("DE") << "DE" << "De";
        QTest::addRow("SP") << "SP" << "sp";
        QTest::addRow("lower case") << "en" << "";
        QTest::addRow("not chosen") << "  " << "";
    }
    void languageColumn()
    {
        QFETCH(QString, code);
        QTEST(languages::LanguageColumn(code), "column");
    }

    void like_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matches");
        // like ignores case for ASCII, Cyrillic and stored accent letters. % matches any run and _
        // exactly one character, a whole emoji counting as one. Without a trailing %, the whole
        // text must match.
        QTest::addRow("prefix") << "ab%" << "abc" << true;
        QTest::addRow("not a prefix") << "b%" << "abc" << false;
        QTest::addRow("case of ASCII") << "AB%" << "abc" << true;
        QTest::addRow("case of Cyrillic") << "со%" << "Собака" << true;
        QTest::addRow("case of a stored accent") << "й%" << "Йcole" << true;
        QTest::addRow("run in the middle") << "a%c%" << "abbbc" << true;
        QTest::addRow("run needs its letter") << "a%c%" << "abbb" << false;
        QTest::addRow("empty pattern tail") << "%" << "" << true;
        QTest::addRow("one-character wildcard") << "c_t" << "cat" << true;
        QTest::addRow("exact without wildcard") << "cat" << "cats" << false;
        QTest::addRow("percent in the text is no wildcard") << "%a" << "%ba" << true;
        QTest::addRow("too few letters for the pattern") << "c_t_%" << "cat" << false;
        QTest::addRow("letters beyond two bytes") << "%🐱" << "a🐱" << true;
        QTest::addRow("wildcard takes a whole emoji") << "a_b" << "a🐱b" << true;
        // е and ё match each other in either case; no other letter is folded with them.
        QTest::addRow("е finds ё") << "еж%" << "ёж" << true;
        QTest::addRow("ё finds е") << "ёл%" << "ель" << true;
        QTest::addRow("ё finds е inside") << "%лёт%" << "вертолет" << true;
        QTest::addRow("capital Ё finds е") << "Ё%" << "ель" << true;
        QTest::addRow("capital Е finds Ё") << "Е%" << "Ёлка" << true;
        QTest::addRow("ё is no other letter") << "ё%" << "эхо" << false;
        // Pieces between % must be found in order without overlap, and the last piece must still
        // fit at the text's end after the earlier ones.
        QTest::addRow("pieces in turn") << "%ab%ab%" << "xabyab" << true;
        QTest::addRow("pieces may not overlap") << "%aba%aba%" << "ababa" << false;
        QTest::addRow("last piece at the end") << "a%a" << "a" << false;
        QTest::addRow("last piece after the others") << "%ab%b" << "ab" << false;
        QTest::addRow("no wildcard, other length") << "ab" << "a" << false;
        // The piece is 69 x followed by y; the second text has only 68 x before its y, so it is
        // one short.
        QTest::addRow("piece of 70 letters")
            << "%" + QString(69, 'x') + "y%" << QString(100, 'x') + "y" << true;
        QTest::addRow("piece of 70 letters, one short")
            << "%" + QString(69, 'x') + "y%" << QString(68, 'x') + "y" << false;
        // A 5000-letter repeated piece against a 200000-letter text must still return false in
        // reasonable time; the text holds no c.
        QTest::addRow("backtracking search against a long word")
            << "%" + QStringLiteral("ab").repeated(2500) + "c%" << QStringLiteral("ab").repeated(100000) << false;
        // like sees only the first LongestText characters: a z at index LongestText is beyond
        // them, while one at LongestText - 1 is seen.
        QTest::addRow("text beyond what the store shows")
            << "%z%" << QString(Recordset::LongestText, 'a') + "z" << false;
        QTest::addRow("last character the store shows")
            << "%z%" << QString(Recordset::LongestText - 1, 'a') + "z" << true;
        // A pattern needing more letters than LongestText can never match the shown text.
        QTest::addRow("pattern longer than any shown text")
            << QString(Recordset::LongestText + 1, 'a') + "%" << QString(Recordset::LongestText + 10, 'a') << false;
    }
    void like()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QTEST(vocabularysql::like(pattern, text), "matches");
    }

    // The match against a plain backtracking one, on every pattern of up to
    // six signs over a, b, "%" and "_" and a set of texts.
    void likeAgreesWithPlainMatch()
    {
        // Reference matcher: plain recursion in which % first tries an empty run and then consumes
        // one character. It is exponential at worst, which is acceptable for six signs against six
        // letters.
        const std::function<bool(QStringView, QStringView)> plain = [&](QStringView p, QStringView t) {
            if (p.isEmpty())
                return t.isEmpty();
            if (p.front() == u'%')
                return plain(p.mid(1), t) || (!t.isEmpty() && plain(p, t.mid(1)));
            return !t.isEmpty() && (p.front() == u'_' || p.front() == t.front()) && plain(p.mid(1), t.mid(1));
        };
        const QString signs = QStringLiteral("ab%_");
        // The empty text plus every string of a and b of length 1 to 6, read from the bits of n: 2
        // + 4 + ... + 64 = 126, so 127 texts.
        QStringList texts = {QString()};
        for (int length = 1; length <= 6; ++length) {
            for (int n = 0; n < (1 << length); ++n) {
                QString text;
                for (int k = 0; k < length; ++k)
                    text += (n >> k) & 1 ? u'b' : u'a';
                texts << text;
            }
        }
        int tried = 0;
        for (int length = 0; length <= 6; ++length) {
            // 4^length patterns, each sign chosen by reading rest in base 4. Lengths 0 to 6 give
            // 5461 patterns, and against 127 texts that makes 693547 comparisons.
            int combinations = 1;
            for (int k = 0; k < length; ++k)
                combinations *= 4;
            for (int n = 0; n < combinations; ++n) {
                QString pattern;
                for (int k = 0, rest = n; k < length; ++k, rest /= 4)
                    pattern += signs.at(rest % 4);
                for (const QString &text : texts) {
                    ++tried;
                    if (vocabularysql::like(pattern, text) != plain(pattern, text))
                        QFAIL(qPrintable(QStringLiteral("\"%1\" against \"%2\"").arg(pattern, text)));
                }
            }
        }
        qInfo("patterns and texts compared: %d", tried);
    }

    void recordsetMovesAndFields()
    {
        TestServices t;
        QVERIFY(t.useNumberedDatabase(2, 5));
        Recordset &words = t.de.rswrd;
        QCOMPARE(De::requery(words, queries::WordsOfTheme(2)), 5);
        words.MoveFirst();
        words.Move(2);
        // Column names are found regardless of case: EN, de and WID all resolve.
        QCOMPARE(words.text(QStringLiteral("EN")), QStringLiteral("word3"));
        QCOMPARE(words.text(QStringLiteral("de")), QStringLiteral("Wort3"));
        QCOMPARE(words.integer(QStringLiteral("WID")), 8);
        QCOMPARE(words.integer(QStringLiteral("tema")), 2);
        words.MoveNext();
        words.MoveNext();
        QVERIFY(!words.atEnd());
        words.MoveNext();
        QVERIFY(words.atEnd());
        // At the end, and for an unknown column, text returns an empty string instead of failing.
        QCOMPARE(words.text(QStringLiteral("en")), QString());
        QCOMPARE(words.text(QStringLiteral("nosuchcolumn")), QString());
        // There is no theme 3, so requery returns 0.
        QCOMPARE(De::requery(words, queries::WordsOfTheme(3)), 0);
    }

    // A set opened in batches reads its first batch at Open and the rest on
    // demand, in order; it fails, keeping what it read, when the rest cannot
    // be read: past the bounds or after the connection closed under it.
    void recordsetReadInBatches()
    {
        TestServices t;
        QVERIFY(t.useNumberedDatabase(1, 10));
        Recordset &words = t.de.rswrd;
        // FirstBatch 4 makes requery read 4 of the 10 rows. fetchMore(n) reads up to n more,
        // giving 4 + 3 = 7, and then 100 more stops at 10.
        words.FirstBatch = 4;
        QCOMPARE(De::requery(words, queries::WordsOfTheme(1)), 4);
        QVERIFY(!words.fetchComplete());
        QVERIFY(words.fetchMore(3));
        QCOMPARE(words.RecordCount(), 7);
        QVERIFY(words.fetchMore(100));
        QCOMPARE(words.RecordCount(), 10);
        QVERIFY(words.fetchComplete());
        // fetchMore still returns true once every row has been read.
        QVERIFY(words.fetchMore(1));
        QCOMPARE(words.value(9, words.columnIndex(QStringLiteral("en"))).toString(), QStringLiteral("word10"));

        QCOMPARE(De::requery(words, queries::WordsOfTheme(1)), 4);
        // Closing the connection under an open set makes the next fetch fail. The 4 rows already
        // read stay, and the set reports itself complete so callers stop fetching.
        t.de.Connection1.close();
        QVERIFY(!words.fetchMore(10));
        QVERIFY(words.failed());
        QCOMPARE(words.RecordCount(), 4);
        QVERIFY(words.fetchComplete());
        QVERIFY(t.de.Connection1.lastError().contains(QStringLiteral("closed")));

        words.FirstBatch = 100;
        const QString tooMany = QStringLiteral(
            "with recursive r(n) as (select 1 union all select n + 1 from r where n < 600000) select n from r");
        // A 600000-row query with FirstBatch 100 returns its first batch. Fetching the rest with
        // -1 then hits the connection's row bound and fails with a more than error.
        QCOMPARE(De::requery(words, tooMany), 100);
        QVERIFY(!words.fetchMore(-1));
        QVERIFY(words.failed());
        QVERIFY(words.fetchComplete());
        QVERIFY(t.de.Connection1.lastError().contains(QStringLiteral("more than")));
        // A new query starts afresh, on the connection opened again.
        words.FirstBatch = 0;
        QCOMPARE(De::requery(words, queries::WordsOfTheme(1)), 10);
        QVERIFY(!words.failed());
    }

    void dictionarySearch_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        QTest::addRow("start of the word") << "EN" << "ca" << QStringList{"car", "cat"};
        QTest::addRow("question mark for any run") << "EN" << "a?e" << QStringList{"apple"};
        QTest::addRow("leading question mark") << "EN" << "?na" << QStringList{"banana"};
        QTest::addRow("double quote ignored") << "EN" << "c\"at" << QStringList{"cat"};
        QTest::addRow("single quote is only a letter") << "EN" << "'" << QStringList{};
        QTest::addRow("typed percent is a wildcard") << "EN" << "%na" << QStringList{"banana"};
        QTest::addRow("empty lists all in order") << "EN" << ""
                                                  << QStringList{"apple", "banana", "car", "cat", "école"};
        QTest::addRow("German column") << "DE" << "k" << QStringList{"Katze"};
        QTest::addRow("Russian any case") << "RU" << "К" << QStringList{"кошка"};
        QTest::addRow("Russian order") << "RU" << "" << QStringList{"банан", "кошка", "машина", "школа", "яблоко"};
        QTest::addRow("typed accent finds stored accent") << "FR" << "é" << QStringList{"école"};
        QTest::addRow("?ab in any case") << "EN" << "?AN" << QStringList{"banana"};
        QTest::addRow("?ab in Cyrillic") << "RU" << "?КО" << QStringList{"кошка", "школа", "яблоко"};
        QTest::addRow("?ab in stored accents") << "FR" << "?COLE" << QStringList{"école"};
        QTest::addRow("capital accent typed") << "FR" << "ÉC" << QStringList{"école"};
        // A byte-order mark is an ordinary letter here: alone or before c it matches nothing,
        // since no word starts with it.
        QTest::addRow("byte-order mark alone is a letter") << "EN" << QString(QChar(0xFEFF)) << QStringList{};
        QTest::addRow("byte-order mark before a letter") << "EN" << QString(QChar(0xFEFF)) + "c" << QStringList{};
        // école sorts between chat and pomme, so the order follows the restored letter and not the
        // stored Cyrillic one.
        QTest::addRow("accents sort with their letter") << "FR" << "" << QStringList{"banane", "chat", "école", "pomme", "voiture"};
    }
    void dictionarySearch()
    {
        QFETCH(QString, code);
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        TestServices t;
        QVERIFY(t.useDatabase({{{QStringLiteral("things")}, {}}},
                              {word("cat", "кошка", "chat", "Katze"), word("apple", "яблоко", "pomme", "Apfel"),
                               word("car", "машина", "voiture", "Auto"), word("banana", "банан", "banane", "Banane"),
                               word("йcole", "школа", "йcole", "Schule")}));
        // What the user types goes into the store's form before it becomes a pattern.
        const int charset = languages::charsetOf(code);
        // Typed text is put into stored form for the code's charset before DictionarySearch, and
        // each result goes through display with the same charset. That is how a typed é finds the
        // stored йcole.
        const queries::Search search = queries::DictionarySearch(code, storedtext::stored(typed, charset));
        De::requery(t.de.rsdict, search.source, {search.pattern});
        QStringList shown;
        for (t.de.rsdict.MoveFirst(); !t.de.rsdict.atEnd(); t.de.rsdict.MoveNext())
            shown << storedtext::display(t.de.rsdict.text(QStringLiteral("pl")), charset);
        QCOMPARE(shown, found);
    }

    // Text typed into the search never changes the query: each gives no word
    // or, when it is only wildcards, every word, in every language; a word of
    // 2 MB among them costs no more than a short one.
    void hostileSearch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matchesAll");
        for (const HostileText &hostile : hostileTexts())
            QTest::newRow(qPrintable(hostile.name)) << hostile.text << hostile.matchesAll;
    }
    void hostileSearch()
    {
        QFETCH(QString, typed);
        QFETCH(bool, matchesAll);
        if (!m_hostile) {
            // One database for every row: writing the long word takes a while.
            m_hostile = std::make_unique<TestServices>();
            QVERIFY(m_hostile->useDatabase({{{QStringLiteral("things")}, {}}},
                                           {word("cat", "кошка", "chat", "Katze"),
                                            word("apple", "яблоко", "pomme", "Apfel"),
                                            word("йcole", "школа", "йcole", "Schule")}));
            // Adds a fourth word in theme 1 whose every language column is 2097152 characters
            // long: hex of 1048576 zero bytes gives that many zeros, and each 00 becomes ab.
            QVERIFY(runOnDatabase(Connection::dataSource(m_hostile->de.Connection1.ConnectionString),
                                  QStringLiteral("insert into wrd select max(wid) + 1, 1, rasm,"
                                                 " %1, %1, %1, %1, %1, %1 from wrd")
                                      .arg(QStringLiteral("replace(hex(zeroblob(1048576)), '00', 'ab')"))));
        }
        TestServices &t = *m_hostile;
        for (const QString &code : languages::FlagOrder) {
            const queries::Search search =
                queries::DictionarySearch(code, storedtext::stored(typed, languages::charsetOf(code)));
            // Whatever is typed, the SQL text equals the one for an empty search; only the bound
            // pattern differs.
            QCOMPARE(search.source, queries::DictionarySearch(code, QString()).source);
            const int found = De::requery(t.de.rsdict, search.source, {search.pattern});
            ++m_hostileSearches;
            QVERIFY2(!t.de.rsdict.failed(), qPrintable(t.de.Connection1.lastError()));
            // 4 means every word: the three fixture words plus the long one.
            QCOMPARE(found, matchesAll ? 4 : 0);
        }
        // After the six searches, a word query on the same connection still returns all four
        // words.
        QCOMPARE(De::requery(t.de.rswrd, queries::WordsOfTheme(1)), 4);
    }
    void hostileSearchCounted()
    {
        qInfo("hostile searches tried: %d (%lld texts in six languages)", m_hostileSearches,
              qlonglong(hostileTexts().size()));
        QCOMPARE(m_hostileSearches, int(hostileTexts().size() * 6));
    }

    void blobPictureDecodedInMemory()
    {
        // A planted windir folder stays empty: the picture never passes through a file.
        TestServices t;
        QTemporaryDir windir;
        qputenv("windir", QFile::encodeName(windir.path()));
        const QByteArray big = fixtureJpeg(Qt::red, 200, 200);
        const QByteArray small = fixtureJpeg(Qt::blue, 10, 10);
        QVERIFY(t.useDatabase({{{QStringLiteral("t")}, {}}},
                              {{1, {QStringLiteral("big")}, big},
                               {1, {QStringLiteral("small")}, small},
                               {1, {QStringLiteral("broken")}, QByteArray("not a picture")},
                               {1, {QStringLiteral("half")}, big.left(big.size() / 8)}}));
        // An empty blob, inserted directly because x'' stores a zero-length value.
        QVERIFY(runOnDatabase(t.folder() + QStringLiteral("/vocabulary1.dat"),
                              QStringLiteral("insert into wrd (tema, en, rasm) values (1, 'empty', x'')")));
        Recordset &words = t.de.rswrd;
        De::requery(words, queries::WordsOfTheme(1));
        QHash<QString, QSize> sizes;
        for (words.MoveFirst(); !words.atEnd(); words.MoveNext()) {
            const QPixmap picture = LoadBlobPicture(words, QStringLiteral("rasm"));
            // A null pixmap is recorded as an invalid QSize, so it compares equal to QSize().
            sizes.insert(words.text(QStringLiteral("en")), picture.isNull() ? QSize() : picture.size());
        }
        QCOMPARE(sizes.value(QStringLiteral("big")), QSize(200, 200));
        QCOMPARE(sizes.value(QStringLiteral("small")), QSize(10, 10));
        QCOMPARE(sizes.value(QStringLiteral("broken")), QSize());
        QCOMPARE(sizes.value(QStringLiteral("empty")), QSize());
        QVERIFY(sizes.contains(QStringLiteral("half")));
        QVERIFY(QDir(windir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
        // Removes the override so later tests see no planted windir.
        qunsetenv("windir");
    }

    // A picture decoded to the size a card shows looks like the whole picture
    // scaled down: a JPEG read at a fraction of its size, a PNG, a picture
    // smaller than the card; a broken or empty blob gives no picture.
    void blobPictureAtShownSize_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("stored");
        QTest::addRow("jpeg at half its size") << QByteArray("JPG") << QSize(240, 224);
        QTest::addRow("jpeg smaller than shown") << QByteArray("JPG") << QSize(60, 50);
        QTest::addRow("png") << QByteArray("PNG") << QSize(240, 224);
        QTest::addRow("broken") << QByteArray() << QSize(240, 224);
    }
    void blobPictureAtShownSize()
    {
        QFETCH(QByteArray, format);
        QFETCH(QSize, stored);
        // 119 × 111 is about half of 240 × 224, so the first and third rows shrink the picture and
        // the second enlarges it.
        const QSize shown(119, 111);
        QImage drawn(stored, QImage::Format_RGB32);
        for (int y = 0; y < stored.height(); ++y) {
            for (int x = 0; x < stored.width(); ++x)
                drawn.setPixel(x, y, qRgb(x * 255 / stored.width(), y * 255 / stored.height(), (x / 20 % 2) * 200));
        }
        // The broken row stores this plain text in place of a picture.
        QByteArray bytes("not a picture");
        if (!format.isEmpty()) {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            // Quality 95 keeps the JPEG loss small next to the allowed difference.
            drawn.save(&buffer, format.constData(), 95);
        }
        TestServices t;
        QVERIFY(t.useDatabase({{{QStringLiteral("t")}, {}}}, {{1, {QStringLiteral("word")}, bytes}}));
        Recordset &words = t.de.rswrd;
        De::requery(words, queries::WordsOfTheme(1));
        words.MoveFirst();
        const QImage picture = LoadBlobPicture(words, QStringLiteral("rasm"), shown).toImage();
        if (format.isEmpty()) {
            QVERIFY(picture.isNull());
            return;
        }
        // The result has exactly the shown size, even when the stored picture is smaller.
        QCOMPARE(picture.size(), shown);
        // The reference is the whole picture decoded at its own size and then smoothly scaled to
        // the shown size.
        const QImage whole = LoadBlobPicture(words, QStringLiteral("rasm"))
                                 .toImage()
                                 .scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        qint64 difference = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb a = picture.pixel(x, y);
                const QRgb b = whole.pixel(x, y);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                              + std::abs(qBlue(a) - qBlue(b));
            }
        }
        // On average within a few levels of 255 a channel.
        QVERIFY2(difference < 3 * 4 * shown.width() * shown.height(), QByteArray::number(difference));
    }

    // A picture is decoded at the size it is shown at, and one that claims a
    // size no picture of a word has is refused before its pixels are decoded.
    void blobPictureAtItsShownSize()
    {
        TestServices t;
        QByteArray claimsHuge = fixtureJpeg(Qt::green, 16, 16);
        // The frame header starts with the bytes FF C0. Overwriting its two-byte fields at offsets
        // 5 and 7 claims 40000 × 40000, while the pixel data stays 16 × 16.
        const qsizetype frame = claimsHuge.indexOf(QByteArray("\xff\xc0", 2));
        QVERIFY(frame > 0);
        for (const int at : {5, 7}) { // height, then width, big-endian
            claimsHuge[frame + at] = char(40000 >> 8);
            claimsHuge[frame + at + 1] = char(40000 & 0xff);
        }
        QVERIFY(t.useDatabase({{{QStringLiteral("t")}, {}}},
                              {{1, {QStringLiteral("big")}, fixtureJpeg(Qt::red, 2000, 1500)},
                               {1, {QStringLiteral("claims 40000")}, claimsHuge}}));
        Recordset &words = t.de.rswrd;
        QCOMPARE(De::requery(words, queries::WordsOfTheme(1)), 2);
        words.MoveFirst();
        // A 2000 × 1500 red picture asked for at 120 × 90 comes back at that size with a red
        // centre.
        const QPixmap shown = LoadBlobPicture(words, QStringLiteral("rasm"), QSize(120, 90));
        QCOMPARE(shown.size(), QSize(120, 90));
        QVERIFY(shown.toImage().pixelColor(60, 45).red() > 200);
        words.MoveNext();
        // The claimed size is refused with and without a shown size.
        QVERIFY(LoadBlobPicture(words, QStringLiteral("rasm"), QSize(120, 90)).isNull());
        QVERIFY(LoadBlobPicture(words, QStringLiteral("rasm")).isNull());
    }

    void connectionCheck_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("readable");
        QTest::addRow("not a database") << QByteArray("garbage garbage garbage") << false;
        QTest::addRow("empty file") << QByteArray() << false;
    }
    void connectionCheck()
    {
        QFETCH(QByteArray, content);
        TestServices t;
        const QString path = t.folder() + QStringLiteral("/broken.dat");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        t.de.Connection1.ConnectionString = connectionStringFor(path);
        // check is false for garbage and for an empty file, and a query on that connection then
        // returns no rows.
        QTEST(t.de.Connection1.check(), "readable");
        QCOMPARE(De::requery(t.de.rswrd, queries::WordsOfTheme(1)), 0);
    }

    // What a crafted file may hold in place of the two tables: none of it is
    // run, and start-up names the file as unreadable.
    void onlyPlainTablesPassTheCheck_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("table");
        // A recursive view with no stop that offers every column the two tables have, so only the
        // check can keep it from running.
        const QString endless = QStringLiteral(
            " as with recursive r(n) as (select 1 union all select n + 1 from r) select n as tema, n as wid,"
            " n as pic, n as rasm, n as en, n as ru, n as uz, n as fr, n as De, n as sp from r");
        QTest::addRow("endless view for tema")
            << QStringLiteral("drop table tema; create view tema") + endless << "tema";
        QTest::addRow("endless view for wrd") << QStringLiteral("drop table wrd; create view wrd") + endless
                                              << "wrd";
        // The table name is matched regardless of case.
        QTest::addRow("view named in capitals") << QStringLiteral("drop table wrd; create view WRD") + endless
                                                << "wrd";
    }
    void onlyPlainTablesPassTheCheck()
    {
        QFETCH(QString, sql);
        QFETCH(QString, table);
        TestServices t;
        QVERIFY(t.useNumberedDatabase(1, 2));
        QVERIFY(runOnDatabase(Connection::dataSource(t.de.Connection1.ConnectionString), sql));
        // check rejects a view standing in for tema or wrd and leaves an error text.
        QVERIFY(!t.de.Connection1.check());
        QVERIFY(!t.de.Connection1.lastError().isEmpty());
        // Nor does a window's query reach the view.
        QCOMPARE(De::requery(t.de.rswrd, QStringLiteral("select * from ") + table), 0);
        // The window's query fails instead of reading the view.
        QVERIFY(t.de.rswrd.failed());
    }

    // Statements the file could make endless or enormous stop at their bound
    // and fail like a damaged file; the connection answers the next query.
    void boundedStatements_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("reason");
        // Each row meets a different bound: run time, row count or value size. lastError must name
        // that row's reason.
        QTest::addRow("endless") << QStringLiteral(
            "with recursive r(n) as (select 1 union all select n + 1 from r) select count(*) from r")
                                 << "longer than";
        QTest::addRow("too many rows") << QStringLiteral(
            "with recursive r(n) as (select 1 union all select n + 1 from r where n < 600000) select n from r")
                                       << "more than";
        // A single value larger than the connection lets out.
        QTest::addRow("too large a value") << QStringLiteral("select zeroblob(40000000)") << "too big";
    }
    void boundedStatements()
    {
        QFETCH(QString, query);
        QFETCH(QString, reason);
        TestServices t;
        QVERIFY(t.useNumberedDatabase(1, 2));
        // A bounded failure gives ok false and no values.
        const Connection::Result result = t.de.Connection1.run(query, {});
        QVERIFY(!result.ok);
        QVERIFY(result.values.isEmpty());
        QVERIFY2(t.de.Connection1.lastError().contains(reason), qPrintable(t.de.Connection1.lastError()));
        // The fixture's two words still come back after the failure.
        QCOMPARE(De::requery(t.de.rswrd, queries::WordsOfTheme(1)), 2);
    }

    // Opened immutable: nothing is written beside the file, so a WAL-mode
    // file in a read-only folder reads, and a folder name with URI signs in it
    // is a folder name.
    void opensWithoutWritingBesideTheFile_data()
    {
        QTest::addColumn<QString>("folderName");
        QTest::addRow("plain") << "plain";
        QTest::addRow("URI signs") << "a?b#c%20d&e=f";
        QTest::addRow("blank and letters") << "мой словарь";
    }
    void opensWithoutWritingBesideTheFile()
    {
        QFETCH(QString, folderName);
        TestServices t;
        QVERIFY(t.useNumberedDatabase(1, 3));
        const QString folder = t.folder() + QLatin1Char('/') + folderName;
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/tolvamo.dat");
        QVERIFY(QFile::copy(Connection::dataSource(t.de.Connection1.ConnectionString), path));
        // The copy is switched to WAL mode and its -wal and -shm files are removed, leaving a
        // WAL-mode file with no side files.
        QVERIFY(runOnDatabase(path, QStringLiteral("pragma journal_mode=wal")));
        QFile::remove(path + QStringLiteral("-wal"));
        QFile::remove(path + QStringLiteral("-shm"));
        // The folder is left readable and listable only, so any file written beside the database
        // would fail to appear.
        QFile(folder).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        t.de.Connection1.ConnectionString = connectionStringFor(path);
        QVERIFY2(t.de.Connection1.check(), qPrintable(t.de.Connection1.lastError()));
        QCOMPARE(De::requery(t.de.rswrd, queries::WordsOfTheme(1)), 3);
        t.de.Connection1.close();
        // Write permission is restored so the temporary folder can be removed.
        QFile(folder).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // After closing, the folder holds only the database file.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("tolvamo.dat")});
    }

    // Every way a text leaves the store gives it cut: a field of the current
    // row, a row of the list read in batches, a whole run.
    void longTextIsCutWhereItLeavesTheStore_data()
    {
        QTest::addColumn<QString>("value"); // SQL for the stored en
        QTest::addColumn<QString>("shown");
        const int longest = int(Recordset::LongestText);
        // hex of 524288 zero bytes gives 1048576 zeros; each 00 becomes ww, giving 1048576 w's,
        // which are cut to LongestText.
        QTest::addRow("a megabyte of letters")
            << "replace(hex(zeroblob(524288)), '00', 'ww')" << QString(longest, 'w');
        QTest::addRow("a megabyte of bytes in a text column")
            << "cast(replace(hex(zeroblob(524288)), '00', 'ww') as blob)" << QString(longest, 'w');
        // The cut counts letters and not bytes, although each Cyrillic letter takes two bytes in
        // the store.
        QTest::addRow("Cyrillic, two bytes a letter")
            << "replace(hex(zeroblob(1000)), '00', 'ёж')" << QStringLiteral("ёж").repeated(longest).left(longest);
        // An emoji is two UTF-16 units. Starting at longest - 1 it would be split, so it is
        // dropped whole; one place earlier it fits and is kept.
        QTest::addRow("no half emoji at the cut")
            << QStringLiteral("'%1🐱'").arg(QString(longest - 1, 'a')) << QString(longest - 1, 'a');
        QTest::addRow("whole emoji before the cut")
            << QStringLiteral("'%1🐱b'").arg(QString(longest - 2, 'a')) << QString(longest - 2, 'a') + "🐱";
        // A UTF-8 byte-order mark at the start stays as U+FEFF, and a byte that forms no character
        // becomes U+FFFD.
        QTest::addRow("byte-order mark kept") << "x'efbbbf636174'" << QString(QChar(0xFEFF)) + "cat";
        QTest::addRow("bytes of no character") << "x'ff41'" << QString(QChar::ReplacementCharacter) + "A";
        QTest::addRow("a word as it is") << "'ёлка'" << QStringLiteral("ёлка");
    }
    void longTextIsCutWhereItLeavesTheStore()
    {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        TestServices t;
        QVERIFY(t.useDatabase({{{QStringLiteral("theme")}, {}}},
                              {{1, {QStringLiteral("x"), QStringLiteral("слово")}, {}},
                               {1, {QStringLiteral("y"), QStringLiteral("слово")}, {}}}));
        QVERIFY(runOnDatabase(Connection::dataSource(t.de.Connection1.ConnectionString),
                              QStringLiteral("update wrd set en = %1 where wid = 1").arg(value)));
        QCOMPARE(De::requery(t.de.rswrd, queries::WordsOfTheme(1)), 2);
        t.de.rswrd.MoveFirst();
        QCOMPARE(t.de.rswrd.text(QStringLiteral("en")), shown);
        QCOMPARE(t.de.rswrd.text(QStringLiteral("ru")), QStringLiteral("слово"));

        Recordset &list = t.de.rsdict;
        // FirstBatch 1: the first row comes with the open and the second through fetchMore, and
        // both are checked.
        list.FirstBatch = 1;
        QCOMPARE(De::requery(list, QStringLiteral("SELECT en AS pl,wid FROM wrd")), 1);
        QVERIFY(list.fetchMore(1));
        QCOMPARE(list.value(0, list.columnIndex(QStringLiteral("pl"))).toString(), shown);
        QCOMPARE(list.value(1, list.columnIndex(QStringLiteral("pl"))).toString(), QStringLiteral("y"));

        // Connection::run, the third way out of the store, cuts the value too.
        const Connection::Result run = t.de.Connection1.run(QStringLiteral("select en from wrd where wid = 1"), {});
        QVERIFY(run.ok);
        QCOMPARE(run.values.value(0).toString(), shown);
    }

    // A picture's bytes leave the store up to a bound; beyond it the word
    // has no picture, and nothing of it is kept.
    void overlargePictureReadsAsNone()
    {
        TestServices t;
        QVERIFY(t.useNumberedDatabase(1, 3));
        // Row 1 gets a blob one byte over LargestBlob and row 2 one exactly at it, while row 3
        // keeps its fixture picture.
        QVERIFY(runOnDatabase(Connection::dataSource(t.de.Connection1.ConnectionString),
                              QStringLiteral("update wrd set rasm = zeroblob(%1) where wid = 1;"
                                             " update wrd set rasm = zeroblob(%2) where wid = 2")
                                  .arg(Connection::LargestBlob + 1)
                                  .arg(Connection::LargestBlob)));
        QCOMPARE(De::requery(t.de.rswrd, queries::WordsOfTheme(1)), 3);
        t.de.rswrd.MoveFirst();
        // Over the bound, blob is empty and no picture loads; at the bound, every byte is
        // returned.
        QVERIFY(t.de.rswrd.blob(QStringLiteral("rasm")).isEmpty());
        QVERIFY(LoadBlobPicture(t.de.rswrd, QStringLiteral("rasm")).isNull());
        t.de.rswrd.MoveNext();
        QCOMPARE(t.de.rswrd.blob(QStringLiteral("rasm")).size(), Connection::LargestBlob);
        t.de.rswrd.MoveNext();
        QVERIFY(!LoadBlobPicture(t.de.rswrd, QStringLiteral("rasm")).isNull());
    }

    // Texts that differ only beyond what the store shows still have one
    // order: by their shown start, then by their code units.
    void longTextsKeepAnOrder()
    {
        TestServices t;
        // The words share their first LongestText letters and differ only after them. Both columns
        // must give a (4), start+a (3), start+b (1), then z (2).
        const QString start(Recordset::LongestText, QLatin1Char('m'));
        QVERIFY(t.useDatabase({{{QStringLiteral("theme")}, {}}},
                              {word(start + "b", "б", start + "b", start + "b"), word("z", "я", "z", "z"),
                               word(start + "a", "а", start + "a", start + "a"), word("a", "а", "a", "a")}));
        for (const QString &code : {QStringLiteral("EN"), QStringLiteral("FR")}) {
            const queries::Search search = queries::DictionarySearch(code, QString());
            QCOMPARE(De::requery(t.de.rsdict, search.source, {search.pattern}), 4);
            QStringList ids;
            for (t.de.rsdict.MoveFirst(); !t.de.rsdict.atEnd(); t.de.rsdict.MoveNext())
                ids << t.de.rsdict.text(QStringLiteral("wid"));
            QCOMPARE(ids, (QStringList{"4", "3", "1", "2"}));
        }
    }

    void fixtureDatabasePassesTheCheck()
    {
        TestServices t;
        QVERIFY(t.useNumberedDatabase(1, 1));
        QVERIFY(t.de.Connection1.check());
        // dataSource recovers the file path from the connection string.
        QCOMPARE(Connection::dataSource(t.de.Connection1.ConnectionString), t.folder() + "/vocabulary1.dat");
    }
};

QTEST_MAIN(TestVocabularyStore)
#include "test_vocabularystore.moc"
