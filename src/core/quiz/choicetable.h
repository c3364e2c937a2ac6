#pragma once

#include <QVector>

#include <array>

class RandomSource;

// The four choices the Test popup offers for each card: card numbers whose
// secondary words are shown. Exactly one column holds the card itself; the
// others hold distinct other cards, drawn from 1..N-1 so that the last card of
// the board is never offered as a wrong choice.
//
// A board of fewer than five cards cannot offer three distinct wrong cards by
// that rule; there every other card of the board is offered once (so a card
// has N - 1 wrong choices and columns past N hold 0, "no choice").
class ChoiceTable
{
public:
    static constexpr int Columns = 4;

    // N cards, every entry 0.
    void reset(int cards);
    // Fills every row; the caller has just re-seeded the generator.
    void fill(RandomSource &random);

    int cards() const { return int(m_rows.size()); }
    // Entry of card 1..N, column 1..4; 0 for an empty column.
    int at(int card, int column) const;
    // How many columns of each row hold a choice: 4, or N on a board of fewer than five cards.
    int choicesPerCard() const;

private:
    void fillRow(int card, RandomSource &random);

    QVector<std::array<int, Columns>> m_rows;
};
