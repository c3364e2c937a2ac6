#include "core/programfolder.h"

#include "core/pictureprefetch.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmapCache>

#include <png.h>

#include <algorithm>

namespace {
QString &overriddenFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString programFolder()
{
    if (!overriddenFolder().isEmpty())
        return overriddenFolder();
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Before Qt starts (the picture prefetch), the same answer Qt gives later.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
}

void setProgramFolder(const QString &folder)
{
    overriddenFolder() = folder;
}

QImage decodeProgramPicture(const QString &folder, const QString &name)
{
    // Read with libpng itself: Qt's image reader asks its plugin loader
    // first, which must not run while Qt is starting on the main thread.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    const QByteArray file = QFile::encodeName(folder + QStringLiteral("/pictures/") + name + QStringLiteral(".png"));
    if (!png_image_begin_read_from_file(&png, file.constData()))
        return {};
    // Our own art: nothing near this size is drawn for it.
    constexpr png_uint_32 LargestSide = 8192;
    if (png.width > LargestSide || png.height > LargestSide) {
        png_image_free(&png);
        return {};
    }
    // As Qt reads it: opaque pictures without an alpha channel.
    const bool alpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    png.format = PNG_FORMAT_BGRA;
    QImage image(int(png.width), int(png.height), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull() ||
        !png_image_finish_read(&png, nullptr, image.bits(), png_int_32(image.bytesPerLine()), nullptr)) {
        png_image_free(&png);
        return {};
    }
    return image;
}

int pictureScale(qreal devicePixelRatio)
{
    return devicePixelRatio > 1.0 ? 2 : 1;
}

int expectedPictureScale()
{
    qreal largest = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    // "1.5;2" or "HDMI-1=1.5;DP-1=2": any screen's factor counts.
    const QStringList screens = qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS").split(QLatin1Char(';'));
    for (const QString &screen : screens)
        largest = std::max(largest, screen.section(QLatin1Char('='), -1).toDouble());
    return pictureScale(largest);
}

QImage decodeProgramPicture(const QString &folder, const QString &name, int scale)
{
    if (scale > 1) {
        QImage large = decodeProgramPicture(folder, name + QStringLiteral("@%1x").arg(scale));
        if (!large.isNull()) {
            large.setDevicePixelRatio(scale);
            return large;
        }
    }
    return decodeProgramPicture(folder, name);
}

QPixmap programPicture(const QString &name)
{
    const auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    const int scale = pictureScale(gui ? gui->devicePixelRatio() : 1.0);
    const QString key = QStringLiteral("tolvamo:%1:%2").arg(scale).arg(name);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    std::optional<QImage> decoded = PicturePrefetch::take(name);
    // A prefetch of another scale (its guess before Qt knew the screens) is not used.
    if (decoded && !decoded->isNull() && decoded->devicePixelRatio() != scale)
        decoded.reset();
    picture = QPixmap::fromImage(decoded ? *std::move(decoded)
                                         : decodeProgramPicture(programFolder(), name, scale));
    if (!picture.isNull())
        QPixmapCache::insert(key, picture);
    return picture;
}
