#include "programcursor.h"

#include "programfolder.h"

#include <QPixmap>

QCursor programCursor(ProgramCursor kind)
{
    switch (kind) {
    case ProgramCursor::Arrow: {
        const QPixmap picture = programPicture(QStringLiteral("cursor_arrow"));
        return picture.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(picture, 1, 1);
    }
    case ProgramCursor::OpenHand: {
        const QPixmap picture = programPicture(QStringLiteral("cursor_openhand"));
        return picture.isNull() ? QCursor(Qt::OpenHandCursor) : QCursor(picture, 16, 16);
    }
    case ProgramCursor::ClosedHand: {
        const QPixmap picture = programPicture(QStringLiteral("cursor_closedhand"));
        return picture.isNull() ? QCursor(Qt::ClosedHandCursor) : QCursor(picture, 16, 16);
    }
    }
    return QCursor(Qt::ArrowCursor);
}

QCursor programCursor(const QString &name)
{
    if (name == QLatin1String("arrow"))
        return programCursor(ProgramCursor::Arrow);
    if (name == QLatin1String("openhand"))
        return programCursor(ProgramCursor::OpenHand);
    if (name == QLatin1String("closedhand"))
        return programCursor(ProgramCursor::ClosedHand);
    return QCursor(Qt::ArrowCursor);
}
