// The pictures of every picture button the windows name: each button cuts
// its outside away whole, so it shows no box around its shape on any window.
#include "kontura/shape.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>

namespace {

// Every picture named as a button's PictureUp, PictureMove or PictureDown in
// the window descriptions of the sources.
QStringList buttonPictureNames()
{
    QSet<QString> names;
    QDirIterator files(QStringLiteral(TOLVAMO_SOURCE_DIR "/src"), {QStringLiteral("*.json")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonArray controls = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("controls")).toArray();
        for (const QJsonValue &control : controls) {
            const QJsonObject properties = control.toObject().value(QStringLiteral("properties")).toObject();
            for (const char *key : {"PictureUp", "PictureMove", "PictureDown"}) {
                const QString value = properties.value(QLatin1String(key)).toString();
                if (value.startsWith(QLatin1Char('@')))
                    names.insert(value.mid(1));
            }
        }
    }
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    return sorted;
}

bool nearWhite(QRgb pixel)
{
    return qMin(qMin(qRed(pixel), qGreen(pixel)), qBlue(pixel)) >= 240;
}

} // namespace

class TestButtonPictures : public QObject
{
    Q_OBJECT

private slots:
    void outsideIsCutAwayWhole_data();
    void outsideIsCutAwayWhole();
};

void TestButtonPictures::outsideIsCutAwayWhole_data()
{
    QTest::addColumn<QString>("name");
    const QStringList names = buttonPictureNames();
    QVERIFY(names.size() > 20);
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void TestButtonPictures::outsideIsCutAwayWhole()
{
    QFETCH(QString, name);
    const QImage picture =
        QImage(QStringLiteral(TOLVAMO_PROGRAM_DIR "/pictures/") + name + QStringLiteral(".png"))
            .convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!picture.isNull(), qPrintable(name));
    const QRegion shape = kontura::ShapeFromPicture(picture);
    // The button is smaller than its picture: the corners are cut away.
    QVERIFY(!shape.contains(QPoint(0, 0)));
    QVERIFY(!shape.contains(QPoint(picture.width() - 1, picture.height() - 1)));
    // No near-white pixel at the edge of the shape: such a fringe would show
    // as a pale box or ring on the window behind the button.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!shape.contains(QPoint(x, y)) || !nearWhite(picture.pixel(x, y)))
                continue;
            const bool atEdge = !shape.contains(QPoint(x - 1, y)) || !shape.contains(QPoint(x + 1, y))
                                || !shape.contains(QPoint(x, y - 1)) || !shape.contains(QPoint(x, y + 1));
            QVERIFY2(!atEdge, qPrintable(QStringLiteral("%1: pale edge at %2, %3").arg(name).arg(x).arg(y)));
        }
    }
}

QTEST_MAIN(TestButtonPictures)
#include "test_buttonpictures.moc"
