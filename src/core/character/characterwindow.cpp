#include "core/character/characterwindow.h"

#include "core/character/characteranimations.h"
#include "core/character/characterart.h"
#include "core/character/characterplatform.h"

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

CharacterWindow::CharacterWindow(QWidget *parent) : QWidget(parent), m_frames(FramesKept)
{
    characterplatform::prepare(this);
    // Each frame covers the whole of a shaped window.
    if (characterplatform::shapedWindows())
        setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(characterart::Size);
    setWindowTitle(QStringLiteral("Merlin"));
    m_ratio = devicePixelRatioF();
    const Frame first = draw(m_pose, m_ratio);
    m_picture = first.picture;
    m_shape = first.shape;
    setMask(m_shape);
}

CharacterWindow::Frame CharacterWindow::draw(const CharacterPose &pose, qreal ratio)
{
    // The figure is painted once, with as many pixels as the screen shows of
    // the window, for a sharp figure on dense screens.
    QImage figure(characterart::Size * ratio, QImage::Format_ARGB32_Premultiplied);
    figure.setDevicePixelRatio(ratio);
    figure.fill(Qt::transparent);
    {
        QPainter painter(&figure);
        characterart::paint(painter, pose);
    }
    Frame frame;
    if (characterplatform::shapedWindows()) {
        // Shaped, the soft edges of the outline fall on the dark rim the
        // window is filled with.
        frame.picture = QImage(figure.size(), QImage::Format_RGB32);
        frame.picture.setDevicePixelRatio(ratio);
        frame.picture.fill(characterart::Outline);
        QPainter(&frame.picture).drawImage(0, 0, figure);
    } else {
        // Unshaped, they fall on transparency.
        frame.picture = figure;
    }
    // The shape is cut in the window's own pixels.
    const QImage windowPixels = figure.size() == characterart::Size ? figure : figure.scaled(characterart::Size);
    frame.shape = QRegion(QBitmap::fromImage(windowPixels.createAlphaMask()));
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
    // Moved to a screen of another pixel density: the poses are drawn anew.
    if (devicePixelRatioF() != m_ratio) {
        m_ratio = devicePixelRatioF();
        m_frames.clear();
    }
    Frame *frame = m_frames.object(pose);
    if (!frame) {
        frame = new Frame(draw(pose, m_ratio));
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

void CharacterWindow::showEvent(QShowEvent *event)
{
    characterplatform::findOwner(this);
    QWidget::showEvent(event);
}

void CharacterWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A see-through window shows each pose alone, not over the one before.
    if (!characterplatform::shapedWindows())
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, m_picture);
}
