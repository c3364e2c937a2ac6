#include "core/quiz/shuffle.h"

#include "core/services.h"

#include <algorithm>
#include <cmath>
#include <numeric>

QVector<int> swapShuffled(int count, int span, RandomSource &random)
{
    count = std::max(count, 0);
    QVector<int> order(count);
    std::iota(order.begin(), order.end(), 1);
    span = std::clamp(span, std::min(1, count), count);
    if (span == 0)
        return order;
    const auto position = [&] { return std::clamp(int(std::floor(random.next() * span)), 0, span - 1); };
    for (int swap = 0; swap < count; ++swap) {
        const int a = position();
        const int b = position();
        std::swap(order[a], order[b]);
    }
    return order;
}
