// The main menu's pictures: the meadow with the signpost, the five big item
// planks and their red highlights, the three small items and the About button.

#include "artstyle.h"
#include "scenery.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

using namespace art;

// Places of the menu's controls; the same numbers stand in its window description.
const QRect BigItems[5] = {
    {138, 138, 334, 53}, {130, 194, 321, 54}, {126, 252, 316, 54}, {127, 310, 317, 53}, {130, 368, 312, 52}};
// Each rectangle's size sets the canvas of its small item, and its place picks the part of the
// menu background that goes under it.
const QRect SmallItems[3] = {{248, 424, 188, 41}, {255, 464, 189, 41}, {265, 504, 192, 40}};
const QRect AboutButton(473, 448, 144, 46);

// Rim colour of each big item by index, used only when the red look is not asked for.
const QColor ItemRims[5] = {palette::SkyDeep, palette::SunDeep, palette::Leaf, palette::Coral,
                            QColor(0x7E, 0x57, 0xC2)};
// UTF-8 literals, turned into strings with QString::fromUtf8 when drawn.
const char *const ItemIcons[5] = {"🌍", "🧩", "📖", "📚", "🏆"};
const char *const SmallIcons[3] = {"✏️", "⌨️", "🚂"};

const QColor Wood(0xA1, 0x6B, 0x3A);
const QColor RedFace(0xFF, 0xE4, 0xE1);

// The arrow-shaped plank of a big item, in a picture of the given size.
QPainterPath plankPath(const QSizeF &size)
{
    const qreal w = size.width();
    const qreal h = size.height();
    // The arrow's point is 0.42 of the height long: for the first item (334 x 53) tip is about
    // 22.3, so the slanted edges start near x = 317.7 and meet close to x = 328.
    const qreal tip = h * 0.42;
    QPainterPath path;
    // The outline keeps 3 px free at the top and 5 px at the bottom, so the shadow drawn 3 px
    // lower still fits in the picture.
    path.moveTo(14, 3);
    path.lineTo(w - tip - 4, 3);
    path.quadTo(w - tip + 2, 3, w - tip + 6, 8);
    path.lineTo(w - 6, h / 2 - 4);
    path.quadTo(w - 3, h / 2 - 1, w - 6, h / 2 + 2);
    path.lineTo(w - tip + 6, h - 9);
    path.quadTo(w - tip + 2, h - 5, w - tip - 4, h - 5);
    path.lineTo(14, h - 5);
    path.quadTo(3, h - 5, 3, h - 16);
    path.lineTo(3, 14);
    path.quadTo(3, 3, 14, 3);
    return path;
}

// index must be 0 to 4, the size of BigItems and its parallel tables; red swaps the rim and face
// colours for the coral highlight.
QImage bigItem(int index, bool red)
{
    const QSize size = BigItems[index].size();
    QImage image = canvas(size.width(), size.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath plank = plankPath(size);
    const QColor rim = red ? palette::CoralDeep : ItemRims[index];
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 45));
    // The shadow goes down first, so the plank drawn next covers all of it but its lower edge.
    painter.drawPath(plank.translated(0, 3));
    QLinearGradient face(0, 0, 0, size.height());
    face.setColorAt(0, red ? RedFace.lighter(104) : palette::Paper);
    face.setColorAt(1, red ? QColor(0xFF, 0xCD, 0xD2) : palette::Cream.darker(103));
    painter.setBrush(face);
    // The red plank gets a 4 px rim instead of 3 px.
    painter.setPen(QPen(rim, red ? 4 : 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(plank);
    // The badge with the item's picture.
    const qreal d = size.height() - 16;
    // The badge is a circle of height minus 16: for a 53 px plank d = 37, so it spans y 6 to 43
    // inside the plank's 3 to 48.
    const QRectF badge(10, 6, d, d);
    painter.setPen(QPen(rim.darker(120), 2));
    painter.setBrush(red ? palette::Coral.lighter(130) : rim.lighter(150));
    painter.drawEllipse(badge);
    // The emoji sits 5 px inside the badge on every side, 27 x 27 in the 53 px example.
    drawEmoji(painter, badge.adjusted(5, 5, -5, -5), QString::fromUtf8(ItemIcons[index]));
    return image;
}

void drawSignpost(QPainter &painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The post runs from y 118 to 564 between x 100 and 122; the knob drawn later sits on its top.
    const QRectF post(100, 118, 22, 446);
    QLinearGradient wood(post.topLeft(), post.topRight());
    wood.setColorAt(0, Wood.lighter(120));
    wood.setColorAt(1, Wood.darker(115));
    painter.setPen(QPen(Wood.darker(150), 2));
    painter.setBrush(wood);
    painter.drawRoundedRect(post, 6, 6);
    // Brackets from the post to each plank.
    for (const QRect &item : BigItems) {
        // A bracket starts 4 px inside the post and ends 12 px past the item's left edge: for the
        // first item (left 138) it is 32 px wide, from x 118 to 150. It keeps the post's wood
        // brush and pen.
        const QRectF bracket(post.right() - 4, item.center().y() - 7, item.left() - post.right() + 16, 14);
        painter.drawRoundedRect(bracket, 4, 4);
    }
    painter.setBrush(palette::Coral);
    painter.setPen(QPen(palette::CoralDeep, 2));
    // The coral knob is centred 4 px above the post's top, radius 15, and the small white ellipse
    // after it is its shine.
    painter.drawEllipse(QPointF(post.center().x(), post.top() - 4), 15, 15);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 140));
    painter.drawEllipse(QPointF(post.center().x() - 5, post.top() - 9), 5, 4);
    // Restoring hands the painter back with the background's own settings, since more is drawn
    // after the signpost.
    painter.restore();
}

