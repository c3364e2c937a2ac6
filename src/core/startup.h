#pragma once

#include <QString>

#include <functional>

class QWidget;
struct Services;

// The two ways the program can start; each returns the window it opened.
struct StartWindows
{
    std::function<QWidget *()> menu;
    std::function<QWidget *()> dictionary;
};

// The program's entry: checks the database, points the connection at it and
// opens the main menu, or the Dictionary alone for the command line "d".
// Returns false when the program must end at once.
bool Main(const QString &commandLine, Services &services, const StartWindows &windows);

// The command line as one text: everything after the program name.
QString commandLineOf(const QStringList &arguments);
