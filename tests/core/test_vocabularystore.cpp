#include "fixture.h"

#include "core/store/connection.h"
#include "core/store/storedtext.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QDir>
#include <QTest>

namespace {
// en, ru, uz, fr, De, sp in their stored form.
FixtureWord word(const QString &en, const QString &ru, const QString &fr, const QString &de)
{
    return {1, {en, ru, en, fr, de, en}, {}};
}
} // namespace

class TestVocabularyStore : public QObject
{
    Q_OBJECT

private slots:
    void defaultQueryTexts()
    {
        De de;
        QCOMPARE(de.rswrd.Source, QStringLiteral("select * from wrd"));
        QCOMPARE(de.rstema.Source, QStringLiteral("select * from tema"));
        QCOMPARE(de.rsdict.Source, QStringLiteral("SELECT en AS pl,wid FROM wrd"));
        QCOMPARE(de.rsPICT.Source, QStringLiteral("select * from wrd where tema=-1"));
    }

    void queryTexts()
    {
        QCOMPARE(queries::WordsOfTheme(3), QStringLiteral("select * from wrd where tema=3"));
        QCOMPARE(queries::ThemeById(12), QStringLiteral("select * from tema where tema=12"));
        QCOMPARE(queries::Translation(QStringLiteral("FR"), 0), QStringLiteral("select FR as sl,rasm from wrd where wid=0"));
        const queries::Search search = queries::DictionarySearch(QStringLiteral("EN"), QStringLiteral("a?b\"c"));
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
    }
    void like()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QTEST(vocabularysql::like(pattern, text), "matches");
    }

    void recordsetMovesAndFields()
    {
        TestServices t;
        QVERIFY(t.useNumberedDatabase(2, 5));
        Recordset &words = t.de.rswrd;
        QCOMPARE(De::requery(words, queries::WordsOfTheme(2)), 5);
        words.MoveFirst();
        words.Move(2);
        QCOMPARE(words.text(QStringLiteral("EN")), QStringLiteral("word3"));
        QCOMPARE(words.text(QStringLiteral("de")), QStringLiteral("Wort3"));
        QCOMPARE(words.integer(QStringLiteral("WID")), 8);
        QCOMPARE(words.integer(QStringLiteral("tema")), 2);
        words.MoveNext();
        words.MoveNext();
        QVERIFY(!words.atEnd());
        words.MoveNext();
        QVERIFY(words.atEnd());
        QCOMPARE(words.text(QStringLiteral("en")), QString());
        QCOMPARE(words.text(QStringLiteral("nosuchcolumn")), QString());
        QCOMPARE(De::requery(words, queries::WordsOfTheme(3)), 0);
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
        const queries::Search search = queries::DictionarySearch(code, storedtext::stored(typed, charset));
        De::requery(t.de.rsdict, search.source, {search.pattern});
        QStringList shown;
        for (t.de.rsdict.MoveFirst(); !t.de.rsdict.atEnd(); t.de.rsdict.MoveNext())
            shown << storedtext::display(t.de.rsdict.text(QStringLiteral("pl")), charset);
        QCOMPARE(shown, found);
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
        QVERIFY(runOnDatabase(t.folder() + QStringLiteral("/vocabulary1.dat"),
                              QStringLiteral("insert into wrd (tema, en, rasm) values (1, 'empty', x'')")));
        Recordset &words = t.de.rswrd;
        De::requery(words, queries::WordsOfTheme(1));
        QHash<QString, QSize> sizes;
        for (words.MoveFirst(); !words.atEnd(); words.MoveNext()) {
            const QPixmap picture = LoadBlobPicture(words, QStringLiteral("rasm"));
            sizes.insert(words.text(QStringLiteral("en")), picture.isNull() ? QSize() : picture.size());
        }
        QCOMPARE(sizes.value(QStringLiteral("big")), QSize(200, 200));
        QCOMPARE(sizes.value(QStringLiteral("small")), QSize(10, 10));
        QCOMPARE(sizes.value(QStringLiteral("broken")), QSize());
        QCOMPARE(sizes.value(QStringLiteral("empty")), QSize());
        QVERIFY(sizes.contains(QStringLiteral("half")));
        QVERIFY(QDir(windir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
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
        const QSize shown(119, 111);
        QImage drawn(stored, QImage::Format_RGB32);
        for (int y = 0; y < stored.height(); ++y) {
            for (int x = 0; x < stored.width(); ++x)
                drawn.setPixel(x, y, qRgb(x * 255 / stored.width(), y * 255 / stored.height(), (x / 20 % 2) * 200));
        }
        QByteArray bytes("not a picture");
        if (!format.isEmpty()) {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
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
        QCOMPARE(picture.size(), shown);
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
        QTEST(t.de.Connection1.check(), "readable");
        QCOMPARE(De::requery(t.de.rswrd, queries::WordsOfTheme(1)), 0);
    }

    void fixtureDatabasePassesTheCheck()
    {
        TestServices t;
        QVERIFY(t.useNumberedDatabase(1, 1));
        QVERIFY(t.de.Connection1.check());
        QCOMPARE(Connection::dataSource(t.de.Connection1.ConnectionString), t.folder() + "/vocabulary1.dat");
    }
};

QTEST_MAIN(TestVocabularyStore)
#include "test_vocabularystore.moc"
