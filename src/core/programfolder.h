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

// The art is drawn twice: "name.png", and "name@2x.png" at twice its size.
// The scale of the art that shows best at a device pixel ratio: the large one
// for any ratio above 1 (drawn smaller at 125 or 150 %, it stays sharper than
// the small one drawn larger).
int pictureScale(qreal devicePixelRatio);
// The scale the screens will ask for, guessed before Qt starts from what the
// user told Qt (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS); 1 when nothing was.
int expectedPictureScale();
// The named picture at a scale: its "@2x" file for 2, the plain one when that
// is missing. The image carries the scale it was found at as its device pixel
// ratio, so that it shows at the size of the plain picture.
QImage decodeProgramPicture(const QString &folder, const QString &name, int scale);

// A picture of the program's own art, from its pictures folder, by name
// without extension, at the scale of the application's screens; loaded once
// and shared. A null pixmap when missing.
QPixmap programPicture(const QString &name);
