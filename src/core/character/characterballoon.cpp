#include "core/character/characterballoon.h"

#include "core/character/characterart.h"
#include "core/character/characterplatform.h"
#include "core/characterplace.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int MaximumTextWidth = 210;
constexpr int Padding = 12;
constexpr int TailLength = 20;
constexpr qreal Rim = 2.5;
// Where the character's face is in its window, for the tail to point at,
// and how far in from the window's sides the figure begins.
constexpr int FaceY = int(100 * characterart::Scale);
constexpr int FigureInset = int(40 * characterart::Scale);

const QColor Paper(0xFF, 0xFD, 0xF5);

// A rounded body with a tail towards `tip`, shrunk by `inset` for the inner face.
QPainterPath balloonPath(const QRectF &body, const QPointF &tip, qreal inset)
{
    const QRectF inner = body.adjusted(inset, inset, -inset, -inset);
    QPainterPath shape;
    shape.addRoundedRect(inner, 14 - inset, 14 - inset);
    const bool right = tip.x() > body.center().x();
    const qreal baseX = right ? inner.right() - 1 : inner.left() + 1;
    const qreal midY = std::clamp(tip.y(), inner.top() + 16, inner.bottom() - 16);
    QPainterPath tail;
    tail.moveTo(baseX, midY - 9 + inset * 0.6);
    tail.quadTo(QPointF((baseX + tip.x()) / 2, midY - 2), tip + QPointF(right ? -inset * 1.8 : inset * 1.8, 0));
    tail.quadTo(QPointF((baseX + tip.x()) / 2, midY + 4), QPointF(baseX, midY + 9 - inset * 0.6));
    tail.closeSubpath();
    return shape.united(tail);
}

} // namespace

CharacterBalloon::CharacterBalloon(QWidget *parent) : QWidget(parent)
{
    characterplatform::prepare(this);
    setWindowTitle(QStringLiteral("Merlin"));
}

void CharacterBalloon::showText(const QString &text, const QFont &font, const QRect &character)
{
    m_text = text;
    m_font = font;
    layOut(character);
    show();
    raise();
    update();
}

void CharacterBalloon::follow(const QRect &character)
{
    if (isVisible())
        layOut(character);
}

void CharacterBalloon::layOut(const QRect &character)
{
    const QFontMetrics metrics(m_font);
    const QRect textSize = metrics.boundingRect(QRect(0, 0, MaximumTextWidth, 1000),
                                                Qt::AlignCenter | Qt::TextWordWrap, m_text);
    const int bodyWidth = std::max(textSize.width() + 2 * Padding, 64);
    const int bodyHeight = std::max(textSize.height() + 2 * Padding, 40);
    const QSize windowSize(bodyWidth + TailLength, bodyHeight);

    const QScreen *screen = QGuiApplication::screenAt(character.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // The screen's area for windows, without its panels.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);

    // Left of the character where it fits, else right of it; on the screen either way.
    const bool onLeft = character.left() + FigureInset - windowSize.width() >= area.left();
    const int faceY = character.top() + FaceY;
    const QPoint wanted(onLeft ? character.left() + FigureInset - windowSize.width() : character.right() - FigureInset,
                        faceY - bodyHeight / 2);
    const QPoint kept = characterplace::keptInside(QRect(wanted, windowSize), area);
    const int x = kept.x();
    const int y = kept.y();

    m_body = onLeft ? QRectF(0, 0, bodyWidth, bodyHeight) : QRectF(TailLength, 0, bodyWidth, bodyHeight);
    const QPointF tip(onLeft ? windowSize.width() : 0, std::clamp(faceY - y, 8, bodyHeight - 8));
    m_outline = balloonPath(m_body, tip, 0);
    m_inner = balloonPath(m_body, tip, Rim);

    setFixedSize(windowSize);
    move(x, y);
    setMask(QRegion(m_outline.toFillPolygon().toPolygon()));
}

void CharacterBalloon::showEvent(QShowEvent *event)
{
    characterplatform::findOwner(this);
    QWidget::showEvent(event);
}

void CharacterBalloon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Shaped, the window's mask cuts the rim out of a filled window; unshaped,
    // the rim is drawn on transparency.
    if (characterplatform::shapedWindows()) {
        painter.fillRect(rect(), characterart::Outline);
    } else {
        painter.setBrush(characterart::Outline);
        painter.drawPath(m_outline);
    }
    painter.setBrush(Paper);
    painter.drawPath(m_inner);
    painter.setPen(characterart::Robe);
    painter.setFont(m_font);
    painter.drawText(m_body.adjusted(Padding, Padding, -Padding, -Padding).toRect(),
                     Qt::AlignCenter | Qt::TextWordWrap, m_text);
}
