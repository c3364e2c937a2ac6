/*
 * Sets up character windows according to the platform. Where the platform name starts with
 * wayland, they become translucent tooltip pop-ups; elsewhere they are shaped top-level windows
 * typed as dialogs. For pop-ups, findOwner picks a parent window just before they show.
 */
#include "core/character/characterplatform.h"

#include "core/character/characterwindow.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace characterplatform {

bool shapedWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void prepare(QWidget *window)
{
    const Qt::WindowFlags common =
        Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput;
    if (shapedWindows()) {
        window->setWindowFlags(CharacterWindowFlags);
        keepInFrontOfTheProgram(*window);
    } else {
        // A pop-up without a grab: the compositor keeps it over its parent
        // window and at its place relative to it, and never activates it.
        window->setWindowFlags(Qt::ToolTip | common);
        window->setAttribute(Qt::WA_TranslucentBackground);
    }
    window->setAttribute(Qt::WA_ShowWithoutActivating);
}

void findOwner(QWidget *window)
{
    if (shapedWindows())
        return;
    QWindow *own = window->windowHandle();
    // When there is no native window yet, or a parent is already set, there is nothing to choose.
    if (!own || own->transientParent())
        return;
    // A candidate is any visible window other than this one that is not a tooltip or pop-up.
    const auto program = [own](const QWindow *candidate) {
        return candidate && candidate != own && candidate->isVisible() && candidate->type() != Qt::ToolTip &&
               candidate->type() != Qt::Popup;
    };
    QWindow *owner = QGuiApplication::focusWindow();
    if (!program(owner)) {
        owner = nullptr;
        for (QWindow *candidate : QGuiApplication::topLevelWindows()) {
            if (program(candidate)) {
                owner = candidate;
                break;
            }
        }
    }
    // With no candidate, the window stays without a parent.
    if (owner)
        own->setTransientParent(owner);
}

} // namespace characterplatform
