/*
 * Converts widget sizes to device pixels and marks pixmaps with the widget's device pixel ratio,
 * so that pictures are drawn sharply on high-density screens.
 */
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

QPixmap fittedToLabel(const QPixmap &picture, const QWidget *label, bool enlarge)
{
    if (picture.isNull())
        return {};
    const QSize box = label->size();
    const bool fits = picture.width() <= box.width() && picture.height() <= box.height();
    // For example, a 200×200 picture in a 100×50 label is scaled to 50×50. At 200 % that is
    // 100×100 device pixels, and the rescaled picture, marked with ratio 2, shows again at 50×50.
    const QSize shown = fits && !enlarge ? picture.size() : picture.size().scaled(box, Qt::KeepAspectRatio);
    const QSize pixels = screenPixels(label, shown);
    // When the picture already has exactly the device pixels needed, it is only re-marked, not
    // resampled.
    if (pixels == picture.size())
        return shownAtScreenPixels(picture, label);
    return shownAtScreenPixels(picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                               label);
}
