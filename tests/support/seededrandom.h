#pragma once

#include "core/services.h"

#include <random>

// A real uniform generator with a fixed seed, so a failing seed can be replayed.
class SeededRandom final : public RandomSource
{
public:
    explicit SeededRandom(unsigned seed) : m_engine(seed) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }
    void reseed() override {}

private:
    std::mt19937 m_engine;
};
