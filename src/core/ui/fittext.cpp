#include "core/ui/fittext.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QStringList>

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

void fitWrappedTextToLabel(QLabel *label, double smallestPointSize)
{
    const QRect room = label->contentsRect();
    const QStringList words = label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto fits = [&](const QFont &font) {
        const QFontMetricsF metrics(font);
        for (const QString &word : words) {
            if (metrics.horizontalAdvance(word) > room.width())
                return false;
        }
        const QRectF lines = metrics.boundingRect(QRectF(0, 0, room.width(), 1e6), Qt::TextWordWrap, label->text());
        return lines.height() <= room.height();
    };
    QFont font = label->font();
    while (!fits(font) && font.pointSizeF() > smallestPointSize)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    if (font != label->font())
        label->setFont(font);
}
