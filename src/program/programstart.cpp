#include "program/programstart.h"

#include "core/afterfirstpaint.h"
#include "core/programfolder.h"
#include "core/startup.h"
#include "core/ui/programicon.h"

#include <QApplication>

namespace {

QStringList firstPictures(const QString &commandLine)
{
    const QString description = opensDictionaryAlone(commandLine) ? QStringLiteral(":/dictionary/frmdict.json")
                                                                  : QStringLiteral(":/menu/frmstart.json");
    return PicturePrefetch::picturesOf(description) + programIconPictures();
}

} // namespace

ProgramStart::ProgramStart(const QString &commandLine)
    : m_pictures(programFolder(), firstPictures(commandLine), expectedPictureScale())
{
}

void ProgramStart::qtStarted(QApplication &app)
{
    app.setApplicationName(QStringLiteral("Tolvamo"));
    app.setOrganizationName(QStringLiteral("Dasvil Software"));
    installProgramFonts();
    // Only the taskbar and the window manager show it: it need not hold the
    // first window back (turning its six sizes into the window's property
    // takes a few milliseconds).
    afterFirstPaint(&app, [&app] { app.setWindowIcon(programIcon()); });
}
