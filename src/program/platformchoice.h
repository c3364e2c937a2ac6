#pragma once

#include <QByteArray>

#include <vector>

// What the process was started with that decides Qt's windowing platform.
struct SessionEnvironment
{
    QByteArray platform;    // QT_QPA_PLATFORM: the user's own choice
    QByteArray sessionType; // XDG_SESSION_TYPE
    QByteArray wayland;     // WAYLAND_DISPLAY
    QByteArray display;     // DISPLAY: the X server, XWayland in a Wayland session

    static SessionEnvironment current();
};

// The platform the program asks Qt for, or empty to leave Qt's own choice.
// In a Wayland session that also offers XWayland, and with no platform chosen
// by the user, the program runs as an X client: only there can its character
// stand in a shaped window of its own beside the program's windows, and its
// windows be placed where they belong.
QByteArray platformToChoose(const SessionEnvironment &session);

// The command line Qt is made with: the program's own, and the platform
// chosen for it as Qt's "-platform" argument (rather than through the
// environment, which programs started from here would inherit). Lives as
// long as the QApplication, which keeps pointers into it.
class QtCommandLine
{
public:
    QtCommandLine(int argc, char *argv[], const QByteArray &platform);
    QtCommandLine(const QtCommandLine &) = delete;
    QtCommandLine &operator=(const QtCommandLine &) = delete;

    int &argc() { return m_argc; }
    char **argv() { return m_pointers.data(); }

private:
    std::vector<QByteArray> m_added;
    std::vector<char *> m_pointers;
    int m_argc = 0;
};
