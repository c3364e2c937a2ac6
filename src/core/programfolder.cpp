#include "core/programfolder.h"

#include <QCoreApplication>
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
    return QCoreApplication::applicationDirPath();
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
    picture.load(programFolder() + QStringLiteral("/pictures/") + name + QStringLiteral(".png"));
    if (!picture.isNull())
        QPixmapCache::insert(key, picture);
    return picture;
}
