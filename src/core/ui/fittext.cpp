#include "core/ui/fittext.h"

#include <QFontMetricsF>
#include <QLabel>

void fitTextToLabel(QLabel *label, double smallestPointSize)
{
    const int room = label->contentsRect().width() - 2;
    QFont font = label->font();
    while (QFontMetricsF(font).horizontalAdvance(label->text()) > room && font.pointSizeF() > smallestPointSize)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    if (font != label->font())
        label->setFont(font);
}
