/*
 * Checks the two pure functions in characterplace with table rows: over adds a window's top-left
 * to a place given relative to that window, and keptInside moves a rectangle into an area without
 * changing its size. The rows cover the program's windows centred on screens of several sizes, a
 * window moved partly off screen, panels and a second screen.
 */
#include "core/characterplace.h"

#include <QTest>

// Where the character stands on screens of any size, and that it stays on them.
class TestCharacterPlace : public QObject
{
    Q_OBJECT

private slots:
    void overItsWindow_data();
    void overItsWindow();
    void keptInside_data();
    void keptInside();
};

void TestCharacterPlace::overItsWindow_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QPoint>("onScreen");

    // The menu (800 × 600), the board (792 × 592) and the typing drill
    // (610 × 419), each centred on its screen as the program opens them.
    QTest::addRow("menu, 800 x 600") << QRect(0, 0, 800, 600) << QPoint(451, 2) << QPoint(451, 2);
    QTest::addRow("board, 800 x 600") << QRect(4, 4, 792, 592) << QPoint(699, 90) << QPoint(699, 90);
    QTest::addRow("typing, 800 x 600") << QRect(95, 90, 610, 419) << QPoint(597, 193) << QPoint(597, 193);
    // On a 1024 × 768 screen the menu sits at (112, 84), so the place (451, 2) becomes (563, 86).
    QTest::addRow("menu, 1024 x 768") << QRect(112, 84, 800, 600) << QPoint(451, 2) << QPoint(563, 86);
    QTest::addRow("board, 1024 x 768") << QRect(116, 88, 792, 592) << QPoint(699, 90) << QPoint(811, 174);
    QTest::addRow("typing, 1024 x 768") << QRect(207, 174, 610, 419) << QPoint(597, 193) << QPoint(709, 277);
    QTest::addRow("menu, 1920 x 1080") << QRect(560, 240, 800, 600) << QPoint(451, 2) << QPoint(1011, 242);
    QTest::addRow("typing, 1920 x 1080") << QRect(655, 330, 610, 419) << QPoint(597, 193) << QPoint(1157, 433);
    // A window moved away takes the places along.
    QTest::addRow("menu moved") << QRect(-30, 50, 800, 600) << QPoint(451, 2) << QPoint(421, 52);
}

void TestCharacterPlace::overItsWindow()
{
    QFETCH(QRect, window);
    QFETCH(QPoint, place);
    QTEST(characterplace::over(window, place), "onScreen");
}

void TestCharacterPlace::keptInside_data()
{
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("kept");

    const QRect screen(0, 0, 800, 600);
    QTest::addRow("inside stays") << QRect(451, 2, 100, 128) << screen << QPoint(451, 2);
    // The 100-wide rectangle at x 729 passes the right edge at 800, so x becomes 800 − 100 = 700,
    // and y rises to 0.
    QTest::addRow("above the top edge") << QRect(729, -39, 100, 128) << screen << QPoint(700, 0);
    QTest::addRow("far above") << QRect(300, -99, 100, 128) << screen << QPoint(300, 0);
    QTest::addRow("past the bottom right") << QRect(780, 590, 100, 128) << screen << QPoint(700, 472);
    QTest::addRow("left of the screen") << QRect(-50, 200, 100, 128) << screen << QPoint(0, 200);
    // A panel at the top leaves the area below it.
    QTest::addRow("under a top panel") << QRect(451, 2, 100, 128) << QRect(0, 28, 1024, 740) << QPoint(451, 28);
    // The second screen ends at 1024 + 1280 = 2304, so a 100-wide character stops at 2204.
    QTest::addRow("second screen") << QRect(2250, 10, 100, 128) << QRect(1024, 0, 1280, 1024)
                                   << QPoint(2204, 10);
    // A rectangle larger than the area is pinned to the area's top-left corner.
    QTest::addRow("larger than the area") << QRect(50, 50, 300, 300) << QRect(0, 0, 200, 200) << QPoint(0, 0);
}

void TestCharacterPlace::keptInside()
{
    QFETCH(QRect, wanted);
    QFETCH(QRect, area);
    QTEST(characterplace::keptInside(wanted, area), "kept");
}

QTEST_APPLESS_MAIN(TestCharacterPlace)
#include "test_characterplace.moc"
