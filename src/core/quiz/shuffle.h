#pragma once

#include <QVector>

class RandomSource;

// The program's one way to shuffle: the order 1..count, then `count` swaps of
// two positions drawn uniformly among the first `span` positions (the board
// and the typing drill shuffle every position; the train keeps its last word
// last with a span of count - 1). A span below 1 or above count is held to it.
QVector<int> swapShuffled(int count, int span, RandomSource &random);

// Swaps over every position.
inline QVector<int> swapShuffled(int count, RandomSource &random)
{
    return swapShuffled(count, count, random);
}