void drawTitle(QPainter &painter)
{
    const QString title = QStringLiteral("Tolvamo");
    // Seven colours for the seven letters; i % 7 repeats them if the title gets longer.
    const QColor letters[] = {palette::Coral,           palette::SunDeep, palette::Leaf,   palette::SkyDeep,
                              QColor(0x7E, 0x57, 0xC2), palette::Coral,   palette::SunDeep};
    const QFont font = displayFont(58);
    const QFontMetricsF metrics(font);
    qreal x = 150;
    for (int i = 0; i < title.size(); ++i) {
        const QString letter = title.mid(i, 1);
        const qreal width = metrics.horizontalAdvance(letter);
        // Letters bob up and down a little, like a hand-made sign.
        const qreal lift = (i % 2 ? -4 : 3);
        // Each letter is drawn twice in the same box, first with navy and 9, then with white and
        // 3, so the second pass lies over the first.
        scenery::drawOutlinedText(painter, QRectF(x, 28 + lift, width + 4, 80), Qt::AlignLeft | Qt::AlignTop,
                                  letter, font, letters[i % 7], palette::Navy, 9);
        scenery::drawOutlinedText(painter, QRectF(x, 28 + lift, width + 4, 80), Qt::AlignLeft | Qt::AlignTop,
                                  letter, font, letters[i % 7], Qt::white, 3);
        // Letters are packed 1 px closer than their font advance.
        x += width - 1;
    }
}

const QImage &background()
{
    // The lambda paints the whole 800 x 600 scene; smallItem and aboutButton also crop their
    // grounds from it.
    static DrawnOncePerScale picture([] {
        QImage image = canvas(800, 600);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scenery::drawSky(painter, QRectF(0, 0, 800, 600), palette::DaySkyTop, palette::DaySkyHorizon);
        scenery::drawSun(painter, QPointF(62, 62), 38);
        scenery::drawCloud(painter, QPointF(545, 190), 150);
        scenery::drawCloud(painter, QPointF(712, 262), 120, 0.95);
        scenery::drawCloud(painter, QPointF(420, 128), 90, 0.8);
        scenery::drawHills(painter, QSizeF(800, 600), 440);
        // A tree and a few flowers on the meadow.
        drawEmoji(painter, QRectF(628, 300, 150, 170), QStringLiteral("🌳"));
        drawEmoji(painter, QRectF(30, 530, 34, 34), QStringLiteral("🌼"));
        drawEmoji(painter, QRectF(170, 548, 30, 30), QStringLiteral("🌷"));
        drawEmoji(painter, QRectF(490, 528, 30, 30), QStringLiteral("🌼"));
        drawEmoji(painter, QRectF(560, 505, 26, 26), QStringLiteral("🌷"));
        drawEmoji(painter, QRectF(20, 470, 30, 30), QStringLiteral("🦋"));
        // Title and signpost are painted after the hills and flowers so they lie on top of them.
        drawTitle(painter);
        drawSignpost(painter);
        // Soft shadows under the two flags.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x1A, 0x23, 0x7E, 40));
        // The two shadows have the same size, 58 px apart sideways and 24 px down.
        painter.drawRoundedRect(QRectF(553, 27, 87, 39), 6, 6);
        painter.drawRoundedRect(QRectF(611, 51, 87, 39), 6, 6);
        // A tray for the round buttons.
        drawPanel(painter, QRectF(604, 536, 178, 61), QColor(0xFF, 0xF8, 0xE1, 235), 30);
        return image;
    });
    return picture.get();
}

