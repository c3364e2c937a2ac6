#pragma once

#include <QRect>

// Window layouts given in twips: 15 twips make one pixel.
inline constexpr int TwipsPerPixel = 15;

// A length in twips as whole pixels, rounded to the nearest.
int pixels(double twips);
// A rectangle in twips as pixels: its edges are rounded, not its size, so two
// rectangles that touch in twips still touch in pixels.
QRect pixels(const QRect &twips);
