#include "core/character/characterwindow.h"

#include "core/character/characterart.h"

#include <QBitmap>
#include <QPainter>

CharacterWindow::CharacterWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
                          | Qt::WindowTransparentForInput)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(characterart::Size);
    setWindowTitle(QStringLiteral("Merlin"));
    setPose(CharacterPose{});
}

void CharacterWindow::setPose(const CharacterPose &pose)
{
    m_picture = characterart::picture(pose);
    // The soft edges of the outline fall on the dark rim the window is filled with.
    QRegion shape(QBitmap::fromImage(m_picture.createAlphaMask()));
    // An empty mask would show the whole window: keep one pixel instead.
    if (shape.isEmpty())
        shape = QRegion(0, 0, 1, 1);
    setMask(shape);
    update();
}

void CharacterWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), characterart::Outline);
    painter.drawImage(0, 0, m_picture);
}
