#include "core/programfolder.h"

#include "core/pictureprefetch.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPixmapCache>

#include <png.h>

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

QPixmap programPicture(const QString &name)
{
    const QString key = QStringLiteral("tolvamo:") + name;
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    std::optional<QImage> decoded = PicturePrefetch::take(name);
    picture = QPixmap::fromImage(decoded ? *std::move(decoded) : decodeProgramPicture(programFolder(), name));
    if (!picture.isNull())
        QPixmapCache::insert(key, picture);
    return picture;
}
