/*
 * Tests how Module1 state is filled from the settings and the database. Each slot makes its own
 * TestServices, writes settings or database rows into it, calls the reader, and then checks fields
 * of t.state. Some slots read the setting back to show that the reader never writes it. The
 * data-driven slots pair each stored string with the value that must come out, including the falls
 * back to theme 1 and to blank language codes.
 */
#include "fixture.h"

#include <QTest>

class TestModule1 : public QObject
{
    Q_OBJECT

private slots:
    void loadLanguages_data()
    {
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("secondary");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("primaryField");
        QTest::addColumn<QString>("secondaryField");
        QTest::addRow("EN and RU") << "EN" << "RU" << true << "EN" << "RU";
        // A missing setting leaves that side blank, as two spaces, and makes the pair invalid.
        QTest::addRow("EN and nothing") << "EN" << "" << false << "EN" << "  ";
        // Codes are case-sensitive: lower case gives two blanks on that side.
        QTest::addRow("lower case is no code") << "en" << "RU" << false << "  " << "RU";
        // Only the first two letters are used, so ENG gives EN.
        QTest::addRow("three letters starting with a code") << "ENG" << "DEU" << true << "EN" << "DE";
        // IT is blanked while SP is kept, so each side is judged on its own, and the result is
        // true only if both sides pass.
        QTest::addRow("unknown code") << "IT" << "SP" << false << "  " << "SP";
        QTest::addRow("one letter") << "E" << "RU" << false << "  " << "RU";
        // A leading blank is no code: the first two characters are taken as they stand.
        QTest::addRow("leading blank") << " EN" << "UZ" << false << "  " << "UZ";
    }
    void loadLanguages()
    {
        QFETCH(QString, primary);
        QFETCH(QString, secondary);
        TestServices t;
        // Empty rows write no setting at all, so the reader sees a missing key, not an empty
        // value.
        if (!primary.isEmpty())
            t.settings->WriteSetting(QStringLiteral("Primary Language"), primary);
        if (!secondary.isEmpty())
            t.settings->WriteSetting(QStringLiteral("Secondary Language"), secondary);
        QTEST(LoadLanguages(t.services), "valid");
        QTEST(t.state.PrimaryLanguage, "primaryField");
        QTEST(t.state.SecondaryLanguage, "secondaryField");
        // Reading never writes back.
        QCOMPARE(t.settings->ReadSetting(QStringLiteral("Primary Language")), primary);
    }

    void charsetFollowsEachSide()
    {
        Module1 state;
        state.PrimaryLanguage = QStringLiteral("RU");
        state.SecondaryLanguage = QStringLiteral("FR");
        // true follows the primary side and false the secondary: the side set to RU gives 204, and
        // FR and UZ give 0.
        QCOMPARE(CharsetFor(state, true), 204);
        QCOMPARE(CharsetFor(state, false), 0);
        state.PrimaryLanguage = QStringLiteral("UZ");
        state.SecondaryLanguage = QStringLiteral("RU");
        QCOMPARE(CharsetFor(state, true), 0);
        QCOMPARE(CharsetFor(state, false), 204);
    }

