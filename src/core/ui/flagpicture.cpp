/*
 * Maps a flag-order index to the program picture named "flag_" plus its code; an index out of
 * range gives an empty picture.
 */
#include "core/ui/flagpicture.h"

#include "core/programfolder.h"
#include "core/store/languages.h"

QPixmap flagPicture(int index)
{
    const QString code = languages::FlagOrder.value(index);
    return code.isEmpty() ? QPixmap() : programPicture(QStringLiteral("flag_") + code);
}
