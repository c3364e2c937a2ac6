#pragma once

// The right and wrong answers of a round, kept as numbers; the counter labels
// only show them.
struct Counters
{
    int right = 0;
    int wrong = 0;

    void countRight() { ++right; }
    void countWrong() { ++wrong; }
    void reset() { *this = {}; }
};
