#include "core/programfolder.h"

#include "core/pictureprefetch.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPixmapCache>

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

QPixmap programPicture(const QString &name)
{
    const QString key = QStringLiteral("tolvamo:") + name;
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    if (std::optional<QImage> decoded = PicturePrefetch::take(name))
        picture = QPixmap::fromImage(*std::move(decoded));
    else
        picture.load(programFolder() + QStringLiteral("/pictures/") + name + QStringLiteral(".png"));
    if (!picture.isNull())
        QPixmapCache::insert(key, picture);
    return picture;
}
