#pragma once

#include "core/character/characterpose.h"

#include <QCache>
#include <QImage>
#include <QRegion>
#include <QWidget>

// The small window the built-in character stands in: frameless, above other
// windows, shaped to the character's outline so it needs no compositor, and
// never taking the focus from the program's windows nor a click. It stays a
// window the window manager knows (not one that bypasses it), so that it can
// be kept over the program window it belongs to, and go with it.
class CharacterWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit CharacterWindow(QWidget *parent = nullptr);

    void setPose(const CharacterPose &pose);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // A pose drawn on the window's rim colour, and the outline it cuts.
    struct Frame
    {
        QImage picture;
        QRegion shape;
    };
    static Frame draw(const CharacterPose &pose, qreal ratio);

    // The poses drawn so far: the rest loop and the recent animations.
    QCache<CharacterPose, Frame> m_frames;
    CharacterPose m_pose;
    QImage m_picture;
    QRegion m_shape;
    // The device pixel ratio the frames were drawn at.
    qreal m_ratio = 1.0;
};
