#include "emojipicture.h"

#include <QBuffer>
#include <QFont>
#include <QRawFont>
#include <QPainter>
#include <QRadialGradient>

namespace emojipicture {
namespace {

// The emoji font draws its glyphs as bitmaps of this size; drawing at it and
// scaling once keeps them sharp.
constexpr int GlyphPixels = 109;

QImage glyph(const QString &emoji)
{
    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(GlyphPixels);
    // Keycaps and flags must come whole from the emoji font, not in pieces from others.
    font.setStyleStrategy(QFont::NoFontMerging);
    // Only the emoji font's own glyph will do, never a fallback font's letter.
    if (!QRawFont::fromFont(font).supportsCharacter(emoji.toUcs4().value(0)))
        return {};
    QImage image(GlyphPixels * 2, GlyphPixels * 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, emoji);
    painter.end();
    // Crop to what the glyph covers.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return {};
    return image.copy(QRect(QPoint(left, top), QPoint(right, bottom)));
}

} // namespace

QImage render(const QString &emoji, const QColor &tint)
{
    const QImage drawn = glyph(emoji);
    if (drawn.isNull())
        return {};
    QImage picture(Width, Height, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QRadialGradient background(Width / 2.0, Height * 0.45, Width * 0.75);
    background.setColorAt(0, Qt::white);
    background.setColorAt(1, tint);
    painter.fillRect(picture.rect(), background);
    const QSize size = drawn.size().scaled(QSize(Width * 3 / 4, Height * 3 / 4), Qt::KeepAspectRatio);
    const QRect target(QPoint((Width - size.width()) / 2, (Height - size.height()) / 2), size);
    // A soft shadow under the glyph grounds it on the card.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 28));
    painter.drawEllipse(QRectF(target.left() + size.width() * 0.15, target.bottom() - 6,
                               size.width() * 0.7, 14));
    painter.drawImage(target, drawn);
    painter.end();
    return picture;
}

QByteArray jpeg(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", 88);
    return bytes;
}

} // namespace emojipicture
