// The train game's pictures: the landscape with its railway and the cloud
// behind the cloud word, the train (four wagons and a locomotive) in four
// frames whose wheels, rods and smoke move, the two faces for hit wagons, the
// speed animals' highlights, the pause and play buttons and the gun sight.

#include "artstyle.h"
#include "scenery.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

using namespace art;

// Places of the game's parts, as its window description puts them.
const QSize WindowSize(800, 600);
const QSize TrainSize(614, 149);
constexpr int TrainTop = 200;
constexpr int WagonPitch = 112;
// The rail's top: where the wheels stand.
constexpr qreal RailTop = TrainTop + 146;
const QPointF CloudBase(376, 162);
constexpr qreal CloudWidth = 290;
const QRectF ButtonTray(632, 2, 162, 58);
const QRectF CounterPanel(654, 480, 140, 116);
const QSize FaceSize(117, 109);

// The speed animals lie in the background; a chosen one is shown lit.
struct SpeedAnimal
{
    QRect place;
    QString emoji;
};
const SpeedAnimal Animals[3] = {
    {QRect(667, 564, 38, 22), QStringLiteral("🐢")},
    {QRect(703, 564, 41, 25), QStringLiteral("🐇")},
    {QRect(740, 568, 48, 21), QStringLiteral("🐆")},
};

// The wagons' own colours; white words read on each of them.
const QColor WagonColours[4] = {palette::CoralDeep, palette::SkyDeep, palette::LeafDeep, QColor(0x6A, 0x1B, 0x9A)};
const QColor Iron(0x37, 0x47, 0x4F);
const QColor IronLight(0x78, 0x90, 0x9C);

void drawRailway(QPainter &painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The embankment, gravel and sleepers, then the rail.
    QLinearGradient bank(0, RailTop - 2, 0, RailTop + 24);
    bank.setColorAt(0, QColor(0xBC, 0xAA, 0xA4));
    bank.setColorAt(1, QColor(0x8D, 0x6E, 0x63));
    painter.setPen(Qt::NoPen);
    painter.setBrush(bank);
    QPainterPath bed;
    bed.moveTo(0, RailTop + 2);
    bed.lineTo(WindowSize.width(), RailTop + 2);
    bed.lineTo(WindowSize.width(), RailTop + 22);
    bed.lineTo(0, RailTop + 22);
    bed.closeSubpath();
    painter.drawPath(bed);
    painter.setBrush(QColor(0x6D, 0x4C, 0x41));
    for (int x = -6; x < WindowSize.width(); x += 22)
        painter.drawRoundedRect(QRectF(x, RailTop + 4, 14, 7), 2, 2);
    QLinearGradient rail(0, RailTop, 0, RailTop + 5);
    rail.setColorAt(0, QColor(0xEC, 0xEF, 0xF1));
    rail.setColorAt(1, IronLight);
    painter.setBrush(rail);
    painter.drawRect(QRectF(0, RailTop, WindowSize.width(), 5));
    painter.restore();
}