// index must be 0 to 2. The face is painted at the item's size, then joined to the background crop
// at the same place by scenery::buttonPicture.
QImage smallItem(int index, Look look)
{
    const QRect place = SmallItems[index];
    QImage face = canvas(place.width(), place.height());
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF pill = drawPalePill(painter, place.size(), look);
    // The icon is a square of the pill's height minus 10, set 7 px from its left and 5 px from its
    // top.
    drawEmoji(painter, QRectF(pill.left() + 7, pill.top() + 5, pill.height() - 10, pill.height() - 10),
              QString::fromUtf8(SmallIcons[index]));
    // Painting on face is ended before the image is passed on.
    painter.end();
    return scenery::buttonPicture(face, part(background(), place));
}

QImage aboutButton(Look look)
{
    QImage face = canvas(AboutButton.width(), AboutButton.height());
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF pill = pillShadow(painter, AboutButton.size(), look, 50);
    // Half the height as corner radius gives the pill fully round ends.
    const qreal radius = pill.height() / 2;
    // Hover lightens the sun colour, Down darkens it, any other look keeps it as it is.
    const QColor base = look == Look::Hover  ? palette::Sun.lighter(112)
                        : look == Look::Down ? palette::Sun.darker(108)
                                             : palette::Sun;
    QLinearGradient fill(pill.topLeft(), pill.bottomLeft());
    // The fill runs from a lighter top to the base colour at the bottom.
    fill.setColorAt(0, base.lighter(118));
    fill.setColorAt(1, base);
    painter.setBrush(fill);
    painter.setPen(QPen(palette::SunDeep.darker(110), 2.5));
    painter.drawRoundedRect(pill, radius, radius);
    drawEmoji(painter, QRectF(pill.left() + 8, pill.top() + 7, pill.height() - 14, pill.height() - 14),
              QStringLiteral("⭐"));
    painter.end();
    return scenery::buttonPicture(face, part(background(), AboutButton));
}

// Each name is tied to a lambda that draws its picture; the numbers in the names count from 1, the
// indices passed count from 0.
const Registration pictures({
    {QStringLiteral("menu_background"), [] { return background(); }},
    {QStringLiteral("menu_item1"), [] { return bigItem(0, false); }},
    {QStringLiteral("menu_item2"), [] { return bigItem(1, false); }},
    {QStringLiteral("menu_item3"), [] { return bigItem(2, false); }},
    {QStringLiteral("menu_item4"), [] { return bigItem(3, false); }},
    {QStringLiteral("menu_item5"), [] { return bigItem(4, false); }},
    {QStringLiteral("menu_item1_red"), [] { return bigItem(0, true); }},
    {QStringLiteral("menu_item2_red"), [] { return bigItem(1, true); }},
    {QStringLiteral("menu_item3_red"), [] { return bigItem(2, true); }},
    {QStringLiteral("menu_item4_red"), [] { return bigItem(3, true); }},
    {QStringLiteral("menu_small1_up"), [] { return smallItem(0, Look::Up); }},
    {QStringLiteral("menu_small1_hover"), [] { return smallItem(0, Look::Hover); }},
    {QStringLiteral("menu_small1_down"), [] { return smallItem(0, Look::Down); }},
    {QStringLiteral("menu_small2_up"), [] { return smallItem(1, Look::Up); }},
    {QStringLiteral("menu_small2_hover"), [] { return smallItem(1, Look::Hover); }},
    {QStringLiteral("menu_small2_down"), [] { return smallItem(1, Look::Down); }},
    {QStringLiteral("menu_small3_up"), [] { return smallItem(2, Look::Up); }},
    {QStringLiteral("menu_small3_hover"), [] { return smallItem(2, Look::Hover); }},
    {QStringLiteral("menu_small3_down"), [] { return smallItem(2, Look::Down); }},
    {QStringLiteral("menu_about_up"), [] { return aboutButton(Look::Up); }},
    {QStringLiteral("menu_about_hover"), [] { return aboutButton(Look::Hover); }},
    {QStringLiteral("menu_about_down"), [] { return aboutButton(Look::Down); }},
});

} // namespace
