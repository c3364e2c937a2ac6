/*
 * A vertical scroll track whose thumb position, kept in pixels, is turned into whole percents.
 * That percent moves a content widget within its viewport, measured in twips, and can tint the
 * track. Mouse drags, clicks on the track and the wheel (including the wheel over the viewport,
 * caught by an event filter) all change the thumb top through setThumbTop. follow() then
 * recomputes the percent, moves the content, updates the colour and emits followed(). Sizes and
 * content must be set before the percent means anything, because each setter clamps against the
 * current height.
 */
#include "core/ui/scrolltrack.h"

#include "core/ui/twips.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace scrolltrack {

// This is the thumb's travel. It is zero when the thumb is as tall as the track or taller.
int maxThumbTop(int trackHeight, int thumbHeight)
{
    return std::max(0, trackHeight - thumbHeight);
}

int clampThumbTop(int top, int trackHeight, int thumbHeight)
{
    return std::clamp(top, 0, maxThumbTop(trackHeight, thumbHeight));
}

int dragThumbTop(int storedTop, int pointerOffset, int trackHeight, int thumbHeight)
{
    return clampThumbTop(storedTop + pointerOffset, trackHeight, thumbHeight);
}

int percent(int thumbTop, int trackHeight, int thumbHeight)
{
    const int travel = maxThumbTop(trackHeight, thumbHeight);
    if (travel == 0)
        return 0;
    // Whole hundredths in integers, so the bottom of the track is exactly 100.
    const int top = clampThumbTop(thumbTop, trackHeight, thumbHeight);
    // For example, top 232 on a travel of 464 gives 23200 / 464 = 50. The qint64 keeps top * 100
    // from overflowing.
    return int(qint64(top) * 100 / travel);
}

// The percent maps linearly to a non-positive offset. For example, 50 % of a 10000-twip content in
// a 4000-twip viewport gives -3000 twips, and content that fits gives 0.
double contentTop(int p, int contentHeight, int viewportHeight)
{
    const int overflow = std::max(0, contentHeight - viewportHeight);
    return -double(std::clamp(p, 0, 100)) * overflow / 100.0;
}

QColor trackColour(int p)
{
    // For example, 0 gives (255, 0, 255), 50 gives (255, 127, 127) and 100 gives (255, 255, 0).
    p = std::clamp(p, 0, 100);
    // floor(p * 2.55) and floor((100 - p) * 2.55), kept in integers so 100 gives 255.
    return QColor(255, p * 255 / 100, (100 - p) * 255 / 100);
}

// Moves by whole rows of content, then turns the result back into a thumb top. For example, with
// track 514, thumb 50 (travel 464), content 10000, viewport 4000 (overflow 6000) and row pitch
// 300, one row down from top 0 gives offset 300, which is 5 %, and the top becomes (5 * 464 + 99)
// / 100 = 24.
int thumbTopForRows(int thumbTop, int rows, const WheelStep &step)
{
    const int travel = maxThumbTop(step.trackHeight, step.thumbHeight);
    const int overflow = std::max(0, step.contentHeight - step.viewportHeight);
    if (travel == 0 || overflow == 0 || rows == 0 || step.rowPitch <= 0)
        return clampThumbTop(thumbTop, step.trackHeight, step.thumbHeight);
    const int p = percent(thumbTop, step.trackHeight, step.thumbHeight);
    const double offset = double(p) * overflow / 100.0;
    const qint64 row = std::llround(offset / step.rowPitch) + rows;
    const double target = std::clamp(double(row) * step.rowPitch, 0.0, double(overflow));
    int next = std::clamp(int(std::lround(target * 100.0 / overflow)), 0, 100);
    // When rows are small against the overflow, rounding can land back on the same percent.
    // Stepping one percent instead makes sure every wheel notch moves the thumb.
    if (next == p)
        next = std::clamp(p + (rows > 0 ? 1 : -1), 0, 100);
    // The least top whose hundredths reach `next`.
    return clampThumbTop(int((qint64(next) * travel + 99) / 100), step.trackHeight, step.thumbHeight);
}

} // namespace scrolltrack

ScrollTrack::ScrollTrack(QWidget *parent)
    : QWidget(parent)
    , m_colour(scrolltrack::trackColour(0))
{
    // Tracking makes moves without a button reach mouseMoveEvent, which Follow::ThumbMove needs.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    resize(15, 514);
}

void ScrollTrack::setPictures(const QPixmap &track, const QPixmap &thumb)
{
    m_trackPicture = track;
    m_thumbPicture = thumb;
    // The track takes the logical size of its picture, and setTrackSize clamps the thumb to the
    // new height.
    if (!track.isNull())
        setTrackSize(track.deviceIndependentSize().toSize());
    update();
}

void ScrollTrack::setTrackSize(const QSize &size)
{
    setFixedSize(size);
    // Calling with the current top clamps it again against the new height. Callers should follow()
    // themselves if the content must move.
    setThumbTop(m_thumbTop);
}

void ScrollTrack::setThumbSize(const QSize &size)
{
    m_thumbSize = size;
    setThumbTop(m_thumbTop);
}

void ScrollTrack::setFollow(Follow follow)
{
    m_follow = follow;
}

void ScrollTrack::setColourFollowsThumb(bool on)
{
    m_colourFollows = on;
}

void ScrollTrack::setColour(const QColor &colour)
{
    if (m_colour == colour)
        return;
    m_colour = colour;
    update();
}

void ScrollTrack::setThumbVisible(bool visible)
{
    if (m_thumbVisible == visible)
        return;
    m_thumbVisible = visible;
    // Drops any press in progress, so a hidden thumb can no longer be dragged.
    m_pressedOn = PressedOn::Nothing;
    update();
}

