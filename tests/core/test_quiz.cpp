/*
 * Tests the quiz's answer table, its swap shuffle and its reaction animations. A ChoiceTable is
 * reset to a card count and filled from a RandomSource. Afterwards each card's row holds that card
 * once, plus distinct wrong cards in its other filled columns. SeededRandom runs many seeds for
 * checks that must hold for every draw. FakeRandom replays a scripted list of values, so exact
 * draws can be pinned; the data rows describe an empty list as always 0 and a one-value list as
 * always that value, which proves the fill ends even when the generator repeats itself.
 * swapShuffled must return a permutation of 1..n that leaves positions past its span in place, and
 * the reaction functions pick an animation from a time value.
 */
#include "core/quiz/choicetable.h"
#include "core/quiz/reactions.h"
#include "core/quiz/shuffle.h"

#include "fakes.h"
#include "seededrandom.h"

#include <QSet>
#include <QtTest>

#include <numeric>

namespace {

// reset must come before fill: the table is sized for the card count first and then filled from
// the caller's random source.
ChoiceTable filledTable(int cards, RandomSource &random)
{
    ChoiceTable table;
    table.reset(cards);
    table.fill(random);
    return table;
}

// Columns are numbered from 1, so column c lands at index c - 1 of the result; the tests below
// subtract or add 1 for that reason.
QVector<int> row(const ChoiceTable &table, int card)
{
    QVector<int> entries;
    for (int column = 1; column <= ChoiceTable::Columns; ++column)
        entries << table.at(card, column);
    return entries;
}

} // namespace

class TestQuiz : public QObject
{
    Q_OBJECT

private slots:
    void everyRowHasOneRightAndThreeDistinctWrongCards_data();
    void everyRowHasOneRightAndThreeDistinctWrongCards();
    void fiveCardsOfferExactlyTheFirstFourAsWrong();
    void smallBoardsOfferEveryOtherCardOnce_data();
    void smallBoardsOfferEveryOtherCardOnce();
    void aRepeatingGeneratorNeverHangs_data();
    void aRepeatingGeneratorNeverHangs();
    void rightColumnFollowsTheDraw();
    void shuffleIsAPermutationByTranspositions();
    void aShorterSpanKeepsTheTailInPlace_data();
    void aShorterSpanKeepsTheTailInPlace();
    void reactionsFollowTheClock();
};

void TestQuiz::everyRowHasOneRightAndThreeDistinctWrongCards_data()
{
    QTest::addColumn<int>("cards");
    QTest::addRow("5 cards") << 5;
    QTest::addRow("6 cards") << 6;
    QTest::addRow("21 cards") << 21;
    QTest::addRow("60 cards") << 60;
}

// Wrong choices come from 1..cards-1, so the last card is never offered as a wrong answer; the
// bound check fails on any row that offers it or leaves a 0.
void TestQuiz::everyRowHasOneRightAndThreeDistinctWrongCards()
{
    QFETCH(int, cards);
    // Sized Columns + 1 so that the columns 1..Columns index it directly; slot 0 is left unused.
    QVector<int> rightColumns(ChoiceTable::Columns + 1, 0);
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SeededRandom random(seed);
        const ChoiceTable table = filledTable(cards, random);
        QCOMPARE(table.choicesPerCard(), 4);
        for (int card = 1; card <= cards; ++card) {
            const QVector<int> entries = row(table, card);
            QCOMPARE(entries.count(card), 1);
            // indexOf is 0-based, so adding 1 gives the 1-based column that holds the right
            // answer.
            rightColumns[entries.indexOf(card) + 1] += 1;
            QSet<int> wrong;
            for (int entry : entries) {
                if (entry == card)
                    continue;
                QVERIFY2(entry >= 1 && entry <= cards - 1,
                         qPrintable(QStringLiteral("seed %1 card %2 offers %3").arg(seed).arg(card).arg(entry)));
                wrong.insert(entry);
            }
            // Exactly three distinct wrong cards are required; a duplicated wrong card would
            // shrink the set below three.
            QCOMPARE(wrong.size(), 3);
        }
    }
    // Every column gets the right answer sometimes.
    for (int column = 1; column <= ChoiceTable::Columns; ++column)
        QVERIFY(rightColumns[column] > 0);
}

