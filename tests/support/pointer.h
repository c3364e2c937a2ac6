#pragma once

#include "kontura/cmdgrafbutton.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

// The pointer and the mouse as a user drives them: through the window, which
// hands each event to the control under the pointer.
inline void moveTo(QWidget *window, const QPoint &point)
{
    QTest::mouseMove(window->windowHandle(), point);
}

inline void clickAt(QWidget *window, const QPoint &point)
{
    QTest::mouseMove(window->windowHandle(), point);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
}

// One mouse event straight to a widget, past the window, with the buttons
// held during it: for drags and moves whose held buttons a test sets itself.
inline void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &at, Qt::MouseButton button,
                      Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Presses and releases a picture button where its picture is, as a user
// would; the button hears it through its inner picture area.
inline void pressButton(kontura::cmdGrafButton *button)
{
    QVERIFY(button);
    const QPoint centre(button->width() / 2, button->height() / 2);
    QWidget *target = button->childAt(centre);
    QTest::mouseClick(target ? target : button, Qt::LeftButton, {},
                      target ? target->mapFrom(button, centre) : centre);
}
