/*
 * Paints the scene's buffer into a widget the size of that buffer, copying only the regions that
 * need painting.
 */
#include "train/trainview.h"

#include "train/trainscene.h"

#include <QPaintEvent>
#include <QPainter>

TrainView::TrainView(const TrainScene &scene, QWidget *parent) : QWidget(parent), m_scene(scene)
{
    setObjectName(QStringLiteral("picBuf"));
    // Every pixel comes from the buffer: nothing is cleared first, so nothing flickers.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Clicks pass through to the window beneath, which turns them into shots.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(QRect(QPoint(), scene.buffer().size()));
}

void TrainView::showStrip(const QRect &strip)
{
    // An empty strip, as moveTrain returns when nothing changed, schedules no repaint.
    if (!strip.isEmpty())
        update(strip);
}

void TrainView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Each rectangle of the region is copied one to one from the buffer at the same place.
    for (const QRect &part : event->region())
        painter.drawImage(part.topLeft(), m_scene.buffer(), part);
}
