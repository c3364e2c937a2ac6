// The language screen's pictures: the sky with the globe and the two columns
// of language names, the names in red, the veil over a closed row, and a
// picture postcard of a city for each language.

#include "artstyle.h"
#include "scenery.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

using namespace art;

// Places of the screen's controls, in the rows DE, EN, FR, UZ, RU, SP; the
// same numbers stand in its window description.
const QRect NativeButtons[6] = {{52, 178, 191, 41}, {52, 232, 191, 41}, {52, 288, 191, 41},
                                {52, 344, 191, 41}, {52, 400, 191, 41}, {52, 456, 191, 41}};
// The right column's plank rectangles, indexed by row in the same order as Codes and Names. Every
// entry is 193 by 41, and the native column's are all 191 by 41, so veil() can take row 0's size
// for any row of its column.
const QRect LearningButtons[6] = {{558, 153, 193, 41}, {558, 206, 193, 41}, {558, 260, 193, 41},
                                  {558, 316, 193, 41}, {558, 372, 193, 41}, {552, 432, 193, 41}};
// Text boxes inside the native planks. drawName centres a row's name in its box, and redName cuts
// the same box out of the background, so the red copy lands exactly on the navy one. Row 5's box
// is smaller, 81 by 27.
const QRect NativeNames[6] = {{121, 183, 104, 31}, {121, 238, 104, 31}, {121, 294, 104, 31},
                              {121, 350, 104, 31}, {121, 406, 104, 31}, {130, 465, 81, 27}};
// The same text boxes for the right column. Their widths match the native boxes row by row (104,
// or 81 for row 5), so nameFont picks the same size for a name in both columns.
const QRect LearningNames[6] = {{580, 158, 104, 31}, {580, 211, 104, 31}, {580, 266, 104, 31},
                                {580, 321, 104, 31}, {580, 377, 104, 31}, {591, 436, 81, 27}};
// The globe's centre in the 800 by 600 background. The land blobs in drawGlobe are given as
// offsets from this point.
const QPointF GlobeCentre(399.5, 297.5);
// The halo reaches 1.45 times this, about 191 pixels, and the orbit reaches 1.22 times it to each
// side.
constexpr qreal GlobeRadius = 132;

// Two-letter badge text for each row, drawn by drawPlank and read with fromLatin1.
const char *const Codes[6] = {"DE", "EN", "FR", "UZ", "RU", "SP"};
// UTF-8 text read with QString::fromUtf8, which is needed for the accented and Cyrillic names.
const char *const Names[6] = {"Deutsch", "English", "Français", "O'zbek", "Русский", "Español"};
// Colour of the separate red-name images; the background itself draws every name in navy.
const QColor NameRed(0xE5, 0x39, 0x35);

// The largest bold display font, up to 20 pixels, that fits the name into rect.
QFont nameFont(const QString &name, const QRect &rect)
{
    // Counts down from 20 and returns the first size whose text advance fits the box width less 6
    // pixels, 3 on each side. With a 104 pixel box the name must measure at most 98 pixels.
    for (int size = 20;; --size) {
        const QFont font = displayFont(size);
        // The size <= 10 test stops the loop at 10 even when the name is still too wide, so the
        // font never goes below 10 and the loop always ends.
        if (size <= 10 || QFontMetricsF(font).horizontalAdvance(name) <= rect.width() - 6)
            return font;
    }
}

// Centres a row's name in rect with a fitted font. save and restore keep the font and pen changes
// from reaching the caller, which goes on drawing planks with the same painter.
void drawName(QPainter &painter, const QRect &rect, int row, const QColor &colour)
{
    const QString name = QString::fromUtf8(Names[row]);
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(nameFont(name, rect));
    painter.setPen(colour);
    painter.drawText(rect, Qt::AlignCenter, name);
    painter.restore();
}

// The plank outline, inset 2 pixels on the left, top and right and 4 at the bottom, which leaves
// room below for the shadow shifted down 3. A 191 by 41 button gives a 187 by 35 rounded
// rectangle. veil reuses it so the veil follows the plank's outline.
QPainterPath plankShape(const QRectF &rect)
{
    QPainterPath path;
    path.addRoundedRect(rect.adjusted(2, 2, -2, -4), 16, 16);
    return path;
}

// Paints one plank back to front: shadow, face with rim, then the round code badge on the left or
// the right side. row picks the badge's code.
void drawPlank(QPainter &painter, const QRect &button, const QColor &rim, bool badgeLeft, int row)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath plank = plankShape(button);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 45));
    // The shadow is the plank shape moved 3 pixels down and drawn first, so the face hides all of
    // it but the lower edge.
    painter.drawPath(plank.translated(0, 3));
    QLinearGradient face(button.topLeft(), button.bottomLeft());
    face.setColorAt(0, palette::Paper);
    face.setColorAt(1, palette::Cream.darker(103));
    painter.setBrush(face);
    painter.setPen(QPen(rim, 3));
    painter.drawPath(plank);
    // Badge diameter is the button height less 12, so 29 for a 41 pixel button, 4 pixels below the
    // top. On the right side QRect::right() is left + width - 1, so for the first right-hand row
    // the badge starts at 750 - 7 - 29 = 714.
    const qreal d = button.height() - 12;
    const QRectF badge(badgeLeft ? button.left() + 7 : button.right() - 7 - d, button.top() + 4, d, d);
    painter.setPen(QPen(rim.darker(125), 2));
    painter.setBrush(rim);
    painter.drawEllipse(badge);
    painter.setPen(Qt::white);
    painter.setFont(displayFont(12));
    painter.drawText(badge, Qt::AlignCenter, QString::fromLatin1(Codes[row]));
    painter.restore();
}

