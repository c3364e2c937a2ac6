#pragma once

#include "kontura/constants.h"
#include "kontura/kontura_export.h"

#include <QColor>
#include <QPalette>

namespace kontura {

// The colour that a Color value stands for: 0x00BBGGRR directly, or
// SystemColorFlag plus a system colour index looked up in palette (an unknown
// index gives the palette's window text).
KONTURA_EXPORT QColor resolveColor(Color color, const QPalette &palette);

// The Color value of a direct colour.
KONTURA_EXPORT Color colorFromRgb(const QColor &color);

} // namespace kontura