    void themeFromSetting_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("theme");
        QTest::addRow("7") << "7" << 7;
        // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
        QTest::addRow("2.5 rounds to even 2") << "2.5" << 2;
        QTest::addRow("3.5 rounds to even 4") << "3.5" << 4;
        QTest::addRow("2.6 rounds up") << "2.6" << 3;
        QTest::addRow("blanks around") << "  5 " << 5;
        // Anything below 1, unreadable or empty becomes theme 1.
        QTest::addRow("minus 3") << "-3" << 1;
        QTest::addRow("zero") << "0" << 1;
        QTest::addRow("0.4 rounds to 0") << "0.4" << 1;
        QTest::addRow("letters") << "abc" << 1;
        QTest::addRow("nothing") << "" << 1;
        // A number at the start of the text is used and the rest is dropped.
        QTest::addRow("leading number of text") << "12abc" << 12;
        QTest::addRow("16-bit maximum") << "32767" << 32767;
        // There is no 16-bit wrap: 32768 stays 32768.
        QTest::addRow("beyond 16 bits") << "32768" << 32768;
        QTest::addRow("99999") << "99999" << 99999;
        QTest::addRow("int maximum") << "2147483647" << 2147483647;
        // Past the int range, as with 2147483648 or 1e30, the result falls back to 1 instead of
        // overflowing.
        QTest::addRow("beyond int") << "2147483648" << 1;
        QTest::addRow("far beyond") << "1e30" << 1;
    }
    void themeFromSetting()
    {
        QFETCH(QString, stored);
        QTEST(int(::themeFromSetting(stored)), "theme");
    }

    void currentThemeNameInPrimaryLanguage_data()
    {
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("name");
        QTest::addRow("English") << "EN" << "theme2";
        QTest::addRow("German column De") << "DE" << "Thema2";
        QTest::addRow("Russian") << "RU" << "тема2";
        // A blank primary code gives an empty name, while the theme number is still 2.
        QTest::addRow("not chosen") << "  " << "";
    }
    void currentThemeNameInPrimaryLanguage()
    {
        QFETCH(QString, primary);
        TestServices t;
        QVERIFY(t.useNumberedDatabase(3, 2));
        t.state.PrimaryLanguage = primary;
        t.settings->WriteSetting(QStringLiteral("Last_Theme"), QStringLiteral("2"));
        LoadCurrentTheme(t.services);
        QCOMPARE(int(t.state.CurrentTheme), 2);
        QTEST(t.state.CurrentThemeName, "name");
    }

    void themeNotInDatabaseIsThemeOne_data()
    {
        QTest::addColumn<QString>("stored");
        // 4 is one past the last theme: any stored theme the database lacks falls back to 1.
        QTest::addRow("one past the last") << "4";
        QTest::addRow("36") << "36";
        QTest::addRow("99") << "99";
    }
    void themeNotInDatabaseIsThemeOne()
    {
        QFETCH(QString, stored);
        TestServices t;
        QVERIFY(t.useNumberedDatabase(3, 2));
        t.state.PrimaryLanguage = QStringLiteral("EN");
        // old shows that the name is reloaded, not left over from before.
        t.state.CurrentThemeName = QStringLiteral("old");
        t.settings->WriteSetting(QStringLiteral("Last_Theme"), stored);
        LoadCurrentTheme(t.services);
        QCOMPARE(int(t.state.CurrentTheme), 1);
        QCOMPARE(t.state.CurrentThemeName, QStringLiteral("theme1"));
        // The setting is only read.
        QCOMPARE(t.settings->ReadSetting(QStringLiteral("Last_Theme")), stored);
    }

    // Theme numbers do not wrap at 32 768: the theme stored is the theme read.
    void themeBeyondSixteenBits()
    {
        TestServices t;
        QVERIFY(t.useNumberedDatabase(2, 1));
        // The row is renumbered to 33000, so the stored setting must find it by exactly that
        // number.
        QVERIFY(runOnDatabase(Connection::dataSource(t.de.Connection1.ConnectionString),
                              QStringLiteral("update tema set tema=33000 where tema=2")));
        t.state.PrimaryLanguage = QStringLiteral("EN");
        t.settings->WriteSetting(QStringLiteral("Last_Theme"), QStringLiteral("33000"));
        LoadCurrentTheme(t.services);
        QCOMPARE(t.state.CurrentTheme, 33000);
        QCOMPARE(t.state.CurrentThemeName, QStringLiteral("theme2"));
    }

    void noThemesAtAllGiveThemeOneWithoutName()
    {
        TestServices t;
        // With an empty database, the stored 5 finds nothing: the theme becomes 1 and the name a
        // null QString.
        QVERIFY(t.useDatabase({}, {}));
        t.state.PrimaryLanguage = QStringLiteral("EN");
        t.settings->WriteSetting(QStringLiteral("Last_Theme"), QStringLiteral("5"));
        LoadCurrentTheme(t.services);
        QCOMPARE(int(t.state.CurrentTheme), 1);
        QCOMPARE(t.state.CurrentThemeName, QString());
    }

    void nullThemeNameReadsEmpty()
    {
        TestServices t;
        QVERIFY(t.useDatabase({{{QStringLiteral("animals")}, {}}}, {}));
        t.state.PrimaryLanguage = QStringLiteral("SP");
        // No Last_Theme is written here, so the theme is 1, and its null name reads as empty.
        LoadCurrentTheme(t.services);
        QCOMPARE(int(t.state.CurrentTheme), 1);
        QCOMPARE(t.state.CurrentThemeName, QString());
    }
};

QTEST_MAIN(TestModule1)
#include "test_module1.moc"
