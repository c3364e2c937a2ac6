/*
 * Checks the pure rules of the train game against a seeded random source. BuildQuestions must ask
 * every word once in a shuffled order. Each question puts the word on one right wagon and three
 * distinct other words from 1..N-1 on the rest, or, for themes under five words, every word of the
 * theme on the first wagons and 0 on the wagons after them. Data-driven cases pin hitWagon's
 * inclusive and exclusive target edges, how speedLevel reads a stored setting into levels 0..2,
 * the step of each level, and the 15-character cut of a wagon's word.
 */
#include "train/trainrules.h"

#include "fakes.h"
#include "seededrandom.h"

#include <QSet>
#include <QtTest>


using namespace trainrules;

namespace {

// Collects the word shown on wagons 1..Wagons for one question, so index wagon-1 holds that
// wagon's word; callers compare it as a sequence or turn it into a set.
QVector<int> wagonsOf(const Questions &questions, int word)
{
    QVector<int> words;
    for (int wagon = 1; wagon <= Wagons; ++wagon)
        words << questions.wordOn(word, wagon);
    return words;
}

} // namespace

class TestTrainRules : public QObject
{
    Q_OBJECT

private slots:
    void questionsOverManySeeds_data();
    void questionsOverManySeeds();
    void fiveWordsShowTheOtherThreeOfTheFirstFour();
    void smallThemesShowEveryOtherWordOnce_data();
    void smallThemesShowEveryOtherWordOnce();
    void buildingReseedsForOrderAndWagons();
    void hitTestAtTheTargetsEdges_data();
    void hitTestAtTheTargetsEdges();
    void speedLevelFromTheSetting_data();
    void speedLevelFromTheSetting();
    void stepsOfTheLevels();
    void wagonWords_data();
    void wagonWords();
};

void TestTrainRules::questionsOverManySeeds_data()
{
    QTest::addColumn<int>("words");
    QTest::addRow("5 words") << 5;
    QTest::addRow("6 words") << 6;
    QTest::addRow("19 words") << 19;
    QTest::addRow("60 words") << 60;
}

void TestTrainRules::questionsOverManySeeds()
{
    QFETCH(int, words);
    QSet<int> rightWagonsSeen;
    // Each row runs 300 fixed seeds, so any failure reproduces exactly; the check after the loop
    // depends on the sequence SeededRandom gives for these seeds.
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SeededRandom random(seed);
        const Questions questions = BuildQuestions(words, random);
        QCOMPARE(questions.count(), words);
        QCOMPARE(questions.asked(words), words);
        // Sorting QuestionOrder and comparing it with 1..N proves it is a permutation: each word
        // asked once, none missing and none repeated.
        QVector<int> sorted = questions.QuestionOrder;
        std::sort(sorted.begin(), sorted.end());
        for (int n = 1; n <= words; ++n)
            QCOMPARE(sorted.at(n - 1), n);
        for (int word = 1; word <= words; ++word) {
            const int right = questions.rightWagon(word);
            QVERIFY(right >= 1 && right <= Wagons);
            rightWagonsSeen.insert(right);
            QSet<int> wrong;
            for (int wagon = 1; wagon <= Wagons; ++wagon) {
                const int shown = questions.wordOn(word, wagon);
                if (wagon == right) {
                    QCOMPARE(shown, word);
                    continue;
                }
                // Word N never appears as a wrong answer; with 5 words, for example, word 5 shows
                // up only on its own right wagon.
                QVERIFY2(shown >= 1 && shown < words, "a wrong wagon shows one of words 1..N-1");
                QVERIFY(shown != word);
                wrong.insert(shown);
            }
            // Three distinct wrong words fill the other wagons, so no wrong word repeats within
            // one question.
            QCOMPARE(wrong.size(), 3);
        }
    }
    // Over all 300 seeds, each of the Wagons positions has held the right word at least once, so
    // the right wagon is not stuck in one place.
    QCOMPARE(rightWagonsSeen.size(), Wagons);
}

void TestTrainRules::fiveWordsShowTheOtherThreeOfTheFirstFour()
{
    for (unsigned seed = 1; seed <= 100; ++seed) {
        SeededRandom random(seed);
        const Questions questions = BuildQuestions(5, random);
        for (int word = 1; word <= 4; ++word) {
            const QVector<int> wagons = wagonsOf(questions, word);
            const QSet<int> shown(wagons.cbegin(), wagons.cend());
            // With five words, wrong words come only from 1..4, so each of words 1..4 sees exactly
            // the other three: word 2 shows 2 on its right wagon and 1, 3 and 4 on the rest.
            QCOMPARE(shown, (QSet<int>{1, 2, 3, 4}));
        }
    }
}

void TestTrainRules::smallThemesShowEveryOtherWordOnce_data()
{
    QTest::addColumn<int>("words");
    // Themes of 1 to 4 words have fewer than three other words, so they cannot fill three wrong
    // wagons.
    QTest::addRow("1 word") << 1;
    QTest::addRow("2 words") << 2;
    QTest::addRow("3 words") << 3;
    QTest::addRow("4 words") << 4;
}

