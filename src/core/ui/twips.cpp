/*
 * Converts twips to whole pixels, rounding lengths and rectangle edges to the nearest pixel.
 */
#include "core/ui/twips.h"

#include <cmath>

int pixels(double twips)
{
    return int(std::lround(twips / TwipsPerPixel));
}

QRect pixels(const QRect &twips)
{
    const int left = pixels(twips.left());
    const int top = pixels(twips.top());
    return {left, top, pixels(twips.left() + twips.width()) - left, pixels(twips.top() + twips.height()) - top};
}
