/*
 * Runs Main, the start-up routine, against a TestServices fixture and a program folder set just
 * before each call. Main opens tolvamo.dat from that folder and then either opens one window
 * through the StartWindows factories or shows a single error dialog and returns false. The Opened
 * helper fills those factories with lambdas that only record the window's name, so a test sees
 * which window would open without showing one. commandLineOf, which joins the arguments after the
 * program name, is checked on its own.
 */
#include "fixture.h"

#include "core/programfolder.h"
#include "core/startup.h"

#include <QFile>
#include <QTest>
#include <QWidget>

class TestStartup : public QObject
{
    Q_OBJECT

    struct Opened
    {
        QStringList windows;
        StartWindows starts;
        Opened()
        {
            // The lambdas capture this, so an Opened must stay where it is while starts is in use;
            // a copy would still write to the original's list.
            starts.menu = [this] { windows << QStringLiteral("menu"); return std::make_unique<QWidget>(); };
            starts.dictionary = [this] {
                windows << QStringLiteral("dictionary");
                return std::make_unique<QWidget>();
            };
        }
    };

private slots:
    void commandLineChoosesTheWindow_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("menuStarted");
        // Only the exact command line d opens the dictionary. Any other text, including D, a
        // leading blank and d followed by more, opens the menu and sets MenuStarted.
        QTest::addRow("d") << "d" << "dictionary" << false;
        QTest::addRow("capital D") << "D" << "menu" << true;
        QTest::addRow("d with more") << "d x" << "menu" << true;
        QTest::addRow("blank before d") << " d" << "menu" << true;
        QTest::addRow("empty") << "" << "menu" << true;
    }
    void commandLineChoosesTheWindow()
    {
        QFETCH(QString, commandLine);
        TestServices t;
        QVERIFY(t.useNumberedDatabase(1, 1));
        setProgramFolder(t.folder());
        // The fixture writes vocabulary1.dat; it is copied to tolvamo.dat because that is the name
        // Main opens.
        QFile::copy(t.folder() + QStringLiteral("/vocabulary1.dat"), t.folder() + QStringLiteral("/tolvamo.dat"));
        // Set beforehand so the test can see that Main clears it.
        t.state.DictionaryOpen = true;
        Opened opened;
        QVERIFY(Main(commandLine, t.services, opened.starts));
        QFETCH(QString, window);
        QCOMPARE(opened.windows, QStringList{window});
        QTEST(t.state.MenuStarted, "menuStarted");
        QVERIFY(!t.state.DictionaryOpen);
        // The connection string must end in the program folder's tolvamo.dat.
        QCOMPARE(t.de.Connection1.ConnectionString,
                 QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;Data Source=")
                     + t.folder() + QStringLiteral("/tolvamo.dat"));
        // A successful start shows no dialog.
        QVERIFY(t.dialogs.messages.isEmpty());
    }

    void missingDatabaseEndsBeforeAnyWindow()
    {
        TestServices t;
        setProgramFolder(t.folder());
        Opened opened;
        // With no database in the folder, Main returns false before any window, after one critical
        // message titled Error.
        QVERIFY(!Main(QString(), t.services, opened.starts));
        QVERIFY(opened.windows.isEmpty());
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].text, QStringLiteral("No vocabulary database found"));
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("Error"));
        QCOMPARE(t.dialogs.messages[0].icon, QMessageBox::Critical);
    }

    // The message names what is wrong, so a damaged file can be told from a missing one.
    void unreadableDatabaseEndsWithAClearMessage_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: the fixture database
        QTest::addColumn<QString>("change");     // SQL run on the fixture database
        QTest::addColumn<QString>("problem");
        // The problem is the database engine's own error text, appended to the fixed message.
        QTest::addRow("not a database") << QByteArray("this is no database") << QString() << "file is not a database";
        QTest::addRow("no theme table") << QByteArray() << "drop table tema" << "no such table: tema";
        QTest::addRow("no word table") << QByteArray() << "drop table wrd" << "no such table: wrd";
        QTest::addRow("no picture column") << QByteArray() << "alter table wrd drop column rasm" << "no such column: rasm";
        QTest::addRow("no language column") << QByteArray() << "alter table tema drop column sp" << "no such column: sp";
    }
    void unreadableDatabaseEndsWithAClearMessage()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, change);
        QFETCH(QString, problem);
        TestServices t;
        setProgramFolder(t.folder());
        const QString path = t.folder() + QStringLiteral("/tolvamo.dat");
        if (content.isEmpty()) {
            // One theme and five words, then the row's SQL damages the file.
            QVERIFY(writeFixtureDatabase(path, {{{QStringLiteral("t")}, {}}}, numberedWords(1, 5)));
            QVERIFY(runOnDatabase(path, change));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        Opened opened;
        // The command line d would open the dictionary, yet nothing opens: the file is checked
        // before any window.
        QVERIFY(!Main(QStringLiteral("d"), t.services, opened.starts));
        QVERIFY(opened.windows.isEmpty());
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("Error"));
        QCOMPARE(t.dialogs.messages[0].text, QStringLiteral("The vocabulary database cannot be read: ") + problem);
    }

    void commandLineOfArguments()
    {
        // The program name alone gives an empty line; later arguments are joined with single
        // spaces.
        QCOMPARE(commandLineOf({QStringLiteral("tolvamo")}), QString());
        QCOMPARE(commandLineOf({QStringLiteral("tolvamo"), QStringLiteral("d")}), QStringLiteral("d"));
        QCOMPARE(commandLineOf({QStringLiteral("tolvamo"), QStringLiteral("d"), QStringLiteral("x")}),
                 QStringLiteral("d x"));
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