void TestTrainRules::smallThemesShowEveryOtherWordOnce()
{
    QFETCH(int, words);
    for (unsigned seed = 1; seed <= 50; ++seed) {
        SeededRandom random(seed);
        const Questions questions = BuildQuestions(words, random);
        QCOMPARE(questions.asked(words), words);
        for (int word = 1; word <= words; ++word) {
            const QVector<int> shown = wagonsOf(questions, word);
            // The theme's words on the first wagons, the rest empty.
            QVector<int> filled = shown.mid(0, words);
            std::sort(filled.begin(), filled.end());
            for (int k = 1; k <= words; ++k)
                QCOMPARE(filled.at(k - 1), k);
            // Wagons past the theme's size show 0: with 2 words, wagons 3 and 4 are empty.
            for (int wagon = words + 1; wagon <= Wagons; ++wagon)
                QCOMPARE(shown.at(wagon - 1), 0);
            // The right wagon always lies among the filled ones and shows the asked word itself.
            QCOMPARE(shown.at(questions.rightWagon(word) - 1), word);
        }
    }
}

void TestTrainRules::buildingReseedsForOrderAndWagons()
{
    FakeRandom random;
    random.values = {0.5};
    const Questions questions = BuildQuestions(7, random);
    // A 7-word theme reseeds the random source exactly twice; the single value 0.5 in FakeRandom
    // is enough to build it.
    QCOMPARE(random.reseeds, 2);
    QCOMPARE(questions.count(), 7);
}

void TestTrainRules::hitTestAtTheTargetsEdges_data()
{
    QTest::addColumn<QPoint>("train");
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<int>("wagon");
    const QPoint train(100, TrainTop);
    // Wagon 2's target: x from 100 + 132 to 100 + 196, y from 257 to 307.
    QTest::addRow("left edge") << train << QPoint(232, 280) << 2;
    // The left and top edges count as hits, and column 297 is outside: with the train at x 100,
    // wagon 2 is hit on columns 232..296.
    QTest::addRow("left of the left edge") << train << QPoint(231, 280) << 0;
    QTest::addRow("last column") << train << QPoint(296, 280) << 2;
    QTest::addRow("right edge is outside") << train << QPoint(297, 280) << 0;
    QTest::addRow("top row") << train << QPoint(250, 257) << 2;
    QTest::addRow("above the top row") << train << QPoint(250, 256) << 0;
    QTest::addRow("bottom row 107 included") << train << QPoint(250, 307) << 2;
    QTest::addRow("below the bottom row") << train << QPoint(250, 308) << 0;
    QTest::addRow("wagon 1") << train << QPoint(120, 257) << 1;
    QTest::addRow("wagon 4") << train << QPoint(100 + 336 + 84, 300) << 4;
    // The locomotive and the word printed above a picture belong to no wagon's target, so the
    // result is 0.
    QTest::addRow("the locomotive") << train << QPoint(100 + 500, 280) << 0;
    QTest::addRow("the word above the picture") << train << QPoint(150, 240) << 0;
    // Targets are measured from the train's top-left, so with the train at x -300 the point at -56
    // (offset 244) still hits wagon 3, even off screen.
    QTest::addRow("train half outside") << QPoint(-300, TrainTop) << QPoint(-300 + 224 + 20, 260) << 3;
}

void TestTrainRules::hitTestAtTheTargetsEdges()
{
    QFETCH(QPoint, train);
    QFETCH(QPoint, click);
    QFETCH(int, wagon);
    QCOMPARE(hitWagon(click, train), wagon);
}

void TestTrainRules::speedLevelFromTheSetting_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("level");
    QTest::addRow("0") << "0" << 0;
    QTest::addRow("1") << "1" << 1;
    QTest::addRow("2") << "2" << 2;
    // Values outside 0..2 fall back to 0 instead of being clamped: 3 gives 0, not 2.
    QTest::addRow("3 is too fast") << "3" << 0;
    QTest::addRow("-1") << "-1" << 0;
    QTest::addRow("letters") << "x" << 0;
    QTest::addRow("missing") << "" << 0;
    // Leading blanks are skipped and trailing letters ignored, and the number is rounded; 1.5 and
    // 2.5 both give 2, so halves round to even.
    QTest::addRow("leading blanks") << "  2" << 2;
    QTest::addRow("a number and letters") << "1abc" << 1;
    QTest::addRow("1.5 rounds to 2") << "1.5" << 2;
    QTest::addRow("2.5 rounds to 2") << "2.5" << 2;
    // Numbers beyond the integer range, or beyond any double, give level 0.
    QTest::addRow("huge") << "99999999999999999999" << 0;
    QTest::addRow("beyond every number") << "1e999" << 0;
}

void TestTrainRules::speedLevelFromTheSetting()
{
    QFETCH(QString, stored);
    QFETCH(int, level);
    QCOMPARE(speedLevel(stored), level);
}

void TestTrainRules::stepsOfTheLevels()
{
    // Each level adds 2 to the step: 2, 4 and 6.
    QCOMPARE(ChosenStep(0), 2);
    QCOMPARE(ChosenStep(1), 4);
    QCOMPARE(ChosenStep(2), 6);
}

void TestTrainRules::wagonWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("shown");
    QTest::addRow("empty") << "" << "";
    // Up to 15 characters a word is shown whole; a longer word keeps its first 15 and gains three
    // dots, so 16 characters become 18.
    QTest::addRow("15 characters whole") << "abcdefghijklmno" << "abcdefghijklmno";
    QTest::addRow("16 characters cut") << "abcdefghijklmnop" << "abcdefghijklmno...";
    // Characters are counted, not bytes, so the Cyrillic word is also cut after 15 letters.
    QTest::addRow("Cyrillic cut") << "достопримечательность" << "достопримечател...";
}

void TestTrainRules::wagonWords()
{
    QFETCH(QString, word);
    QFETCH(QString, shown);
    QCOMPARE(wagonText(word), shown);
}

QTEST_GUILESS_MAIN(TestTrainRules)
#include "test_trainrules.moc"
