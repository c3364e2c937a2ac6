#pragma once

#include <QPixmap>
#include <QString>

// The folder that holds the program, its database, sounds and pictures; the
// running program's own folder unless a test set another.
QString programFolder();
// Tests point the program at the build folder.
void setProgramFolder(const QString &folder);

// A picture of the program's own art, from its pictures folder, by name
// without extension; loaded once and shared. A null pixmap when missing.
QPixmap programPicture(const QString &name);
