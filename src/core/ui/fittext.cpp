/*
 * Fits label and button text by shrinking the font in quarter-point steps, from a remembered
 * design size down to a floor never below 9 screen pixels. The design size is stored on the
 * control as a dynamic property the first time it is fitted, so every later fit restarts from it.
 * fitTextsToLabels fits each label and then gives all of them the smallest size reached.
 * elideTextToLabel cuts whatever still does not fit.
 */
#include "core/ui/fittext.h"

#include "kontura/cmdgrafbutton.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStringList>

#include <algorithm>

namespace {
// The size the label was designed with, kept on the label the first time it
// is fitted, so that a short text after a long one gets its full size back.
const char *const DesignSizeProperty = "fitTextDesignPointSize";

// The font at the size its control was designed with.
QFont designFont(QObject *control, QFont font)
{
    // The first call stores the current size; later calls reuse it even after the font has been
    // shrunk.
    QVariant designSize = control->property(DesignSizeProperty);
    if (!designSize.isValid()) {
        designSize = font.pointSizeF();
        control->setProperty(DesignSizeProperty, designSize);
    }
    font.setPointSizeF(designSize.toDouble());
    return font;
}

QFont designFont(QLabel *label)
{
    return designFont(label, label->font());
}

constexpr double ReadablePixels = 9.0;

double floorSize(double smallestPointSize)
{
    return std::max(smallestPointSize, smallestReadablePointSize());
}

} // namespace

double smallestReadablePointSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Falls back to 96 dpi when there is no screen or it reports a dpi that is not positive.
    const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    // At 96 dpi, 9*72/96 = 6.75 points; at 144 dpi it is 4.5.
    return ReadablePixels * 72.0 / (dpi > 0 ? dpi : 96.0);
}

QFont fittedFont(QFont font, const QString &text, int room, double smallestPointSize)
{
    smallestPointSize = floorSize(smallestPointSize);
    // Stops as soon as the text fits or the size reaches the floor. Example: a 10-point text 130
    // px wide in a 100 px room loses 0.25 point at a time, so at the floor it may still be too
    // wide.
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
    // Words are split on spaces only, for the check that no single word is wider than the label,
    // since wrapping cannot break a word.
    const QStringList words = label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto fits = [&](const QFont &font) {
        const QFontMetricsF metrics(font);
        for (const QString &word : words) {
            if (metrics.horizontalAdvance(word) > room.width())
                return false;
        }
        // A height of 1e6 leaves the wrap unbounded, so the measured height is that of every
        // wrapped line at the label's width.
        const QRectF lines = metrics.boundingRect(QRectF(0, 0, room.width(), 1e6), Qt::TextWordWrap, label->text());
        return lines.height() <= room.height();
    };
    QFont font = designFont(label);
    smallestPointSize = floorSize(smallestPointSize);
    while (!fits(font) && font.pointSizeF() > smallestPointSize)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    if (font != label->font())
        label->setFont(font);
}

void fitTextsToLabels(const QList<QLabel *> &labels, double smallestPointSize)
{
    // 0 means no size has been taken yet; after the loop it holds the smallest fitted size among
    // the labels.
    double shared = 0;
    for (QLabel *label : labels) {
        if (label->wordWrap())
            fitWrappedTextToLabel(label, smallestPointSize);
        else
            fitTextToLabel(label, smallestPointSize);
        const double size = label->font().pointSizeF();
        shared = shared == 0 ? size : std::min(shared, size);
    }
    for (QLabel *label : labels) {
        // Labels already at the shared size keep their font; each still keeps its own design size
        // for the next fitting.
        if (label->font().pointSizeF() == shared)
            continue;
        QFont font = label->font();
        font.setPointSizeF(shared);
        label->setFont(font);
    }
}

void elideTextToLabel(QLabel *label)
{
    const QString text = label->text();
    const int room = label->contentsRect().width() - 2;
    const QFontMetricsF metrics(label->font());
    if (metrics.horizontalAdvance(text) <= room)
        return;
    // Once cut, the label's text is the elided one, and the tooltip keeps the whole.
    label->setToolTip(text);
    label->setText(metrics.elidedText(text, Qt::ElideRight, room));
}

void fitButtonCaptions(kontura::cmdGrafButton *button, const QStringList &captions, int margin,
                       double smallestPointSize)
{
    const QFont design = designFont(button, button->Font());
    QFont font = design;
    const int room = button->width() - 2 * margin;
    // Each caption is fitted from the same design font and the smallest result wins; if Start fits
    // at 10 points and Stop at 9.5, both show at 9.5.
    for (const QString &caption : captions) {
        const QFont fitted = fittedFont(design, caption, room, smallestPointSize);
        if (fitted.pointSizeF() < font.pointSizeF())
            font = fitted;
    }
    if (font != button->Font())
        button->setFont(font);
}
