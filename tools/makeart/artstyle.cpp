/*
 * Shared drawing tools for the picture makers. Each file's Registration object adds its named
 * drawing functions to one registry. setScale fixes how many pixels each logical unit gets in
 * every canvas made after it. DrawnOncePerScale keeps one drawing for each scale, so cut-outs
 * taken from it by part match the scale in use. The helpers paint panels, round buttons, pills,
 * thumbs, glossy shapes, sealed tracks, emoji and stars in logical coordinates.
 */
#include "artstyle.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace art {

namespace {
// A function-local static is built on first call, so Registration objects in other files can add
// to it during their own static initialisation, whatever order those files are initialised in.
QVector<Picture> &registry()
{
    static QVector<Picture> pictures;
    return pictures;
}
} // namespace

void Registry::add(Picture picture)
{
    registry().push_back(std::move(picture));
}

const QVector<Picture> &Registry::all()
{
    return registry();
}

// Pictures are appended in list order with no check for names already present, so a name listed
// twice is stored twice.
Registration::Registration(std::initializer_list<Picture> pictures)
{
    for (const Picture &p : pictures)
        Registry::add(p);
}

namespace {
// Read by filled and DrawnOncePerScale::get, so a change affects only canvases made and drawings
// first requested afterwards.
int currentScale = 1;
} // namespace

void setScale(int scale)
{
    currentScale = scale;
}

int scale()
{
    return currentScale;
}

QImage canvas(int width, int height)
{
    return filled(QSize(width, height), Qt::transparent);
}

QImage filled(const QSize &size, const QColor &fill)
{
    // The image holds scale times as many pixels, but the device pixel ratio keeps painter
    // coordinates logical: at scale 2 a 610 x 419 canvas is 1220 x 838 pixels and still painted
    // from 0 to 610.
    QImage image(size * currentScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(currentScale);
    image.fill(fill);
    return image;
}

QImage part(const QImage &picture, const QRect &rect)
{
    const qreal ratio = picture.devicePixelRatio();
    // Turns a logical rectangle into pixels of the source: at ratio 2, (192, 180, 14 x 11) becomes
    // (384, 360, 28 x 22).
    const QRect pixels(QPoint(qRound(rect.x() * ratio), qRound(rect.y() * ratio)), rect.size() * ratio);
    QImage cut = picture.copy(pixels);
    cut.setDevicePixelRatio(ratio);
    return cut;
}

QSize sizeOf(const QImage &picture)
{
    return picture.deviceIndependentSize().toSize();
}

const QImage &DrawnOncePerScale::get()
{
    // The drawing function runs only for a scale not yet seen; later calls at that scale return
    // the stored image.
    auto found = m_drawn.find(currentScale);
    if (found == m_drawn.end())
        found = m_drawn.emplace(currentScale, m_draw()).first;
    return found->second;
}

void drawPanel(QPainter &painter, const QRectF &rect, const QColor &fill, qreal radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::Shadow);
    // The shadow lies 2 units lower, and the face is inset by 1 so its 2-unit pen stays inside
    // rect.
    painter.drawRoundedRect(rect.translated(0, 2), radius, radius);
    QLinearGradient light(rect.topLeft(), rect.bottomLeft());
    light.setColorAt(0, fill.lighter(118));
    light.setColorAt(1, fill);
    painter.setBrush(light);
    painter.setPen(QPen(fill.darker(135), 2));
    painter.drawRoundedRect(rect.adjusted(1, 1, -1, -1), radius, radius);
    painter.restore();
}

QImage roundButton(const QColor &fill, Look look, const std::function<void(QPainter &, const QRectF &)> &symbol,
                   int size)
{
    QImage image = canvas(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor face = look == Look::Hover ? fill.lighter(115) : look == Look::Down ? fill.darker(115) : fill;
    // Pressed buttons shrink by an extra unit on each side but keep full height; for size 40, up
    // gives (1.5, 1.5, 37 x 36) and down (2.5, 2.5, 35 x 35).
    const qreal inset = look == Look::Down ? 2.5 : 1.5;
    const QRectF circle(inset, inset, size - 2 * inset, size - 2 * inset - (look == Look::Down ? 0 : 1));
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::Shadow);
    painter.drawEllipse(circle.translated(0, 1.5));
    QRadialGradient light(circle.center().x(), circle.top() + circle.height() * 0.3, circle.width() * 0.7);
    light.setColorAt(0, face.lighter(135));
    light.setColorAt(1, face);
    painter.setBrush(light);
    painter.setPen(QPen(face.darker(140), 2));
    painter.drawEllipse(circle);
    if (symbol)
        symbol(painter, circle.adjusted(size * 0.22, size * 0.22, -size * 0.22, -size * 0.22));
    return image;
}

QRectF pillShadow(QPainter &painter, const QSize &size, Look look, int shadowAlpha)
{
    const bool down = look == Look::Down;
    // The pill is 7 units shorter than size to leave room for its shadow: for 91 x 35 it is (2, 2,
    // 87 x 28) with radius 14, and the shadow, 3 lower, ends at 33; pressed, the pill drops 1.5
    // and the shadow sits only 1 below it.
    const QRectF pill(2, 2 + (down ? 1.5 : 0), size.width() - 4, size.height() - 7);
    const qreal radius = pill.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, shadowAlpha));
    painter.drawRoundedRect(pill.translated(0, down ? 1 : 3), radius, radius);
    return pill;
}

