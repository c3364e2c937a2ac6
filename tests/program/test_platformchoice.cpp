/*
 * Tests two pieces: platformToChoose, which picks a Qt platform plugin from the user's platform
 * setting, the session type, the Wayland socket and the X display, and QtCommandLine, which adds
 * "-platform <name>" to argv when a plugin was picked. The table expects "xcb" when the session
 * looks like Wayland and an X display exists, unless the user already chose a platform. No plugin
 * is picked without an X display or in an X or console session.
 */
#include "program/platformchoice.h"

#include <QTest>

class TestPlatformChoice : public QObject
{
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
    void commandLineCarriesThePlatform();
    void commandLineUnchangedWithoutPlatform();
};

void TestPlatformChoice::choice_data()
{
    // Columns follow the field order of the struct passed to platformToChoose, with the expected
    // plugin last; an empty value means nothing is chosen.
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("chosen");

    QTest::newRow("GNOME on Wayland with XWayland")
        << QByteArray() << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0")
        << QByteArray("xcb");
    QTest::newRow("Wayland socket without session type")
        << QByteArray() << QByteArray() << QByteArray("wayland-1") << QByteArray(":1") << QByteArray("xcb");
    // The session type is compared without regard to case.
    QTest::newRow("session type in capitals")
        << QByteArray() << QByteArray("Wayland") << QByteArray() << QByteArray(":0") << QByteArray("xcb");
    // A platform setting of only whitespace counts as unset.
    QTest::newRow("empty platform is no choice")
        << QByteArray(" ") << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0")
        << QByteArray("xcb");
    QTest::newRow("user chose wayland") << QByteArray("wayland") << QByteArray("wayland")
                                        << QByteArray("wayland-0") << QByteArray(":0") << QByteArray();
    QTest::newRow("user chose offscreen") << QByteArray("offscreen") << QByteArray("wayland")
                                          << QByteArray("wayland-0") << QByteArray(":0") << QByteArray();
    QTest::newRow("Wayland only") << QByteArray() << QByteArray("wayland") << QByteArray("wayland-0")
                                  << QByteArray() << QByteArray();
    QTest::newRow("X session") << QByteArray() << QByteArray("x11") << QByteArray() << QByteArray(":0")
                               << QByteArray();
    QTest::newRow("console") << QByteArray() << QByteArray("tty") << QByteArray() << QByteArray()
                             << QByteArray();
}

void TestPlatformChoice::choice()
{
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, chosen);
    // The braces build the argument in column order: platform, session type, Wayland socket,
    // display.
    QCOMPARE(platformToChoose({platform, sessionType, wayland, display}), chosen);
}

void TestPlatformChoice::commandLineCarriesThePlatform()
{
    // Writable char arrays are used because argv holds char* as it does in main.
    char program[] = "tolvamo";
    char dictionary[] = "d";
    char *argv[] = {program, dictionary, nullptr};
    QtCommandLine line(2, argv, "xcb");
    // argc grows from 2 to 4. The original arguments stay first, then "-platform" and its value,
    // and argv stays null-terminated.
    QCOMPARE(line.argc(), 4);
    QCOMPARE(QByteArray(line.argv()[0]), QByteArray("tolvamo"));
    QCOMPARE(QByteArray(line.argv()[1]), QByteArray("d"));
    QCOMPARE(QByteArray(line.argv()[2]), QByteArray("-platform"));
    QCOMPARE(QByteArray(line.argv()[3]), QByteArray("xcb"));
    QCOMPARE(line.argv()[4], nullptr);
}

void TestPlatformChoice::commandLineUnchangedWithoutPlatform()
{
    char program[] = "tolvamo";
    char *argv[] = {program, nullptr};
    // With an empty platform argc is unchanged, and argv[0] is the caller's own pointer, not a
    // copy.
    QtCommandLine line(1, argv, QByteArray());
    QCOMPARE(line.argc(), 1);
    QCOMPARE(line.argv()[0], program);
    QCOMPARE(line.argv()[1], nullptr);
}

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestPlatformChoice)
#include "test_platformchoice.moc"
