// The picture board's pictures: the sky behind the card tray, the restart
// button in its three looks, the counter panel, the choice popup and the
// board's scroll track and thumb.

#include "artstyle.h"
#include "scenery.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

using namespace art;

// Places of the board's parts, as its window description puts them.
const QSize BoardSize(792, 592);
// The viewport spans x 12 to 644 and y 115 to 587; the track starts 3 px to its right at x 647.
const QRectF CardViewport(12, 115, 632, 472);
// 11 px wide, running from y 112 to 588: 3 px above the viewport's top and 1 px below its bottom.
const QRectF Track(647, 112, 11, 476);
const QRectF HeaderPlate(4, 6, 500, 78);
const QRectF ButtonTray(616, 2, 176, 58);
const QSize RestartSize(57, 53);
const QSize CounterSize(123, 71);
const QSize PopupSize(140, 150);
const QColor CardArea(192, 255, 255);

// restartButton, counterPanel and track each cut a piece of this picture with part(), so their
// corners match the sky and panels at that spot; get() returns a reference, not a copy.
const QImage &background()
{
    static DrawnOncePerScale picture([] {
        QImage image = canvas(BoardSize.width(), BoardSize.height());
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Order matters: sky, sun, clouds, hills and emoji are painted in turn, each over the ones
        // before.
        scenery::drawSky(painter, QRectF(QPointF(), BoardSize), palette::DaySkyTop, palette::DaySkyHorizon);
        // The sun peeks over the cloud between the header and the buttons,
        // clear of the character's place at the right edge.
        scenery::drawSun(painter, QPointF(552, 46), 27);
        scenery::drawCloud(painter, QPointF(590, 84), 100, 0.9);
        scenery::drawCloud(painter, QPointF(700, 250), 110, 0.95);
        scenery::drawHills(painter, QSizeF(BoardSize), 360);
        drawEmoji(painter, QRectF(674, 292, 98, 110), QStringLiteral("🌳"));
        drawEmoji(painter, QRectF(756, 404, 26, 26), QStringLiteral("🌼"));
        drawEmoji(painter, QRectF(664, 404, 22, 22), QStringLiteral("🌷"));

        // A cream plate under the theme and word-count lines, and a tray for the round buttons.
        drawPanel(painter, HeaderPlate, QColor(0xFF, 0xF8, 0xE1, 225), 16);
        drawPanel(painter, ButtonTray, QColor(0xFF, 0xF8, 0xE1, 200), 26);

        // The frame of the card tray: a sky-blue rim around the viewport and its track.
        const QRectF frame = CardViewport.united(Track).adjusted(-7, -7, 4, 4);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette::Shadow);
        // The shadow is drawn 3 px lower and first, so the rim laid over it leaves only a 3 px
        // dark band below.
        painter.drawRoundedRect(frame.translated(0, 3), 12, 12);
        QLinearGradient rim(frame.topLeft(), frame.bottomLeft());
        rim.setColorAt(0, palette::Sky.lighter(112));
        rim.setColorAt(1, palette::SkyDeep);
        painter.setBrush(rim);
        painter.setPen(QPen(palette::Navy, 2));
        painter.drawRoundedRect(frame, 12, 12);
        // Without dropping the navy pen, the viewport and track fills would be outlined too. The
        // viewport fill is grown 1 px on every side, to (11,114)-(645,588).
        painter.setPen(Qt::NoPen);
        painter.setBrush(CardArea);
        painter.drawRect(CardViewport.adjusted(-1, -1, 1, 1));
        painter.setBrush(palette::Cream);
        painter.drawRect(Track);
        return image;
    });
    return picture.get();
}

