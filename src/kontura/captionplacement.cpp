#include "kontura/captionplacement.h"

namespace kontura {

QPointF captionPosition(cmdGrafButton::m_def_AlignText align, const QSizeF &area, const QSizeF &text,
                        const QPointF &current)
{
    using Align = cmdGrafButton::m_def_AlignText;
    const qreal w = area.width();
    const qreal h = area.height();
    const qreal tw = text.width();
    const qreal th = text.height();
    switch (align) {
    case Align::TopLeft:
        return {0, 0};
    case Align::Left:
        return {0, h / 2 - th / 2};
    case Align::Right:
        return {w - tw, h / 2 - th / 2};
    case Align::Center:
        return {w / 2 - tw / 2, h / 2 - th / 2};
    case Align::Bottom:
        return {w / 2 - tw / 2, h - th};
    case Align::Top:
        return {w / 2 - tw / 2, 0};
    }
    return current;
}

} // namespace kontura
