#include "core/ui/fittext.h"

#include <QFontMetricsF>
#include <QLabel>

namespace {
// The size the label was designed with, kept on the label the first time it
// is fitted, so that a short text after a long one gets its full size back.
const char *const DesignSizeProperty = "fitTextDesignPointSize";
} // namespace

void fitTextToLabel(QLabel *label, double smallestPointSize)
{
    QVariant designSize = label->property(DesignSizeProperty);
    if (!designSize.isValid()) {
        designSize = label->font().pointSizeF();
        label->setProperty(DesignSizeProperty, designSize);
    }
    const int room = label->contentsRect().width() - 2;
    QFont font = label->font();
    font.setPointSizeF(designSize.toDouble());
    while (QFontMetricsF(font).horizontalAdvance(label->text()) > room && font.pointSizeF() > smallestPointSize)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    if (font != label->font())
        label->setFont(font);
}
