#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QString>

#include <functional>
#include <map>

// The one look of the program's art (see docs/art.md): a bright sky, sunny
// yellow and fresh green over soft cream, rounded shapes with a darker rim
// and a gentle top light, dark navy type.
namespace art {

namespace palette {
inline const QColor Sky(0x4F, 0xC3, 0xF7);
inline const QColor SkyDeep(0x02, 0x88, 0xD1);
inline const QColor Navy(0x1A, 0x23, 0x7E);
inline const QColor Sun(0xFF, 0xD5, 0x4F);
inline const QColor SunDeep(0xFF, 0xA0, 0x00);
inline const QColor Leaf(0x66, 0xBB, 0x6A);
inline const QColor LeafDeep(0x2E, 0x7D, 0x32);
inline const QColor Coral(0xEF, 0x53, 0x50);
inline const QColor CoralDeep(0xC6, 0x28, 0x28);
inline const QColor Cream(0xFF, 0xF8, 0xE1);
inline const QColor Paper(0xFF, 0xFD, 0xF5);
inline const QColor Shadow(0, 0, 0, 50);
// The day sky behind the menu, the board and the theme window, top to horizon.
inline const QColor DaySkyTop(0x5E, 0xBE, 0xF2);
inline const QColor DaySkyHorizon(0xE6, 0xF6, 0xFE);
} // namespace palette

// A picture the generator writes: its file name (without ".png") and how to draw it.
struct Picture
{
    QString name;
    std::function<QImage()> draw;
};

// Each window's art file registers its pictures here at start-up.
class Registry
{
public:
    static void add(Picture picture);
    static const QVector<Picture> &all();
};

// Registers pictures from a file's static initialiser:
//   static const art::Registration r({{"menu_background", &drawBackground}, ...});
struct Registration
{
    explicit Registration(std::initializer_list<Picture> pictures);
};

// The scale the pictures are drawn at: 1 for "name.png", 2 for the
// "name@2x.png" that screens of twice the pixel density show. Every size and
// place the art names is in the program's pixels, as at scale 1; a picture
// made here carries the scale as its device pixel ratio, so a painter on it
// draws in those pixels.
void setScale(int scale);
int scale();
// A transparent image to draw on, at the current scale.
QImage canvas(int width, int height);
// An image of the given size filled with `fill`, at the current scale.
QImage filled(const QSize &size, const QColor &fill);
// The part of a picture that lies at `rect`, in the program's pixels.
QImage part(const QImage &picture, const QRect &rect);
// A picture's size in the program's pixels.
QSize sizeOf(const QImage &picture);
// A picture that others are cut from, drawn once for each scale.
class DrawnOncePerScale
{
public:
    explicit DrawnOncePerScale(std::function<QImage()> draw) : m_draw(std::move(draw)) {}
    const QImage &get();

private:
    std::function<QImage()> m_draw;
    std::map<int, QImage> m_drawn;
};
// A rounded panel with the program's rim and top light.
void drawPanel(QPainter &painter, const QRectF &rect, const QColor &fill, qreal radius);
// A round button face (45 x 45 buttons) in one of its three looks.
enum class Look { Up, Hover, Down };
QImage roundButton(const QColor &fill, Look look, const std::function<void(QPainter &, const QRectF &)> &symbol,
                   int size = 45);
// Begins a pill-shaped button face on a picture of the given size: draws
// the pill's drop shadow in black of the given alpha and returns the pill,
// lowered when pressed.
QRectF pillShadow(QPainter &painter, const QSize &size, Look look, int shadowAlpha);
// The pale pill of the program's caption items (the menu's exam items, the
// typing drill's Start) on a picture of the given size: light sky blue with
// a blue rim, a sunny tint and rim under the pointer, a deeper tone pressed.
// Returns the pill.
QRectF drawPalePill(QPainter &painter, const QSize &size, Look look);
// A scroll thumb: a rounded knob lit across from `light` to `dark` with a
// one-pixel `rim`, and three `grip` lines across its middle.
QImage scrollThumb(const QSize &size, const QColor &light, const QColor &dark, const QColor &rim,
                   const QPen &grip);
// A closed outline filled from `top` to `bottom` down its height, with a
// rounded rim; the soft drop shadow of the palette beneath it when asked.
void drawGlossyShape(QPainter &painter, const QPainterPath &outline, const QColor &top, const QColor &bottom,
                     const QPen &rim, bool shadow);
// A scroll track's picture, finished for the window: the program fills the
// track with its colour and lays this picture over it, so only the tube's
// inside may let that colour through. Every pixel that the tube does not
// fully cover (the corners and the tube's soft edge) is laid over `ground`,
// what the window shows beneath the track, and made opaque.
QImage sealTrack(const QImage &track, const QPainterPath &tube, const QImage &ground);
// An emoji glyph drawn to fit a rectangle.
void drawEmoji(QPainter &painter, const QRectF &target, const QString &emoji);
// A five-pointed star, point up.
void drawStar(QPainter &painter, const QPointF &centre, qreal radius, const QColor &colour);
// The program's display type.
QFont displayFont(int pixelSize, bool bold = true);

} // namespace art
