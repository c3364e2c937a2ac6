#pragma once

#include <QFont>

class QLabel;
class QString;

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