const QImage &background()
{
    static DrawnOncePerScale picture([] {
        QImage image = filled(WindowSize, Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scenery::drawSky(painter, QRectF(QPointF(), QSizeF(WindowSize)), palette::DaySkyTop,
                         palette::DaySkyHorizon);
        scenery::drawSun(painter, QPointF(86, 78), 34);
        scenery::drawCloud(painter, QPointF(640, 150), 110, 0.8);
        scenery::drawCloud(painter, QPointF(170, 190), 80, 0.7);
        // The big cloud that carries the cloud word.
        scenery::drawCloud(painter, CloudBase, CloudWidth);
        scenery::drawHills(painter, QSizeF(WindowSize), 300);
        // Far trees along the horizon, behind the train.
        drawEmoji(painter, QRectF(24, 262, 54, 60), QStringLiteral("🌳"));
        drawEmoji(painter, QRectF(560, 268, 42, 50), QStringLiteral("🌲"));
        drawEmoji(painter, QRectF(598, 258, 50, 62), QStringLiteral("🌲"));
        drawRailway(painter);
        // The meadow in front of the line.
        const std::pair<QRectF, const char *> meadow[] = {
            {QRectF(30, 420, 110, 120), "🌳"}, {QRectF(190, 470, 30, 30), "🌼"}, {QRectF(260, 520, 26, 26), "🌷"},
            {QRectF(370, 455, 28, 28), "🌻"},  {QRectF(470, 530, 26, 26), "🌼"}, {QRectF(540, 420, 70, 56), "🐄"},
            {QRectF(250, 392, 90, 80), "🏡"},  {QRectF(430, 500, 44, 40), "🐑"}, {QRectF(160, 540, 40, 40), "🌾"},
            {QRectF(600, 500, 34, 34), "🌷"},
        };
        for (const auto &[place, emoji] : meadow)
            drawEmoji(painter, place, QString::fromUtf8(emoji));

        drawPanel(painter, ButtonTray, QColor(0xFF, 0xF8, 0xE1, 200), 26);
        // The counters and the speed choice on one sheet; the three
        // animals rest faintly on it until one is chosen.
        drawPanel(painter, CounterPanel, QColor(0xFF, 0xF8, 0xE1, 235), 12);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xEF, 0x53, 0x50, 30));
        painter.drawRoundedRect(QRectF(660, 510, 128, 22), 6, 6);
        painter.setBrush(QColor(0x66, 0xBB, 0x6A, 36));
        painter.drawRoundedRect(QRectF(660, 531, 128, 17), 6, 6);
        painter.setOpacity(0.4);
        for (const SpeedAnimal &animal : Animals)
            drawEmoji(painter, animal.place, animal.emoji);
        return image;
    });
    return picture.get();
}

