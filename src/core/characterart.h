#pragma once

#include "characterpose.h"

#include <QImage>
#include <QSize>

class QPainter;

// The built-in character's look: a small friendly wizard in a starry navy
// robe and a sky-blue pointed hat, with a white beard and a star wand.
namespace characterart {

// The size of the character's picture and window.
inline constexpr QSize Size{150, 192};

// Draws the character in a pose into a picture of `Size`, on transparency.
void paint(QPainter &painter, const CharacterPose &pose);
QImage picture(const CharacterPose &pose);

} // namespace characterart
