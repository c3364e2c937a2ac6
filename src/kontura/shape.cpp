#include "kontura/shape.h"

#include <QList>

namespace kontura {

QRegion ShapeFromPicture(const QImage &picture, Color cutAway)
{
    // A picture drawn for a dense screen holds more pixels than the button
    // has: the shape is read from one of them for each pixel of the button.
    const QImage shown = picture.devicePixelRatio() == 1.0
                             ? picture
                             : picture.scaled(picture.deviceIndependentSize().toSize(), Qt::IgnoreAspectRatio,
                                              Qt::FastTransformation);
    // Non-premultiplied pixels keep the colour of transparent pixels, so a
    // pixel is compared by its colour alone whatever its alpha.
    const QImage image = shown.format() == QImage::Format_RGB32 || shown.format() == QImage::Format_ARGB32
                             ? shown
                             : shown.convertToFormat(QImage::Format_ARGB32);
    const QRgb white = qRgb(cutAway & 0xFF, (cutAway >> 8) & 0xFF, (cutAway >> 16) & 0xFF) & RGB_MASK;
    const int width = image.width();
    QList<QRect> runs;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int x = 0;
        while (x < width) {
            while (x < width && (line[x] & RGB_MASK) == white)
                ++x;
            if (x == width)
                break;
            const int start = x;
            while (x < width && (line[x] & RGB_MASK) != white)
                ++x;
            runs.append(QRect(start, y, x - start, 1));
        }
    }
    // The runs come sorted by row and then by column, one band per row, which
    // is the form setRects takes as it is.
    QRegion shape;
    shape.setRects(runs.constData(), int(runs.size()));
    return shape;
}

QRegion InnerRing(const QRegion &shape, int width)
{
    // What stays inside the shape when moved by up to width in every
    // direction is the inside; the rest is the ring.
    QRegion inside = shape;
    for (int step = 1; step <= width; ++step) {
        for (const QPoint offset : {QPoint(step, 0), QPoint(-step, 0), QPoint(0, step), QPoint(0, -step)})
            inside &= shape.translated(offset);
    }
    return shape - inside;
}

} // namespace kontura
