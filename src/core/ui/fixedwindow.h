#pragma once

#include "core/ui/windowdescription.h"

#include "kontura/cmdgrafbutton.h"

#include <QDialog>

#include <functional>

// A modal window of the program: borderless, fixed size, centred on the
// screen, without a task-bar entry, with the background picture, pointer and
// controls of its description. Windows derive from it and wire the controls.
class FixedWindow : public QDialog
{
    Q_OBJECT

public:
    FixedWindow(const QString &description, QWidget *parent);

    const WindowDescription &description() const { return m_description; }
    kontura::cmdGrafButton *button(const QString &name) const { return m_description.button(name); }
    QLabel *label(const QString &name) const { return m_description.label(name); }
    // The named control as T; throws on a wrong name or class (see WindowDescription::require).
    template <typename T> T *require(const QString &name) const { return m_description.template require<T>(name); }

protected:
    // Only the program closes the window (its answer is read after it
    // closes): the window system's close requests are refused, and Escape
    // does nothing unless the window names the button it stands for.
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    // Runs handler on the MouseUp of the named button; nothing when the
    // description has no such button.
    template <typename Window> void onMouseUp(const QString &name, void (Window::*handler)())
    {
        if (kontura::cmdGrafButton *b = button(name))
            connect(b, &kontura::cmdGrafButton::MouseUp, static_cast<Window *>(this), handler);
    }

    // Escape runs handler, as the MouseUp of the window's way-out button (No,
    // OK, Close) would.
    template <typename Window> void onEscape(void (Window::*handler)())
    {
        m_escape = [this, handler] { (static_cast<Window *>(this)->*handler)(); };
    }

private:
    WindowDescription m_description;
    std::function<void()> m_escape;
};
