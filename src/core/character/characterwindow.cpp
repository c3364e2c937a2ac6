#include "core/character/characterwindow.h"

#include "core/character/characteranimations.h"
#include "core/character/characterart.h"

#include <QBitmap>
#include <QPainter>
#include <QWindow>

namespace {

// Room for the rest loop, which comes back every few seconds and is never
// drawn twice at idle, and a few poses more. Other poses seldom come back
// (talking never does: its mouth follows the clock), so keeping more of them
// would only let memory grow for minutes (a frame takes 50 KB).
constexpr qsizetype FramesKept = characteranimations::RestLoop / characteranimations::RestStep + 8;

// How Qt's X11 platform is told a window's type when it makes the window:
// here a dialog, which the window flags cannot give without also naming a
// window it is transient for.
constexpr char X11WindowType[] = "_q_xcb_wm_window_type";
constexpr int X11Dialog = 0x80;

} // namespace

void keepInFrontOfTheProgram(QWidget &window)
{
    window.winId();
    QWindow *handle = window.windowHandle();
    handle->setProperty(X11WindowType, X11Dialog);
    // The platform reads the type when the flags change: change them and back.
    const Qt::WindowFlags flags = handle->flags();
    handle->setFlags(flags ^ Qt::WindowTransparentForInput);
    handle->setFlags(flags);
    // Not one of the windows whose closing ends the program.
    window.setAttribute(Qt::WA_QuitOnClose, false);
}

CharacterWindow::CharacterWindow(QWidget *parent)
    : QWidget(parent, CharacterWindowFlags),
      m_frames(FramesKept)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Each frame covers the whole window.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(characterart::Size);
    setWindowTitle(QStringLiteral("Merlin"));
    keepInFrontOfTheProgram(*this);
    const Frame first = draw(m_pose);
    m_picture = first.picture;
    m_shape = first.shape;
    setMask(m_shape);
}

CharacterWindow::Frame CharacterWindow::draw(const CharacterPose &pose)
{
    const QImage figure = characterart::picture(pose);
    Frame frame;
    // The soft edges of the outline fall on the dark rim the window is filled with.
    frame.picture = QImage(figure.size(), QImage::Format_RGB32);
    frame.picture.fill(characterart::Outline);
    QPainter(&frame.picture).drawImage(0, 0, figure);
    frame.shape = QRegion(QBitmap::fromImage(figure.createAlphaMask()));
    // An empty mask would show the whole window: keep one pixel instead.
    if (frame.shape.isEmpty())
        frame.shape = QRegion(0, 0, 1, 1);
    return frame;
}

void CharacterWindow::setPose(const CharacterPose &pose)
{
    if (pose == m_pose)
        return;
    m_pose = pose;
    Frame *frame = m_frames.object(pose);
    if (!frame) {
        frame = new Frame(draw(pose));
        m_frames.insert(pose, frame);
    }
    // Poses that differ by less than a pixel look the same: nothing to paint.
    if (frame->picture == m_picture)
        return;
    m_picture = frame->picture;
    // The window system reshapes the window only when the outline changes.
    if (frame->shape != m_shape) {
        m_shape = frame->shape;
        setMask(m_shape);
    }
    update();
}

void CharacterWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).drawImage(0, 0, m_picture);
}
