#pragma once

#include <functional>

class QObject;

// Calls `then` once, after the first paint of a window the user works in has
// gone to the screen: for work the first window does not need, so it does
// not hold that window back. The character's own windows, which never take
// the focus, do not count. Never called when `context` is destroyed first.
void afterFirstPaint(QObject *context, std::function<void()> then);
