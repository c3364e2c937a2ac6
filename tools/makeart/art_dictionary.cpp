// The Dictionary's pictures: its background, the arrow between the two flag
// pickers (from the language searched to the language shown) and the picture
// of the speak button. The character button is the shared round one.

#include "artstyle.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

using namespace art;

// Cream paper with a band of sky behind the two pickers.
QImage background()
{
    constexpr int Width = 346;
    constexpr int Height = 281;
    QImage image = canvas(Width, Height);
    QPainter painter(&image);
    QLinearGradient paper(0, 0, 0, Height);
    paper.setColorAt(0, palette::Paper);
    paper.setColorAt(1, palette::Cream);
    painter.fillRect(QRect(0, 0, Width, Height), paper);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 0, 46);
    band.setColorAt(0, palette::DaySkyTop);
    band.setColorAt(1, palette::DaySkyHorizon);
    painter.setPen(Qt::NoPen);
    painter.setBrush(band);
    painter.drawRoundedRect(QRectF(3, 3, Width - 6, 42), 8, 8);
    return image;
}

QPen rim(const QColor &colour)
{
    return QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPainterPath polygon(const QPolygonF &corners)
{
    QPainterPath outline;
    outline.addPolygon(corners);
    outline.closeSubpath();
    return outline;
}

// A plump arrow pointing right, stretched by the window to its 44 x 31 box.
QImage betweenPickers()
{
    QImage image = canvas(44, 31);
    QPainter painter(&image);
    drawGlossyShape(painter, polygon({{3, 11}, {24, 11}, {24, 4}, {41, 15.5}, {24, 27}, {24, 20}, {3, 20}}),
                    palette::Sun.lighter(118), palette::SunDeep, rim(palette::SunDeep.darker(140)), true);
    return image;
}

// A loudspeaker with two sound waves, for the push button that speaks.
QImage speakPicture()
{
    QImage image = canvas(32, 32);
    QPainter painter(&image);
    drawGlossyShape(painter, polygon({{3, 12}, {9, 12}, {17, 5}, {17, 27}, {9, 20}, {3, 20}}),
                    palette::Sky.lighter(115), palette::SkyDeep, rim(palette::Navy), false);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette::Navy, 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(13, 10, 10, 12), -50 * 16, 100 * 16);
    painter.drawArc(QRectF(13, 5, 16, 22), -55 * 16, 110 * 16);
    return image;
}

const Registration pictures({
    {QStringLiteral("dictionary_background"), &background},
    {QStringLiteral("dictionary_between"), &betweenPickers},
    {QStringLiteral("dictionary_speak"), &speakPicture},
});

} // namespace