void ScrollTrack::setContent(QWidget *content, int contentHeightTwips, int viewportHeightTwips)
{
    // The wheel over the viewport reaches the track from whatever it turns over.
    if (m_content && m_content->parentWidget())
        m_content->parentWidget()->removeEventFilter(this);
    if (content && content->parentWidget())
        content->parentWidget()->installEventFilter(this);
    m_content = content;
    m_contentHeight = contentHeightTwips;
    m_viewportHeight = viewportHeightTwips;
}

void ScrollTrack::setRowPitch(int rowPitchTwips)
{
    m_rowPitch = rowPitchTwips;
}

void ScrollTrack::scrollRows(int rows)
{
    // A hidden thumb also stops the wheel from scrolling.
    if (!m_thumbVisible || rows == 0)
        return;
    scrolltrack::WheelStep step;
    step.trackHeight = height();
    step.thumbHeight = m_thumbSize.height();
    step.contentHeight = m_contentHeight;
    step.viewportHeight = m_viewportHeight;
    step.rowPitch = m_rowPitch;
    setThumbTop(scrolltrack::thumbTopForRows(m_thumbTop, rows, step));
    follow();
}

int ScrollTrack::thumbTopTwips() const
{
    return m_thumbTop * TwipsPerPixel;
}

QRect ScrollTrack::thumbRect() const
{
    return QRect(QPoint(0, m_thumbTop), m_thumbSize);
}

void ScrollTrack::setThumbTop(int top)
{
    const int clamped = scrolltrack::clampThumbTop(top, height(), m_thumbSize.height());
    // The repaint is skipped when the clamped top is unchanged. follow() is still the caller's
    // job.
    if (clamped == m_thumbTop)
        return;
    m_thumbTop = clamped;
    update();
}

void ScrollTrack::follow()
{
    m_percent = scrolltrack::percent(m_thumbTop, height(), m_thumbSize.height());
    if (m_content) {
        const double top = scrolltrack::contentTop(m_percent, m_contentHeight, m_viewportHeight);
        // The offset is rounded from twips to whole pixels. Only y changes, so the content keeps
        // its x.
        m_content->move(m_content->x(), int(std::lround(top / TwipsPerPixel)));
    }
    if (m_colourFollows)
        setColour(scrolltrack::trackColour(m_percent));
    emit followed(m_percent);
}

void ScrollTrack::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The colour fills the open part of the track; under the thumb the window
    // shows through, so that the thumb's rounded corners show no colour.
    QRegion open(rect());
    if (m_thumbVisible)
        open -= thumbRect();
    painter.setClipRegion(open);
    painter.fillRect(rect(), m_colour);
    painter.setClipping(false);
    if (!m_trackPicture.isNull())
        painter.drawPixmap(rect(), m_trackPicture);
    if (!m_thumbVisible)
        return;
    if (m_thumbPicture.isNull())
        painter.fillRect(thumbRect(), palette().button());
    else
        painter.drawPixmap(thumbRect(), m_thumbPicture);
}

void ScrollTrack::mousePressEvent(QMouseEvent *event)
{
    if (m_pressedOn != PressedOn::Nothing)
        return; // a second button while one is held: the first keeps the pointer
    if (m_thumbVisible && thumbRect().contains(event->position().toPoint())) {
        m_pressedOn = PressedOn::Thumb;
        return;
    }
    // A mouse-down on the track only places the thumb; the content waits for
    // the next move over the thumb.
    m_pressedOn = PressedOn::Track;
    // The thumb's top goes to the pointer's y, clamped to the travel, without calling follow().
    setThumbTop(int(event->position().y()));
}

void ScrollTrack::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_thumbVisible)
        return;
    // While a button is held the part it went down on keeps the pointer.
    const bool overThumb = m_pressedOn == PressedOn::Thumb
        || (m_pressedOn == PressedOn::Nothing && thumbRect().contains(event->position().toPoint()));
    if (!overThumb)
        return;
    // storedTop plus this offset is the pointer's y, so while dragging, the thumb's top stays
    // under the pointer, clamped to the track.
    if (event->buttons() & Qt::LeftButton) {
        const int offset = int(event->position().y()) - m_thumbTop;
        setThumbTop(scrolltrack::dragThumbTop(m_thumbTop, offset, height(), m_thumbSize.height()));
        follow();
    } else if (m_follow == Follow::ThumbMove) {
        follow();
    }
}

void ScrollTrack::mouseReleaseEvent(QMouseEvent *event)
{
    // The press ends only when every button is up, so releasing a second button keeps the first
    // press going.
    if (event->buttons() == Qt::NoButton)
        m_pressedOn = PressedOn::Nothing;
}

void ScrollTrack::wheelEvent(QWheelEvent *event)
{
    turnWheel(event);
}

bool ScrollTrack::eventFilter(QObject *watched, QEvent *event)
{
    // Only wheel events on the content's parent are taken and consumed. All other events pass on.
    if (event->type() == QEvent::Wheel && m_content && watched == m_content->parentWidget()) {
        turnWheel(static_cast<QWheelEvent *>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ScrollTrack::turnWheel(QWheelEvent *event)
{
    event->accept();
    // A notch is 120 eighths of a degree; finer wheels add up to whole notches.
    constexpr int Notch = 120;
    m_wheelAngle += event->angleDelta().y();
    // Integer division truncates toward zero, so partial notches of either sign stay in
    // m_wheelAngle. For example, three events of 40 give one notch on the third. A positive
    // (upward) angle gives negative rows, which scroll up.
    const int notches = m_wheelAngle / Notch;
    m_wheelAngle -= notches * Notch;
    scrollRows(-notches);
}
