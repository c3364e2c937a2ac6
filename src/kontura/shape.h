#pragma once

#include "kontura/constants.h"
#include "kontura/kontura_export.h"

#include <QImage>
#include <QRegion>

namespace kontura {

// The outline of a picture: every pixel whose colour is exactly cutAway
// (compared as 0x00BBGGRR, alpha ignored) is left out. The picture is scanned
// row by row; each run of other pixels in a row gives one rectangle one pixel
// high, and runs are not merged across rows, so rectCount() of the result is
// the number of runs.
KONTURA_EXPORT QRegion ShapeFromPicture(const QImage &picture, Color cutAway = ColorWhite);

// The band of the given width just inside the edge of shape: what a focus
// ring along a button's outline covers.
KONTURA_EXPORT QRegion InnerRing(const QRegion &shape, int width);

} // namespace kontura
