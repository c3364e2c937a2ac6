#include "core/ui/programicon.h"

#include "core/programfolder.h"

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QPixmap picture = programPicture(QStringLiteral("tolvamo_%1").arg(size));
        if (!picture.isNull())
            icon.addPixmap(picture);
    }
    return icon;
}
