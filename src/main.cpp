#include "board/frmpractice.h"
#include "core/afterfirstpaint.h"
#include "core/pictureprefetch.h"
#include "core/programfolder.h"
#include "core/startup.h"
#include "core/ui/programfonts.h"
#include "core/ui/programicon.h"
#include "dictionary/frmdict.h"
#include "language/frmlanguage.h"
#include "menu/frmstart.h"
#include "menu/sectionwindows.h"
#include "program/programservices.h"
#include "themes/frmtheme.h"
#include "train/frmtrain.h"
#include "typing/frmtype.h"

#include <QApplication>

namespace {

// The sections the main menu opens; a section not built yet stays out.
SectionWindows sectionsOf(Services &services)
{
    SectionWindows sections;
    sections.language = [&services](QWidget *parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<frmLanguage>(services, parent);
    };
    sections.themes = [&services](QWidget *parent) { return makeThemeWindow(services, parent); };
    const auto board = [&services](QWidget *parent) -> std::unique_ptr<QDialog> {
        return LoadBoard(services, parent);
    };
    sections.practice = board;
    sections.dictionary = [&services](QWidget *parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<frmDict>(services, parent);
    };
    sections.test = board;
    sections.typing = [&services](QWidget *parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<frmType>(services, parent);
    };
    sections.train = [&services](QWidget *parent) -> std::unique_ptr<QDialog> {
        return LoadTrain(services, parent);
    };
    return sections;
}

// The pictures of the window the program opens first, and of its icon.
QStringList firstPictures(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const QString description = opensDictionaryAlone(commandLineOf(arguments))
                                    ? QStringLiteral(":/dictionary/frmdict.json")
                                    : QStringLiteral(":/menu/frmstart.json");
    return PicturePrefetch::picturesOf(description) + programIconPictures();
}

} // namespace

int main(int argc, char *argv[])
{
    // Read on threads of their own while Qt connects to the display.
    const FontConfigurationPreload fonts;
    const PicturePrefetch prefetch(programFolder(), firstPictures(argc, argv));
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Tolvamo"));
    app.setOrganizationName(QStringLiteral("Dasvil Software"));
    installProgramFonts();
    // Only the taskbar and the window manager show it: it need not hold the
    // first window back (turning its six sizes into the window's property
    // takes a few milliseconds).
    afterFirstPaint(&app, [&app] { app.setWindowIcon(programIcon()); });

    ProgramServices program;
    Services &services = program.services;

    StartWindows windows;
    windows.menu = [&services] { return ShowMainMenu(services, sectionsOf(services)); };
    windows.dictionary = [&services] { return ShowDictionaryAlone(services); };
    // Destroyed before the services, which the window uses to its end.
    const std::unique_ptr<QWidget> window = Main(commandLineOf(app.arguments()), services, windows);
    if (!window)
        return 1;
    return app.exec();
}
