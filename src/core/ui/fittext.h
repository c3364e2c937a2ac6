#pragma once

class QLabel;

// A text longer than its label is drawn in a smaller size, down to
// `smallestPointSize`, rather than cut off or run into its neighbour.
void fitTextToLabel(QLabel *label, double smallestPointSize);
