/*
 * Checks that programCursor turns a name from a window description into one of the program's own
 * bitmap cursors, and that any other name gives the system arrow. Names compare exactly, so
 * "Arrow" with a capital letter and the empty name both give the plain arrow shape with no pixmap.
 * A second test checks that the three kinds draw three different pictures and sets two fixed hot
 * spots.
 */
#include "fixture.h"

#include "core/ui/programcursor.h"

#include <QTest>

// The pointers a window description names by text are the program's own.
class TestProgramCursor : public QObject
{
    Q_OBJECT

private slots:
    void byName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind"); // -1: the system's arrow
        QTest::addRow("arrow") << "arrow" << int(ProgramCursor::Arrow);
        QTest::addRow("open hand") << "openhand" << int(ProgramCursor::OpenHand);
        QTest::addRow("closed hand") << "closedhand" << int(ProgramCursor::ClosedHand);
        QTest::addRow("system") << "system" << -1;
        QTest::addRow("names compare exactly") << "Arrow" << -1;
        QTest::addRow("empty") << "" << -1;
    }
    void byName()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        TestServices t;
        const QCursor cursor = programCursor(name);
        if (kind < 0) {
            QCOMPARE(cursor.shape(), Qt::ArrowCursor);
            QVERIFY(cursor.pixmap().isNull());
            return;
        }
        // The reference comes from the enum overload, so a named cursor must match it in hot spot
        // and in every pixel, not only in being a bitmap cursor.
        const QCursor expected = programCursor(ProgramCursor(kind));
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.hotSpot(), expected.hotSpot());
        QCOMPARE(cursor.pixmap().toImage(), expected.pixmap().toImage());
    }

    void eachKindHasItsOwnPicture()
    {
        TestServices t;
        // Each cursor is turned into an image so that the pictures compare by content rather than
        // by pixmap identity.
        const QImage arrow = programCursor(ProgramCursor::Arrow).pixmap().toImage();
        const QImage open = programCursor(ProgramCursor::OpenHand).pixmap().toImage();
        const QImage closed = programCursor(ProgramCursor::ClosedHand).pixmap().toImage();
        QVERIFY(!arrow.isNull());
        QVERIFY(arrow != open && open != closed && arrow != closed);
        // The arrow's hot spot is (1, 1) and the open hand's is (16, 16); the closed hand's hot
        // spot is not pinned here.
        QCOMPARE(programCursor(ProgramCursor::Arrow).hotSpot(), QPoint(1, 1));
        QCOMPARE(programCursor(ProgramCursor::OpenHand).hotSpot(), QPoint(16, 16));
    }
};

QTEST_MAIN(TestProgramCursor)
#include "test_programcursor.moc"
