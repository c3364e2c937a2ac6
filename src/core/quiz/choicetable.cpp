#include "core/quiz/choicetable.h"

#include "core/services.h"

#include <algorithm>
#include <cmath>

namespace {

// A uniform whole number in 1..count from r in [0, 1).
int drawUpTo(RandomSource &random, int count)
{
    const int a = int(std::floor(random.next() * count)) + 1;
    return std::clamp(a, 1, count);
}

// Redraws of a taken card before the next free card is taken instead; a real
// generator practically never gets here, but a generator that repeats itself
// must not hang the board.
constexpr int MaxRedraws = 64;

} // namespace

void ChoiceTable::reset(int cards)
{
    m_rows.fill({0, 0, 0, 0}, std::max(cards, 0));
}

int ChoiceTable::choicesPerCard() const
{
    return std::min(cards(), Columns);
}

int ChoiceTable::at(int card, int column) const
{
    if (card < 1 || card > cards() || column < 1 || column > Columns)
        return 0;
    return m_rows.at(card - 1)[column - 1];
}

void ChoiceTable::fill(RandomSource &random)
{
    for (int card = 1; card <= cards(); ++card)
        fillRow(card, random);
}

void ChoiceTable::fillRow(int card, RandomSource &random)
{
    std::array<int, Columns> &row = m_rows[card - 1];
    row = {0, 0, 0, 0};
    const int n = cards();
    const int choices = choicesPerCard();
    // From five cards on the wrong choices come from 1..N-1; a smaller board
    // offers all its other cards.
    const int pool = n >= 5 ? n - 1 : n;
    const auto taken = [&row](int a) { return std::find(row.begin(), row.end(), a) != row.end(); };

    const int right = drawUpTo(random, choices);
    row[right - 1] = card;
    for (int column = 1; column <= choices; ++column) {
        if (column == right)
            continue;
        int a = drawUpTo(random, pool);
        for (int redraws = 0; taken(a); ++redraws) {
            if (redraws < MaxRedraws) {
                a = drawUpTo(random, pool);
                continue;
            }
            while (taken(a))
                a = a % pool + 1;
        }
        row[column - 1] = a;
    }
}