// A lit animal: a sunny glow under it, in full colour, over the sheet beneath.
QImage speedHighlight(const SpeedAnimal &animal)
{
    QImage image = part(background(), animal.place);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF all(QPointF(), QSizeF(animal.place.size()));
    QRadialGradient glow(all.center(), all.width() * 0.6);
    glow.setColorAt(0, QColor(0xFF, 0xD5, 0x4F, 230));
    glow.setColorAt(1, QColor(0xFF, 0xD5, 0x4F, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawRoundedRect(all, 8, 8);
    drawEmoji(painter, all.adjusted(1, 0, -1, 0), animal.emoji);
    return image;
}

// A wheel that turns clockwise by a quarter in each frame: five spokes and a
// bright crank pin show the turn.
void drawWheel(QPainter &painter, const QPointF &centre, qreal radius, int frame)
{
    painter.save();
    painter.setPen(QPen(Iron.darker(130), 2));
    painter.setBrush(Iron);
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(QColor(0x54, 0x6E, 0x7A));
    painter.drawEllipse(centre, radius - 3, radius - 3);
    const qreal turn = frame * M_PI / 2;
    painter.setPen(QPen(IronLight, 2, Qt::SolidLine, Qt::RoundCap));
    for (int spoke = 0; spoke < 5; ++spoke) {
        const qreal a = turn + spoke * 2 * M_PI / 5;
        painter.drawLine(centre, centre + QPointF(std::cos(a), std::sin(a)) * (radius - 3));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::Sun);
    painter.drawEllipse(centre, radius * 0.22, radius * 0.22);
    painter.setBrush(palette::Coral);
    painter.drawEllipse(centre + QPointF(std::cos(turn), std::sin(turn)) * radius * 0.6, 2.6, 2.6);
    painter.restore();
}

QPointF crankPin(const QPointF &centre, qreal radius, int frame)
{
    const qreal turn = frame * M_PI / 2;
    return centre + QPointF(std::cos(turn), std::sin(turn)) * radius * 0.6;
}

void drawWagon(QPainter &painter, int wagon, int frame)
{
    const qreal x0 = WagonPitch * (wagon - 1);
    const QColor colour = WagonColours[wagon - 1];
    painter.save();
    // The coupling to the next wagon or to the locomotive.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Iron);
    painter.drawRect(QRectF(x0 + 100, 110, 16, 5));
    // Chassis and wheels.
    painter.drawRoundedRect(QRectF(x0 + 6, 114, 96, 9), 3, 3);
    drawWheel(painter, QPointF(x0 + 28, 134), 12, frame);
    drawWheel(painter, QPointF(x0 + 80, 134), 12, frame);
    // The body with its top light and rim, under a rounded roof.
    const QRectF body(x0 + 4, 28, 100, 88);
    QLinearGradient light(body.topLeft(), body.bottomLeft());
    light.setColorAt(0, colour.lighter(130));
    light.setColorAt(0.35, colour);
    light.setColorAt(1, colour.darker(120));
    painter.setBrush(light);
    painter.setPen(QPen(colour.darker(150), 2));
    painter.drawRoundedRect(body, 8, 8);
    QPainterPath roof;
    roof.moveTo(x0 + 1, 30);
    roof.quadTo(x0 + 54, 12, x0 + 107, 30);
    roof.closeSubpath();
    painter.setBrush(Iron);
    painter.setPen(QPen(Iron.darker(140), 1.5));
    painter.drawPath(roof);
    // The window for the word's picture: a cream frame around the 65 x 50 area.
    painter.setPen(QPen(colour.darker(160), 1.5));
    painter.setBrush(palette::Paper);
    painter.drawRoundedRect(QRectF(x0 + 17, 54, 71, 56), 5, 5);
    painter.restore();
}

void drawSmoke(QPainter &painter, int frame)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    // Puffs leave the chimney and drift back and up as the train runs.
    for (int puff = 0; puff < 4; ++puff) {
        const qreal age = puff + frame / 4.0;
        const QPointF centre(572 - age * 18, 17 - age * 1.5);
        const qreal radius = 5 + age * 1.6;
        painter.setBrush(QColor(0xCF, 0xD8, 0xDC, int(240 - age * 45)));
        painter.drawEllipse(centre, radius, radius * 0.8);
    }
    painter.restore();
}

void drawLocomotive(QPainter &painter, int frame)
{
    const QColor body = palette::Navy;
    const QColor trim = palette::Sun;
    painter.save();
    // Frame and the buffer beam with its cow-catcher at the front.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Iron);
    painter.drawRoundedRect(QRectF(452, 106, 150, 12), 3, 3);
    painter.setBrush(palette::CoralDeep);
    painter.drawPolygon(QPolygonF({{592, 112}, {612, 112}, {612, 118}, {600, 142}, {588, 142}}));

    // The boiler, lit from above, with its bands.
    const QRectF boiler(500, 50, 96, 58);
    QLinearGradient round(boiler.topLeft(), boiler.bottomLeft());
    round.setColorAt(0, body.lighter(220));
    round.setColorAt(0.4, body.lighter(140));
    round.setColorAt(1, body);
    painter.setBrush(round);
    painter.setPen(QPen(body.darker(140), 2));
    painter.drawRoundedRect(boiler, 24, 24);
    painter.setPen(QPen(trim, 3));
    for (qreal x : {528.0, 556.0})
        painter.drawLine(QPointF(x, 52), QPointF(x, 106));
    // Smoke box door at the front with a lamp.
    painter.setPen(QPen(Iron.darker(130), 2));
    painter.setBrush(Iron);
    painter.drawEllipse(QPointF(592, 79), 10, 26);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::Sun.lighter(120));
    painter.drawEllipse(QPointF(600, 60), 6, 6);
    // Chimney and dome.
    painter.setBrush(Iron);
    painter.setPen(QPen(Iron.darker(140), 1.5));
    painter.drawPolygon(QPolygonF({{566, 52}, {569, 30}, {563, 24}, {587, 24}, {581, 30}, {584, 52}}));
    painter.setBrush(trim);
    painter.setPen(QPen(palette::SunDeep, 1.5));
    painter.drawChord(QRectF(530, 38, 26, 26), 0, 180 * 16);

    // The cab at the back, with a window and a roof.
    const QRectF cab(452, 26, 54, 84);
    QLinearGradient cabLight(cab.topLeft(), cab.bottomLeft());
    cabLight.setColorAt(0, palette::Coral.lighter(115));
    cabLight.setColorAt(1, palette::CoralDeep);
    painter.setBrush(cabLight);
    painter.setPen(QPen(palette::CoralDeep.darker(140), 2));
    painter.drawRoundedRect(cab, 5, 5);
    painter.setBrush(Iron);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(446, 18, 66, 11), 4, 4);
    painter.setBrush(palette::Sky.lighter(130));
    painter.setPen(QPen(palette::CoralDeep.darker(140), 1.5));
    painter.drawRoundedRect(QRectF(464, 38, 30, 26), 4, 4);
    painter.setPen(QPen(trim, 3));
    painter.drawLine(QPointF(454, 84), QPointF(504, 84));

    // Cylinder, wheels and the rods that turn with them.
    painter.setPen(QPen(Iron.darker(140), 1.5));
    painter.setBrush(Iron.lighter(120));
    painter.drawRoundedRect(QRectF(560, 110, 30, 16), 4, 4);
    const QPointF rear(480, 126);
    const QPointF front(530, 126);
    drawWheel(painter, rear, 20, frame);
    drawWheel(painter, front, 20, frame);
    drawWheel(painter, QPointF(578, 134), 12, frame);
    const QPointF rearPin = crankPin(rear, 20, frame);
    const QPointF frontPin = crankPin(front, 20, frame);
    painter.setPen(QPen(QColor(0xCF, 0xD8, 0xDC), 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(rearPin, frontPin);
    painter.setPen(QPen(QColor(0xB0, 0xBE, 0xC5), 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(frontPin, QPointF(575, 118));
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::Sun);
    for (const QPointF &pin : {rearPin, frontPin})
        painter.drawEllipse(pin, 3, 3);
    painter.restore();
    drawSmoke(painter, frame);
}

// One of the four frames: the train on a transparent ground.
QImage trainFrame(int frame)
{
    QImage image = canvas(TrainSize.width(), TrainSize.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int wagon = 1; wagon <= 4; ++wagon)
        drawWagon(painter, wagon, frame);
    drawLocomotive(painter, frame);
    return image;
}

// A face over a hit wagon's picture. The picture is shown squeezed into the
// 65 x 50 window, so the face is drawn tall here to come out round there.
QImage face(bool smile)
{
    QImage image = filled(FaceSize, palette::Paper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor fill = smile ? palette::Sun : palette::Coral;
    const QColor rim = smile ? palette::SunDeep : palette::CoralDeep;
    const QPointF c(FaceSize.width() / 2.0, FaceSize.height() / 2.0);
    const qreal rx = 42;
    const qreal ry = 50;
    QRadialGradient light(c - QPointF(rx * 0.3, ry * 0.35), rx * 1.5);
    light.setColorAt(0, fill.lighter(130));
    light.setColorAt(1, fill);
    painter.setBrush(light);
    painter.setPen(QPen(rim, 5));
    painter.drawEllipse(c, rx, ry);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::Navy);
    painter.drawEllipse(c + QPointF(-rx * 0.36, -ry * 0.22), rx * 0.1, ry * 0.14);
    painter.drawEllipse(c + QPointF(rx * 0.36, -ry * 0.22), rx * 0.1, ry * 0.14);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette::Navy, 6, Qt::SolidLine, Qt::RoundCap));
    if (smile) {
        painter.drawArc(QRectF(c.x() - rx * 0.55, c.y() - ry * 0.2, rx * 1.1, ry * 0.75), -15 * 16, -150 * 16);
    } else {
        painter.drawArc(QRectF(c.x() - rx * 0.5, c.y() + ry * 0.25, rx * 1.0, ry * 0.6), 20 * 16, 140 * 16);
        // A tear.
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette::Sky);
        painter.drawEllipse(c + QPointF(rx * 0.42, ry * 0.05), 4, 7);
    }
    return image;
}

