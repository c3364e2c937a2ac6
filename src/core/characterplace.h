#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Where the speaking character stands, as plain rules apart from its windows.
namespace characterplace {

// The character's places are given as on an 800 × 600 screen, where every
// window of the program stands centred (the menu fills it). On any screen
// they are taken from the top-left of the 800 × 600 area centred over
// `window`, so the character stands by the same buttons of that window
// whatever the screen's size (on an 800 × 600 screen nothing changes).
QPoint over(const QRect &window, QPoint place);
// The same for a window of the program, from its place on the screen.
QPoint over(const QWidget &window, QPoint place);

// The top-left at which `wanted` lies wholly inside `area`, moved no more
// than needed; a window larger than the area keeps its top-left inside.
QPoint keptInside(const QRect &wanted, const QRect &area);

} // namespace characterplace