// Draws the globe in layers: halo, orbit, ocean disc, land, grid lines, shine and the plane. Later
// layers cover earlier ones, so the order decides what shows.
void drawGlobe(QPainter &painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF c = GlobeCentre;
    const qreal r = GlobeRadius;
    // Stops below 0.65 take that stop's colour, so the halo is a flat translucent white out to
    // about 124 pixels (0.65 × 191), then fades to nothing at about 191. The ocean disc drawn
    // later covers the flat inner part.
    QRadialGradient halo(c, r * 1.45);
    halo.setColorAt(0.65, QColor(255, 255, 255, 150));
    halo.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(c, r * 1.45, r * 1.45);
    // An orbit with a little plane flying round.
    painter.setBrush(Qt::NoBrush);
    // The dashed orbit is 1.22r wide but only 0.5r tall. It is drawn before the ocean, so the disc
    // hides the middle of the ring and only the loops outside the globe show.
    painter.setPen(QPen(QColor(255, 255, 255, 200), 3, Qt::DashLine, Qt::RoundCap));
    painter.drawEllipse(c, r * 1.22, r * 0.5);

    // The gradient's centre lies up and to the left of the globe's centre, so the ocean is
    // lightest towards the upper left.
    QRadialGradient ocean(c - QPointF(r * 0.35, r * 0.4), r * 1.5);
    ocean.setColorAt(0, QColor(0x81, 0xD4, 0xFA));
    ocean.setColorAt(0.6, palette::SkyDeep);
    ocean.setColorAt(1, QColor(0x01, 0x57, 0x9B));
    painter.setBrush(ocean);
    painter.setPen(QPen(QColor(0x01, 0x57, 0x9B), 3));
    painter.drawEllipse(c, r, r);

    QPainterPath sphere;
    // The clip sits at r - 1.5, the inner edge of the 3 pixel outline drawn at r. Land drawn after
    // the outline therefore stays inside the globe and leaves the rim visible.
    sphere.addEllipse(c, r - 1.5, r - 1.5);
    painter.setClipPath(sphere);
    // Land, as soft rounded blobs: Europe and Africa in front, Asia to the right,
    // the Americas at the left rim.
    const QColor land(0x7C, 0xCF, 0x7E);
    // Builds a smooth closed blob. It starts at the midpoint of the last and first points, uses
    // each point as a quadratic control and ends each segment at the midpoint to the next point.
    // The curve passes through the midpoints, not the points, and the last segment ends back at
    // the start. The finished path is moved by c.
    auto blob = [&](std::initializer_list<QPointF> points) {
        QPainterPath path;
        const QVector<QPointF> p(points);
        path.moveTo((p.front() + p.back()) / 2);
        for (int i = 0; i < p.size(); ++i) {
            const QPointF next = p.at((i + 1) % p.size());
            path.quadTo(p.at(i), (p.at(i) + next) / 2);
        }
        painter.setPen(QPen(palette::LeafDeep, 2));
        painter.setBrush(land);
        painter.drawPath(path.translated(c));
    };
    blob({{-40, -118}, {10, -128}, {30, -95}, {5, -70}, {25, -55}, {-10, -40}, {-45, -55}, {-60, -85}});
    blob({{-50, -25}, {15, -35}, {40, 10}, {20, 70}, {-5, 115}, {-30, 80}, {-40, 30}, {-70, 5}});
    blob({{35, -120}, {110, -100}, {135, -40}, {105, -10}, {70, -20}, {45, -5}, {30, -60}});
    blob({{85, 35}, {120, 45}, {115, 80}, {80, 75}});
    blob({{-135, -60}, {-100, -80}, {-95, -30}, {-120, 10}, {-140, -10}});
    blob({{-120, 40}, {-95, 50}, {-100, 100}, {-125, 90}});
    // The clip is dropped so the grid lines, shine and plane can be drawn without it.
    painter.setClipping(false);

    // Lines of latitude and longitude, and the light on the sphere.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 70), 1.5));
    // Five flat latitude ellipses at y = i × 0.36r. Each half width is sqrt(r² − y²), so the ring
    // meets the sphere's edge. For i = ±2, y is 95.04 and the half width is about 91.6, with a
    // height of 0.18 of that, about 16.5.
    for (int i = -2; i <= 2; ++i) {
        const qreal y = i * r * 0.36;
        const qreal half = std::sqrt(r * r - y * y);
        painter.drawEllipse(QPointF(c.x(), c.y() + y), half, half * 0.18);
    }
    // One meridian, 0.45r wide and as tall as the globe.
    painter.drawEllipse(c, r * 0.45, r);
    // A white gradient centred up and to the left fades out within 0.7r. It is painted over the
    // whole disc, so it only lightens that corner.
    QRadialGradient shine(c - QPointF(r * 0.45, r * 0.5), r * 0.7);
    shine.setColorAt(0, QColor(255, 255, 255, 120));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawEllipse(c, r, r);
    // The plane's box starts at the globe's right rim and 0.58r above the centre, at about (531.5,
    // 221), 46 pixels square.
    drawEmoji(painter, QRectF(c.x() + r * 1.0, c.y() - r * 0.58, 46, 46), QStringLiteral("✈️"));
    painter.restore();
}

