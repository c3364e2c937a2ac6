#pragma once

#include "core/character/characterpose.h"

#include <QColor>
#include <QImage>
#include <QSize>

class QPainter;

// The built-in character's look: a small friendly wizard in a starry navy
// robe and a sky-blue pointed hat, with a white beard and a star wand.
namespace characterart {

// The figure is drawn on a canvas of 150 x 192 units and shown at two thirds
// of that: a 100 x 128 window at the menu's top edge leaves the close button
// of the help and about windows in sight, and at the board's place the
// figure stays on the screen.
inline constexpr qreal Scale = 2.0 / 3.0;
// The size of the character's picture and window.
inline constexpr QSize Size{100, 128};

// The dark rim around the figure, which its window and balloon share.
inline const QColor Outline(0x10, 0x16, 0x50);
// The robe's navy, also the balloon's ink.
inline const QColor Robe(0x1A, 0x23, 0x7E);

// Draws the character in a pose into a picture of `Size`, on transparency.
void paint(QPainter &painter, const CharacterPose &pose);
QImage picture(const CharacterPose &pose);

} // namespace characterart
