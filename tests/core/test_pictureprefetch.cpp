#include "core/pictureprefetch.h"
#include "core/programfolder.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A picture whose pixels tell it from any other of the test.
QImage numberedPicture(int number, QImage::Format format)
{
    QImage image(40 + number, 30, format);
    image.fill(QColor::fromHsv((number * 37) % 360, 200, 220, format == QImage::Format_ARGB32 ? 128 : 255));
    QPainter painter(&image);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::number(number));
    return image;
}

// A pictures folder of n pictures "p0".."p<n-1>", half of them transparent,
// plus "broken", which is no picture.
class PictureFolder
{
public:
    explicit PictureFolder(int count)
    {
        QDir(m_dir.path()).mkdir(QStringLiteral("pictures"));
        for (int i = 0; i < count; ++i) {
            const auto format = i % 2 ? QImage::Format_ARGB32 : QImage::Format_RGB32;
            numberedPicture(i, format).save(path(QStringLiteral("p%1").arg(i)));
            m_names.append(QStringLiteral("p%1").arg(i));
        }
        QFile broken(path(QStringLiteral("broken")));
        if (broken.open(QIODevice::WriteOnly))
            broken.write("\x89PNG\r\n\x1a\n this is not the rest of a picture");
    }
    QString folder() const { return m_dir.path(); }
    QStringList names() const { return m_names; }
    QString path(const QString &name) const { return m_dir.filePath(QStringLiteral("pictures/") + name + ".png"); }
    // The "@2x" twin of picture i: twice its size, pixels of their own.
    void addLarge(int i) const
    {
        const QImage plain(path(QStringLiteral("p%1").arg(i)));
        numberedPicture(100 + i, plain.format())
            .scaled(plain.size() * 2)
            .save(path(QStringLiteral("p%1@2x").arg(i)));
    }

private:
    QTemporaryDir m_dir;
    QStringList m_names;
};

} // namespace

