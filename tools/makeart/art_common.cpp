// Pictures that every window shares: the round 45 x 45 buttons (close, help,
// OK, character), the caption button of the small windows, the icons of the
// message windows, the program's three pointers and the six flags.

#include "artstyle.h"
#include "scenery.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

using namespace art;

// Shared buttons sit on the program's light panels; their soft edge is laid
// over that tone and everything outside the face becomes the cut-away white.
QImage finishButton(const QImage &face)
{
    const QImage beneath = filled(sizeOf(face), palette::Cream);
    return scenery::buttonPicture(face, beneath);
}

// White symbols inside a button are kept just off white so the shape keeps them.
const QColor SymbolWhite(0xFF, 0xFF, 0xFC);

QPen symbolPen(qreal width)
{
    return QPen(SymbolWhite, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawCross(QPainter &painter, const QRectF &area)
{
    const QRectF r = area.adjusted(2, 2, -2, -2);
    painter.setPen(symbolPen(4.5));
    painter.drawLine(r.topLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomLeft());
}

void drawQuestion(QPainter &painter, const QRectF &area)
{
    QFont font = displayFont(int(area.height() * 1.45));
    font.setWeight(QFont::Black);
    painter.setFont(font);
    painter.setPen(SymbolWhite);
    painter.drawText(area.adjusted(-6, -6, 6, 6), Qt::AlignCenter, QStringLiteral("?"));
}

void drawCheck(QPainter &painter, const QRectF &area)
{
    QPainterPath tick;
    tick.moveTo(area.left(), area.center().y() + 1);
    tick.lineTo(area.left() + area.width() * 0.38, area.bottom() - 1);
    tick.lineTo(area.right() + 1, area.top() + 2);
    painter.setPen(symbolPen(4.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
}

void drawFace(QPainter &painter, const QRectF &area)
{
    drawEmoji(painter, area.adjusted(-4, -4, 4, 4), QStringLiteral("🧙"));
}

QImage round(const QColor &fill, Look look, void (*symbol)(QPainter &, const QRectF &))
{
    return finishButton(roundButton(fill, look, symbol));
}

void drawExclamation(QPainter &painter, const QRectF &area)
{
    painter.setPen(symbolPen(5));
    painter.drawLine(QPointF(area.center().x(), area.top() + 1), QPointF(area.center().x(), area.bottom() - 8));
    painter.drawPoint(QPointF(area.center().x(), area.bottom() - 1));
}

void drawInformation(QPainter &painter, const QRectF &area)
{
    painter.setPen(symbolPen(5));
    painter.drawPoint(QPointF(area.center().x(), area.top() + 2));
    painter.drawLine(QPointF(area.center().x(), area.top() + 10), QPointF(area.center().x(), area.bottom() - 1));
}

// The icon of a message window: a round face like the round buttons, on a
// transparent ground (the message's sheet shows around it).
QImage messageIcon(const QColor &fill, void (*symbol)(QPainter &, const QRectF &))
{
    return roundButton(fill, Look::Up, symbol, 48);
}

// The caption button of the small windows (Yes, No, OK): a sunny pill whose
// caption the button draws itself.
QImage captionButton(Look look)
{
    constexpr int Width = 91;
    constexpr int Height = 35;
    QImage face = canvas(Width, Height);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF pill = pillShadow(painter, sizeOf(face), look, look == Look::Down ? 30 : 55);
    const qreal radius = pill.height() / 2;
    // Pressed, the pill turns navy so that the light red caption of that look reads.
    const QColor base = look == Look::Hover  ? palette::Sun.lighter(112)
                        : look == Look::Down ? palette::Navy
                                             : palette::Sun;
    QLinearGradient fill(pill.topLeft(), pill.bottomLeft());
    fill.setColorAt(0, look == Look::Down ? base.lighter(160) : base.lighter(125));
    fill.setColorAt(0.5, base);
    fill.setColorAt(1, base.darker(104));
    painter.setBrush(fill);
    painter.setPen(QPen(look == Look::Down ? palette::Sun : palette::SunDeep.darker(115), 2));
    painter.drawRoundedRect(pill, radius, radius);
    // A soft gloss along the top.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xFF, 0xF0, look == Look::Down ? 40 : 90));
    painter.drawRoundedRect(QRectF(pill.left() + 8, pill.top() + 3, pill.width() - 16, pill.height() * 0.32),
                            5, 5);
    painter.end();
    // These sit on the dark banners of the small windows: a crisp edge there
    // reads better than a soft one laid over a light tone.
    for (int y = 0; y < face.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(face.scanLine(y));
        for (int x = 0; x < face.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha < 128)
                line[x] = 0;
            else if (alpha < 255)
                line[x] = QColor::fromRgba(qUnpremultiply(line[x])).rgb();
        }
    }
    return finishButton(face);
}

// Pointers: 32 x 32 with transparency, outlined so they read on any background.
QImage arrowCursor()
{
    QImage image = canvas(32, 32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(1.5, 1.5);
    arrow.lineTo(1.5, 23);
    arrow.lineTo(7, 18);
    arrow.lineTo(11, 27);
    arrow.lineTo(15, 25.2);
    arrow.lineTo(11.2, 16.5);
    arrow.lineTo(18.5, 16.5);
    arrow.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawPath(arrow.translated(1.5, 1.5));
    QLinearGradient fill(0, 0, 12, 26);
    fill.setColorAt(0, palette::Sun.lighter(115));
    fill.setColorAt(1, palette::SunDeep);
    painter.setBrush(fill);
    painter.setPen(QPen(palette::Navy, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(arrow);
    return image;
}

QImage handCursor(const QString &hand)
{
    QImage image = canvas(32, 32);
    QPainter painter(&image);
    drawEmoji(painter, QRectF(1, 1, 30, 30), hand);
    return image;
}

// Flags, 66 x 28, drawn to their proportions' spirit on the wide plate.
constexpr int FlagWidth = 66;
constexpr int FlagHeight = 28;

void stripes(QPainter &painter, const QVector<QColor> &colours, bool vertical)
{
    const int n = int(colours.size());
    for (int i = 0; i < n; ++i) {
        const QRectF band = vertical ? QRectF(FlagWidth * i / qreal(n), 0, FlagWidth / qreal(n), FlagHeight)
                                     : QRectF(0, FlagHeight * i / qreal(n), FlagWidth, FlagHeight / qreal(n));
        painter.fillRect(band.adjusted(0, 0, 0.5, 0.5), colours.at(i));
    }
}

void flagGermany(QPainter &painter)
{
    stripes(painter, {QColor(0x00, 0x00, 0x00), QColor(0xDD, 0x00, 0x00), QColor(0xFF, 0xCE, 0x00)}, false);
}

void flagFrance(QPainter &painter)
{
    stripes(painter, {QColor(0x00, 0x23, 0x95), QColor(0xFF, 0xFF, 0xFF), QColor(0xED, 0x29, 0x39)}, true);
}

void flagRussia(QPainter &painter)
{
    stripes(painter, {QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x39, 0xA6), QColor(0xD5, 0x2B, 0x1E)}, false);
}

void flagUnitedKingdom(QPainter &painter)
{
    const QColor blue(0x01, 0x21, 0x69);
    const QColor red(0xC8, 0x10, 0x2E);
    const qreal w = FlagWidth;
    const qreal h = FlagHeight;
    const qreal unit = h / 30.0; // the flag's own grid: 30 units high
    painter.fillRect(QRectF(0, 0, w, h), blue);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    painter.setClipRect(QRectF(0, 0, w, h));
    // The white saltire, and the red one set off-centre in each half.
    painter.setPen(QPen(Qt::white, 6 * unit, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(0, 0), QPointF(w, h));
    painter.drawLine(QPointF(0, h), QPointF(w, 0));
    const qreal len = std::hypot(w, h);
    const QPointF along1(w / len, h / len);
    const QPointF normal1(-h / len, w / len);
    const QPointF along2(w / len, -h / len);
    const QPointF normal2(h / len, w / len);
    const qreal off = 1.0 * unit;
    painter.setPen(QPen(red, 2 * unit, Qt::SolidLine, Qt::FlatCap));
    const QPointF centre(w / 2, h / 2);
    // Counterchanged: the red lies clockwise of the white arms.
    painter.drawLine(centre - along1 * len / 2 + normal1 * off, centre + normal1 * off);
    painter.drawLine(centre - normal1 * off, centre + along1 * len / 2 - normal1 * off);
    painter.drawLine(centre - along2 * len / 2 - normal2 * off, centre - normal2 * off);
    painter.drawLine(centre + normal2 * off, centre + along2 * len / 2 + normal2 * off);
    painter.restore();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRectF(0, h / 2 - 5 * unit, w, 10 * unit), Qt::white);
    painter.fillRect(QRectF(w / 2 - 5 * unit, 0, 10 * unit, h), Qt::white);
    painter.fillRect(QRectF(0, h / 2 - 3 * unit, w, 6 * unit), red);
    painter.fillRect(QRectF(w / 2 - 3 * unit, 0, 6 * unit, h), red);
}

void flagUzbekistan(QPainter &painter)
{
    const QColor blue(0x00, 0x99, 0xB5);
    const QColor green(0x1E, 0xB5, 0x3A);
    const QColor red(0xCE, 0x11, 0x26);
    painter.fillRect(QRectF(0, 0, FlagWidth, 9), blue);
    painter.fillRect(QRectF(0, 9, FlagWidth, 1), red);
    painter.fillRect(QRectF(0, 10, FlagWidth, 8), Qt::white);
    painter.fillRect(QRectF(0, 18, FlagWidth, 1), red);
    painter.fillRect(QRectF(0, 19, FlagWidth, 9), green);
    painter.setRenderHint(QPainter::Antialiasing);
    // The crescent: a white disc with a blue disc taken out of it.
    QPainterPath crescent;
    crescent.addEllipse(QPointF(8, 4.5), 3.6, 3.6);
    QPainterPath bite;
    bite.addEllipse(QPointF(9.4, 4.1), 3.1, 3.1);
    painter.fillPath(crescent.subtracted(bite), Qt::white);
    // Twelve stars in rows of three, four and five.
    const int rows[3] = {3, 4, 5};
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < rows[row]; ++i)
            drawStar(painter, QPointF(30 - (rows[row] - 1 - i) * 3.6, 2 + row * 2.6), 1.15, Qt::white);
}

void flagSpain(QPainter &painter)
{
    const QColor red(0xAA, 0x15, 0x1B);
    const QColor yellow(0xF1, 0xBF, 0x00);
    painter.fillRect(QRectF(0, 0, FlagWidth, 7), red);
    painter.fillRect(QRectF(0, 7, FlagWidth, 14), yellow);
    painter.fillRect(QRectF(0, 21, FlagWidth, 7), red);
    // The coat of arms, simplified: a crowned shield between two pillars.
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal x = 20;
    painter.fillRect(QRectF(x - 6, 10, 1.6, 9), QColor(0xC0, 0xC0, 0xC0));
    painter.fillRect(QRectF(x + 4.4, 10, 1.6, 9), QColor(0xC0, 0xC0, 0xC0));
    QPainterPath shield;
    shield.moveTo(x - 3.5, 10);
    shield.lineTo(x + 3.5, 10);
    shield.lineTo(x + 3.5, 16);
    shield.quadTo(x + 3.5, 19.5, x, 19.5);
    shield.quadTo(x - 3.5, 19.5, x - 3.5, 16);
    shield.closeSubpath();
    painter.fillPath(shield, red);
    painter.fillRect(QRectF(x, 10, 3.5, 5), QColor(0xC0, 0x9A, 0x2A));
    painter.fillRect(QRectF(x - 3.5, 14.5, 3.5, 5), QColor(0xC0, 0x9A, 0x2A));
    painter.fillRect(QRectF(x - 3, 8, 6, 1.8), QColor(0xC0, 0x9A, 0x2A));
}

QImage flag(void (*draw)(QPainter &))
{
    QImage image = filled(QSize(FlagWidth, FlagHeight), Qt::white);
    QPainter painter(&image);
    draw(painter);
    // A fine dark edge keeps white stripes apart from a white background.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(0, 0, 0, 90));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(0, 0, FlagWidth - 1, FlagHeight - 1));
    return image;
}

const QColor CloseRed = palette::Coral;
const QColor HelpBlue = palette::SkyDeep;
const QColor OkGreen = palette::Leaf;
const QColor CharacterGold = palette::Sun;

const Registration pictures({
    {QStringLiteral("round_close_up"), [] { return round(CloseRed, Look::Up, &drawCross); }},
    {QStringLiteral("round_close_hover"), [] { return round(CloseRed, Look::Hover, &drawCross); }},
    {QStringLiteral("round_close_down"), [] { return round(CloseRed, Look::Down, &drawCross); }},
    {QStringLiteral("round_help_up"), [] { return round(HelpBlue, Look::Up, &drawQuestion); }},
    {QStringLiteral("round_help_hover"), [] { return round(HelpBlue, Look::Hover, &drawQuestion); }},
    {QStringLiteral("round_help_down"), [] { return round(HelpBlue, Look::Down, &drawQuestion); }},
    {QStringLiteral("round_ok_up"), [] { return round(OkGreen, Look::Up, &drawCheck); }},
    {QStringLiteral("round_ok_hover"), [] { return round(OkGreen, Look::Hover, &drawCheck); }},
    {QStringLiteral("round_ok_down"), [] { return round(OkGreen, Look::Down, &drawCheck); }},
    {QStringLiteral("round_character_up"), [] { return round(CharacterGold, Look::Up, &drawFace); }},
    {QStringLiteral("round_character_hover"), [] { return round(CharacterGold, Look::Hover, &drawFace); }},
    {QStringLiteral("round_character_down"), [] { return round(CharacterGold, Look::Down, &drawFace); }},
    {QStringLiteral("caption_small_up"), [] { return captionButton(Look::Up); }},
    {QStringLiteral("caption_small_hover"), [] { return captionButton(Look::Hover); }},
    {QStringLiteral("caption_small_down"), [] { return captionButton(Look::Down); }},
    {QStringLiteral("message_information"), [] { return messageIcon(palette::SkyDeep, &drawInformation); }},
    {QStringLiteral("message_warning"), [] { return messageIcon(palette::SunDeep, &drawExclamation); }},
    {QStringLiteral("message_critical"), [] { return messageIcon(palette::Coral, &drawCross); }},
    {QStringLiteral("message_question"), [] { return messageIcon(palette::Leaf, &drawQuestion); }},
    {QStringLiteral("cursor_arrow"), &arrowCursor},
    {QStringLiteral("cursor_openhand"), [] { return handCursor(QStringLiteral("🖐️")); }},
    {QStringLiteral("cursor_closedhand"), [] { return handCursor(QStringLiteral("✊")); }},
    {QStringLiteral("flag_DE"), [] { return flag(&flagGermany); }},
    {QStringLiteral("flag_EN"), [] { return flag(&flagUnitedKingdom); }},
    {QStringLiteral("flag_FR"), [] { return flag(&flagFrance); }},
    {QStringLiteral("flag_UZ"), [] { return flag(&flagUzbekistan); }},
    {QStringLiteral("flag_RU"), [] { return flag(&flagRussia); }},
    {QStringLiteral("flag_SP"), [] { return flag(&flagSpain); }},
});

} // namespace
