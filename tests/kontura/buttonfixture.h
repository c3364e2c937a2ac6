#pragma once

#include "kontura/cmdgrafbutton.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>

// Pictures of the shapes the tests and the demo need.
namespace pictures {
QPixmap solid(QSize size, const QColor &color);
// A filled circle of color on a pure white square of the given side.
QPixmap circleOnWhite(int side, const QColor &color);
} // namespace pictures

// A shown host window with one picture button at ButtonOrigin, driven through
// the window as the platform would (so Qt's grabs and the shape take part),
// and a record of the button's events and looks.
class ButtonFixture
{
public:
    static constexpr QPoint ButtonOrigin{50, 50};

    ButtonFixture();
    ~ButtonFixture();

    QWidget *host() const { return m_host.get(); }
    kontura::cmdGrafButton *button() const { return m_button; }

    // Gives the button three distinct pictures and caption colours, so that
    // look() can tell the looks apart.
    void useThreeLooks(QSize size = {60, 40});

    // Pointer input at a position in button coordinates.
    void moveTo(QPoint pos);
    void press(Qt::MouseButton button = Qt::LeftButton);
    void release(Qt::MouseButton button = Qt::LeftButton);
    void click(QPoint pos);

    // "up", "hover", "down", or the picture and colour names when they do not
    // make one of those looks.
    QString look() const;
    // Events raised since the last take, as "Move", "Down1", "Up2", "Click",
    // "Out", "DblClick", "Key..." entries.
    QStringList takeEvents();
    // Counts in *count the mouse presses that target itself receives.
    static void countPresses(QWidget *target, int *count);
    // Counts in *count the paint events that target receives.
    static void countPaints(QWidget *target, int *count);
    // Mouse presses that reached the host window itself.
    int hostPresses() const { return m_hostPresses; }

    QPixmap up, move, down;

private:
    std::unique_ptr<QWidget> m_host;
    QPointer<kontura::cmdGrafButton> m_button;
    QStringList m_events;
    QPoint m_pointer;
    int m_hostPresses = 0;
};