// The first window's pictures are decoded on a second thread while Qt
// starts; the window must get exactly the pictures it would have decoded.
class TestPicturePrefetch : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QPixmapCache::clear();
    }
    void cleanup()
    {
        setProgramFolder(QString());
    }

    // Every picture, whoever decoded it, as a plain load gives it; a missing
    // or broken one is no picture, as without a prefetch.
    void picturesAreTheOnesALoadGives_data()
    {
        QTest::addColumn<bool>("threadFirst");
        QTest::addRow("decoded by the thread") << true;
        QTest::addRow("asked while the thread works") << false;
    }
    void picturesAreTheOnesALoadGives()
    {
        QFETCH(bool, threadFirst);
        const PictureFolder pictures(30);
        setProgramFolder(pictures.folder());
        const QStringList names = pictures.names() + QStringList{"broken", "missing"};
        PicturePrefetch prefetch(pictures.folder(), names);
        if (threadFirst)
            prefetch.waitUntilDecoded();
        for (const QString &name : pictures.names()) {
            const QPixmap picture = programPicture(name);
            QCOMPARE(picture.toImage(), QPixmap(pictures.path(name)).toImage());
            QCOMPARE(picture.hasAlphaChannel(), QPixmap(pictures.path(name)).hasAlphaChannel());
        }
        QVERIFY(programPicture(QStringLiteral("broken")).isNull());
        QVERIFY(programPicture(QStringLiteral("missing")).isNull());
    }

    // The program's own art, read by libpng, pixel for pixel and in the
    // format Qt's reader gives.
    void everyProgramPictureAsQtReadsIt()
    {
        const QDir pictures(QStringLiteral(TOLVAMO_PROGRAM_DIR "/pictures"));
        const QStringList files = pictures.entryList({QStringLiteral("*.png")});
        QVERIFY(files.size() > 100);
        for (const QString &file : files) {
            const QString name = file.chopped(4);
            QVERIFY2(decodeProgramPicture(QStringLiteral(TOLVAMO_PROGRAM_DIR), name) == QImage(pictures.filePath(file)),
                     qPrintable(name));
        }
    }

    // A picture is handed out once and then kept by the program's cache; a
    // name the prefetch does not hold, or no prefetch at all, loads as before.
    void eachPictureIsHandedOutOnce()
    {
        const PictureFolder pictures(3);
        setProgramFolder(pictures.folder());
        {
            PicturePrefetch prefetch(pictures.folder(), {QStringLiteral("p0"), QStringLiteral("p1")});
            prefetch.waitUntilDecoded();
            QVERIFY(PicturePrefetch::take(QStringLiteral("p0")).has_value());
            QVERIFY(!PicturePrefetch::take(QStringLiteral("p0")).has_value());
            QVERIFY(!PicturePrefetch::take(QStringLiteral("p2")).has_value());
            const QPixmap first = programPicture(QStringLiteral("p1"));
            QCOMPARE(programPicture(QStringLiteral("p1")).cacheKey(), first.cacheKey());
            QVERIFY(!programPicture(QStringLiteral("p2")).isNull());
        }
        QVERIFY(!PicturePrefetch::take(QStringLiteral("p1")).has_value());
        QVERIFY(!programPicture(QStringLiteral("p0")).isNull());
    }

    // Ended before its pictures were asked for (the program left at once):
    // the thread is waited for and nothing is left behind.
    void endsWithPicturesNotTaken()
    {
        const PictureFolder pictures(40);
        { PicturePrefetch prefetch(pictures.folder(), pictures.names()); }
        {
            PicturePrefetch prefetch(pictures.folder(), pictures.names());
            prefetch.waitUntilDecoded();
        }
        QVERIFY(!PicturePrefetch::take(QStringLiteral("p0")).has_value());
    }

    // At a scale of 2 the "@2x" twin is handed out, marked with its ratio so
    // that it shows at the plain picture's size; without a twin, the plain one.
    void largePicturesForDenseScreens()
    {
        const PictureFolder pictures(2);
        pictures.addLarge(0);
        setProgramFolder(pictures.folder());
        PicturePrefetch prefetch(pictures.folder(), pictures.names(), 2);
        prefetch.waitUntilDecoded();
        const std::optional<QImage> large = PicturePrefetch::take(QStringLiteral("p0"));
        QVERIFY(large.has_value());
        QCOMPARE(large->devicePixelRatio(), 2.0);
        QCOMPARE(large->deviceIndependentSize(), QSizeF(QImage(pictures.path(QStringLiteral("p0"))).size()));
        QCOMPARE(*large, QImage(pictures.path(QStringLiteral("p0@2x"))).convertToFormat(large->format()));
        const std::optional<QImage> plain = PicturePrefetch::take(QStringLiteral("p1"));
        QVERIFY(plain.has_value());
        QCOMPARE(plain->devicePixelRatio(), 1.0);
        QCOMPARE(*plain, QImage(pictures.path(QStringLiteral("p1"))).convertToFormat(plain->format()));
    }

    // A prefetch that guessed another scale than the screens have is not
    // used: the window gets the pictures of its screens' scale.
    void prefetchOfAnotherScaleIsNotUsed()
    {
        const PictureFolder pictures(1);
        pictures.addLarge(0);
        setProgramFolder(pictures.folder());
        PicturePrefetch prefetch(pictures.folder(), pictures.names(), 2);
        prefetch.waitUntilDecoded();
        const int scale = pictureScale(qApp->devicePixelRatio());
        const QPixmap picture = programPicture(QStringLiteral("p0"));
        QCOMPARE(picture.devicePixelRatio(), qreal(scale));
        QCOMPARE(picture.toImage(), decodeProgramPicture(pictures.folder(), QStringLiteral("p0"), scale));
    }

    void scaleForARatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("scale");
        QTest::newRow("100 %") << 1.0 << 1;
        QTest::newRow("125 %") << 1.25 << 2;
        QTest::newRow("150 %") << 1.5 << 2;
        QTest::newRow("200 %") << 2.0 << 2;
        QTest::newRow("300 %") << 3.0 << 2;
        QTest::newRow("unknown") << 0.0 << 1;
    }
    void scaleForARatio()
    {
        QFETCH(qreal, ratio);
        QFETCH(int, scale);
        QCOMPARE(pictureScale(ratio), scale);
    }

    // Every picture of the program's art has its twin for dense screens,
    // exactly twice its size, so that both show at the same place and size.
    void everyProgramPictureHasItsLargeTwin()
    {
        const QDir pictures(QStringLiteral(TOLVAMO_PROGRAM_DIR "/pictures"));
        const QStringList files = pictures.entryList({QStringLiteral("*.png")});
        int plain = 0;
        for (const QString &file : files) {
            if (file.endsWith(QLatin1String("@2x.png")))
                continue;
            ++plain;
            const QString name = file.chopped(4);
            const QImage large = decodeProgramPicture(QStringLiteral(TOLVAMO_PROGRAM_DIR), name, 2);
            QCOMPARE(large.devicePixelRatio(), 2.0);
            QVERIFY2(large.size() == QImage(pictures.filePath(file)).size() * 2, qPrintable(name));
        }
        QVERIFY(plain > 100);
    }

    // The pictures a description names: the window's background first
    // (painted first, and the largest), then in the file's order, each once.
    void picturesOfADescription()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("window.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"controls": [
            {"name": "a", "properties": {"Picture": "@item", "PictureDown": "@item_down"}},
            {"name": "b", "properties": {"Caption": "Go", "Picture": "@item"}},
            {"name": "c", "properties": {"Caption": "@", "Pictures": ["@one", "@two"]}}],
            "window": {"background": "@back", "cursor": "arrow"}})");
        file.close();
        QCOMPARE(PicturePrefetch::picturesOf(file.fileName()),
                 (QStringList{"back", "item", "item_down", "one", "two"}));
        QVERIFY(PicturePrefetch::picturesOf(dir.filePath(QStringLiteral("none.json"))).isEmpty());
    }
};

QTEST_MAIN(TestPicturePrefetch)
#include "test_pictureprefetch.moc"
