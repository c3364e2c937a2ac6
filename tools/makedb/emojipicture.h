#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

// Pictures of words and themes, drawn from the colour emoji font on the
// program's soft card background.
namespace emojipicture {

inline constexpr int Width = 240;
inline constexpr int Height = 224;

// Null image when the font has no glyph for the emoji or the glyph is blank.
QImage render(const QString &emoji, const QColor &tint);

// A whole JPEG file of the picture; empty when it cannot be written.
QByteArray jpeg(const QImage &picture);

} // namespace emojipicture
