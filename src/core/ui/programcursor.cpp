#include "core/ui/programcursor.h"

#include "core/programfolder.h"

#include <QPixmap>

#include <array>

namespace {

// Each pointer, in the order of ProgramCursor: its name in window
// descriptions, its picture, the point that clicks, and Qt's shape of the
// same kind for when the picture is missing.
struct Pointer
{
    QLatin1String name;
    QLatin1String picture;
    QPoint hotSpot;
    Qt::CursorShape fallback;
};

const std::array<Pointer, 3> &pointers()
{
    static const std::array<Pointer, 3> table{{
        {QLatin1String("arrow"), QLatin1String("cursor_arrow"), {1, 1}, Qt::ArrowCursor},
        {QLatin1String("openhand"), QLatin1String("cursor_openhand"), {16, 16}, Qt::OpenHandCursor},
        {QLatin1String("closedhand"), QLatin1String("cursor_closedhand"), {16, 16}, Qt::ClosedHandCursor},
    }};
    return table;
}

} // namespace

QCursor programCursor(ProgramCursor kind)
{
    const Pointer &pointer = pointers().at(std::size_t(kind));
    const QPixmap picture = programPicture(pointer.picture);
    return picture.isNull() ? QCursor(pointer.fallback)
                            : QCursor(picture, pointer.hotSpot.x(), pointer.hotSpot.y());
}

QCursor programCursor(const QString &name)
{
    for (std::size_t i = 0; i < pointers().size(); ++i) {
        if (name == pointers().at(i).name)
            return programCursor(ProgramCursor(i));
    }
    return QCursor(Qt::ArrowCursor);
}
