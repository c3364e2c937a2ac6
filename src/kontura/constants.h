#pragma once

#include <QtGlobal>

// Numbers of the picture button's interface that hosts may bind by number,
// and the units and colour values that its properties use.
namespace kontura {

// Lengths in the button's interface (mouse positions, TextWidth, TextHeight)
// are twips; one pixel is this many twips.
inline constexpr int TwipsPerPixel = 15;

// Colours are 0x00BBGGRR for a direct colour or SystemColorFlag plus a
// system colour index, resolved to the platform palette when drawn.
using Color = quint32;
inline constexpr Color SystemColorFlag = 0x80000000u;
inline constexpr Color ColorMenu = 0x80000004u;       // menu background
inline constexpr Color ColorWindowText = 0x80000008u; // window text
inline constexpr Color ColorButtonText = 0x80000012u; // button text
inline constexpr Color ColorWhite = 0x00FFFFFFu;      // the colour the shape cuts away

// Values of the Button and Shift arguments of the mouse and key events.
inline constexpr qint16 ButtonLeft = 1;
inline constexpr qint16 ButtonRight = 2;
inline constexpr qint16 ButtonMiddle = 4;
inline constexpr qint16 ShiftMaskShift = 1;
inline constexpr qint16 ShiftMaskCtrl = 2;
inline constexpr qint16 ShiftMaskAlt = 4;

// Identifiers of the events in the control's event interface.
enum class EventId : int {
    Click = 1,
    DblClick = 2,
    Hide = 3, // declared, never raised
    KeyDown = 4,
    KeyPress = 5,
    KeyUp = 6,
    MouseDown = 7,
    MouseMove = 8,
    MouseUp = 9,
    Show = 10, // declared, never raised
    MouseOut = 11,
};

// Member numbers of the properties and methods.
namespace MemberId {
inline constexpr qint32 Caption = -518;
inline constexpr qint32 ToolTipText = 0x68030000;
inline constexpr qint32 ForeColorDown = 0x68030001;
inline constexpr qint32 ForeColorMove = 0x68030002;
inline constexpr qint32 ForeColor = 0x68030003;
inline constexpr qint32 Font = 0x68030004;
inline constexpr qint32 AlignText = 0x68030005;
inline constexpr qint32 PictureMove = 0x68030006;
inline constexpr qint32 PictureDown = 0x68030007;
inline constexpr qint32 PictureUp = 0x68030008;
inline constexpr qint32 hDC = 0x68030009;
inline constexpr qint32 MouseIcon = 0x6803000A;
inline constexpr qint32 MousePointer = 0x6803000B;
inline constexpr qint32 Enabled = 0x6803000C;
inline constexpr qint32 TextWidth = 0x60030011;
inline constexpr qint32 TextHeight = 0x60030012;
} // namespace MemberId

} // namespace kontura