// Draws the full 800 by 600 language screen. The drawing lambda goes to a function-local static,
// which is built on the first call, and every call returns a reference to what that object's get()
// gives. redName cuts its pieces out of this same image.
const QImage &background()
{
    static DrawnOncePerScale picture([] {
        QImage image = canvas(800, 600);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The sky fills the whole canvas first. Clouds, hills and then the globe follow, so the
        // globe sits over the hills.
        scenery::drawSky(painter, QRectF(0, 0, 800, 600), QColor(0x6F, 0xC8, 0xF4), QColor(0xE8, 0xF7, 0xFE));
        scenery::drawCloud(painter, QPointF(300, 560), 130, 0.9);
        scenery::drawCloud(painter, QPointF(500, 110), 110, 0.85);
        scenery::drawCloud(painter, QPointF(130, 40), 100, 0.8);
        scenery::drawHills(painter, QSizeF(800, 600), 510);
        drawGlobe(painter);
        // Panels behind the two column headings.
        drawPanel(painter, QRectF(36, 56, 224, 112), QColor(0xFF, 0xF8, 0xE1, 230), 16);
        // Two light, slightly translucent panels, alpha 230, drawn before the title and the
        // planks.
        drawPanel(painter, QRectF(574, 40, 194, 108), QColor(0xFF, 0xF8, 0xE1, 230), 16);
        // The name of the program between the two flags.
        scenery::drawOutlinedText(painter, QRectF(322, 30, 158, 46), Qt::AlignCenter,
                                  QStringLiteral("Tolvamo"), displayFont(32), palette::Coral, Qt::white, 7);
        // Soft shadows under the two flags.
        painter.setPen(Qt::NoPen);
        // A translucent navy fill for the two rounded shadow boxes that follow.
        painter.setBrush(QColor(0x1A, 0x23, 0x7E, 45));
        painter.drawRoundedRect(QRectF(254, 41, 72, 32), 5, 5);
        painter.drawRoundedRect(QRectF(478, 41, 72, 32), 5, 5);
        // For each row the native plank gets a sky-blue rim with its badge on the left, and the
        // right plank a leaf rim with its badge on the right. Each name is drawn after its plank
        // so the text sits on the face.
        for (int row = 0; row < 6; ++row) {
            drawPlank(painter, NativeButtons[row], palette::SkyDeep, true, row);
            drawName(painter, NativeNames[row], row, palette::Navy);
            drawPlank(painter, LearningButtons[row], palette::Leaf, false, row);
            drawName(painter, LearningNames[row], row, palette::Navy);
        }
        // A last panel at the bottom right, a little more opaque (alpha 235) with a larger 30
        // pixel corner radius.
        drawPanel(painter, QRectF(602, 536, 176, 61), QColor(0xFF, 0xF8, 0xE1, 235), 30);
        return image;
    });
    return picture.get();
}

// Makes a name in red. It cuts rect out of the shared background, then draws the row's name in
// NameRed at the origin of the cut. nameFont depends only on the name and the box width, so the
// red text gets the same font and centring as the navy name under it and covers it.
QImage redName(const QRect &rect, int row)
{
    QImage image = part(background(), rect);
    QPainter painter(&image);
    drawName(painter, QRect(QPoint(), rect.size()), row, NameRed);
    return image;
}

// A light veil over a row that cannot be chosen on this side.
QImage veil(const QSize &size)
{
    // An image the size of one button, filled with a translucent grey-white plank shape grown by 1
    // pixel each way. For a 191 by 41 button that gives a rounded rectangle at (1, 1) of 189 by
    // 37, one pixel larger on every side than the plank's 187 by 35 at (2, 2).
    QImage image = canvas(size.width(), size.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xEC, 0xEF, 0xF1, 175));
    painter.drawPath(plankShape(QRectF(QPointF(), QSizeF(size)).adjusted(-1, -1, 1, 1)));
    return image;
}

// ----- City postcards -------------------------------------------------------

constexpr int CardWidth = 291;
// The card is 291 by 401. Photo is the photo window on it in card coordinates. Each city scene
// draws in photo coordinates, 0 to 267 across and 0 to 318 down, because city() moves the origin
// to Photo's corner.
constexpr int CardHeight = 401;
const QRectF Photo(12, 12, 267, 318);

// Fills a rounded rectangle with an outline 30% darker than the fill. The pen and brush stay set
// afterwards, so callers set them again before drawing anything that needs other ones.
void rect(QPainter &painter, const QRectF &r, const QColor &fill, qreal radius = 2)
{
    painter.setPen(QPen(fill.darker(130), 1.5));
    painter.setBrush(fill);
    painter.drawRoundedRect(r, radius, radius);
}

// Splits area into columns × rows cells and puts a window in each one, half the cell width and 55%
// of its height, offset 25% and 20% into the cell. For Berlin's first block the area is 32 by 63
// with 2 × 4 cells, so each cell is 16 by 15.75 and each window about 8 by 8.7. It leaves the pen
// set to none.
void windowGrid(QPainter &painter, const QRectF &area, int columns, int rows, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const qreal w = area.width() / columns;
    const qreal h = area.height() / rows;
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y)
            painter.drawRoundedRect(
                QRectF(area.left() + x * w + w * 0.25, area.top() + y * h + h * 0.2, w * 0.5, h * 0.55), 1.5,
                1.5);
    }
}

// Fills the photo's full width from top down to its bottom with a gradient that darkens by 15%.
// The scenes call it after their buildings, so it covers anything that reaches below top.
void ground(QPainter &painter, qreal top, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    QLinearGradient fill(0, top, 0, Photo.height());
    fill.setColorAt(0, colour);
    fill.setColorAt(1, colour.darker(115));
    painter.setBrush(fill);
    painter.drawRect(QRectF(0, top, Photo.width(), Photo.height() - top));
}

