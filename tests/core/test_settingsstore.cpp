/*
 * Tests SettingsStore, the program's reader and writer of its INI file, whose keys sit in a
 * Tolvamo section and match without regard to case. The tests check that a write keeps every byte
 * the program does not own. A file that cannot be edited line by line is left as it is, while its
 * values still hold for the session. Values must round-trip with QSettings in both directions, and
 * writes made in one turn of the event loop must reach the file together afterwards or when the
 * store ends. Each test uses its own file in m_dir, and the last tests run the program's start-up
 * loading against hostile values and check leadingNumber.
 */
#include "fixture.h"

#include "core/settingsstore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A missing or unreadable file gives an empty array, so the comparison that follows simply fails.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opens and every byte is written; a short write counts as a failure.
bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Puts the FF FE byte-order mark first and then copies the string's 16-bit code units as they lie
// in memory.
QByteArray utf16WithMark(const QString &text)
{
    QByteArray bytes("\xff\xfe", 2);
    bytes.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return bytes;
}

// Every key the program keeps.
const QStringList OwnKeys = {"Primary Language", "Secondary Language", "Last_Theme", "ParSpeed",
                             "TypingOption",     "ShowAnswer",         "TimeLimit",  "TimeKol"};

} // namespace

// m_dir lasts as long as the test object, so all files the tests make share one temporary folder
// that is removed at the end; each test picks file names of its own.
class TestSettingsStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Writing under one casing and reading under another finds the same entry, and a later write
    // in a third casing replaces that entry rather than adding a second key.
    void keysIgnoreCase()
    {
        SettingsStore store(m_dir.filePath(QStringLiteral("a.ini")));
        store.WriteSetting(QStringLiteral("Showanswer"), QStringLiteral("1"));
        QCOMPARE(store.ReadSetting(QStringLiteral("ShowAnswer")), QStringLiteral("1"));
        store.WriteSetting(QStringLiteral("SHOWANSWER"), QStringLiteral("0"));
        QCOMPARE(store.ReadSetting(QStringLiteral("showanswer")), QStringLiteral("0"));
    }

    // A key that was never written reads as a null QString, not as an error.
    void absentKeyReadsEmpty()
    {
        SettingsStore store(m_dir.filePath(QStringLiteral("b.ini")));
        QCOMPARE(store.ReadSetting(QStringLiteral("Last_Theme")), QString());
    }

    // Each temporary store is destroyed at the end of its statement, so the write has to reach the
    // file by then for the second store to read it.
    void valuesSurviveAReopen()
    {
        const QString file = m_dir.filePath(QStringLiteral("c.ini"));
        SettingsStore(file).WriteSetting(QStringLiteral("Primary Language"), QStringLiteral("RU"));
        QCOMPARE(SettingsStore(file).ReadSetting(QStringLiteral("primary language")), QStringLiteral("RU"));
    }

    // A file the program cannot change entry by entry is left byte for byte;
    // the values written last for the session.
    void foreignFilesUntouched_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addRow("invalid UTF-8 in another key") << QByteArray("[Tolvamo]\nLast_Theme=3\nNote=caf\xe9 \xff\xfe\n");
        QTest::addRow("UTF-16 file") << utf16WithMark(QStringLiteral("[Tolvamo]\r\nLast_Theme=3\r\n"));
        QTest::addRow("UTF-8 byte-order mark") << QByteArray("\xef\xbb\xbf[Tolvamo]\nLast_Theme=3\n");
        QTest::addRow("NUL bytes") << QByteArrayLiteral("[Tolvamo]\nNote=a\0b\nLast_Theme=3\n");
        QTest::addRow("binary") << QByteArrayLiteral("\x00\x01\x02\xff[Tolvamo\n\x80");
    }
    void foreignFilesUntouched()
    {
        QFETCH(QByteArray, before);
        // The data tag names the file, so each row works on a fresh file of its own.
        const QString path = m_dir.filePath(QStringLiteral("foreign-%1.ini").arg(QTest::currentDataTag()));
        QVERIFY(write(path, before));
        {
            SettingsStore store(path);
            store.WriteSetting(QStringLiteral("Primary Language"), QStringLiteral("FR"));
            // Reads in the same session return the new values even though the file never receives
            // them.
            QCOMPARE(store.ReadSetting(QStringLiteral("primary language")), QStringLiteral("FR"));
            store.WriteSetting(QStringLiteral("Last_Theme"), QStringLiteral("4"));
            QCOMPARE(store.ReadSetting(QStringLiteral("Last_Theme")), QStringLiteral("4"));
            store.flush();
        }
        // After the explicit flush and the store's end, the file must still equal the bytes
        // written before.
        QCOMPARE(contentOf(path), before);
    }

    // Writing changes the program's own entries and nothing else: comments,
    // other sections, typed values, unknown and duplicated keys, line ends and
    // spacing stay byte for byte.
    void otherLinesKept_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        // With a duplicated key, only the last occurrence changes from 5 to 4 and the first
        // Last_Theme=3 stays. A key the section lacks is added at the section's end, with the
        // space in its name written as %20.
        QTest::addRow("typed value, comment, duplicate")
            << QByteArray("[Other]\nk=@Variant(garbage)\n; keep me\n[Tolvamo]\nLast_Theme=3\nmine=x\nLast_Theme=5\n")
            << QByteArray("[Other]\nk=@Variant(garbage)\n; keep me\n[Tolvamo]\nLast_Theme=3\nmine=x\nLast_Theme=4\n"
                          "Primary%20Language=FR\n");
        // The key found in lower case, with blanks around the equals sign, is rewritten in place
        // with its own spelling and spacing. The new key goes after the section's last entry,
        // before the blank line that precedes [Other].
        QTest::addRow("other program's section after ours")
            << QByteArray("[Tolvamo]\nlast_theme = 3\n\n[Other]\nname=K\xc3\xa4se\nlist=a, b\n")
            << QByteArray("[Tolvamo]\nlast_theme = 4\nPrimary%20Language=FR\n\n[Other]\nname=K\xc3\xa4se\nlist=a, b\n");
        // Added lines copy the file's CRLF line ends.
        QTest::addRow("Windows line ends")
            << QByteArray("# notes\r\n[Tolvamo]\r\nLast_Theme=3\r\n")
            << QByteArray("# notes\r\n[Tolvamo]\r\nLast_Theme=4\r\nPrimary%20Language=FR\r\n");
        // Without a Tolvamo section, the missing line end after x=1 is supplied and a new section
        // follows a blank line, with the keys in the order they were written.
        QTest::addRow("no section of ours")
            << QByteArray("[General]\nx=1")
            << QByteArray("[General]\nx=1\n\n[Tolvamo]\nPrimary%20Language=FR\nLast_Theme=4\n");
        QTest::addRow("section without a last line end")
            << QByteArray("[Tolvamo]\nTimeKol=2")
            << QByteArray("[Tolvamo]\nTimeKol=2\nPrimary%20Language=FR\nLast_Theme=4\n");
        // A value continued with a trailing backslash is replaced together with its continuation
        // line.
        QTest::addRow("value going on over two lines")
            << QByteArray("[Tolvamo]\nLast_Theme=3\\\n3\nx=y\n")
            << QByteArray("[Tolvamo]\nLast_Theme=4\nx=y\nPrimary%20Language=FR\n");
        QTest::addRow("empty file") << QByteArray()
                                    << QByteArray("[Tolvamo]\nPrimary%20Language=FR\nLast_Theme=4\n");
    }
    void otherLinesKept()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        const QString path = m_dir.filePath(QStringLiteral("kept-%1.ini").arg(QTest::currentDataTag()));
        QVERIFY(write(path, before));
        {
            SettingsStore store(path);
            store.WriteSetting(QStringLiteral("Primary Language"), QStringLiteral("FR"));
            store.WriteSetting(QStringLiteral("Last_Theme"), QStringLiteral("4"));
        }
        QCOMPARE(contentOf(path), after);
        // QSettings must read the edited file as well, and decode %20 back to a space in the key.
        QSettings reader(path, QSettings::IniFormat);
        QCOMPARE(reader.value(QStringLiteral("Tolvamo/Primary Language")).toString(), QStringLiteral("FR"));
    }

    // Values the program writes read back the same through Qt's own settings
    // reader, and values Qt's settings wrote read the same here, so that a
    // file of an earlier version keeps its meaning.
    void valuesReadAsQtWritesThem_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addRow("number") << QStringLiteral("12");
        QTest::addRow("blanks around") << QStringLiteral("  EN ");
        QTest::addRow("separators") << QStringLiteral("a;b,c=d");
        QTest::addRow("quotes and backslashes") << QStringLiteral("say \"hi\" C:\\dir\\");
        QTest::addRow("control characters") << QStringLiteral("a\tb\nc\x01" "1\x7f");
        QTest::addRow("NUL before a digit") << QString::fromUtf16(u"x\0" "7", 3);
        QTest::addRow("leading at sign") << QStringLiteral("@Variant(x)");
        QTest::addRow("Cyrillic and emoji") << QStringLiteral("ёлка 🐘");
        QTest::addRow("empty") << QString();
    }
    void valuesReadAsQtWritesThem()
    {
        QFETCH(QString, value);
        // The static counter gives each row a pair of files with the same number, byqt-N and
        // bystore-N.
        static int round = 0;
        const QString byQt = m_dir.filePath(QStringLiteral("byqt-%1.ini").arg(++round));
        {
            QSettings writer(byQt, QSettings::IniFormat);
            writer.setValue(QStringLiteral("Tolvamo/Key"), value);
        }
        // The lower-case key also checks that case-free lookup works on a file written by
        // QSettings.
        QCOMPARE(SettingsStore(byQt).ReadSetting(QStringLiteral("key")), value);

        const QString byStore = m_dir.filePath(QStringLiteral("bystore-%1.ini").arg(round));
        SettingsStore(byStore).WriteSetting(QStringLiteral("Key"), value);
        QSettings reader(byStore, QSettings::IniFormat);
        QCOMPARE(reader.value(QStringLiteral("Tolvamo/Key")).toString(), value);
        // The store must read its own output back too, not only QSettings.
        QCOMPARE(SettingsStore(byStore).ReadSetting(QStringLiteral("Key")), value);
    }

    // Values written in one turn of the event loop reach the file together,
    // after the turn; the store's end writes what is still waiting.
    void writesCoalesced()
    {
        // Two writes in the same turn leave no file at all yet. QTRY_COMPARE then runs the event
        // loop until the file holds the single line of the last value.
        const QString path = m_dir.filePath(QStringLiteral("coalesced.ini"));
        SettingsStore store(path);
        store.WriteSetting(QStringLiteral("TimeKol"), QStringLiteral("1"));
        store.WriteSetting(QStringLiteral("TimeKol"), QStringLiteral("2"));
        QVERIFY(!QFileInfo::exists(path));
        QTRY_COMPARE(contentOf(path), QByteArray("[Tolvamo]\nTimeKol=2\n"));
    }

    // Two copies of the program writing the same file keep each other's
    // values.
    void secondWriterKept()
    {
        // second is created before first writes and flushes, so second's flush has to keep
        // ParSpeed as the file now holds it; writing only what second knows would drop it.
        const QString path = m_dir.filePath(QStringLiteral("two.ini"));
        SettingsStore first(path);
        SettingsStore second(path);
        first.WriteSetting(QStringLiteral("ParSpeed"), QStringLiteral("3"));
        first.flush();
        second.WriteSetting(QStringLiteral("Last_Theme"), QStringLiteral("7"));
        second.flush();
        const SettingsStore reader(path);
        QCOMPARE(reader.ReadSetting(QStringLiteral("ParSpeed")), QStringLiteral("3"));
        QCOMPARE(reader.ReadSetting(QStringLiteral("Last_Theme")), QStringLiteral("7"));
    }

    // A settings file that cannot be written keeps working for the session.
    void unwritableFileWorksForTheSession()
    {
        // A folder named folder.ini stands where the file should be, so the store can neither read
        // nor write it. Reads start empty, writes hold for the session, and the folder itself is
        // left as it is.
        const QString path = m_dir.filePath(QStringLiteral("folder.ini"));
        QVERIFY(QDir().mkpath(path));
        SettingsStore store(path);
        QCOMPARE(store.ReadSetting(QStringLiteral("Last_Theme")), QString());
        store.WriteSetting(QStringLiteral("Last_Theme"), QStringLiteral("5"));
        store.WriteSetting(QStringLiteral("TimeLimit"), QStringLiteral("1"));
        QCOMPARE(store.ReadSetting(QStringLiteral("last_theme")), QStringLiteral("5"));
        QCOMPARE(store.ReadSetting(QStringLiteral("Timelimit")), QStringLiteral("1"));
        QVERIFY(QFileInfo(path).isDir());
    }

    // Whatever each key of the program holds, start-up reads the defaults of
    // bad data: languages not chosen, theme 1.
    void hostileValues_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addRow("empty") << QByteArray();
        QTest::addRow("negative") << QByteArray("-32769");
        QTest::addRow("huge") << QByteArray("99999999999999999999999999999");
        QTest::addRow("10000 characters") << QByteArray(10000, '9');
        QTest::addRow("binary") << QByteArray("\x01\x02\x7f", 3);
        QTest::addRow("invalid UTF-8") << QByteArray("\xc3\x28\xff");
        QTest::addRow("escaped NUL") << QByteArray("\\0");
        QTest::addRow("quoted list") << QByteArray("\"EN\", \"RU\"");
        QTest::addRow("variant syntax") << QByteArray("@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\0)");
        QTest::addRow("duplicated key") << QByteArray("7\nLast_Theme=abc");
    }
    void hostileValues()
    {
        QFETCH(QByteArray, value);
        TestServices t;
        QByteArray file("[Tolvamo]\n");
        for (const QString &key : OwnKeys)
            file += key.toUtf8().replace(' ', "%20") + '=' + value + '\n';
        const QString path = t.folder() + QStringLiteral("/hostile.ini");
        QVERIFY(write(path, file));
        *t.settings = SettingsStore(path);
        QVERIFY(t.useNumberedDatabase(2, 1));
        // LoadLanguages must report failure and leave the primary language not chosen, and
        // LoadCurrentTheme must fall back to theme 1, all without a message to the user.
        QVERIFY(!LoadLanguages(t.services));
        QCOMPARE(t.state.PrimaryLanguage, languages::NotChosen);
        LoadCurrentTheme(t.services);
        QCOMPARE(t.state.CurrentTheme, 1);
        QVERIFY(t.dialogs.messages.isEmpty());
    }

    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::addRow("whole") << QStringLiteral("7") << 7.0;
        QTest::addRow("fraction") << QStringLiteral("2.5") << 2.5;
        QTest::addRow("leading blanks") << QStringLiteral("  12abc") << 12.0;
        QTest::addRow("negative") << QStringLiteral("-3") << -3.0;
        QTest::addRow("letters") << QStringLiteral("abc") << 0.0;
        QTest::addRow("empty") << QString() << 0.0;
        QTest::addRow("comma is no decimal point") << QStringLiteral("3,7") << 3.0;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, number);
        // leadingNumber reads the number at the start of the text, skipping leading blanks and
        // ignoring what follows, and gives 0 when there is none; for example, "  12abc" gives 12
        // and "abc" gives 0.
        QCOMPARE(::leadingNumber(text), number);
    }
};

QTEST_MAIN(TestSettingsStore)
#include "test_settingsstore.moc"
