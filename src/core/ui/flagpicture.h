#pragma once

#include <QPixmap>

// The flag of a language by its index in flag order (DE, EN, FR, UZ, RU, SP);
// an empty picture for any other index.
QPixmap flagPicture(int index);
