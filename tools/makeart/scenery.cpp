#include "scenery.h"

#include "artstyle.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace art::scenery {

void drawSky(QPainter &painter, const QRectF &rect, const QColor &top, const QColor &bottom)
{
    QLinearGradient sky(rect.topLeft(), rect.bottomLeft());
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    painter.fillRect(rect, sky);
}

void drawCloud(QPainter &painter, const QPointF &base, qreal width, qreal opacity)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity);
    const qreal w = width;
    QPainterPath cloud;
    cloud.setFillRule(Qt::WindingFill);
    cloud.addRoundedRect(QRectF(base.x() - w / 2, base.y() - w * 0.22, w, w * 0.22), w * 0.11, w * 0.11);
    cloud.addEllipse(QPointF(base.x() - w * 0.2, base.y() - w * 0.22), w * 0.19, w * 0.17);
    cloud.addEllipse(QPointF(base.x() + w * 0.06, base.y() - w * 0.3), w * 0.24, w * 0.22);
    cloud.addEllipse(QPointF(base.x() + w * 0.3, base.y() - w * 0.18), w * 0.15, w * 0.13);
    cloud = cloud.simplified();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x90, 0xB8, 0xD8, 70));
    painter.drawPath(cloud.translated(0, w * 0.03));
    QLinearGradient fill(0, base.y() - w * 0.52, 0, base.y());
    fill.setColorAt(0, QColor(0xFF, 0xFF, 0xFE));
    fill.setColorAt(1, QColor(0xE8, 0xF1, 0xFA));
    painter.setBrush(fill);
    painter.drawPath(cloud);
    painter.restore();
}

void drawSun(QPainter &painter, const QPointF &centre, qreal radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(centre, radius * 2.2);
    glow.setColorAt(0, QColor(0xFF, 0xF3, 0xB0, 170));
    glow.setColorAt(1, QColor(0xFF, 0xF3, 0xB0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius * 2.2, radius * 2.2);
    painter.setPen(QPen(palette::Sun, radius * 0.16, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const qreal angle = i * M_PI / 6 + M_PI / 12;
        const QPointF dir(std::cos(angle), std::sin(angle));
        painter.drawLine(centre + dir * radius * 1.25, centre + dir * radius * (i % 2 ? 1.55 : 1.75));
    }
    QRadialGradient face(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    face.setColorAt(0, palette::Sun.lighter(120));
    face.setColorAt(1, palette::Sun);
    painter.setBrush(face);
    painter.setPen(QPen(palette::SunDeep, 3));
    painter.drawEllipse(centre, radius, radius);
    // A friendly face: two eyes and a smile.
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::Navy);
    painter.drawEllipse(centre + QPointF(-radius * 0.32, -radius * 0.15), radius * 0.09, radius * 0.12);
    painter.drawEllipse(centre + QPointF(radius * 0.32, -radius * 0.15), radius * 0.09, radius * 0.12);
    painter.setBrush(QColor(0xFF, 0x8A, 0x65, 120));
    painter.drawEllipse(centre + QPointF(-radius * 0.55, radius * 0.18), radius * 0.15, radius * 0.1);
    painter.drawEllipse(centre + QPointF(radius * 0.55, radius * 0.18), radius * 0.15, radius * 0.1);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette::Navy, radius * 0.08, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(centre.x() - radius * 0.4, centre.y() - radius * 0.2, radius * 0.8, radius * 0.65),
                    -20 * 16, -140 * 16);
    painter.restore();
}

void drawHills(QPainter &painter, const QSizeF &size, qreal horizon)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    QPainterPath back;
    back.moveTo(0, horizon + 20);
    back.cubicTo(w * 0.25, horizon - 25, w * 0.45, horizon - 10, w * 0.62, horizon + 10);
    back.cubicTo(w * 0.78, horizon + 28, w * 0.9, horizon - 20, w, horizon - 5);
    back.lineTo(w, h);
    back.lineTo(0, h);
    back.closeSubpath();
    QLinearGradient backFill(0, horizon - 25, 0, h);
    backFill.setColorAt(0, QColor(0xA5, 0xD6, 0xA7));
    backFill.setColorAt(1, palette::Leaf);
    painter.setPen(Qt::NoPen);
    painter.setBrush(backFill);
    painter.drawPath(back);

    QPainterPath front;
    front.moveTo(0, horizon + 70);
    front.cubicTo(w * 0.2, horizon + 35, w * 0.4, horizon + 60, w * 0.55, horizon + 75);
    front.cubicTo(w * 0.75, horizon + 95, w * 0.88, horizon + 40, w, horizon + 55);
    front.lineTo(w, h);
    front.lineTo(0, h);
    front.closeSubpath();
    QLinearGradient frontFill(0, horizon + 35, 0, h);
    frontFill.setColorAt(0, QColor(0x81, 0xC7, 0x84));
    frontFill.setColorAt(1, QColor(0x43, 0xA0, 0x47));
    painter.setBrush(frontFill);
    painter.drawPath(front);
    painter.setPen(QPen(QColor(255, 255, 255, 60), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(front);
    painter.restore();
}

void drawOutlinedText(QPainter &painter, const QRectF &rect, int flags, const QString &text,
                      const QFont &font, const QColor &fill, const QColor &outline, qreal outlineWidth)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(font);
    const QRectF bounds = metrics.boundingRect(rect, flags, text);
    QPainterPath path;
    path.addText(bounds.left(), bounds.top() + metrics.ascent(), font, text);
    painter.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

QImage buttonPicture(const QImage &face, const QImage &backgroundBeneath)
{
    QImage under = backgroundBeneath.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (under.size() != face.size())
        under = under.scaled(face.size());
    QImage result = under;
    {
        QPainter painter(&result);
        painter.drawImage(0, 0, face);
    }
    result = result.convertToFormat(QImage::Format_RGB32);
    const QImage alpha = face.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        const auto *coverage = reinterpret_cast<const QRgb *>(alpha.constScanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if (qAlpha(coverage[x]) == 0)
                line[x] = qRgb(255, 255, 255);
            else if ((line[x] & RGB_MASK) == (qRgb(255, 255, 255) & RGB_MASK))
                line[x] = qRgb(254, 254, 254);
        }
    }
    return result;
}

} // namespace art::scenery
