#include "board/frmpractice.h"
#include "core/startup.h"
#include "core/ui/messagewindow.h"
#include "core/ui/programfonts.h"
#include "core/ui/programicon.h"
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
    sections.test = board;
    sections.typing = [&services](QWidget *parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<frmType>(services, parent);
    };
    sections.train = [&services](QWidget *parent) -> std::unique_ptr<QDialog> {
        return LoadTrain(services, parent);
    };
    return sections;
}

// Until the Dictionary exists, the command line "d" finds a notice; closing it ends the program.
std::unique_ptr<QWidget> dictionaryStandIn()
{
    auto window = std::make_unique<MessageWindow>(QMessageBox::Information, QStringLiteral("Tolvamo"),
                                                  QStringLiteral("The Dictionary is not available yet."));
    window->show();
    return window;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Tolvamo"));
    app.setOrganizationName(QStringLiteral("Dasvil Software"));
    installProgramFonts();
    app.setWindowIcon(programIcon());

    ProgramServices program;
    Services &services = program.services;

    StartWindows windows;
    windows.menu = [&services] { return ShowMainMenu(services, sectionsOf(services)); };
    windows.dictionary = [] { return dictionaryStandIn(); };
    // Destroyed before the services, which the window uses to its end.
    const std::unique_ptr<QWidget> window = Main(commandLineOf(app.arguments()), services, windows);
    if (!window)
        return 1;
    return app.exec();
}
