#pragma once

class QLabel;

// A text longer than its label is drawn in a smaller size, down to
// `smallestPointSize`, rather than cut off or run into its neighbour. Each
// fitting starts again from the size the label had when first fitted, so a
// label whose text changes shows a short text at its full size again.
void fitTextToLabel(QLabel *label, double smallestPointSize);
