/*
 * Checks the helpers that fit pictures to labels on a high-density screen. main sets
 * QT_SCALE_FACTOR to 2 before the application starts, so each widget reports a device pixel ratio
 * of 2. Sizes in the program's pixels are therefore half the pixel sizes of the pixmaps that are
 * produced.
 */
#include "core/ui/screenpixels.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

// Pictures fitted to a label on a screen at 200 %: they take the size they
// take at 100 %, in the program's pixels, and hold the screen's pixels.
class TestScreenPixels : public QObject
{
    Q_OBJECT

private slots:
    // Each row fits a picture into a 200 x 200 label, keeping its aspect ratio. For example, 400 x
    // 300 shrinks to 200 x 150, a smaller picture keeps its size unless enlarge is set, and an
    // enlarged 100 x 50 grows until its width fills the label at 200 x 100.
    void fittedToLabel_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("enlarge");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("larger, made smaller") << QSize(400, 300) << false << QSize(200, 150);
        QTest::newRow("smaller, kept its size") << QSize(100, 50) << false << QSize(100, 50);
        QTest::newRow("smaller, enlarged") << QSize(100, 50) << true << QSize(200, 100);
        QTest::newRow("tall, made smaller") << QSize(100, 400) << false << QSize(50, 200);
    }
    void fittedToLabel()
    {
        QFETCH(QSize, picture);
        QFETCH(bool, enlarge);
        QFETCH(QSize, shown);
        QLabel label;
        label.resize(200, 200);
        // Guards the setup: if the scale factor from main were not in effect, every expected size
        // below would be wrong by a factor of two.
        QCOMPARE(label.devicePixelRatioF(), 2.0);
        QPixmap stored(picture);
        stored.fill(Qt::green);
        const QPixmap fitted = ::fittedToLabel(stored, &label, enlarge);
        QCOMPARE(fitted.deviceIndependentSize().toSize(), shown);
        // The pixmap itself holds twice as many pixels each way, so the picture keeps the screen's
        // full resolution at 200 %.
        QCOMPARE(fitted.size(), shown * 2);
        // A null picture gives a null result for either value of enlarge.
        QVERIFY(::fittedToLabel(QPixmap(), &label, enlarge).isNull());
    }

    void screenPixelsOfALabel()
    {
        QLabel label;
        // At ratio 2, screenPixels doubles a size: 119 x 111 becomes 238 x 222.
        // shownAtScreenPixels maps a 238 x 222 pixmap back to 119 x 111 of the program's pixels.
        QCOMPARE(screenPixels(&label, QSize(119, 111)), QSize(238, 222));
        QPixmap picture(238, 222);
        QCOMPARE(shownAtScreenPixels(picture, &label).deviceIndependentSize(), QSizeF(119, 111));
    }
};

int main(int argc, char *argv[])
{
    // A screen at 200 %, as the user would set it.
    qputenv("QT_SCALE_FACTOR", "2");
    // The variable has to be set before this line, because the application reads the scale factor
    // as it starts.
    QApplication app(argc, argv);
    TestScreenPixels test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_screenpixels.moc"
