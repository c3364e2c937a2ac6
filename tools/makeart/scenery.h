#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

// The outdoor world the program's big windows share: a bright sky, soft
// clouds, a smiling sun and green hills, plus the finishing steps for
// pictures that sit on such a background.
namespace art::scenery {

// A sky from top to bottom of rect.
void drawSky(QPainter &painter, const QRectF &rect, const QColor &top, const QColor &bottom);
// A puffy cloud whose width is width, its base centred at base.
void drawCloud(QPainter &painter, const QPointF &base, qreal width, qreal opacity = 1.0);
// A sun with rays.
void drawSun(QPainter &painter, const QPointF &centre, qreal radius);
// Two rolling hills from horizon (y) to the bottom of a picture of the given size.
void drawHills(QPainter &painter, const QSizeF &size, qreal horizon);
// Text with a soft halo, so that it reads on any part of a picture.
void drawOutlinedText(QPainter &painter, const QRectF &rect, int flags, const QString &text,
                      const QFont &font, const QColor &fill, const QColor &outline, qreal outlineWidth);

// A picture button's face, finished for the button's shape: where the face
// is fully transparent the pixel becomes pure white (cut out of the button),
// half-covered edge pixels are laid over the background beneath the button,
// and white inside the face is nudged off white so it stays part of it.
QImage buttonPicture(const QImage &face, const QImage &backgroundBeneath);

} // namespace art::scenery