// An onion dome standing on its base line: centre x, base y, half width r.
void onion(QPainter &painter, qreal x, qreal base, qreal r, const QColor &a, const QColor &b)
{
    // The dome's tip is at base − 2.3r. Cubic sides bulge out to 1.25r and reach their widest near
    // base − 0.45r, then curve in to the base point. For r = 17 on base 162, the tip is at about
    // 122.9 and the cross reaches up to about 112.7.
    QPainterPath dome;
    dome.moveTo(x, base - r * 2.3);
    dome.cubicTo(x + r * 0.2, base - r * 1.7, x + r * 1.25, base - r * 1.4, x + r, base - r * 0.45);
    dome.quadTo(x + r * 0.8, base, x, base);
    dome.quadTo(x - r * 0.8, base, x - r, base - r * 0.45);
    dome.cubicTo(x - r * 1.25, base - r * 1.4, x - r * 0.2, base - r * 1.7, x, base - r * 2.3);
    painter.setPen(QPen(a.darker(140), 1.5));
    painter.setBrush(a);
    painter.drawPath(dome);
    // The stripe clip goes between save and restore, so the cross drawn afterwards is not clipped
    // to the dome.
    painter.save();
    painter.setClipPath(dome);
    painter.setPen(QPen(b, r * 0.35));
    // Seven diagonal stripes, 0.7r apart and 0.35r thick, each rising 2.3r over a run of 2r. They
    // are clipped to the dome's outline.
    for (int i = -3; i <= 3; ++i)
        painter.drawLine(QPointF(x + i * r * 0.7 - r, base), QPointF(x + i * r * 0.7 + r, base - r * 2.3));
    painter.restore();
    painter.setPen(QPen(QColor(0xFF, 0xC1, 0x07), 2));
    painter.drawLine(QPointF(x, base - r * 2.3), QPointF(x, base - r * 2.9));
    painter.drawLine(QPointF(x - r * 0.25, base - r * 2.65), QPointF(x + r * 0.25, base - r * 2.65));
}

// The sky rect is Photo moved back to (0, 0), that is 0, 0, 267, 318, because city() has already
// moved the origin to the photo corner. Drawing goes back to front: sky, cloud, houses, tower,
// gate, ground, then the emoji on the ground.
void berlin(QPainter &painter)
{
    scenery::drawSky(painter, Photo.translated(-Photo.topLeft()), QColor(0x81, 0xD4, 0xFA),
                     QColor(0xE8, 0xF7, 0xFF));
    scenery::drawCloud(painter, QPointF(70, 80), 90);
    const QColor houses[] = {QColor(0xFF, 0xCC, 0x80), QColor(0xB3, 0xE5, 0xFC), QColor(0xF8, 0xBB, 0xD0),
                             QColor(0xC5, 0xE1, 0xA5)};
    const QRectF blocks[] = {{0, 200, 40, 75}, {150, 190, 45, 85}, {215, 205, 52, 70}, {185, 222, 40, 53}};
    // Four houses, each with a 2 × 4 window grid inset 4 pixels at the sides and 6 at the top and
    // bottom.
    for (int i = 0; i < 4; ++i) {
        rect(painter, blocks[i], houses[i]);
        windowGrid(painter, blocks[i].adjusted(4, 6, -4, -6), 2, 4, QColor(0x45, 0x5A, 0x64, 150));
    }
    // The television tower with its silver ball.
    QLinearGradient steel(176, 0, 190, 0);
    steel.setColorAt(0, QColor(0xEC, 0xEF, 0xF1));
    steel.setColorAt(1, QColor(0x90, 0xA4, 0xAE));
    painter.setPen(QPen(QColor(0x78, 0x90, 0x9C), 1.5));
    painter.setBrush(steel);
    painter.drawRect(QRectF(176, 100, 12, 175));
    painter.drawRect(QRectF(179, 30, 6, 70));
    // The ball's gradient is centred at (176, 100), up and to the left of the ball's centre (182,
    // 108), so the ball is lit from the upper left.
    QRadialGradient ball(QPointF(176, 100), 30);
    ball.setColorAt(0, Qt::white);
    ball.setColorAt(1, QColor(0x90, 0xA4, 0xAE));
    painter.setBrush(ball);
    painter.drawEllipse(QPointF(182, 108), 24, 24);
    painter.setBrush(QColor(0xE5, 0x39, 0x35));
    painter.drawRect(QRectF(180, 14, 4, 18));
    // The gate: columns under a beam, and the chariot on top.
    const QColor stone(0xE6, 0xC9, 0x8F);
    rect(painter, QRectF(18, 186, 150, 22), stone);
    rect(painter, QRectF(48, 170, 90, 17), stone);
    // Six columns 26.5 apart starting at x 24. The last one spans about 156.5 to 166.5, inside the
    // beam that runs from 18 to 168.
    for (int i = 0; i < 6; ++i)
        rect(painter, QRectF(24 + i * 26.5, 208, 10, 68), stone.lighter(106), 1);
    drawEmoji(painter, QRectF(74, 136, 38, 36), QStringLiteral("🐎"));
    ground(painter, 275, QColor(0x9C, 0xCC, 0x65));
    drawEmoji(painter, QRectF(222, 284, 30, 30), QStringLiteral("🥨"));
}

