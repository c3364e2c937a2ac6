// The picture button's plain drawing rules: the shape scan, the caption
// placement and the colour values.
#include "kontura/captionplacement.h"
#include "kontura/shape.h"
#include "kontura/systemcolors.h"

#include <QApplication>
#include <QTest>

using kontura::cmdGrafButton;
using Align = cmdGrafButton::m_def_AlignText;

namespace {

// A picture drawn from rows of characters: '.' pure white, 'w' the almost
// white 254, 255, 255, '#' black.
QImage pictureFromRows(const QStringList &rows)
{
    QImage image(int(rows.first().size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QChar c = rows[y][x];
            image.setPixel(x, y,
                           c == '.'   ? qRgb(255, 255, 255)
                           : c == 'w' ? qRgb(254, 255, 255)
                                      : qRgb(0, 0, 0));
        }
    }
    return image;
}

} // namespace

class TestDrawingRules : public QObject
{
    Q_OBJECT

private slots:
    void shape_data();
    void shape();
    void shapeOfAPictureWithAlpha();
    void innerRing_data();
    void innerRing();
    void captionPosition_data();
    void captionPosition();
    void colors_data();
    void colors();
};

void TestDrawingRules::shape_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("runs");

    QTest::addRow("no white: the whole rectangle") << QStringList{"####", "####", "####"} << 3;
    QTest::addRow("white corners: a rounded outline") << QStringList{".##.", "####", ".##."} << 3;
    QTest::addRow("white inside: a hole") << QStringList{"####", "#..#", "####"} << 4;
    QTest::addRow("column at the right edge") << QStringList{"...#", "...#"} << 2;
    QTest::addRow("column at the left edge") << QStringList{"#...", "#..."} << 2;
    QTest::addRow("several runs in a row") << QStringList{"#.#.##"} << 3;
    QTest::addRow("almost white stays in the shape") << QStringList{"w.w", "..."} << 2;
    QTest::addRow("all white: empty") << QStringList{"...", "..."} << 0;
    QTest::addRow("one pixel") << QStringList{"#"} << 1;
}

void TestDrawingRules::shape()
{
    QFETCH(QStringList, rows);
    QFETCH(int, runs);

    const QRegion region = kontura::ShapeFromPicture(pictureFromRows(rows));
    for (int y = 0; y < rows.size(); ++y) {
        for (int x = 0; x < rows[y].size(); ++x)
            QCOMPARE(region.contains(QPoint(x, y)), rows[y][x] != '.');
    }
    // One rectangle one pixel high per run, none merged across rows.
    QCOMPARE(region.rectCount(), runs);
    for (const QRect &rect : region)
        QCOMPARE(rect.height(), 1);
}

void TestDrawingRules::innerRing_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("ring");

    QTest::addRow("rectangle, one pixel") << QStringList{"#####", "#####", "#####", "#####"} << 1
                                          << QStringList{"#####", "#...#", "#...#", "#####"};
    QTest::addRow("rectangle, two pixels") << QStringList{"#####", "#####", "#####", "#####", "#####"} << 2
                                           << QStringList{"#####", "#####", "##.##", "#####", "#####"};
    QTest::addRow("rounded corners follow the outline")
        << QStringList{"..#..", ".###.", "#####", ".###.", "..#.."} << 1
        << QStringList{"..#..", ".#.#.", "#...#", ".#.#.", "..#.."};
    QTest::addRow("narrower than the ring: all of it") << QStringList{"##", "##"} << 2 << QStringList{"##", "##"};
    QTest::addRow("empty shape: no ring") << QStringList{"...", "..."} << 2 << QStringList{"...", "..."};
}

void TestDrawingRules::innerRing()
{
    QFETCH(QStringList, rows);
    QFETCH(int, width);
    QFETCH(QStringList, ring);

    const QRegion shown = kontura::InnerRing(kontura::ShapeFromPicture(pictureFromRows(rows)), width);
    for (int y = 0; y < ring.size(); ++y) {
        for (int x = 0; x < ring[y].size(); ++x)
            QVERIFY2(shown.contains(QPoint(x, y)) == (ring[y][x] == '#'), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }
}

void TestDrawingRules::shapeOfAPictureWithAlpha()
{
    // Only the colour counts: a transparent white pixel is cut away, an
    // opaque black one kept.
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 255, 255, 0));
    image.setPixel(1, 0, qRgba(0, 0, 0, 255));
    const QRegion region = kontura::ShapeFromPicture(image);
    QCOMPARE(region, QRegion(1, 0, 1, 1));
}

void TestDrawingRules::captionPosition_data()
{
    QTest::addColumn<int>("align");
    QTest::addColumn<QSizeF>("text");
    QTest::addColumn<QPointF>("expected");

    // The area is 900 x 600 twips; divisions keep their halves.
    const QSizeF caption(300, 201);
    QTest::addRow("0 top-left corner") << 0 << caption << QPointF(0, 0);
    QTest::addRow("1 left edge") << 1 << caption << QPointF(0, 199.5);
    QTest::addRow("2 right edge") << 2 << caption << QPointF(600, 199.5);
    QTest::addRow("3 centre") << 3 << caption << QPointF(300, 199.5);
    QTest::addRow("4 bottom edge") << 4 << caption << QPointF(300, 399);
    QTest::addRow("5 top edge") << 5 << caption << QPointF(300, 0);
    QTest::addRow("2 with a caption as wide as the area") << 2 << QSizeF(900, 201) << QPointF(0, 199.5);
    QTest::addRow("3 with a caption wider than the area") << 3 << QSizeF(1201, 700) << QPointF(-150.5, -50);
    QTest::addRow("3 with an empty caption") << 3 << QSizeF(0, 201) << QPointF(450, 199.5);
    QTest::addRow("6 keeps the position") << 6 << caption << QPointF(15, 30);
    QTest::addRow("-1 keeps the position") << -1 << caption << QPointF(15, 30);
}

void TestDrawingRules::captionPosition()
{
    QFETCH(int, align);
    QFETCH(QSizeF, text);
    QFETCH(QPointF, expected);

    QCOMPARE(kontura::captionPosition(Align(align), QSizeF(900, 600), text, QPointF(15, 30)), expected);
}

void TestDrawingRules::colors_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QColor>("expected");

    const QPalette palette = QApplication::palette();
    QTest::addRow("direct red") << quint32(0x000000FF) << QColor(255, 0, 0);
    QTest::addRow("direct blue") << quint32(0x00FF0000) << QColor(0, 0, 255);
    QTest::addRow("direct 0x00336699") << quint32(0x00336699) << QColor(0x99, 0x66, 0x33);
    QTest::addRow("system menu") << quint32(0x80000004) << palette.color(QPalette::Window);
    QTest::addRow("system window text") << quint32(0x80000008) << palette.color(QPalette::WindowText);
    QTest::addRow("system button text") << quint32(0x80000012) << palette.color(QPalette::ButtonText);
}

void TestDrawingRules::colors()
{
    QFETCH(quint32, value);
    QFETCH(QColor, expected);

    QCOMPARE(kontura::resolveColor(value, QApplication::palette()), expected);
    if (!(value & kontura::SystemColorFlag))
        QCOMPARE(kontura::colorFromRgb(expected), value);
}

QTEST_MAIN(TestDrawingRules)
#include "test_drawingrules.moc"
