#include "board/frmpractice.h"
#include "core/startup.h"
#include "dictionary/frmdict.h"
#include "language/frmlanguage.h"
#include "menu/frmstart.h"
#include "menu/sectionwindows.h"
#include "program/platformchoice.h"
#include "program/programservices.h"
#include "program/programstart.h"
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

} // namespace

int main(int argc, char *argv[])
{
    // Qt is not there yet to read the command line: argv as it came.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    ProgramStart start(commandLineOf(arguments));
    // Decided before Qt connects to any display.
    QtCommandLine qtCommandLine(argc, argv, platformToChoose(SessionEnvironment::current()));
    QApplication app(qtCommandLine.argc(), qtCommandLine.argv());
    start.qtStarted(app);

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