void TestQuiz::fiveCardsOfferExactlyTheFirstFourAsWrong()
{
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SeededRandom random(seed);
        const ChoiceTable table = filledTable(5, random);
        for (int card = 1; card <= 5; ++card) {
            const QVector<int> entries = row(table, card);
            QSet<int> wrong(entries.cbegin(), entries.cend());
            wrong.remove(card);
            // Card 5 is never a wrong choice, so cards 1..4 each get the other three.
            QSet<int> expected = {1, 2, 3, 4};
            expected.remove(card);
            // Card 5 may take any three of 1..4, so only the count of its wrong cards is fixed.
            if (card == 5)
                QCOMPARE(wrong.size(), 3);
            else
                QCOMPARE(wrong, expected);
            QVERIFY(!wrong.contains(5));
        }
    }
}

void TestQuiz::smallBoardsOfferEveryOtherCardOnce_data()
{
    QTest::addColumn<int>("cards");
    QTest::addRow("1 card") << 1;
    QTest::addRow("2 cards") << 2;
    QTest::addRow("3 cards") << 3;
    QTest::addRow("4 cards") << 4;
}

// Below five cards there are too few other cards for three wrong choices, so choicesPerCard equals
// the card count and each row holds every card once, its own included; for example, 3 cards give a
// row such as 2 3 1 followed by zeros.
void TestQuiz::smallBoardsOfferEveryOtherCardOnce()
{
    QFETCH(int, cards);
    for (unsigned seed = 1; seed <= 100; ++seed) {
        SeededRandom random(seed);
        const ChoiceTable table = filledTable(cards, random);
        QCOMPARE(table.choicesPerCard(), cards);
        for (int card = 1; card <= cards; ++card) {
            QVector<int> entries = row(table, card);
            // The choices fill the first columns; the rest stay empty.
            for (int column = cards + 1; column <= ChoiceTable::Columns; ++column)
                QCOMPARE(entries.at(column - 1), 0);
            // The zero tail is cut off so that the sorted choices can be compared with 1..cards.
            entries.resize(cards);
            std::sort(entries.begin(), entries.end());
            QVector<int> all(cards);
            std::iota(all.begin(), all.end(), 1);
            QCOMPARE(entries, all);
        }
    }
}

void TestQuiz::aRepeatingGeneratorNeverHangs_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<int>("cards");
    QTest::addRow("always 0, 5 cards") << QVector<double>{} << 5;
    QTest::addRow("always 0, 4 cards") << QVector<double>{} << 4;
    QTest::addRow("always 0.99, 21 cards") << QVector<double>{0.99} << 21;
    QTest::addRow("two values, 7 cards") << QVector<double>{0.1, 0.9} << 7;
}

// With a generator stuck on one value or two, redraws cannot reach fresh cards by chance, so this
// passes only if fill still ends and each row stays valid.
void TestQuiz::aRepeatingGeneratorNeverHangs()
{
    QFETCH(QVector<double>, values);
    QFETCH(int, cards);
    FakeRandom random;
    random.values = values;
    const ChoiceTable table = filledTable(cards, random);
    for (int card = 1; card <= cards; ++card) {
        const QVector<int> entries = row(table, card);
        QCOMPARE(entries.count(card), 1);
        const QSet<int> distinct(entries.cbegin(), entries.cend());
        // When there are fewer than four choices, the empty columns add 0 as one more distinct
        // value; for example, 3 choices plus 0 give four distinct entries.
        QCOMPARE(distinct.size(), table.choicesPerCard() + (table.choicesPerCard() < 4 ? 1 : 0));
        // From five cards up, the last card may appear only in its own row, as the right answer.
        if (cards >= 5)
            QVERIFY(!distinct.contains(cards) || card == cards);
    }
}

