/*
 * Starts the program: checks the vocabulary database in the program folder and points the
 * connection at it. Depending on the command line, it then opens either the main menu or the
 * Dictionary alone.
 */
#include "core/startup.h"

#include "core/databaseerror.h"
#include "core/module1.h"
#include "core/programfolder.h"
#include "core/services.h"
#include "core/store/de.h"

#include <QFileInfo>
#include <QStringList>
#include <QWidget>

std::unique_ptr<QWidget> Main(const QString &commandLine, Services &services, const StartWindows &windows)
{
    services.state.DictionaryOpen = false;
    const QString database = programFolder() + QStringLiteral("/tolvamo.dat");
    // Without the file, the error is shown and null is returned, so no window opens.
    if (!QFileInfo(database).isFile()) {
        services.dialogs.message(QMessageBox::Critical, QStringLiteral("Error"),
                                 QStringLiteral("No vocabulary database found"));
        return nullptr;
    }
    services.de.Connection1.ConnectionString = connectionStringFor(database);
    // A file that is there but no readable vocabulary would fail in every window.
    if (!services.de.Connection1.check()) {
        ShowDatabaseError(services, services.de.Connection1.lastError());
        return nullptr;
    }
    const bool dictionaryOnly = opensDictionaryAlone(commandLine);
    // MenuStarted is false only when the Dictionary runs alone.
    services.state.MenuStarted = !dictionaryOnly;
    const auto &open = dictionaryOnly ? windows.dictionary : windows.menu;
    // An empty window factory also gives null.
    return open ? open() : nullptr;
}

bool opensDictionaryAlone(const QString &commandLine)
{
    // The match is exact: "D" or " d" opens the menu.
    return commandLine == QLatin1String("d");
}

QString commandLineOf(const QStringList &arguments)
{
    // The program name is dropped: {"prog", "d"} gives "d", and {"prog"} gives "".
    return arguments.mid(1).join(QLatin1Char(' '));
}