// The wheel is drawn first so the river, bank and tower cover its lower parts. The sixteen spokes
// are π/8, or 22.5 degrees, apart. The cabins sit at radius 70, just outside the 68 pixel rim.
void london(QPainter &painter)
{
    scenery::drawSky(painter, Photo.translated(-Photo.topLeft()), QColor(0x90, 0xCA, 0xF9),
                     QColor(0xE3, 0xF2, 0xFD));
    scenery::drawCloud(painter, QPointF(215, 60), 80);
    // The big wheel.
    const QPointF hub(182, 150);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xEC, 0xEF, 0xF1), 4));
    painter.drawEllipse(hub, 68, 68);
    painter.setPen(QPen(QColor(0xB0, 0xBE, 0xC5), 1.2));
    for (int i = 0; i < 16; ++i) {
        const qreal a = i * M_PI / 8;
        painter.drawLine(hub, hub + QPointF(std::cos(a), std::sin(a)) * 68);
    }
    painter.setPen(QPen(QColor(0x78, 0x90, 0x9C), 1));
    painter.setBrush(QColor(0x4F, 0xC3, 0xF7));
    for (int i = 0; i < 16; ++i) {
        const qreal a = i * M_PI / 8;
        painter.drawEllipse(hub + QPointF(std::cos(a), std::sin(a)) * 70, 5, 4);
    }
    painter.setPen(QPen(QColor(0x90, 0xA4, 0xAE), 4));
    // Two legs run from the hub out 32 pixels to each side to y 245.
    painter.drawLine(hub, QPointF(150, 245));
    painter.drawLine(hub, QPointF(214, 245));
    // The river and its bank.
    ground(painter, 240, QColor(0x4F, 0xC3, 0xF7));
    painter.setPen(QPen(QColor(255, 255, 255, 150), 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 6; ++i)
        painter.drawLine(QPointF(20 + i * 45, 280 + (i % 2) * 14), QPointF(42 + i * 45, 280 + (i % 2) * 14));
    rect(painter, QRectF(0, 236, 267, 10), QColor(0xBC, 0xAA, 0xA4), 1);
    // The clock tower.
    const QColor gold(0xD7, 0xB4, 0x6A);
    rect(painter, QRectF(28, 90, 44, 150), gold);
    windowGrid(painter, QRectF(32, 150, 36, 86), 3, 6, QColor(0x8D, 0x6E, 0x63, 160));
    QPainterPath spire;
    spire.moveTo(26, 92);
    spire.lineTo(50, 28);
    spire.lineTo(74, 92);
    spire.closeSubpath();
    painter.setPen(QPen(QColor(0x5D, 0x40, 0x37), 1.5));
    painter.setBrush(QColor(0x8D, 0x6E, 0x63));
    painter.drawPath(spire);
    painter.setBrush(QColor(0xFF, 0xFD, 0xE7));
    painter.setPen(QPen(QColor(0x5D, 0x40, 0x37), 2));
    // A clock face of radius 16. The long hand points straight up, 12 pixels, and the short hand
    // goes down and to the right.
    painter.drawEllipse(QPointF(50, 118), 16, 16);
    painter.setPen(QPen(palette::Navy, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(50, 118), QPointF(50, 106));
    painter.drawLine(QPointF(50, 118), QPointF(59, 121));
    // A red double-decker on the bank.
    const QRectF bus(92, 196, 78, 42);
    rect(painter, bus, QColor(0xE5, 0x39, 0x35), 6);
    windowGrid(painter, QRectF(bus.left() + 4, bus.top() + 3, bus.width() - 8, 36), 5, 2,
               QColor(0xE1, 0xF5, 0xFE));
    painter.setPen(QPen(QColor(0x26, 0x32, 0x38), 2));
    painter.setBrush(QColor(0x37, 0x47, 0x4F));
    // The wheels are centred on the bus's bottom edge at y 238, so half of each hangs below the
    // body.
    painter.drawEllipse(QPointF(bus.left() + 16, bus.bottom()), 6, 6);
    painter.drawEllipse(QPointF(bus.right() - 16, bus.bottom()), 6, 6);
}

// Houses start at x −8, 48, 104, 160 and 216, each 52 wide. By i % 2 their tops alternate between
// 205 and 217. Each runs down to 280, below the ground at 276, which covers its foot. Every house
// gets a grey trapezoid roof 14 pixels high.
void paris(QPainter &painter)
{
    scenery::drawSky(painter, Photo.translated(-Photo.topLeft()), QColor(0xB3, 0xE5, 0xFC),
                     QColor(0xFF, 0xE0, 0xB2));
    scenery::drawCloud(painter, QPointF(215, 80), 80, 0.9);
    // Houses with grey roofs along the street.
    for (int i = 0; i < 5; ++i) {
        const qreal x = i * 56 - 8;
        const qreal top = 205 + (i % 2) * 12;
        rect(painter, QRectF(x, top, 52, 280 - top), QColor(0xFF, 0xF3, 0xE0));
        QPainterPath roof;
        roof.moveTo(x - 2, top + 2);
        roof.lineTo(x + 8, top - 14);
        roof.lineTo(x + 44, top - 14);
        roof.lineTo(x + 54, top + 2);
        roof.closeSubpath();
        painter.setPen(QPen(QColor(0x60, 0x7D, 0x8B), 1.5));
        painter.setBrush(QColor(0x90, 0xA4, 0xAE));
        painter.drawPath(roof);
        windowGrid(painter, QRectF(x + 4, top + 6, 44, 270 - top - 6), 3, 3, QColor(0x64, 0xB5, 0xF6, 170));
    }
    // The iron tower.
    const qreal cx = 133;
    // The tower narrows from a half width of 62 at its foot to 9 at y 70 and 3 at its tip, y 26.
    // Taking away an ellipse centred on (133, 280) with radii 36 and 44 cuts the arch between the
    // legs, whose top is at 236.
    QPainterPath tower;
    tower.moveTo(cx - 62, 276);
    tower.quadTo(cx - 30, 200, cx - 9, 70);
    tower.lineTo(cx - 3, 26);
    tower.lineTo(cx + 3, 26);
    tower.lineTo(cx + 9, 70);
    tower.quadTo(cx + 30, 200, cx + 62, 276);
    tower.closeSubpath();
    QPainterPath arch;
    arch.addEllipse(QPointF(cx, 280), 36, 44);
    tower = tower.subtracted(arch);
    const QColor iron(0x8D, 0x6E, 0x63);
    painter.setPen(QPen(iron.darker(140), 2));
    painter.setBrush(iron);
    painter.drawPath(tower);
    painter.save();
    painter.setClipPath(tower);
    painter.setPen(QPen(iron.lighter(135), 1.2));
    // The lattice is 40 lines each way at 45 degrees, starting every 10 pixels along y 280 from
    // 200 left of centre to 190 right of it, clipped to the tower.
    for (int i = -20; i < 20; ++i) {
        painter.drawLine(QPointF(cx + i * 10, 280), QPointF(cx + i * 10 + 260, 20));
        painter.drawLine(QPointF(cx + i * 10, 280), QPointF(cx + i * 10 - 260, 20));
    }
    painter.restore();
    // The three platforms are drawn after restore, so they are not clipped and stick out past the
    // tower's sides.
    rect(painter, QRectF(cx - 48, 212, 96, 9), iron.darker(115), 2);
    rect(painter, QRectF(cx - 25, 150, 50, 7), iron.darker(115), 2);
    rect(painter, QRectF(cx - 12, 92, 24, 6), iron.darker(115), 2);
    ground(painter, 276, QColor(0xBC, 0xAA, 0xA4));
    drawEmoji(painter, QRectF(18, 282, 32, 32), QStringLiteral("🥐"));
}

void samarkand(QPainter &painter)
{
    scenery::drawSky(painter, Photo.translated(-Photo.topLeft()), QColor(0x81, 0xD4, 0xFA),
                     QColor(0xFF, 0xF8, 0xE1));
    scenery::drawSun(painter, QPointF(232, 46), 17);
    const QColor sand(0xE9, 0xC9, 0x8B);
    const QColor tile(0x00, 0x96, 0x88);
    const QColor blue(0x1E, 0x88, 0xE5);
    // A drum of sand with a dome that rises 1.6r above its base, shaded from the upper left. Five
    // white ribs run from the base to just below the top.
    auto dome = [&](qreal x, qreal base, qreal r) {
        rect(painter, QRectF(x - r * 0.8, base - 4, r * 1.6, 14), sand, 1);
        QPainterPath path;
        path.moveTo(x - r, base);
        path.cubicTo(x - r * 1.1, base - r * 1.2, x - r * 0.2, base - r * 1.5, x, base - r * 1.6);
        path.cubicTo(x + r * 0.2, base - r * 1.5, x + r * 1.1, base - r * 1.2, x + r, base);
        path.closeSubpath();
        QRadialGradient shine(QPointF(x - r * 0.4, base - r), r * 1.4);
        shine.setColorAt(0, QColor(0x80, 0xDE, 0xEA));
        shine.setColorAt(1, tile);
        painter.setPen(QPen(tile.darker(140), 1.5));
        painter.setBrush(shine);
        painter.drawPath(path);
        painter.setPen(QPen(QColor(255, 255, 255, 110), 1));
        for (int i = -2; i <= 2; ++i)
            painter.drawLine(QPointF(x + i * r * 0.35, base), QPointF(x, base - r * 1.55));
    };
    // A shaft from top to 275, with 4 pixel blue bands every 22 pixels from top + 10 while below
    // 270, and a tiled cap. For top 110 that gives bands at 120, 142 and so on up to 252, seven in
    // all.
    auto minaret = [&](qreal x, qreal top) {
        rect(painter, QRectF(x - 6, top, 12, 275 - top), sand, 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(blue);
        for (qreal y = top + 10; y < 270; y += 22)
            painter.drawRect(QRectF(x - 6, y, 12, 4));
        rect(painter, QRectF(x - 9, top - 8, 18, 10), tile, 2);
    };
    // A sand frame, a blue inset and a pointed tiled arch inset 14 at the sides and 20 at the top.
    // Its straight sides rise to half the inner width below the inner top, then curve to a point 4
    // above it. For the frame (0, 168, 78, 107) the inner box is (14, 188, 50, 87), the sides stop
    // at y 213 and the peak is at (39, 184).
    auto portal = [&](const QRectF &frame) {
        rect(painter, frame, sand);
        rect(painter, frame.adjusted(6, 8, -6, 0), blue, 1);
        const QRectF inner = frame.adjusted(14, 20, -14, 0);
        QPainterPath arch;
        arch.moveTo(inner.bottomLeft());
        arch.lineTo(inner.left(), inner.top() + inner.width() * 0.5);
        arch.quadTo(inner.left(), inner.top(), inner.center().x(), inner.top() - 4);
        arch.quadTo(inner.right(), inner.top(), inner.right(), inner.top() + inner.width() * 0.5);
        arch.lineTo(inner.bottomRight());
        arch.closeSubpath();
        painter.setPen(QPen(tile.darker(150), 1.5));
        painter.setBrush(tile);
        painter.drawPath(arch);
        painter.setPen(QPen(QColor(0xFF, 0xF8, 0xE1, 150), 1));
        for (qreal y = inner.top() + 12; y < inner.bottom(); y += 10)
            painter.drawLine(QPointF(inner.left() + 4, y), QPointF(inner.right() - 4, y));
    };
    // Domes go first so the portals drawn after them cover the domes' drums, and the minarets
    // stand in front of both.
    dome(40, 168, 26);
    dome(228, 168, 26);
    dome(134, 120, 36);
    portal(QRectF(0, 168, 78, 107));
    portal(QRectF(189, 168, 78, 107));
    portal(QRectF(86, 122, 96, 153));
    minaret(82, 110);
    minaret(186, 110);
    ground(painter, 275, QColor(0xE6, 0xC2, 0x7A));
    drawEmoji(painter, QRectF(214, 280, 34, 34), QStringLiteral("🍉"));
}

// The wall tower with its tent roof, clock and star is drawn first. Then come the cathedral body,
// the central spire topped by a small onion, the two side drums with their onions, and two front
// onions whose base at 198 sits just over the body's top at 196.
void moscow(QPainter &painter)
{
    scenery::drawSky(painter, Photo.translated(-Photo.topLeft()), QColor(0x90, 0xCA, 0xF9),
                     QColor(0xE3, 0xF2, 0xFD));
    scenery::drawCloud(painter, QPointF(90, 70), 90);
    const QColor brick(0xC6, 0x28, 0x28);
    // The clock tower of the wall, with its star.
    rect(painter, QRectF(14, 120, 44, 150), brick);
    QPainterPath tent;
    tent.moveTo(12, 122);
    tent.lineTo(36, 52);
    tent.lineTo(60, 122);
    tent.closeSubpath();
    painter.setPen(QPen(QColor(0x1B, 0x5E, 0x20), 1.5));
    painter.setBrush(QColor(0x2E, 0x7D, 0x32));
    painter.drawPath(tent);
    painter.setBrush(QColor(0xFF, 0xFD, 0xE7));
    painter.setPen(QPen(QColor(0x5D, 0x40, 0x37), 2));
    painter.drawEllipse(QPointF(36, 150), 12, 12);
    drawEmoji(painter, QRectF(24, 30, 24, 24), QStringLiteral("⭐"));
    // The cathedral of many domes.
    const QColor base(0xD8, 0x43, 0x15);
    rect(painter, QRectF(92, 196, 150, 80), base);
    windowGrid(painter, QRectF(96, 214, 142, 50), 7, 2, QColor(0xFF, 0xE0, 0xB2));
    rect(painter, QRectF(152, 96, 30, 102), QColor(0xFF, 0xCC, 0x80));
    QPainterPath spire;
    spire.moveTo(150, 98);
    spire.lineTo(167, 50);
    spire.lineTo(184, 98);
    spire.closeSubpath();
    painter.setPen(QPen(QColor(0x1B, 0x5E, 0x20), 1.5));
    painter.setBrush(QColor(0x43, 0xA0, 0x47));
    painter.drawPath(spire);
    onion(painter, 167, 54, 6, QColor(0xFF, 0xC1, 0x07), QColor(0xFF, 0xE0, 0x82));
    rect(painter, QRectF(104, 160, 26, 38), QColor(0xFF, 0xF3, 0xE0));
    rect(painter, QRectF(204, 160, 26, 38), QColor(0xFF, 0xF3, 0xE0));
    onion(painter, 117, 162, 17, QColor(0xE5, 0x39, 0x35), QColor(0x43, 0xA0, 0x47));
    onion(painter, 217, 162, 17, QColor(0x1E, 0x88, 0xE5), QColor(0xFF, 0xFF, 0xFE));
    onion(painter, 140, 198, 14, QColor(0xFF, 0xB3, 0x00), QColor(0x2E, 0x7D, 0x32));
    onion(painter, 194, 198, 14, QColor(0x43, 0xA0, 0x47), QColor(0xFF, 0x70, 0x43));
    // The wall with its swallow-tail teeth.
    rect(painter, QRectF(0, 250, 267, 26), brick, 0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brick);
    // Fourteen teeth 20 pixels apart from x 4, each 8 wide and 11 tall with a V notch 4 deep. The
    // last tooth ends at 272, and the card's photo clip cuts off what lies past 267.
    for (int i = 0; i < 14; ++i) {
        QPainterPath tooth;
        const qreal x = 4 + i * 20;
        tooth.moveTo(x, 251);
        tooth.lineTo(x, 240);
        tooth.lineTo(x + 4, 244);
        tooth.lineTo(x + 8, 240);
        tooth.lineTo(x + 8, 251);
        tooth.closeSubpath();
        painter.drawPath(tooth);
    }
    ground(painter, 276, QColor(0xEC, 0xEF, 0xF1));
    drawEmoji(painter, QRectF(220, 282, 32, 32), QStringLiteral("🪆"));
}

// Back to front: gate body, cornice, triangular pediment with its round red and yellow emblem, the
// three arches, two plain side openings, four pilasters, the ground, the trees and the emoji.
void madrid(QPainter &painter)
{
    scenery::drawSky(painter, Photo.translated(-Photo.topLeft()), QColor(0xFF, 0xD5, 0x4F),
                     QColor(0xFF, 0xF8, 0xE1));
    scenery::drawSun(painter, QPointF(222, 52), 22);
    const QColor stone(0xF5, 0xE6, 0xC8);
    // The gate of five openings under its crown.
    rect(painter, QRectF(16, 160, 235, 115), stone);
    rect(painter, QRectF(10, 150, 247, 13), stone.darker(108));
    QPainterPath pediment;
    pediment.moveTo(86, 151);
    pediment.lineTo(133, 104);
    pediment.lineTo(180, 151);
    pediment.closeSubpath();
    painter.setPen(QPen(stone.darker(135), 1.5));
    painter.setBrush(stone);
    painter.drawPath(pediment);
    painter.setBrush(QColor(0xE5, 0x39, 0x35));
    painter.drawEllipse(QPointF(133, 134), 9, 10);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xC1, 0x07));
    painter.drawEllipse(QPointF(133, 134), 4, 5);
    const QColor opening(0x81, 0xD4, 0xFA);
    // Straight sides rise from 275 to 200, and arcTo draws a half circle from 180 degrees with a
    // negative sweep over the top to the right side. For width 34 the top of the arch is at 200 −
    // 17 = 183.
    auto archway = [&](qreal x, qreal width) {
        QPainterPath arch;
        arch.moveTo(x, 275);
        arch.lineTo(x, 200);
        arch.arcTo(QRectF(x, 200 - width / 2, width, width), 180, -180);
        arch.lineTo(x + width, 275);
        arch.closeSubpath();
        painter.setPen(QPen(stone.darker(140), 2));
        painter.setBrush(opening);
        painter.drawPath(arch);
    };
    archway(70, 34);
    archway(116, 34);
    archway(162, 34);
    rect(painter, QRectF(28, 206, 24, 69), opening, 1);
    rect(painter, QRectF(215, 206, 24, 69), opening, 1);
    // Four pilasters at x 60, 108, 154 and 200 stand between the openings, drawn over the gate
    // face.
    for (qreal x : {60.0, 108.0, 154.0, 200.0})
        rect(painter, QRectF(x, 166, 8, 109), stone.darker(104), 1);
    ground(painter, 275, QColor(0xFF, 0xCC, 0x80));
    // Orange trees at the sides.
    for (qreal x : {0.0, 246.0}) {
        rect(painter, QRectF(x + 8, 240, 6, 36), QColor(0x8D, 0x6E, 0x63), 1);
        painter.setPen(QPen(QColor(0x2E, 0x7D, 0x32), 1.5));
        painter.setBrush(QColor(0x66, 0xBB, 0x6A));
        painter.drawEllipse(QPointF(x + 11, 228), 20, 20);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xFF, 0x98, 0x00));
        painter.drawEllipse(QPointF(x + 4, 222), 3.5, 3.5);
        painter.drawEllipse(QPointF(x + 17, 232), 3.5, 3.5);
        painter.drawEllipse(QPointF(x + 9, 238), 3.5, 3.5);
    }
    drawEmoji(painter, QRectF(118, 280, 32, 32), QStringLiteral("💃"));
}

