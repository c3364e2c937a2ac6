#pragma once

#include <QFont>

#include <QList>
#include <QStringList>

class QLabel;
namespace kontura {
class cmdGrafButton;
}

// No fitted text is drawn smaller than this: 9 pixels, in points for the
// screen's resolution. Every smallest size below is raised to it.
double smallestReadablePointSize();

// The font at the largest size, from its own down to `smallestPointSize` in
// quarter points, at which the text is at most `room` pixels wide.
QFont fittedFont(QFont font, const QString &text, int room, double smallestPointSize);

// A text longer than its label is drawn in a smaller size, down to
// `smallestPointSize`, rather than cut off or run into its neighbour. Each
// fitting starts again from the size the label had when first fitted, so a
// label whose text changes shows a short text at its full size again.
void fitTextToLabel(QLabel *label, double smallestPointSize);

// The same for a label that wraps its text: the size shrinks until every line
// fits the label's height and no word is wider than the label.
void fitWrappedTextToLabel(QLabel *label, double smallestPointSize);

// Captions that stand together (the counters' captions, the two switches')
// share one size: each is fitted as above (wrapped when its label wraps) and
// all take the smallest of those sizes, so none looks shrunk beside another.
void fitTextsToLabels(const QList<QLabel *> &labels, double smallestPointSize);

// A text that is still wider than its label at the label's size is cut
// with an ellipsis; the whole text shows as the label's tooltip.
void elideTextToLabel(QLabel *label);

// The captions a picture button shows in turn (Start and Stop) at one size,
// the largest from the button's design size down at which each leaves
// `margin` pixels free on either side.
void fitButtonCaptions(kontura::cmdGrafButton *button, const QStringList &captions, int margin,
                       double smallestPointSize);
