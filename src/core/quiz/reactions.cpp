#include "core/quiz/reactions.h"

#include <cmath>

namespace {

bool evenSpan(double secondsSinceMidnight)
{
    return std::fmod(std::floor(secondsSinceMidnight / 2), 2.0) == 0;
}

} // namespace

QString rightAnimation(double secondsSinceMidnight)
{
    return evenSpan(secondsSinceMidnight) ? QStringLiteral("Congratulate_2") : QStringLiteral("Congratulate");
}

QString wrongAnimation(double secondsSinceMidnight)
{
    return evenSpan(secondsSinceMidnight) ? QStringLiteral("Decline") : QStringLiteral("Surprised");
}
