#include "core/settingsstore.h"

#include <QTemporaryDir>
#include <QTest>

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

QTEST_APPLESS_MAIN(TestSettingsStore)
#include "test_settingsstore.moc"
