#include "core/ui/twips.h"

#include <QTest>

// Window layouts are kept in twips; these rules turn them into pixels.
class TestTwips : public QObject
{
    Q_OBJECT

private slots:
    void lengthsRoundToTheNearestPixel_data()
    {
        QTest::addColumn<double>("twips");
        QTest::addColumn<int>("pixels");
        QTest::addRow("zero") << 0.0 << 0;
        QTest::addRow("one pixel") << 15.0 << 1;
        QTest::addRow("just under a half") << 7.0 << 0;
        QTest::addRow("a half rounds away from zero") << 7.5 << 1;
        QTest::addRow("101.8 px") << 1527.0 << 102;
        QTest::addRow("negative") << -22.0 << -1;
    }
    void lengthsRoundToTheNearestPixel()
    {
        QFETCH(double, twips);
        QFETCH(int, pixels);
        QCOMPARE(::pixels(twips), pixels);
    }

    // Rounding each rectangle's size instead of its edges leaves gaps or
    // overlaps of a pixel between neighbours laid out in twips.
    void neighboursStillTouch()
    {
        for (int left = 0; left < 200; ++left) {
            const QRect a(left, 0, 1527, 10);
            const QRect b(left + 1527, 0, 1527, 10);
            QCOMPARE(pixels(a).right() + 1, pixels(b).left());
        }
        QCOMPARE(pixels(QRect(8, 8, 1527, 1527)), QRect(1, 1, 101, 101));
    }
};

QTEST_GUILESS_MAIN(TestTwips)
#include "test_twips.moc"
