// Start-up as the user meets it: from process start to the main menu's first
// paint, with the language pair already stored so the menu is the first
// window. "bare" paints an empty window of the menu's size instead: the floor
// every Qt program pays. The process ends right after that first paint, so
// timing whole processes (bench/startup.sh) measures start-up and nothing else.
// The offscreen screen must be told its 800x600 size, as startup.sh does.
#include "core/programfolder.h"
#include "core/startup.h"
#include "core/ui/programfonts.h"
#include "language/frmlanguage.h"
#include "menu/frmstart.h"
#include "menu/menurules.h"
#include "menu/sectionwindows.h"
#include "program/programservices.h"

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

// Ends the event loop once the watched window has finished its first paint:
// the posted quit runs only after the whole paint pass and its flush. Given a
// file name, it first saves the painted window there, to show what was timed.
class FirstPaint final : public QObject
{
public:
    FirstPaint(const QString &shot, QObject *parent) : QObject(parent), m_shot(shot) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, qApp, [window = QPointer(qobject_cast<QWidget *>(watched)), this] {
                if (window && !m_shot.isEmpty())
                    window->grab().save(m_shot);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString m_shot;
    bool m_painted = false;
};

// Tearing down (the greeting's speech still being made, the audio output)
// is not start-up: the process ends as soon as the window is painted.
[[noreturn]] void endNow(int result)
{
    std::fflush(nullptr);
    std::_Exit(result);
}

int fail(const char *why)
{
    std::fprintf(stderr, "bench_startup: %s\n", why);
    return 2;
}

int runMenu(QApplication &app, const QString &shot)
{
    app.setApplicationName(QStringLiteral("Tolvamo"));
    app.setOrganizationName(QStringLiteral("Dasvil Software"));
    installProgramFonts();
    setProgramFolder(QStringLiteral(TOLVAMO_PROGRAM_DIR));

    QTemporaryDir home;
    if (!home.isValid())
        return fail("no temporary folder for the settings");
    ProgramServices program(home.filePath(QStringLiteral("tolvamo.ini")));
    program.settings.WriteSetting(QStringLiteral("Primary Language"), QStringLiteral("EN"));
    program.settings.WriteSetting(QStringLiteral("Secondary Language"), QStringLiteral("RU"));
    program.settings.WriteSetting(QStringLiteral("Last_Theme"), QStringLiteral("1"));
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
    FirstPaint firstPaint(shot, &app);
    StartWindows windows;
    windows.menu = [&services, &sections, &firstPaint]() -> std::unique_ptr<QWidget> {
        std::unique_ptr<frmstart> menu = ShowMainMenu(services, sections);
        if (menu)
            menu->installEventFilter(&firstPaint);
        return menu;
    };
    const std::unique_ptr<QWidget> menu = Main(QString(), services, windows);
    if (!menu)
        return fail("the program ended at start");
    const int result = app.exec();
    home.remove();
    endNow(result);
}

[[noreturn]] void runBare(QApplication &app, const QString &shot)
{
    FirstPaint firstPaint(shot, &app);
    auto *window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->resize(800, 600);
    window->installEventFilter(&firstPaint);
    window->show();
    endNow(app.exec());
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode != QLatin1String("menu") && mode != QLatin1String("bare"))
        return fail("usage: bench_startup menu|bare [picture.png]");
    QApplication app(argc, argv);
    const QString shot = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (mode == QLatin1String("bare"))
        runBare(app, shot);
    return runMenu(app, shot);
}
