#pragma once

#include "kontura/cmdgrafbutton.h"

#include <QTest>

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
