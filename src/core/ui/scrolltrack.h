#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

// The arithmetic of a scroll track and its thumb. Lengths may be in any one
// unit (pixels or twips); the results are in the same unit.
namespace scrolltrack {

// The lowest top the thumb can take: the track's height less the thumb's (never below 0).
int maxThumbTop(int trackHeight, int thumbHeight);
// top held between 0 and maxThumbTop.
int clampThumbTop(int top, int trackHeight, int thumbHeight);
// The thumb's top during a drag: the stored top plus the pointer's vertical
// offset inside the thumb (negative above it), clamped.
int dragThumbTop(int storedTop, int pointerOffset, int trackHeight, int thumbHeight);
// p: how far the thumb has travelled, as a whole number of hundredths (0..100)
// of its way down; 0 when the thumb cannot move.
int percent(int thumbTop, int trackHeight, int thumbHeight);
// The content's top for p: minus p hundredths of how far the content
// overflows the viewport; 0 when it does not overflow.
double contentTop(int p, int contentHeight, int viewportHeight);
// The track's colour for p: magenta at the top shading to yellow at the bottom.
QColor trackColour(int p);

// What the mouse wheel needs to know of the track and of the content it moves.
struct WheelStep
{
    int trackHeight = 0; // the track's and the thumb's in the thumb's unit
    int thumbHeight = 0;
    int contentHeight = 0; // the content's, the viewport's and the rows' pitch
    int viewportHeight = 0; // in the content's unit
    int rowPitch = 0;
};
// The thumb's top after the wheel turned `rows` notches (positive: down).
// The content goes to the row nearest its top plus `rows`, held inside its
// overflow, as near as the track's hundredths allow; each notch moves it at
// least one hundredth until an end is reached.
int thumbTopForRows(int thumbTop, int rows, const WheelStep &step);

} // namespace scrolltrack

// A vertical scroll track with a thumb, as the theme grid and the picture
// board use it. The thumb is dragged with the left button; a mouse-down on
// the track elsewhere (any button) puts the thumb's top at the pointer. The
// mouse wheel over the track or the content's viewport moves the thumb by
// whole rows of the content, and the content follows at once.
// The track is sized to its picture (or to setTrackSize); the thumb picture is
// stretched to the thumb's size. Thumb positions are pixels here and twips in
// thumbTopTwips(); the scrolled content's heights are twips.
class ScrollTrack final : public QWidget
{
    Q_OBJECT
public:
    // When the content follows the thumb.
    enum class Follow {
        Drag,      // on a move over the thumb with the left button held (theme grid)
        ThumbMove, // on every move over the thumb, button held or not (picture board)
    };

    explicit ScrollTrack(QWidget *parent = nullptr);

    // The track's picture (it lies over the track's colour; what it leaves
    // transparent shows the colour) and the thumb's. The track takes the size
    // of its picture.
    void setPictures(const QPixmap &track, const QPixmap &thumb);
    void setTrackSize(const QSize &size);
    void setThumbSize(const QSize &size);
    void setFollow(Follow follow);
    // Whether the track's colour follows p whenever the content follows.
    void setColourFollowsThumb(bool on);
    void setColour(const QColor &colour);
    void setThumbVisible(bool visible);

    // The widget that scrolls inside its viewport, both heights in twips.
    // The content's top is set whenever it follows the thumb.
    void setContent(QWidget *content, int contentHeightTwips, int viewportHeightTwips);
    // The pitch of the content's rows in twips: one wheel notch moves one row.
    void setRowPitch(int rowPitchTwips);
    // Moves the content by whole rows, as the wheel does; nothing while the thumb is hidden.
    void scrollRows(int rows);

    int thumbTop() const { return m_thumbTop; }
    int thumbTopTwips() const;
    int percent() const { return m_percent; }
    QColor colour() const { return m_colour; }
    QRect thumbRect() const;
    bool thumbVisible() const { return m_thumbVisible; }

signals:
    // The content followed the thumb to p hundredths of its overflow.
    void followed(int p);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class PressedOn { Nothing, Thumb, Track };

    void follow();
    void setThumbTop(int top);
    void turnWheel(QWheelEvent *event);

    QPixmap m_trackPicture;
    QPixmap m_thumbPicture;
    QSize m_thumbSize{15, 30};
    Follow m_follow = Follow::Drag;
    bool m_colourFollows = false;
    QColor m_colour;
    bool m_thumbVisible = true;
    QPointer<QWidget> m_content;
    int m_contentHeight = 0;
    int m_viewportHeight = 0;
    int m_rowPitch = 0;
    int m_wheelAngle = 0; // turned but not yet a whole notch, eighths of a degree
    int m_thumbTop = 0;  // ThumbTop, pixels
    int m_percent = 0;
    PressedOn m_pressedOn = PressedOn::Nothing;
};
