/*
 * Builds the program icon from the pictures tolvamo_16 through tolvamo_256, skipping any that fail
 * to load, so the icon holds only the sizes that were found.
 */
#include "core/ui/programicon.h"

#include "core/programfolder.h"

QStringList programIconPictures()
{
    QStringList names;
    for (int size : {16, 32, 48, 64, 128, 256})
        names.append(QStringLiteral("tolvamo_%1").arg(size));
    return names;
}

QIcon programIcon()
{
    QIcon icon;
    for (const QString &name : programIconPictures()) {
        const QPixmap picture = programPicture(name);
        if (!picture.isNull())
            icon.addPixmap(picture);
    }
    return icon;
}