// Draws the card's shadow 3 pixels down, then a paper card at (3, 3, 285, 393) with a navy border.
// It clips to the photo's rounded outline and moves the origin to the photo corner while scene
// draws. restore removes both before the photo border and the name are drawn. The name is centred
// in a band from y 334, four below the photo's bottom at 330, that is 61 pixels tall.
QImage city(void (*scene)(QPainter &), const QString &name)
{
    QImage image = canvas(CardWidth, CardHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card(3, 3, CardWidth - 6, CardHeight - 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawRoundedRect(card.translated(0, 3), 18, 18);
    painter.setBrush(palette::Paper);
    painter.setPen(QPen(palette::Navy, 2.5));
    painter.drawRoundedRect(card, 18, 18);
    QPainterPath photo;
    photo.addRoundedRect(Photo, 10, 10);
    painter.save();
    painter.setClipPath(photo);
    painter.translate(Photo.topLeft());
    scene(painter);
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette::Navy.lighter(160), 1.5));
    painter.drawPath(photo);
    painter.setPen(palette::Navy);
    painter.setFont(displayFont(30));
    painter.drawText(QRectF(0, Photo.bottom() + 4, CardWidth, CardHeight - Photo.bottom() - 10),
                     Qt::AlignCenter, name);
    return image;
}

