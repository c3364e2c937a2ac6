#pragma once

#include <Qt>

class QWidget;

// How the character's windows (the figure and its balloon) are made on the
// windowing system the program runs on. On X they are shaped top-level
// windows placed anywhere on the screen, and need no compositor. Wayland has
// neither shaped top-level windows nor placement on the screen by the client:
// there they are see-through pop-ups of the program window they belong to,
// placed relative to it and shown over it, which never take the focus.
namespace characterplatform {

// True where a window's mask cuts its shape (X); false where the window has
// to be drawn with real transparency instead (Wayland).
bool shapedWindows();

// Makes a character window of the program's platform out of `window`: its
// window flags and, where it is not shaped, a see-through background.
void prepare(QWidget *window);

// Called as a character window is about to be shown: an unshaped one is a
// pop-up, which the compositor shows only beside a parent window. When none
// was named yet it takes the program window the user works in (the focus
// window, else the first open one).
void findOwner(QWidget *window);

} // namespace characterplatform
