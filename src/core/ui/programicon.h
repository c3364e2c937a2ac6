#pragma once

#include <QIcon>
#include <QStringList>

// The program's icon in every size its art draws, for the windows' title
// bars and the desktop; an empty icon when the pictures are missing.
QIcon programIcon();

// The pictures programIcon() is made of, by name.
QStringList programIconPictures();
