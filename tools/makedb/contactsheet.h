#pragma once

#include "vocabularysource.h"

#include <QImage>

// One picture per theme with every word's picture and its six spellings, so
// a person can review the vocabulary at a glance.
QImage contactSheet(const vocabulary::Theme &theme);
