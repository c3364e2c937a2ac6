#pragma once

#include "kontura/kontura_export.h"

#include <QtCore/qnamespace.h>

namespace kontura {

// The numbers that the button's events carry for Qt's input values.

// Button argument: ButtonLeft, ButtonRight, ButtonMiddle bits.
KONTURA_EXPORT qint16 buttonCode(Qt::MouseButtons buttons);
// Shift argument: ShiftMaskShift, ShiftMaskCtrl, ShiftMaskAlt bits.
KONTURA_EXPORT qint16 shiftCode(Qt::KeyboardModifiers modifiers);
// KeyCode argument: the virtual key number of a Qt key (letters and digits as
// their upper-case character code), 0 for keys without one.
KONTURA_EXPORT qint16 keyCode(int qtKey);

} // namespace kontura
