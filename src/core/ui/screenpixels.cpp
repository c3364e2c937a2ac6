#include "core/ui/screenpixels.h"

#include <QWidget>

QSize screenPixels(const QWidget *widget, const QSize &size)
{
    return size * widget->devicePixelRatioF();
}

QPixmap shownAtScreenPixels(QPixmap picture, const QWidget *widget)
{
    picture.setDevicePixelRatio(widget->devicePixelRatioF());
    return picture;
}
