#include "core/ui/fittext.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QStringList>

namespace {
// The size the label was designed with, kept on the label the first time it
// is fitted, so that a short text after a long one gets its full size back.
const char *const DesignSizeProperty = "fitTextDesignPointSize";

// The label's font at the size it was designed with.
QFont designFont(QLabel *label)
{
    QVariant designSize = label->property(DesignSizeProperty);
    if (!designSize.isValid()) {
        designSize = label->font().pointSizeF();
        label->setProperty(DesignSizeProperty, designSize);
    }
    QFont font = label->font();
    font.setPointSizeF(designSize.toDouble());
    return font;
}

} // namespace

QFont fittedFont(QFont font, const QString &text, int room, double smallestPointSize)
{
    while (QFontMetricsF(font).horizontalAdvance(text) > room && font.pointSizeF() > smallestPointSize)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    return font;
}

void fitTextToLabel(QLabel *label, double smallestPointSize)
{
    const QFont font =
        fittedFont(designFont(label), label->text(), label->contentsRect().width() - 2, smallestPointSize);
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
    QFont font = designFont(label);
    while (!fits(font) && font.pointSizeF() > smallestPointSize)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    if (font != label->font())
        label->setFont(font);
}
