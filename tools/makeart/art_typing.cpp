// The typing drill's pictures: the background with its writing desk, the
// picture frame, the option panel and the counter board; the time slider's
// track and thumb; the check mark of the two switches; the dot of the repeat
// mode; and the Start button in its three looks.

#include "artstyle.h"
#include "scenery.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

using namespace art;

// Places of the window's parts; the same numbers stand in its description.
const QSize WindowSize(610, 419);
const QRectF PictureFrame(36, 86, 135, 129);    // around Picture1 (46, 96, 115 x 109)
const QRectF Desk(178, 68, 330, 173);           // word, answer, switches, slider
const QRectF AnswerBox(190, 132, 253, 37);      // a shadow around Text1
const QRectF ModePanel(50, 242, 312, 130);      // the three repeat modes
const QRectF CounterBoard(428, 280, 170, 80);   // question, wrong, right
const QRectF ButtonTray(432, 2, 172, 58);       // the three round buttons
const QRectF TimeSwitch(190, 176.5, 18, 18);    // box under the check mark at 192, 180
const QRectF AnswerSwitch(191, 198.5, 18, 18);  // box under the check mark at 193, 202
const QPointF Holes[3] = {{64, 246}, {64, 294}, {64, 342}};
constexpr qreal HoleSize = 19;
const QRect StartButton(272, 376, 91, 35);
const QSize TrackSize(167, 33);
const QSize ThumbSize(9, 33);
const QSize CheckSize(14, 11);
const QSize DotSize(13, 13);
// One second of the limit on the track: 142 twips, 15 to a pixel.
constexpr qreal SecondWidth = 142.0 / 15.0;

// A box for a switch: a sunken paper square with a navy rim.
void drawSwitchBox(QPainter &painter, const QRectF &box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawRoundedRect(box.translated(0, 1), 4, 4);
    QLinearGradient sunk(box.topLeft(), box.bottomLeft());
    sunk.setColorAt(0, palette::Cream.darker(108));
    sunk.setColorAt(1, Qt::white);
    painter.setBrush(sunk);
    painter.setPen(QPen(palette::Navy, 1.5));
    painter.drawRoundedRect(box, 4, 4);
    painter.restore();
}

// A hole for a repeat mode: a sunken round well that the dot sits in.
void drawHole(QPainter &painter, const QPointF &topLeft)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF well(topLeft, QSizeF(HoleSize, HoleSize));
    QRadialGradient sunk(well.center() + QPointF(0, 3), HoleSize * 0.7);
    sunk.setColorAt(0, Qt::white);
    sunk.setColorAt(1, palette::Cream.darker(118));
    painter.setBrush(sunk);
    painter.setPen(QPen(palette::Navy, 1.5));
    painter.drawEllipse(well.adjusted(0.75, 0.75, -0.75, -0.75));
    painter.restore();
}

const QImage &background()
{
    static DrawnOncePerScale picture([] {
        QImage image = canvas(WindowSize.width(), WindowSize.height());
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF whole(QPointF(), WindowSize);
        scenery::drawSky(painter, whole, palette::DaySkyTop, palette::DaySkyHorizon);
        scenery::drawSun(painter, QPointF(38, 34), 20);
        scenery::drawCloud(painter, QPointF(190, 50), 110, 0.9);
        scenery::drawCloud(painter, QPointF(360, 34), 70, 0.75);
        scenery::drawCloud(painter, QPointF(560, 250), 90, 0.85);
        scenery::drawHills(painter, QSizeF(WindowSize), 300);
        drawEmoji(painter, QRectF(520, 360, 40, 46), QStringLiteral("🌳"));
        drawEmoji(painter, QRectF(16, 384, 24, 24), QStringLiteral("🌼"));
        drawEmoji(painter, QRectF(386, 388, 20, 20), QStringLiteral("🌷"));
        drawEmoji(painter, QRectF(572, 388, 22, 22), QStringLiteral("🌼"));

        // A frame for the word's picture, with a pencil leaning on it.
        drawPanel(painter, PictureFrame, palette::Sky, 12);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRect(PictureFrame.adjusted(9, 9, -9, -9));
        drawEmoji(painter, QRectF(14, 190, 34, 34), QStringLiteral("✏️"));

        // The desk: the word to translate, the answer, the two switches and the slider.
        drawPanel(painter, Desk, palette::Paper, 14);
        painter.setPen(QPen(palette::Sky.lighter(130), 1));
        for (qreal y = Desk.top() + 62; y < Desk.bottom() - 70; y += 24)
            painter.drawLine(QPointF(Desk.left() + 10, y), QPointF(Desk.right() - 10, y));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x02, 0x88, 0xD1, 60));
        painter.drawRoundedRect(AnswerBox.translated(0, 1.5), 5, 5);
        painter.setPen(QPen(palette::SkyDeep, 1.5));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(AnswerBox, 5, 5);
        drawEmoji(painter, QRectF(Desk.right() - 40, Desk.top() + 8, 30, 30), QStringLiteral("📝"));
        drawSwitchBox(painter, TimeSwitch);
        drawSwitchBox(painter, AnswerSwitch);

        // The repeat modes on a cream panel, one well for each.
        drawPanel(painter, ModePanel, palette::Cream, 14);
        for (const QPointF &hole : Holes)
            drawHole(painter, hole);

        // The counters on a board: blushes of navy, red and green under the three rows.
        drawPanel(painter, CounterBoard, palette::Paper, 12);
        const QColor rows[3] = {QColor(0x1A, 0x23, 0x7E, 26), QColor(0xEF, 0x53, 0x50, 34),
                                QColor(0x66, 0xBB, 0x6A, 40)};
        painter.setPen(Qt::NoPen);
        for (int row = 0; row < 3; ++row) {
            painter.setBrush(rows[row]);
            painter.drawRoundedRect(QRectF(CounterBoard.left() + 5, CounterBoard.top() + 6 + row * 23,
                                           CounterBoard.width() - 10, 21),
                                    6, 6);
        }

        drawPanel(painter, ButtonTray, QColor(0xFF, 0xF8, 0xE1, 225), 26);
        return image;
    });
    return picture.get();
}

