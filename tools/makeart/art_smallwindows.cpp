// Backgrounds of the small windows: the exit question, the game-over notice,
// the help page and the about page.

#include "artstyle.h"
#include "scenery.h"

#include <QPainter>
#include <QPainterPath>

namespace {

using namespace art;

// The frame every small window shares: a rounded rim around the whole picture.
void drawFrame(QPainter &painter, const QSize &size, const QColor &rim)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The window is square-cornered: the corners outside the rim take its colour.
    QPainterPath corners;
    corners.addRect(QRectF(QPointF(0, 0), size));
    QPainterPath inside;
    inside.addRoundedRect(QRectF(1.5, 1.5, size.width() - 3, size.height() - 3), 10, 10);
    painter.fillPath(corners.subtracted(inside), rim);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(rim, 3));
    painter.drawRoundedRect(QRectF(1.5, 1.5, size.width() - 3, size.height() - 3), 10, 10);
    painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
    painter.drawRoundedRect(QRectF(4, 4, size.width() - 8, size.height() - 8), 8, 8);
    painter.restore();
}

// A night-blue banner with a few clouds, for windows with white type on top.
QImage banner(const QSize &size, const QColor &top, const QColor &bottom, const QColor &rim, bool clouds)
{
    QImage image = filled(size, Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scenery::drawSky(painter, QRectF(QPointF(0, 0), size), top, bottom);
    if (clouds) {
        scenery::drawCloud(painter, QPointF(size.width() - 20, size.height() - 4), 70, 0.22);
        scenery::drawCloud(painter, QPointF(14, size.height() + 2), 60, 0.18);
    }
    drawFrame(painter, size, rim);
    return image;
}

QImage exitBackground()
{
    QImage image = banner(QSize(250, 100), palette::SkyDeep, palette::Navy, palette::Navy, true);
    QPainter painter(&image);
    // An evening sky: time to say goodbye.
    const QPointF stars[6] = {{14, 14}, {34, 30}, {232, 16}, {214, 34}, {120, 52}, {236, 56}};
    const qreal sizes[6] = {3.5, 2.2, 3.2, 2.0, 1.8, 2.4};
    for (int i = 0; i < 6; ++i)
        drawStar(painter, stars[i], sizes[i], QColor(0xFF, 0xE0, 0x82, 200));
    return image;
}

QImage gameOverBackground()
{
    QImage image = banner(QSize(251, 100), palette::Coral, palette::CoralDeep.darker(125),
                          palette::CoralDeep.darker(150), false);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Confetti for the end of the game.
    const QColor colours[4] = {palette::Sun, palette::Sky, palette::Leaf, palette::Paper};
    const QPointF places[10] = {{12, 12},  {30, 74}, {14, 52},  {236, 14}, {220, 78},
                                {240, 50}, {58, 90}, {196, 92}, {8, 88},   {244, 88}};
    for (int i = 0; i < 10; ++i) {
        painter.save();
        painter.translate(places[i]);
        painter.rotate(i * 37);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours[i % 4]);
        painter.drawRoundedRect(QRectF(-3, -1.5, 6, 3), 1, 1);
        painter.restore();
    }
    drawEmoji(painter, QRectF(6, 58, 26, 26), QStringLiteral("🏁"));
    drawEmoji(painter, QRectF(219, 58, 26, 26), QStringLiteral("🏆"));
    return image;
}

// A tall page: a sky band on top (where the close button sits on a cream
// tray), a paper sheet for the text, green hills at the foot.
QImage page(const QString &badge, const QRectF &sheet, const QPointF &closeCentre)
{
    const QSize size(305, 352);
    QImage image = filled(size, Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scenery::drawSky(painter, QRectF(QPointF(0, 0), size), palette::Sky, palette::Sky.lighter(135));
    if (badge.isEmpty())
        scenery::drawSun(painter, QPointF(30, 22), 11);
    else
        drawEmoji(painter, QRectF(12, 6, 40, 40), badge);
    scenery::drawCloud(painter, QPointF(130, 40), 80, 0.9);
    scenery::drawCloud(painter, QPointF(205, 26), 50, 0.7);
    scenery::drawHills(painter, QSizeF(size), size.height() - 30);
    drawPanel(painter, sheet, palette::Paper, 12);
    // A cream ring under the close button, the tone its soft edge is made for.
    painter.setPen(QPen(palette::SkyDeep, 1.5));
    painter.setBrush(palette::Cream);
    painter.drawEllipse(closeCentre, 25, 25);
    drawFrame(painter, size, palette::SkyDeep);
    return image;
}

QImage helpBackground()
{
    return page(QStringLiteral("💡"), QRectF(3, 52, 296, 294), QPointF(276.5, 26.5));
}

QImage aboutBackground()
{
    QImage image = page(QString(), QRectF(10, 34, 285, 285), QPointF(277.5, 26.5));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A faint globe under the credits: six languages, one world.
    painter.setOpacity(0.16);
    drawEmoji(painter, QRectF(117, 246, 72, 66), QStringLiteral("🌍"));
    painter.setOpacity(1);
    // Flowers in the grass below the sheet.
    drawEmoji(painter, QRectF(20, 322, 22, 22), QStringLiteral("🌼"));
    drawEmoji(painter, QRectF(262, 324, 20, 20), QStringLiteral("🌷"));
    drawEmoji(painter, QRectF(140, 324, 24, 24), QStringLiteral("📚"));
    return image;
}

const Registration pictures({
    {QStringLiteral("frmexit_background"), &exitBackground},
    {QStringLiteral("frmgameover_background"), &gameOverBackground},
    {QStringLiteral("frmhelp_background"), &helpBackground},
    {QStringLiteral("frmabout_background"), &aboutBackground},
});

} // namespace