// Two curved arrows chasing each other: the cards are mixed again.
void drawRestartSymbol(QPainter &painter, const QRectF &box, const QColor &ink)
{
    // save() and restore() keep this function's pen, brush and hints out of the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF c = box.center();
    // For the restart body (53 x 46, inset 12 and 9 to 29 x 28), r = 14 - 2 = 12.
    const qreal r = std::min(box.width(), box.height()) / 2 - 2;
    QPen pen(ink, 4.2, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QRectF circle(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // Qt arc angles are in sixteenths of a degree, counted counter-clockwise from three o'clock.
    // The arcs run 30° to 160° and 210° to 340°, each 130° long, with 50° gaps between them.
    painter.drawArc(circle, 30 * 16, 130 * 16);
    painter.drawArc(circle, 210 * 16, 130 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    // Arrow heads at the ends of both arcs.
    const auto head = [&](qreal degrees, qreal direction) {
        const qreal a = qDegreesToRadians(degrees);
        const QPointF tip(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
        const QPointF along(-std::sin(a) * direction, -std::cos(a) * direction);
        const QPointF across(std::cos(a), -std::sin(a));
        QPainterPath arrow;
        arrow.moveTo(tip + along * 6);
        arrow.lineTo(tip - along * 3 + across * 6);
        arrow.lineTo(tip - along * 3 - across * 6);
        arrow.closeSubpath();
        painter.drawPath(arrow);
    };
    // The heads sit at 160° and 340°, where the arcs end, so with direction 1 each one points
    // onward past its arc's end.
    head(160, 1);
    head(340, 1);
    painter.restore();
}

QImage restartButton(Look look)
{
    QImage face = canvas(RestartSize.width(), RestartSize.height());
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor fill = look == Look::Hover ? palette::Sun.lighter(110)
                        : look == Look::Down ? palette::SunDeep
                                             : palette::Sun;
    // Pressed, the body drops 2 px and loses its shadow. The body then spans y 4 to 50; raised,
    // its shadow ends at 51, inside the 53 px image.
    const qreal sink = look == Look::Down ? 2 : 0;
    const QRectF body(2, 2 + sink, RestartSize.width() - 4, RestartSize.height() - 7);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::Shadow);
    if (look != Look::Down)
        painter.drawRoundedRect(body.translated(0, 3), 14, 14);
    QLinearGradient light(body.topLeft(), body.bottomLeft());
    light.setColorAt(0, fill.lighter(125));
    light.setColorAt(1, fill);
    painter.setBrush(light);
    painter.setPen(QPen(palette::SunDeep.darker(125), 2));
    painter.drawRoundedRect(body, 14, 14);
    drawRestartSymbol(painter, body.adjusted(12, 9, -12, -9), look == Look::Down ? palette::Paper : palette::Navy);
    painter.end();
    // The image is square-cornered: the sky and panel beneath show around the button.
    QImage picture = part(background(), QRect(QPoint(664, 528), RestartSize));
    QPainter over(&picture);
    over.drawImage(0, 0, face);
    over.end();
    return picture;
}

QImage counterPanel()
{
    QImage image = canvas(CounterSize.width(), CounterSize.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The counter panel lies over the background from (662,436) to (785,507).
    painter.drawImage(0, 0, part(background(), QRect(QPoint(662, 436), CounterSize)));
    drawPanel(painter, QRectF(1, 1, CounterSize.width() - 2, CounterSize.height() - 4), palette::Paper, 10);
    // Two rows: wrong answers on a blush of red, found words on a blush of green.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xEF, 0x53, 0x50, 34));
    // The two rows span y 9 to 35 and y 38 to 64, 3 px apart, inside the panel's 67 px height.
    painter.drawRoundedRect(QRectF(5, 9, CounterSize.width() - 10, 26), 7, 7);
    painter.setBrush(QColor(0x66, 0xBB, 0x6A, 40));
    painter.drawRoundedRect(QRectF(5, 38, CounterSize.width() - 10, 26), 7, 7);
    return image;
}

QImage popup()
{
    QImage image = canvas(PopupSize.width(), PopupSize.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The card is 138 x 146; its translucent shadow sits 2 px lower.
    const QRectF card(1, 1, PopupSize.width() - 2, PopupSize.height() - 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawRoundedRect(card.translated(0, 2), 12, 12);
    QLinearGradient face(card.topLeft(), card.bottomLeft());
    face.setColorAt(0, palette::Paper);
    face.setColorAt(1, palette::Cream);
    painter.setBrush(face);
    painter.setPen(QPen(palette::SunDeep, 2.5));
    painter.drawRoundedRect(card, 12, 12);
    // The band of the question, and a thin line under it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::Sun.lighter(125));
    painter.drawRoundedRect(QRectF(5, 5, PopupSize.width() - 10, 27), 8, 8);
    painter.setPen(QPen(palette::SunDeep, 1.2));
    // The line at y 33 lies 1 px below the band, which runs from y 5 to 32.
    painter.drawLine(QPointF(12, 33), QPointF(PopupSize.width() - 12, 33));
    return image;
}

QImage track()
{
    QImage image = canvas(int(Track.width()), int(Track.height()));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A half-pixel inset puts the 1 px pen on pixel centres, so the groove's edge stays sharp.
    const QRectF groove(0.5, 0.5, Track.width() - 1, Track.height() - 1);
    QLinearGradient across(groove.topLeft(), groove.topRight());
    across.setColorAt(0, palette::Cream.darker(112));
    across.setColorAt(0.5, palette::Paper);
    across.setColorAt(1, palette::Cream.darker(112));
    painter.setBrush(across);
    painter.setPen(QPen(palette::SkyDeep, 1));
    painter.drawRoundedRect(groove, 5, 5);
    // The painter is ended before the image is handed to sealTrack, together with the tube shape
    // and the background under Track, which was painted cream there.
    painter.end();
    QPainterPath tube;
    tube.addRoundedRect(groove, 5, 5);
    return sealTrack(image, tube, part(background(), Track.toRect()));
}

QImage thumb()
{
    // The thumb is 11 px wide, the same as Track.
    return scrollThumb(QSize(11, 20), palette::Coral.lighter(125), palette::CoralDeep,
                       palette::CoralDeep.darker(125), QPen(QColor(255, 255, 255, 170), 1));
}

// Each name maps to a function returning a QImage. The lambdas supply arguments, and for
// background() they return a QImage by value from its reference.
const Registration pictures({
    {QStringLiteral("board_background"), [] { return background(); }},
    {QStringLiteral("board_restart_up"), [] { return restartButton(Look::Up); }},
    {QStringLiteral("board_restart_hover"), [] { return restartButton(Look::Hover); }},
    {QStringLiteral("board_restart_down"), [] { return restartButton(Look::Down); }},
    {QStringLiteral("board_counters"), counterPanel},
    {QStringLiteral("picSavollar"), popup},
    {QStringLiteral("board_track"), track},
    {QStringLiteral("board_thumb"), thumb},
});

} // namespace
