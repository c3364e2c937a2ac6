#include "kontura/inputcodes.h"

#include "kontura/constants.h"

#include <array>
#include <utility>

namespace kontura {

qint16 buttonCode(Qt::MouseButtons buttons)
{
    qint16 code = 0;
    if (buttons & Qt::LeftButton)
        code |= ButtonLeft;
    if (buttons & Qt::RightButton)
        code |= ButtonRight;
    if (buttons & Qt::MiddleButton)
        code |= ButtonMiddle;
    return code;
}

qint16 shiftCode(Qt::KeyboardModifiers modifiers)
{
    qint16 code = 0;
    if (modifiers & Qt::ShiftModifier)
        code |= ShiftMaskShift;
    if (modifiers & Qt::ControlModifier)
        code |= ShiftMaskCtrl;
    if (modifiers & Qt::AltModifier)
        code |= ShiftMaskAlt;
    return code;
}

qint16 keyCode(int qtKey)
{
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qint16(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return qint16(0x70 + (qtKey - Qt::Key_F1));
    static constexpr std::array<std::pair<int, qint16>, 22> keys{{
        {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},      {Qt::Key_Backtab, 0x09}, {Qt::Key_Return, 0x0D},
        {Qt::Key_Enter, 0x0D},     {Qt::Key_Shift, 0x10},    {Qt::Key_Control, 0x11}, {Qt::Key_Alt, 0x12},
        {Qt::Key_Pause, 0x13},     {Qt::Key_CapsLock, 0x14}, {Qt::Key_Escape, 0x1B},  {Qt::Key_Space, 0x20},
        {Qt::Key_PageUp, 0x21},    {Qt::Key_PageDown, 0x22}, {Qt::Key_End, 0x23},     {Qt::Key_Home, 0x24},
        {Qt::Key_Left, 0x25},      {Qt::Key_Up, 0x26},       {Qt::Key_Right, 0x27},   {Qt::Key_Down, 0x28},
        {Qt::Key_Insert, 0x2D},    {Qt::Key_Delete, 0x2E},
    }};
    for (const auto &[key, code] : keys) {
        if (key == qtKey)
            return code;
    }
    return 0;
}

} // namespace kontura
