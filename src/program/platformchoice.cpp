#include "program/platformchoice.h"

SessionEnvironment SessionEnvironment::current()
{
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("XDG_SESSION_TYPE"), qgetenv("WAYLAND_DISPLAY"),
            qgetenv("DISPLAY")};
}

QByteArray platformToChoose(const SessionEnvironment &session)
{
    // Qt, too, takes an empty QT_QPA_PLATFORM for none.
    if (!session.platform.trimmed().isEmpty())
        return {};
    const bool waylandSession =
        session.sessionType.trimmed().toLower() == "wayland" || !session.wayland.isEmpty();
    if (waylandSession && !session.display.trimmed().isEmpty())
        return QByteArrayLiteral("xcb");
    return {};
}

QtCommandLine::QtCommandLine(int argc, char *argv[], const QByteArray &platform)
{
    m_pointers.assign(argv, argv + argc);
    if (!platform.isEmpty()) {
        m_added = {QByteArrayLiteral("-platform"), platform};
        for (QByteArray &argument : m_added)
            m_pointers.push_back(argument.data());
    }
    m_argc = int(m_pointers.size());
    // As the C runtime hands it over: the list ends in a null pointer.
    m_pointers.push_back(nullptr);
}
