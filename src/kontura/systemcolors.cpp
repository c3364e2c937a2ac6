#include "kontura/systemcolors.h"

namespace kontura {

namespace {

// The palette entry that best stands for each system colour index.
QColor systemColor(quint32 index, const QPalette &palette)
{
    switch (index) {
    case 0:  // scroll bar
    case 10: // active border
    case 11: // inactive border
    case 15: // button face
        return palette.color(QPalette::Button);
    case 1:  // desktop
    case 12: // application workspace
    case 16: // button shadow
        return palette.color(QPalette::Dark);
    case 2:  // active caption
    case 13: // highlight
        return palette.color(QPalette::Highlight);
    case 3: // inactive caption
        return palette.color(QPalette::Inactive, QPalette::Highlight);
    case 4: // menu
        return palette.color(QPalette::Window);
    case 5: // window
        return palette.color(QPalette::Base);
    case 6:  // window frame
    case 21: // dark shadow
        return palette.color(QPalette::Shadow);
    case 9:  // caption text
    case 14: // highlighted text
        return palette.color(QPalette::HighlightedText);
    case 17: // grey text
        return palette.color(QPalette::Disabled, QPalette::Text);
    case 18: // button text
        return palette.color(QPalette::ButtonText);
    case 19: // inactive caption text
        return palette.color(QPalette::Inactive, QPalette::HighlightedText);
    case 20: // button highlight
        return palette.color(QPalette::Light);
    case 22: // light
        return palette.color(QPalette::Midlight);
    case 23: // tooltip text
        return palette.color(QPalette::ToolTipText);
    case 24: // tooltip background
        return palette.color(QPalette::ToolTipBase);
    case 7: // menu text
    case 8: // window text
    default:
        return palette.color(QPalette::WindowText);
    }
}

} // namespace

QColor resolveColor(Color color, const QPalette &palette)
{
    if (color & SystemColorFlag)
        return systemColor(color & 0xFFFF, palette);
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

Color colorFromRgb(const QColor &color)
{
    return Color(color.red()) | (Color(color.green()) << 8) | (Color(color.blue()) << 16);
}

} // namespace kontura
