#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QWidget;

// Gives a window the key presses meant for it before any of its controls, so
// a key such as the space bar works whatever has the focus (a picture button
// would otherwise take it). The handler returns true to keep the key from
// the control. Lives as long as its window (it is the window's child).
class KeyPreview final : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<bool(QKeyEvent *)>;
    KeyPreview(QWidget *window, Handler handler);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
    Handler m_handler;
};
