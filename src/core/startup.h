#pragma once

#include <QString>

#include <functional>
#include <memory>

class QWidget;
struct Services;

// The two ways the program can start; each returns the window it opened, or
// null when it could not open.
struct StartWindows
{
    std::function<std::unique_ptr<QWidget>()> menu;
    std::function<std::unique_ptr<QWidget>()> dictionary;
};

// The program's entry: checks the database, points the connection at it and
// opens the main menu, or the Dictionary alone for the command line "d".
// Returns the window opened, which the caller owns and destroys before the
// services it uses; null when the program must end at once.
std::unique_ptr<QWidget> Main(const QString &commandLine, Services &services, const StartWindows &windows);

// The command line as one text: everything after the program name.
QString commandLineOf(const QStringList &arguments);

// True for the command line that opens the Dictionary alone.
bool opensDictionaryAlone(const QString &commandLine);
