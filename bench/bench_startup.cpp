// Start-up as the user meets it: from process start to the main menu's first
// paint, with the language pair already stored so the menu is the first
// window. "bare" paints an empty window of the menu's size instead: the floor
// every Qt program pays. The process prints when its first paint went to the
// screen and ends there; bench/startup.sh times that from before the process
// started.
// The offscreen screen must be told its 800x600 size, as startup.sh does.
#include "core/afterfirstpaint.h"
#include "core/programfolder.h"
#include "core/startup.h"
#include "language/frmlanguage.h"
#include "menu/frmstart.h"
#include "menu/menurules.h"
#include "menu/sectionwindows.h"
#include "program/programservices.h"
#include "program/programstart.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

namespace {

// Tearing down (the greeting's speech still being made, the audio output)
// is not start-up: the process ends as soon as the window is painted.
[[noreturn]] void endNow(int result)
{
    std::fflush(nullptr);
    std::_Exit(result);
}

// Wall clock in microseconds, as the shell's EPOCHREALTIME.
long long wallClock()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// Once the first paint has gone to the screen, prints when ("painted <µs>")
// and ends the process, before anything the program put off until then,
// which is not start-up. Made after the window, so that its watch is the
// last installed and the first asked. Given a file name, it first saves the
// painted window there, to show what was timed.
void endAfterFirstPaint(QWidget *window, const QString &shot, const std::function<void()> &tidy = {})
{
    afterFirstPaint(window, [window, shot, tidy] {
        std::printf("painted %lld\n", wallClock());
        if (!shot.isEmpty())
            window->grab().save(shot);
        if (tidy)
            tidy();
        endNow(0);
    });
}

int fail(const char *why)
{
    std::fprintf(stderr, "bench_startup: %s\n", why);
    return 2;
}

int runMenu(QApplication &app, ProgramStart &start, const QString &shot)
{
    start.qtStarted(app);

    // The stored settings are a file the user already has: written plainly,
    // as the settings store's checked and synced writes are not start-up.
    QTemporaryDir home;
    QFile ini(home.filePath(QStringLiteral("tolvamo.ini")));
    if (!home.isValid() || !ini.open(QIODevice::WriteOnly) ||
        ini.write("[Tolvamo]\nPrimary%20Language=EN\nSecondary%20Language=RU\nLast_Theme=1\n") < 0)
        return fail("no temporary folder for the settings");
    ini.close();
    ProgramServices program(ini.fileName());
    Services &services = program.services;

    // Anything but the menu first would be timed wrongly, or wait for a click.
    if (menurules::asksAboutResolution(program.dialogs.screenSize()))
        return fail("the screen is not 800x600, so the resolution question would open");
    if (!LoadLanguages(services))
        return fail("the stored language pair was not read, so the language screen would open");

    // Only the language screen can open during start-up; the other sections
    // wait for a click.
    SectionWindows sections;
    sections.language = [&services](QWidget *parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<frmLanguage>(services, parent);
    };
    StartWindows windows;
    windows.menu = [&services, &sections]() -> std::unique_ptr<QWidget> {
        return ShowMainMenu(services, sections);
    };
    const std::unique_ptr<QWidget> menu = Main(QString(), services, windows);
    if (!menu)
        return fail("the program ended at start");
    endAfterFirstPaint(menu.get(), shot, [&home] { home.remove(); });
    return app.exec();
}

int runBare(QApplication &app, const QString &shot)
{
    QWidget window;
    window.resize(800, 600);
    window.show();
    endAfterFirstPaint(&window, shot);
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode != QLatin1String("menu") && mode != QLatin1String("bare"))
        return fail("usage: bench_startup menu|bare [picture.png]");
    // The menu starts as the program does, its first work begun before Qt;
    // the bare window has none of it.
    std::optional<ProgramStart> start;
    if (mode == QLatin1String("menu")) {
        setProgramFolder(QStringLiteral(TOLVAMO_PROGRAM_DIR));
        start.emplace(QString());
    }
    QApplication app(argc, argv);
    const QString shot = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    return mode == QLatin1String("bare") ? runBare(app, shot) : runMenu(app, *start, shot);
}
