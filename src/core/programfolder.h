#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

// The folder that holds the program, its database, sounds and pictures; the
// running program's own folder unless a test set another.
QString programFolder();
// Tests point the program at the build folder.
void setProgramFolder(const QString &folder);

// Window descriptions name a picture of the program's own art "@name".
constexpr QLatin1Char PictureMark('@');

// The named picture of the given folder's pictures, decoded as Qt would
// (a null image when missing or broken). The program's pictures are all
// 8-bit PNG; safe to call on any thread, also while Qt starts.
QImage decodeProgramPicture(const QString &folder, const QString &name);

// A picture of the program's own art, from its pictures folder, by name
// without extension; loaded once and shared. A null pixmap when missing.
QPixmap programPicture(const QString &name);