// The round pause and play buttons, on the tray's cream.
QImage roundOnTray(const QColor &fill, Look look, void (*symbol)(QPainter &, const QRectF &))
{
    const QImage beneath = filled(QSize(45, 45), palette::Cream);
    return scenery::buttonPicture(roundButton(fill, look, symbol), beneath);
}

// White inside a button is kept just off white so that its shape keeps it.
const QColor SymbolWhite(0xFF, 0xFF, 0xFC);

void drawPauseBars(QPainter &painter, const QRectF &area)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(SymbolWhite);
    const qreal bar = area.width() * 0.3;
    painter.drawRoundedRect(QRectF(area.left() + 1, area.top(), bar, area.height()), 2, 2);
    painter.drawRoundedRect(QRectF(area.right() - 1 - bar, area.top(), bar, area.height()), 2, 2);
}

void drawPlayTriangle(QPainter &painter, const QRectF &area)
{
    QPainterPath triangle;
    triangle.moveTo(area.left() + 3, area.top());
    triangle.lineTo(area.right() + 2, area.center().y());
    triangle.lineTo(area.left() + 3, area.bottom());
    triangle.closeSubpath();
    painter.setPen(QPen(SymbolWhite, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(SymbolWhite);
    painter.drawPath(triangle);
}

// The game's pointer: a gun sight, its hot spot in the middle.
QImage sight()
{
    QImage image = canvas(32, 32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF c(16, 16);
    for (const auto &[colour, width] : {std::pair{QColor(255, 255, 255, 200), 4.5}, std::pair{palette::Navy, 2.0}}) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(c, 10, 10);
        painter.drawLine(QPointF(16, 2), QPointF(16, 9));
        painter.drawLine(QPointF(16, 23), QPointF(16, 30));
        painter.drawLine(QPointF(2, 16), QPointF(9, 16));
        painter.drawLine(QPointF(23, 16), QPointF(30, 16));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::Coral);
    painter.drawEllipse(c, 2.2, 2.2);
    return image;
}

const QColor PauseGold = palette::SunDeep;
const QColor PlayGreen = palette::Leaf;

const Registration pictures({
    {QStringLiteral("train_background"), [] { return background().convertToFormat(QImage::Format_RGB32); }},
    {QStringLiteral("train_frame0"), [] { return trainFrame(0); }},
    {QStringLiteral("train_frame1"), [] { return trainFrame(1); }},
    {QStringLiteral("train_frame2"), [] { return trainFrame(2); }},
    {QStringLiteral("train_frame3"), [] { return trainFrame(3); }},
    {QStringLiteral("train_smile"), [] { return face(true); }},
    {QStringLiteral("train_sad"), [] { return face(false); }},
    {QStringLiteral("train_speed0"), [] { return speedHighlight(Animals[0]); }},
    {QStringLiteral("train_speed1"), [] { return speedHighlight(Animals[1]); }},
    {QStringLiteral("train_speed2"), [] { return speedHighlight(Animals[2]); }},
    {QStringLiteral("train_pause_up"), [] { return roundOnTray(PauseGold, Look::Up, &drawPauseBars); }},
    {QStringLiteral("train_pause_hover"), [] { return roundOnTray(PauseGold, Look::Hover, &drawPauseBars); }},
    {QStringLiteral("train_pause_down"), [] { return roundOnTray(PauseGold, Look::Down, &drawPauseBars); }},
    {QStringLiteral("train_play_up"), [] { return roundOnTray(PlayGreen, Look::Up, &drawPlayTriangle); }},
    {QStringLiteral("train_play_hover"), [] { return roundOnTray(PlayGreen, Look::Hover, &drawPlayTriangle); }},
    {QStringLiteral("train_play_down"), [] { return roundOnTray(PlayGreen, Look::Down, &drawPlayTriangle); }},
    {QStringLiteral("cursor_sight"), &sight},
});

} // namespace
