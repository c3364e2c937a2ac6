#pragma once

#include <QPixmap>
#include <QSize>

class QWidget;

// Pictures made for a widget at the density of its screen: `size` program
// pixels of the widget as pixels of the screen (twice as many each way at
// 200 %), and a picture made at that size marked so that it takes `size`
// again, drawn with every pixel the screen has.
QSize screenPixels(const QWidget *widget, const QSize &size);
QPixmap shownAtScreenPixels(QPixmap picture, const QWidget *widget);

// A picture made to fit a label's size, its proportions kept, at the screen's
// pixels: made smaller when it is larger, and larger too when `enlarge`.
QPixmap fittedToLabel(const QPixmap &picture, const QWidget *label, bool enlarge);
