#pragma once

#include <QString>

// The character's reaction to a right or wrong answer, by the time of day:
// even two-second spans give the first name.
QString rightAnimation(double secondsSinceMidnight);
QString wrongAnimation(double secondsSinceMidnight);
