// The theme window's pictures: the background around the grid, the blue
// frame of a tile and the red frame of the chosen one, and the scroll track
// with its thumb.

#include "artstyle.h"
#include "scenery.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

using namespace art;

// Places of the window's parts; the same numbers stand in its description.
// The title's ribbon runs past the title's label (28 to 575) to hold the
// icon beside the text, not under it.
const QRectF Title(16, 5, 612, 46);
const QRectF Viewport(34, 80, 713, 505);
const QRectF Track(773, 74, 15, 514);
const QRectF Buttons(682, 4, 116, 61);
constexpr int FrameWidth = 98;
constexpr int FrameHeight = 80;

QImage background()
{
    QImage image = canvas(800, 600);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scenery::drawSky(painter, QRectF(0, 0, 800, 600), palette::DaySkyTop, palette::DaySkyHorizon);
    scenery::drawCloud(painter, QPointF(640, 70), 120, 0.9);
    scenery::drawCloud(painter, QPointF(20, 300), 90, 0.8);
    scenery::drawHills(painter, QSizeF(800, 600), 470);
    drawEmoji(painter, QRectF(752, 548, 40, 40), QStringLiteral("🌻"));
    drawEmoji(painter, QRectF(2, 556, 30, 30), QStringLiteral("🌼"));

    // A paper ribbon under the title, so the blue letters and their light twin read.
    drawPanel(painter, Title, palette::Paper, 14);
    drawEmoji(painter, QRectF(Title.right() - 40, Title.top() + 7, 32, 32), QStringLiteral("🗂️"));
    // A tray for the round buttons.
    drawPanel(painter, Buttons, QColor(0xFF, 0xF8, 0xE1, 235), 28);
    // The board that holds the grid, with a rim around the viewport.
    drawPanel(painter, Viewport.adjusted(-10, -10, 10, 10), palette::Sun, 14);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(Viewport);
    // A groove for the scroll track.
    drawPanel(painter, Track.adjusted(-6, -6, 6, 6), palette::Sun, 10);
    return image;
}

QPainterPath frameRing(const QRectF &outer, qreal width, qreal radius)
{
    QPainterPath ring;
    ring.addRoundedRect(outer, radius, radius);
    ring.addRoundedRect(outer.adjusted(width, width, -width, -width), radius - width / 2, radius - width / 2);
    ring.setFillRule(Qt::OddEvenFill);
    return ring;
}

// The blue frame of a tile: a sky-blue mount that the theme's picture sits in.
QImage blueFrame()
{
    QImage image = canvas(FrameWidth, FrameHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(0.5, 0.5, FrameWidth - 1, FrameHeight - 1);
    QLinearGradient mount(outer.topLeft(), outer.bottomLeft());
    mount.setColorAt(0, palette::Sky.lighter(130));
    mount.setColorAt(1, palette::Sky);
    painter.setBrush(mount);
    painter.setPen(QPen(palette::SkyDeep, 1.5));
    painter.drawRoundedRect(outer, 8, 8);
    // A soft inner line where the picture meets the mount.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 170), 1));
    painter.drawRoundedRect(QRectF(4.5, 4.5, FrameWidth - 9, FrameHeight - 9), 3, 3);
    return image;
}

// The red frame of the chosen theme: a bright ring as wide as the mount's
// margin, open in the middle so the picture stays in view.
QImage redFrame()
{
    QImage image = canvas(FrameWidth, FrameHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(0.5, 0.5, FrameWidth - 1, FrameHeight - 1);
    painter.setPen(QPen(palette::CoralDeep.darker(120), 1));
    QLinearGradient red(outer.topLeft(), outer.bottomLeft());
    red.setColorAt(0, QColor(0xFF, 0x3B, 0x30));
    red.setColorAt(1, QColor(0xD0, 0x10, 0x10));
    painter.setBrush(red);
    painter.drawPath(frameRing(outer, 5.5, 8));
    painter.setPen(QPen(QColor(255, 255, 255, 150), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(outer.adjusted(1.5, 1.5, -1.5, -1.5), 7, 7);
    return image;
}

// The track: a glassy tube whose inside lets the track's colour through.
QImage track()
{
    const QSizeF size = Track.size();
    QImage image = canvas(int(size.width()), int(size.height()));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tube(0.5, 0.5, size.width() - 1, size.height() - 1);
    QLinearGradient gloss(tube.topLeft(), tube.topRight());
    gloss.setColorAt(0, QColor(255, 255, 255, 120));
    gloss.setColorAt(0.35, QColor(255, 255, 255, 30));
    gloss.setColorAt(1, QColor(0, 0, 0, 40));
    painter.setBrush(gloss);
    painter.setPen(QPen(palette::Navy, 1));
    painter.drawRoundedRect(tube, 6, 6);
    painter.end();
    // The corners outside the tube show the groove, not the track's colour.
    QPainterPath inside;
    inside.addRoundedRect(tube, 6, 6);
    return sealTrack(image, inside, part(background(), Track.toRect()));
}

// The thumb: a cream knob with three grip lines.
QImage thumb()
{
    return scrollThumb(QSize(15, 30), palette::Paper, palette::Cream.darker(112), palette::Navy,
                       QPen(palette::Navy.lighter(160), 1.2));
}

const Registration pictures({
    {QStringLiteral("themes_background"), &background},
    {QStringLiteral("themes_frame"), &blueFrame},
    {QStringLiteral("themes_frame_red"), &redFrame},
    {QStringLiteral("themes_track"), &track},
    {QStringLiteral("themes_thumb"), &thumb},
});

} // namespace
