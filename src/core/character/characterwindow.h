#pragma once

#include "core/character/characterpose.h"

#include <QCache>
#include <QImage>
#include <QRegion>
#include <QWidget>

// The small window the built-in character stands in: frameless, above other
// windows, shaped to the character's outline so it needs no compositor, and
// never taking the focus from the program's windows nor a click. It stays a
// window the window manager knows (not one that bypasses it), so that it is
// kept in front of the program's windows (see CharacterWindowFlags).
// The flags of the character's window and balloon: frameless, above other
// windows, never taking the focus nor a click.
inline constexpr Qt::WindowFlags CharacterWindowFlags = Qt::Window | Qt::FramelessWindowHint
                                                        | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
                                                        | Qt::WindowTransparentForInput;

// Makes a window of the character one that window managers keep in front of
// every window of the program, modal ones included, and in their layer (a
// frameless window as large as the screen is lifted into the full-screen
// layer, above "stay on top" windows): a dialog that names no window it is
// transient for, which stands for the whole program. A tool window would be a
// helper, which a modal window covers as soon as a click raises the window
// under it; a window transient for one window goes below that one's modal
// windows. Call it before the window is first shown.
void keepInFrontOfTheProgram(QWidget &window);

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
