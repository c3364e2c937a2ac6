#pragma once

#include "core/services.h"

#include <QRandomGenerator>

// The services of a running program: the real clock and random numbers
// (its message boxes and modal windows: ProgramDialogs, core/ui).
class SystemClock final : public Clock
{
public:
    double secondsSinceMidnight() const override;
    int hour() const override;
};

class SystemRandom final : public RandomSource
{
public:
    SystemRandom();
    double next() override;
    void reseed() override;

private:
    QRandomGenerator m_generator;
};
