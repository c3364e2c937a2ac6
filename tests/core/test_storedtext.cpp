/*
 * Checks the storedtext conversions for each charset number. With 0, display turns the Cyrillic
 * letters that stand for accented Western letters back into those letters; with 204 it leaves text
 * untouched. stored does the reverse, and encodable tells whether every character of a text fits a
 * charset. Each test is a pure function check, so no application object is created.
 */
#include "core/store/storedtext.h"

#include <QTest>

class TestStoredText : public QObject
{
    Q_OBJECT

private slots:
    void display_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("charset");
        QTest::addColumn<QString>("shown");
        // Unlike the speech step, display keeps case: a stored capital gives a capital, so Йcole
        // shows as École.
        QTest::addRow("French in the Western set") << QStringLiteral("йtй") << 0 << QStringLiteral("été");
        QTest::addRow("German sharp s and umlaut") << QStringLiteral("StraЯe Bдr") << 0 << QStringLiteral("Straße Bär");
        QTest::addRow("Spanish") << QStringLiteral("niсo") << 0 << QStringLiteral("niño");
        QTest::addRow("capitals") << QStringLiteral("Йcole") << 0 << QStringLiteral("École");
        QTest::addRow("Cyrillic set unchanged") << QStringLiteral("йtй") << 204 << QStringLiteral("йtй");
        QTest::addRow("ASCII unchanged") << QStringLiteral("dog's \"bone\" 100%") << 0
                                         << QStringLiteral("dog's \"bone\" 100%");
        // Characters outside the table pass through unchanged.
        QTest::addRow("a code with no Western letter stays") << QStringLiteral("Ѓ") << 0 << QStringLiteral("Ѓ");
        // The tables mark a code with no letter by U+FFFD; that mark is no letter of the text.
        QTest::addRow("replacement character stays") << QStringLiteral(u"a\uFFFDb") << 0
                                                      << QStringLiteral(u"a\uFFFDb");
        QTest::addRow("empty") << QString() << 0 << QString();
    }
    void display()
    {
        QFETCH(QString, text);
        QFETCH(int, charset);
        QFETCH(QString, shown);
        QCOMPARE(storedtext::display(text, charset), shown);
    }

    void storedIsTheInverseForTypedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addRow("été") << QStringLiteral("été");
        QTest::addRow("Größe") << QStringLiteral("Größe");
        QTest::addRow("mañana") << QStringLiteral("mañana");
        QTest::addRow("garçon") << QStringLiteral("garçon");
        QTest::addRow("plain") << QStringLiteral("apple");
        QTest::addRow("replacement character") << QStringLiteral(u"a\uFFFDb");
    }
    void storedIsTheInverseForTypedText()
    {
        QFETCH(QString, typed);
        // For typed Western text, display(stored(x, 0), 0) gives x back; with charset 204, stored
        // changes nothing.
        const QString kept = storedtext::stored(typed, 0);
        QCOMPARE(storedtext::display(kept, 0), typed);
        QCOMPARE(storedtext::stored(typed, 204), typed);
    }

    void storedFormOfAccents()
    {
        QCOMPARE(storedtext::stored(QStringLiteral("été"), 0), QStringLiteral("йtй"));
        QCOMPARE(storedtext::stored(QStringLiteral("ß"), 0), QStringLiteral("Я"));
    }

    void encodable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("charset");
        QTest::addColumn<bool>("ok");
        QTest::addRow("French accents") << QStringLiteral("crème brûlée") << 0 << true;
        // encodable is false as soon as one character has no code in the charset, as with ı, the
        // modifier letter ʻ, Cyrillic under 0, é under 204, or an emoji.
        QTest::addRow("Turkish dotless i is not Western") << QStringLiteral("ı") << 0 << false;
        QTest::addRow("Uzbek modifier letter is not Western") << QStringLiteral("oʻrik") << 0 << false;
        QTest::addRow("Cyrillic in Western") << QStringLiteral("кот") << 0 << false;
        QTest::addRow("Russian") << QStringLiteral("ёж") << 204 << true;
        QTest::addRow("Latin accent in Russian") << QStringLiteral("é") << 204 << false;
        QTest::addRow("emoji") << QStringLiteral("🐶") << 0 << false;
    }
    void encodable()
    {
        QFETCH(QString, text);
        QFETCH(int, charset);
        QFETCH(bool, ok);
        QCOMPARE(storedtext::encodable(text, charset), ok);
    }
};

QTEST_APPLESS_MAIN(TestStoredText)
#include "test_storedtext.moc"