void TestQuiz::rightColumnFollowsTheDraw()
{
    // Ten cards, wrong choices from 1..9. Card 1: r = 0.8 puts the right
    // answer in column 4; 0.1 draws card 1 itself and is drawn again; then
    // 0.5, 0.9 and 0.3 give cards 5, 9 and 3 for columns 1, 2 and 3.
    FakeRandom random;
    random.values = {0.8, 0.1, 0.5, 0.9, 0.3};
    ChoiceTable table;
    table.reset(10);
    table.fill(random);
    QCOMPARE(row(table, 1), (QVector<int>{5, 9, 3, 1}));
}

void TestQuiz::shuffleIsAPermutationByTranspositions()
{
    // Three cards, three swaps: (1,3), (2,1), (2,2) turn 1 2 3 into 2 3 1.
    FakeRandom random;
    random.values = {0.0, 0.9, 0.5, 0.0, 0.5, 0.5};
    QCOMPARE(swapShuffled(3, random), (QVector<int>{2, 3, 1}));
    // The shuffle must draw from the generator it is given without reseeding it.
    QCOMPARE(random.reseeds, 0);

    QVector<int> all(30);
    std::iota(all.begin(), all.end(), 1);
    for (unsigned seed = 1; seed <= 50; ++seed) {
        SeededRandom seeded(seed);
        QVector<int> sorted = swapShuffled(30, seeded);
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, all);
    }
    // Zero and negative counts give an empty order rather than an error.
    QVERIFY(swapShuffled(0, random).isEmpty());
    QVERIFY(swapShuffled(-3, random).isEmpty());
}

void TestQuiz::aShorterSpanKeepsTheTailInPlace_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("span");
    QTest::addRow("train: all but the last") << 12 << 11;
    QTest::addRow("two words, span one") << 2 << 1;
    QTest::addRow("span beyond the count is the count") << 5 << 9;
    QTest::addRow("span of zero is one") << 4 << 0;
}

void TestQuiz::aShorterSpanKeepsTheTailInPlace()
{
    QFETCH(int, count);
    QFETCH(int, span);
    // The effective span is span clamped to 1..count. Span 9 over 5 shuffles all five, and span 0
    // over 4 acts as span 1, which can only leave position 1 where it is.
    const int kept = std::clamp(span, 1, count);
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SeededRandom seeded(seed);
        const QVector<int> order = swapShuffled(count, span, seeded);
        QCOMPARE(order.size(), count);
        // Positions past the span keep their own number; for example, count 12 with span 11 must
        // leave 12 at index 11.
        for (int position = kept + 1; position <= count; ++position)
            QCOMPARE(order.at(position - 1), position);
        QVector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < count; ++i)
            QCOMPARE(sorted.at(i), i + 1);
    }
}

// rightAnimation switches from Congratulate_2 to Congratulate at exactly 2, so 1.9 still gives the
// former and larger values such as 43203.5 give the latter. For wrongAnimation only 4.5 (Decline)
// and 7 (Surprised) are pinned, not where it switches.
void TestQuiz::reactionsFollowTheClock()
{
    QCOMPARE(rightAnimation(0), QStringLiteral("Congratulate_2"));
    QCOMPARE(rightAnimation(1.9), QStringLiteral("Congratulate_2"));
    QCOMPARE(rightAnimation(2), QStringLiteral("Congratulate"));
    QCOMPARE(rightAnimation(43203.5), QStringLiteral("Congratulate"));
    QCOMPARE(wrongAnimation(4.5), QStringLiteral("Decline"));
    QCOMPARE(wrongAnimation(7), QStringLiteral("Surprised"));
}

QTEST_GUILESS_MAIN(TestQuiz)
#include "test_quiz.moc"
