#include "fixture.h"

#include "core/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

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

class TestSettingsStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void keysIgnoreCase()
    {
        SettingsStore store(m_dir.filePath(QStringLiteral("a.ini")));
        store.WriteSetting(QStringLiteral("Showanswer"), QStringLiteral("1"));
        QCOMPARE(store.ReadSetting(QStringLiteral("ShowAnswer")), QStringLiteral("1"));
        store.WriteSetting(QStringLiteral("SHOWANSWER"), QStringLiteral("0"));
        QCOMPARE(store.ReadSetting(QStringLiteral("showanswer")), QStringLiteral("0"));
    }

    void absentKeyReadsEmpty()
    {
        SettingsStore store(m_dir.filePath(QStringLiteral("b.ini")));
        QCOMPARE(store.ReadSetting(QStringLiteral("Last_Theme")), QString());
    }

    void valuesSurviveAReopen()
    {
        const QString file = m_dir.filePath(QStringLiteral("c.ini"));
        SettingsStore(file).WriteSetting(QStringLiteral("Primary Language"), QStringLiteral("RU"));
        QCOMPARE(SettingsStore(file).ReadSetting(QStringLiteral("primary language")), QStringLiteral("RU"));
    }

    // A file the program cannot write back as it found it is left byte for
    // byte; the value written lasts for the session. A file it can write
    // keeps every other key as it was.
    void otherKeysKept_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("untouched");
        QTest::addRow("other program's section")
            << QByteArray("[Other]\nname=K\xc3\xa4se\nlist=a, b\n\n[Tolvamo]\nLast_Theme=3\n") << false;
        QTest::addRow("invalid UTF-8 in another key")
            << QByteArray("[Tolvamo]\nLast_Theme=3\nNote=caf\xe9 \xff\xfe\n") << true;
        QTest::addRow("UTF-16 file") << utf16WithMark(QStringLiteral("[Tolvamo]\r\nLast_Theme=3\r\n")) << true;
        QTest::addRow("UTF-8 byte-order mark") << QByteArray("\xef\xbb\xbf[Tolvamo]\nLast_Theme=3\n") << true;
        QTest::addRow("NUL bytes") << QByteArrayLiteral("[Tolvamo]\nNote=a\0b\nLast_Theme=3\n") << true;
        QTest::addRow("binary") << QByteArrayLiteral("\x00\x01\x02\xff[Tolvamo\n\x80") << true;
    }
    void otherKeysKept()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, untouched);
        const QString path = m_dir.filePath(QStringLiteral("kept-%1.ini").arg(QTest::currentDataTag()));
        QVERIFY(write(path, before));
        QSettings original(path, QSettings::IniFormat);
        QHash<QString, QVariant> others;
        for (const QString &key : original.allKeys())
            others.insert(key, original.value(key));
        {
            SettingsStore store(path);
            store.WriteSetting(QStringLiteral("Primary Language"), QStringLiteral("FR"));
            QCOMPARE(store.ReadSetting(QStringLiteral("primary language")), QStringLiteral("FR"));
            store.WriteSetting(QStringLiteral("Last_Theme"), QStringLiteral("4"));
            QCOMPARE(store.ReadSetting(QStringLiteral("Last_Theme")), QStringLiteral("4"));
        }
        if (untouched) {
            QCOMPARE(contentOf(path), before);
            return;
        }
        QSettings after(path, QSettings::IniFormat);
        others.insert(QStringLiteral("Tolvamo/Primary Language"), QStringLiteral("FR"));
        others.insert(QStringLiteral("Tolvamo/Last_Theme"), QStringLiteral("4"));
        for (auto it = others.cbegin(); it != others.cend(); ++it)
            QCOMPARE(after.value(it.key()), it.value());
        QCOMPARE(after.allKeys().size(), others.size());
    }

    // A settings file that cannot be written keeps working for the session.
    void unwritableFileWorksForTheSession()
    {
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
        QCOMPARE(::leadingNumber(text), number);
    }
};

QTEST_MAIN(TestSettingsStore)
#include "test_settingsstore.moc"
