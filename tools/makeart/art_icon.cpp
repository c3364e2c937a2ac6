// The program's icon in the sizes a desktop asks for: a sky tile with a
// green hill, the sun and a speech balloon that says "Aa" — pictures,
// words and a voice.

#include "artstyle.h"
#include "scenery.h"

#include <QPainter>
#include <QPainterPath>

namespace {

using namespace art;

QImage drawIcon(int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal s = size / 64.0;
    const QRectF tile(1 * s, 1 * s, 62 * s, 62 * s);
    QPainterPath rounded;
    rounded.addRoundedRect(tile, 13 * s, 13 * s);
    p.setClipPath(rounded);
    scenery::drawSky(p, tile, palette::SkyDeep, palette::DaySkyHorizon);
    if (size >= 32)
        scenery::drawSun(p, QPointF(14 * s, 15 * s), 7 * s);
    scenery::drawHills(p, QSizeF(64 * s, 64 * s), 46 * s);
    p.setClipping(false);

    // The balloon, with its tail towards the hill.
    QPainterPath balloon;
    const QRectF body(20 * s, 10 * s, 38 * s, 29 * s);
    balloon.addRoundedRect(body, 10 * s, 10 * s);
    QPainterPath tail;
    tail.moveTo(28 * s, 36 * s);
    tail.lineTo(23 * s, 48 * s);
    tail.lineTo(38 * s, 37 * s);
    tail.closeSubpath();
    balloon = balloon.united(tail);
    p.setPen(QPen(palette::Navy, std::max(1.0, 2.2 * s)));
    p.setBrush(palette::Paper);
    p.drawPath(balloon);
    QFont font = displayFont(int(std::lround(20 * s)));
    p.setFont(font);
    p.setPen(palette::Navy);
    p.drawText(body.adjusted(0, -1 * s, 0, 0), Qt::AlignCenter, QStringLiteral("Aa"));

    p.setPen(QPen(palette::Navy, std::max(1.0, 1.5 * s)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rounded);
    return image;
}

template <int Size> QImage icon()
{
    return drawIcon(Size);
}

const Registration registration({
    {QStringLiteral("tolvamo_16"), &icon<16>},
    {QStringLiteral("tolvamo_32"), &icon<32>},
    {QStringLiteral("tolvamo_48"), &icon<48>},
    {QStringLiteral("tolvamo_64"), &icon<64>},
    {QStringLiteral("tolvamo_128"), &icon<128>},
    {QStringLiteral("tolvamo_256"), &icon<256>},
});

} // namespace