// Maps each picture name to the function that draws it. The digit in each red-name key is the row
// used for both the rect and the name. The red names and the background all call background(), so
// they share one drawing of the screen.
const Registration pictures({
    {QStringLiteral("language_background"), [] { return background(); }},
    {QStringLiteral("language_veil_native"), [] { return veil(NativeButtons[0].size()); }},
    {QStringLiteral("language_veil_learning"), [] { return veil(LearningButtons[0].size()); }},
    {QStringLiteral("language_native_red0"), [] { return redName(NativeNames[0], 0); }},
    {QStringLiteral("language_native_red1"), [] { return redName(NativeNames[1], 1); }},
    {QStringLiteral("language_native_red2"), [] { return redName(NativeNames[2], 2); }},
    {QStringLiteral("language_native_red3"), [] { return redName(NativeNames[3], 3); }},
    {QStringLiteral("language_native_red4"), [] { return redName(NativeNames[4], 4); }},
    {QStringLiteral("language_native_red5"), [] { return redName(NativeNames[5], 5); }},
    {QStringLiteral("language_learning_red0"), [] { return redName(LearningNames[0], 0); }},
    {QStringLiteral("language_learning_red1"), [] { return redName(LearningNames[1], 1); }},
    {QStringLiteral("language_learning_red2"), [] { return redName(LearningNames[2], 2); }},
    {QStringLiteral("language_learning_red3"), [] { return redName(LearningNames[3], 3); }},
    {QStringLiteral("language_learning_red4"), [] { return redName(LearningNames[4], 4); }},
    {QStringLiteral("language_learning_red5"), [] { return redName(LearningNames[5], 5); }},
    {QStringLiteral("language_city0"), [] { return city(&berlin, QStringLiteral("Berlin")); }},
    {QStringLiteral("language_city1"), [] { return city(&london, QStringLiteral("London")); }},
    {QStringLiteral("language_city2"), [] { return city(&paris, QStringLiteral("Paris")); }},
    {QStringLiteral("language_city3"), [] { return city(&samarkand, QStringLiteral("Samarqand")); }},
    {QStringLiteral("language_city4"), [] { return city(&moscow, QStringLiteral("Москва")); }},
    {QStringLiteral("language_city5"), [] { return city(&madrid, QStringLiteral("Madrid")); }},
});

} // namespace
