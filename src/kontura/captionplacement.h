#pragma once

#include "kontura/cmdgrafbutton.h"
#include "kontura/kontura_export.h"

#include <QPointF>
#include <QSizeF>

namespace kontura {

// Where a caption of size text (twips) is drawn in an area of size area
// (twips) for the given alignment; an alignment outside the list leaves
// current unchanged. No margin: edge placements touch the edge, and a caption
// larger than the area gets negative coordinates.
KONTURA_EXPORT QPointF captionPosition(cmdGrafButton::m_def_AlignText align, const QSizeF &area,
                                       const QSizeF &text, const QPointF &current = {});

} // namespace kontura
