#include "kontura/picturearea.h"

#include "kontura/shape.h"
#include "kontura/systemcolors.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace kontura {

namespace {

constexpr QSize newAreaSize{49, 25};
// The focus ring: a navy edge two pixels wide, which shows on the program's
// yellow, white and coloured buttons alike, with a sunny yellow band inside.
constexpr int RingEdge = 2;
constexpr int RingWidth = 4;
const QColor RingNavy(0x1A, 0x23, 0x7E);
const QColor RingYellow(0xFF, 0xD5, 0x4F);

QStringList textLines(const QString &text)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return lines.split(QLatin1Char('\n'));
}

} // namespace

PictureArea::PictureArea(QWidget *parent) : QWidget(parent)
{
    // Not marked opaque: Qt repaints an opaque child only for its own
    // redraws, and the button beneath must see the host's paint requests.
    setGeometry(QRect(QPoint(0, 0), newAreaSize));
    rebuildSurface();
}

void PictureArea::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    m_drawn = Drawn::Unknown;
    if (!m_picture.isNull()) {
        redraw();
        resize(m_picture.deviceIndependentSize().toSize());
    }
    clearText();
}

void PictureArea::clearText()
{
    m_position = QPointF(0, 0);
    // A surface with nothing drawn over the picture is clear already.
    if (m_drawn == Drawn::Nothing)
        return;
    rebuildSurface();
    redraw();
}

void PictureArea::printText(const QString &text)
{
    if (text.isEmpty())
        return;
    QPainter painter(&m_surface);
    painter.setFont(font());
    painter.setPen(resolveColor(m_textColor, palette()));
    const QPointF topLeft = m_position / TwipsPerPixel;
    const QFontMetricsF metrics(font(), this);
    qreal y = topLeft.y() + metrics.ascent();
    for (const QString &line : textLines(text)) {
        painter.drawText(QPointF(topLeft.x(), y), line);
        y += metrics.lineSpacing();
    }
    if (m_drawn == Drawn::Nothing) {
        m_drawn = Drawn::OneText;
        m_drawnText = text;
        m_drawnColor = m_textColor;
    } else {
        m_drawn = Drawn::Unknown;
    }
    redraw();
}

bool PictureArea::shows(const QString &text, Color color) const
{
    if (color != m_textColor)
        return false;
    switch (m_drawn) {
    case Drawn::Nothing:
        return text.isEmpty();
    case Drawn::OneText:
        return text == m_drawnText && color == m_drawnColor;
    case Drawn::Unknown:
        break;
    }
    return false;
}

float PictureArea::textWidth(const QString &text) const
{
    const QFontMetricsF metrics(font(), this);
    qreal width = 0;
    for (const QString &line : textLines(text))
        width = std::max(width, metrics.horizontalAdvance(line));
    return float(width * TwipsPerPixel);
}

float PictureArea::textHeight(const QString &text) const
{
    const QFontMetricsF metrics(font(), this);
    const auto lines = textLines(text).size();
    return float((metrics.height() + metrics.lineSpacing() * qreal(lines - 1)) * TwipsPerPixel);
}

QSizeF PictureArea::sizeInTwips() const
{
    return QSizeF(size()) * TwipsPerPixel;
}

void PictureArea::paintEvent(QPaintEvent *)
{
    m_ownDirty = QRegion();
    QPainter painter(this);
    painter.drawImage(0, 0, m_surface);
    if (hasFocus())
        paintFocusRing(painter);
}

void PictureArea::paintFocusRing(QPainter &painter) const
{
    // Along the outline the button shows, so round buttons get a round ring.
    const QRegion shape = mask().isEmpty() ? QRegion(rect()) : mask();
    const QRegion ring = InnerRing(shape, RingWidth);
    const QRegion edge = InnerRing(shape, RingEdge);
    for (const QRect &part : ring - edge)
        painter.fillRect(part, RingYellow);
    for (const QRect &part : edge)
        painter.fillRect(part, RingNavy);
}

void PictureArea::changeEvent(QEvent *event)
{
    // Text drawn in another font or palette no longer shows what drawing it
    // now would give.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        m_drawn = Drawn::Unknown;
    // The background under a missing picture follows the palette.
    if (event->type() == QEvent::PaletteChange && m_picture.isNull())
        clearText();
    QWidget::changeEvent(event);
}

void PictureArea::redraw()
{
    // Redraws of a hidden area are not queued, so they are not recorded.
    if (isVisible())
        m_ownDirty += rect();
    update();
}

void PictureArea::rebuildSurface()
{
    // As many pixels as the screen shows of the area, so that pictures drawn
    // for dense screens and the text stay sharp there.
    const qreal ratio = devicePixelRatioF();
    m_surface = QImage(size() * ratio, QImage::Format_RGB32);
    m_surface.setDevicePixelRatio(ratio);
    // Text drawn on the surface must measure as it does on screen.
    const int dotsPerMeterX = qRound(logicalDpiX() / 0.0254);
    const int dotsPerMeterY = qRound(logicalDpiY() / 0.0254);
    m_surface.setDotsPerMeterX(dotsPerMeterX);
    m_surface.setDotsPerMeterY(dotsPerMeterY);
    m_surface.fill(resolveColor(ColorMenu, palette()));
    if (!m_picture.isNull()) {
        QPainter painter(&m_surface);
        painter.drawPixmap(0, 0, m_picture);
    }
    m_drawn = Drawn::Nothing;
}

} // namespace kontura