// The slider's track: a groove with a tick for every second from 5 to 20,
// the longer ones at 5, 10, 15 and 20.
QImage track()
{
    QImage image = filled(TrackSize, Qt::transparent);
    image.fill(palette::Paper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF groove(2, 13, TrackSize.width() - 4, 7);
    QLinearGradient sunk(groove.topLeft(), groove.bottomLeft());
    sunk.setColorAt(0, palette::Sky.darker(115));
    sunk.setColorAt(1, palette::Sky.lighter(140));
    painter.setBrush(sunk);
    painter.setPen(QPen(palette::Navy, 1));
    painter.drawRoundedRect(groove, 3.5, 3.5);
    for (int second = 0; second <= 15; ++second) {
        const qreal x = ThumbSize.width() / 2.0 + second * SecondWidth;
        const bool major = second % 5 == 0;
        painter.setPen(QPen(palette::Navy, major ? 1.4 : 1));
        painter.drawLine(QPointF(x, 22), QPointF(x, major ? 29 : 26));
        painter.drawLine(QPointF(x, 11), QPointF(x, major ? 4 : 7));
    }
    return image;
}

// The slider's thumb: an upright coral knob with grip lines.
QImage thumb()
{
    QImage image = canvas(ThumbSize.width(), ThumbSize.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF knob(0.5, 1.5, ThumbSize.width() - 1, ThumbSize.height() - 3);
    QLinearGradient face(knob.topLeft(), knob.topRight());
    face.setColorAt(0, palette::Coral.lighter(130));
    face.setColorAt(1, palette::CoralDeep);
    painter.setBrush(face);
    painter.setPen(QPen(palette::CoralDeep.darker(130), 1));
    painter.drawRoundedRect(knob, 3.5, 3.5);
    painter.setPen(QPen(QColor(255, 255, 255, 180), 1));
    for (int line = -1; line <= 1; ++line) {
        const qreal y = ThumbSize.height() / 2.0 + line * 3;
        painter.drawLine(QPointF(2.5, y), QPointF(ThumbSize.width() - 2.5, y));
    }
    return image;
}

// The check mark of a switch that is on: a green tick drawn over the box's
// paper, so that it covers the box where it lies.
QImage checkMark()
{
    QImage image = part(background(), QRect(QPoint(192, 180), CheckSize));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tick;
    tick.moveTo(1.5, 5.5);
    tick.lineTo(5, 9);
    tick.lineTo(12.5, 1.5);
    painter.setPen(QPen(palette::LeafDeep, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    return image;
}

// The dot of the chosen repeat mode: a shiny coral ball on the well's floor.
QImage modeDot()
{
    QImage image = part(background(), QRect(QPoint(67, 249), DotSize));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF ball(0.5, 0.5, DotSize.width() - 1, DotSize.height() - 1);
    QRadialGradient shine(ball.center() - QPointF(2, 2), ball.width() * 0.7);
    shine.setColorAt(0, palette::Coral.lighter(150));
    shine.setColorAt(1, palette::CoralDeep);
    painter.setBrush(shine);
    painter.setPen(QPen(palette::CoralDeep.darker(130), 1));
    painter.drawEllipse(ball);
    return image;
}

// The Start button: the pale pill of the menu's exam items, with a gloss,
// whose blue caption turns red under the pointer; pressed, it sinks and darkens.
QImage startButton(Look look)
{
    QImage face = canvas(StartButton.width(), StartButton.height());
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF pill = drawPalePill(painter, StartButton.size(), look);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, look == Look::Down ? 40 : 110));
    painter.drawRoundedRect(QRectF(pill.left() + 10, pill.top() + 3, pill.width() - 20, pill.height() * 0.3), 4,
                            4);
    painter.end();
    return scenery::buttonPicture(face, part(background(), StartButton));
}

const Registration pictures({
    {QStringLiteral("typing_background"), [] { return background(); }},
    {QStringLiteral("typing_track"), &track},
    {QStringLiteral("typing_thumb"), &thumb},
    {QStringLiteral("typing_check"), &checkMark},
    {QStringLiteral("typing_dot"), &modeDot},
    {QStringLiteral("typing_start_up"), [] { return startButton(Look::Up); }},
    {QStringLiteral("typing_start_hover"), [] { return startButton(Look::Hover); }},
    {QStringLiteral("typing_start_down"), [] { return startButton(Look::Down); }},
});

} // namespace