QRectF drawPalePill(QPainter &painter, const QSize &size, Look look)
{
    // Pressed pills cast a shadow half as dark.
    const QRectF pill = pillShadow(painter, size, look, look == Look::Down ? 25 : 50);
    const qreal radius = pill.height() / 2;
    const QColor base = look == Look::Hover ? QColor(0xFF, 0xF3, 0xC4) : QColor(0xE3, 0xF4, 0xFD);
    QLinearGradient fill(pill.topLeft(), pill.bottomLeft());
    fill.setColorAt(0, look == Look::Down ? base.darker(108) : base.lighter(104));
    fill.setColorAt(1, look == Look::Down ? base.darker(112) : base.darker(104));
    painter.setBrush(fill);
    painter.setPen(QPen(look == Look::Hover ? palette::SunDeep : palette::SkyDeep, 2.5));
    painter.drawRoundedRect(pill, radius, radius);
    return pill;
}

QImage scrollThumb(const QSize &size, const QColor &light, const QColor &dark, const QColor &rim,
                   const QPen &grip)
{
    QImage image = canvas(size.width(), size.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF knob(0.5, 0.5, size.width() - 1, size.height() - 1);
    QLinearGradient face(knob.topLeft(), knob.topRight());
    face.setColorAt(0, light);
    face.setColorAt(1, dark);
    painter.setBrush(face);
    painter.setPen(QPen(rim, 1));
    painter.drawRoundedRect(knob, 5, 5);
    // The lines stand as far apart as they stand in from the sides.
    const int step = qRound(size.width() / 4.0);
    const int middle = size.height() / 2;
    painter.setPen(grip);
    for (int line = -1; line <= 1; ++line) {
        const qreal y = middle + line * step;
        painter.drawLine(QPointF(step, y), QPointF(size.width() - step, y));
    }
    return image;
}

void drawGlossyShape(QPainter &painter, const QPainterPath &outline, const QColor &top, const QColor &bottom,
                     const QPen &rim, bool shadow)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (shadow) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette::Shadow);
        painter.drawPath(outline.translated(0, 1.5));
    }
    const QRectF box = outline.boundingRect();
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    painter.setBrush(fill);
    painter.setPen(rim);
    painter.drawPath(outline);
    painter.restore();
}

QImage sealTrack(const QImage &track, const QPainterPath &tube, const QImage &ground)
{
    QImage inside = canvas(sizeOf(track).width(), sizeOf(track).height());
    {
        QPainter painter(&inside);
        painter.setRenderHint(QPainter::Antialiasing);
        // Pixels wholly inside the tube become opaque; edge pixels get partial alpha from
        // antialiasing.
        painter.fillPath(tube, Qt::black);
    }
    // The ground's top-left corner, the track's size, with the track drawn over it.
    QImage sealed =
        part(ground.convertToFormat(QImage::Format_ARGB32_Premultiplied), QRect(QPoint(), sizeOf(track)));
    {
        QPainter painter(&sealed);
        painter.drawImage(0, 0, track);
    }
    QImage result = track.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        const auto *cover = reinterpret_cast<const QRgb *>(inside.constScanLine(y));
        const auto *over = reinterpret_cast<const QRgb *>(sealed.constScanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            // Every pixel not fully covered by the tube, edges included, takes the sealed pixel
            // made opaque; pixels inside keep the track's own.
            if (qAlpha(cover[x]) < 255)
                line[x] = over[x] | 0xFF000000;
        }
    }
    return result;
}

void drawEmoji(QPainter &painter, const QRectF &target, const QString &emoji)
{
    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(109);
    // The font's own bitmap size, whatever the scale: the glyph is only ever
    // drawn smaller than this.
    QImage glyph(136, 128, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    {
        QPainter p(&glyph);
        p.setFont(font);
        p.drawText(glyph.rect(), Qt::AlignCenter, emoji);
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The glyph is shrunk to fit and centred: a 34 x 34 target gets 34 x 32, one unit down from
    // the top.
    const QSizeF size = QSizeF(glyph.size()).scaled(target.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(target.center() - QPointF(size.width() / 2, size.height() / 2), size), glyph);
    painter.restore();
}

void drawStar(QPainter &painter, const QPointF &centre, qreal radius, const QColor &colour)
{
    QPainterPath star;
    // Ten points alternate between the full radius and 0.45 of it, 36 degrees apart, starting
    // straight up at -90 degrees.
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? radius * 0.45 : radius;
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF p = centre + QPointF(std::cos(angle), std::sin(angle)) * r;
        // The first point starts the path; the rest extend it.
        i ? star.lineTo(p) : star.moveTo(p);
    }
    star.closeSubpath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(star, colour);
    painter.restore();
}

QFont displayFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    // A pixel size rather than a point size keeps text the same logical height whatever the
    // screen's dots per inch.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace art
