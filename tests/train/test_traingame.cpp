/*
 * Tests the train game's rules without a window. Each test builds a TrainGame from a question list
 * and a speed level, then drives it tick by tick and shoots at window points. The helpers build a
 * game whose generator always draws 0, bring wagon 1 into view and run a pass to its end. Each
 * test then checks positions, steps, counters and the Shot result. The train starts at x = -614
 * with its top at 200, levels 0, 1 and 2 move it 2, 4 and 6 per tick, and a right hit raises the
 * step to 15 until that train has left.
 */
#include "train/traingame.h"

#include "fakes.h"

#include <QtTest>

using namespace trainrules;

namespace {

// A game of `words` words at speed level 0; every draw of the generator is
// 0, so the order is 1..N and the asked word rides on wagon 1.
TrainGame startedGame(int words, int level = 0)
{
    FakeRandom random;
    TrainGame game;
    // BuildQuestions draws from the fake generator, so the question order is fixed and the tests
    // can name the right wagon.
    game.start(BuildQuestions(words, random), level);
    return game;
}

// The middle of wagon w's picture on the train as it stands.
QPoint onWagon(const TrainGame &game, int wagon)
{
    return game.trainTopLeft() + wagonPicture(wagon).center();
}

// Ticks until the next train is ready (or the game is over); returns that tick.
TrainGame::Tick runToTheEndOfThePass(TrainGame &game)
{
    // 10000 ticks is far above the slowest pass (709 ticks at level 0). If the pass never ends, a
    // default-constructed Tick comes back.
    for (int ticks = 0; ticks < 10000; ++ticks) {
        const TrainGame::Tick tick = game.tick();
        if (tick.nextQuestion || tick.over)
            return tick;
    }
    return {};
}

// Ticks until wagon 1 is in the window, where a user can reach it.
void bringIntoView(TrainGame &game)
{
    // Stops at the first tick that puts the train's left edge at 0 or beyond, so every wagon's
    // centre is inside the window.
    while (game.TrainLeft() < 0)
        game.tick();
}

} // namespace

class TestTrainGame : public QObject
{
    Q_OBJECT

private slots:
    void startsAtTheLeftEdgeAtTheChosenStep();
    void trainMovesByStepAndChangesFrameEveryFourthTick();
    void aPassLastsUntilTheTrainIsOneStepBeyondTheEdge_data();
    void aPassLastsUntilTheTrainIsOneStepBeyondTheEdge();
    void aPassWithoutAShotCountsAMiss();
    void threeWrongHitsThenTheRightOne();
    void onlyWrongHitsAddNothingWhenTheTrainLeaves();
    void aWagonAlreadyShotChangesNothing();
    void shotsIgnored_data();
    void shotsIgnored();
    void pauseKeepsTheTrainWhereItStands();
    void speedDuringTheFastExitAppliesToTheNextTrain();
    void speedWhileRunningAppliesAtOnce();
    void questionNumberRunsFromOneToN();
    void aThemeOfTwoWordsPlaysThroughWithEmptyWagons();
};

void TestTrainGame::startsAtTheLeftEdgeAtTheChosenStep()
{
    TrainGame game = startedGame(6, 2);
    // Level 2 gives a step of 6.
    QCOMPARE(game.TrainLeft(), -614);
    QCOMPARE(game.TrainTop(), 200);
    QCOMPARE(game.Step(), 6);
    QCOMPARE(game.QuestionNumber(), 1);
    QCOMPARE(game.counters().right, 0);
    QCOMPARE(game.counters().wrong, 0);
    QVERIFY(!game.paused());
}

void TestTrainGame::trainMovesByStepAndChangesFrameEveryFourthTick()
{
    TrainGame game = startedGame(6, 1);
    // The frame advances on ticks 3, 7, 11 and 15 and wraps from 3 back to 0, so it changes every
    // fourth tick.
    const QVector<int> frames{0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 0, 0};
    for (int tick = 1; tick <= frames.size(); ++tick) {
        QVERIFY(game.tick().moved);
        QCOMPARE(game.TrainLeft(), -614 + 4 * tick);
        QCOMPARE(game.Frame(), frames.at(tick - 1));
    }
}

void TestTrainGame::aPassLastsUntilTheTrainIsOneStepBeyondTheEdge_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("ticks");
    // From -614 by 2, 4 or 6 until the train stands beyond 800 + step.
    QTest::addRow("turtle") << 0 << 709;
    QTest::addRow("rabbit") << 1 << 355;
    QTest::addRow("leopard") << 2 << 237;
}

void TestTrainGame::aPassLastsUntilTheTrainIsOneStepBeyondTheEdge()
{
    QFETCH(int, level);
    QFETCH(int, ticks);
    TrainGame game = startedGame(6, level);
    for (int tick = 1; tick < ticks; ++tick)
        QVERIFY(!game.tick().nextQuestion);
    // For the turtle, 708 ticks leave the train at -614 + 1416 = 802, which is not beyond 800 + 2.
    // The 709th tick passes that, starts question 2 and puts the train back at -614.
    QVERIFY(game.TrainLeft() <= 800 + game.Step());
    const TrainGame::Tick last = game.tick();
    QVERIFY(last.nextQuestion);
    // The closing tick still reports a move.
    QVERIFY(last.moved);
    QCOMPARE(game.QuestionNumber(), 2);
    QCOMPARE(game.TrainLeft(), -614);
}

void TestTrainGame::aPassWithoutAShotCountsAMiss()
{
    TrainGame game = startedGame(6);
    const TrainGame::Tick end = runToTheEndOfThePass(game);
    QVERIFY(end.missed);
    QCOMPARE(game.counters().wrong, 1);
    QCOMPARE(game.counters().right, 0);
}

void TestTrainGame::threeWrongHitsThenTheRightOne()
{
    TrainGame game = startedGame(6);
    bringIntoView(game);
    const int right = game.rightWagon();
    // Every wagon except the asked word's is a wrong hit, and there are three of them.
    for (int wagon = 1; wagon <= Wagons; ++wagon) {
        if (wagon != right)
            QCOMPARE(game.shoot(onWagon(game, wagon)), TrainGame::Shot::Wrong);
    }
    QCOMPARE(game.counters().wrong, 3);
    // Wrong hits leave level 0's step of 2 unchanged.
    QCOMPARE(game.Step(), 2);
    QCOMPARE(game.shoot(onWagon(game, right)), TrainGame::Shot::Right);
    QCOMPARE(game.counters().right, 1);
    QCOMPARE(game.counters().wrong, 3);
    // The right hit makes the train leave at 15 per tick.
    QCOMPARE(game.Step(), 15);
    const int before = game.TrainLeft();
    game.tick();
    QCOMPARE(game.TrainLeft(), before + 15);
    const TrainGame::Tick end = runToTheEndOfThePass(game);
    // A pass that had hits counts no miss at its end, and the next train goes back to the chosen
    // step.
    QVERIFY(!end.missed);
    QCOMPARE(game.counters().wrong, 3);
    QCOMPARE(game.Step(), 2);
}

void TestTrainGame::onlyWrongHitsAddNothingWhenTheTrainLeaves()
{
    TrainGame game = startedGame(6);
    bringIntoView(game);
    // Picks any wagon other than the right one.
    const int wrong = game.rightWagon() == 1 ? 2 : 1;
    QCOMPARE(game.shoot(onWagon(game, wrong)), TrainGame::Shot::Wrong);
    const TrainGame::Tick end = runToTheEndOfThePass(game);
    QVERIFY(!end.missed);
    QCOMPARE(game.counters().wrong, 1);
}

void TestTrainGame::aWagonAlreadyShotChangesNothing()
{
    TrainGame game = startedGame(6);
    bringIntoView(game);
    const int wrong = game.rightWagon() == 1 ? 2 : 1;
    QCOMPARE(game.shoot(onWagon(game, wrong)), TrainGame::Shot::Wrong);
    // The repeated shot returns AlreadyShot. It adds no second count, and the wagon stays marked
    // as shot.
    QCOMPARE(game.shoot(onWagon(game, wrong)), TrainGame::Shot::AlreadyShot);
    QCOMPARE(game.counters().wrong, 1);
    QVERIFY(game.WagonShot(wrong));
}

void TestTrainGame::shotsIgnored_data()
{
    QTest::addColumn<QString>("when");
    QTest::addRow("beside the targets") << "beside";
    QTest::addRow("on the locomotive") << "locomotive";
    QTest::addRow("while paused") << "paused";
    QTest::addRow("during the fast exit") << "leaving";
}

void TestTrainGame::shotsIgnored()
{
    QFETCH(QString, when);
    TrainGame game = startedGame(6);
    bringIntoView(game);
    QPoint click = onWagon(game, 1);
    int rightBefore = 0;
    if (when == "beside") {
        click = game.trainTopLeft() + QPoint(100, 80);
    } else if (when == "locomotive") {
        click = game.trainTopLeft() + QPoint(520, 80);
    } else if (when == "paused") {
        game.pause();
    } else {
        QCOMPARE(game.shoot(onWagon(game, game.rightWagon())), TrainGame::Shot::Right);
        rightBefore = 1;
        // After the right hit, even a wrong wagon is ignored while the train runs out.
        click = onWagon(game, game.rightWagon() == 1 ? 2 : 1);
    }
    QCOMPARE(game.shoot(click), TrainGame::Shot::Ignored);
    QCOMPARE(game.counters().wrong, 0);
    QCOMPARE(game.counters().right, rightBefore);
}

void TestTrainGame::pauseKeepsTheTrainWhereItStands()
{
    TrainGame game = startedGame(6);
    game.tick();
    const int left = game.TrainLeft();
    game.pause();
    // A tick while paused reports no movement and leaves the position alone.
    QVERIFY(!game.tick().moved);
    QCOMPARE(game.TrainLeft(), left);
    game.resume();
    QVERIFY(game.tick().moved);
    // After resuming, the train moves by level 0's step of 2 again.
    QCOMPARE(game.TrainLeft(), left + 2);
}

void TestTrainGame::speedDuringTheFastExitAppliesToTheNextTrain()
{
    TrainGame game = startedGame(6, 0);
    bringIntoView(game);
    QCOMPARE(game.shoot(onWagon(game, game.rightWagon())), TrainGame::Shot::Right);
    game.chooseSpeed(2);
    // ChosenStep takes the new level's 6 at once, while Step keeps 15 for the train that is
    // leaving.
    QCOMPARE(game.ChosenStep(), 6);
    QCOMPARE(game.Step(), 15);
    QVERIFY(runToTheEndOfThePass(game).nextQuestion);
    QCOMPARE(game.Step(), 6);
}

void TestTrainGame::speedWhileRunningAppliesAtOnce()
{
    TrainGame game = startedGame(6, 0);
    game.chooseSpeed(1);
    QCOMPARE(game.Step(), 4);
    // A level outside the range falls back to level 0 and its step of 2.
    game.chooseSpeed(7);
    QCOMPARE(game.speedLevel(), 0);
    QCOMPARE(game.Step(), 2);
}

void TestTrainGame::questionNumberRunsFromOneToN()
{
    TrainGame game = startedGame(5, 2);
    for (int question = 1; question <= 4; ++question) {
        QCOMPARE(game.QuestionNumber(), question);
        QVERIFY(runToTheEndOfThePass(game).nextQuestion);
    }
    QCOMPARE(game.QuestionNumber(), 5);
    const TrainGame::Tick last = runToTheEndOfThePass(game);
    // The last pass ends the game instead of bringing the train back.
    QVERIFY(last.over);
    QVERIFY(!last.moved);
    QVERIFY(game.over());
    QCOMPARE(game.QuestionNumber(), 5);
    // Five unanswered passes count as five misses.
    QCOMPARE(game.counters().wrong, 5);
    // Nothing moves any more.
    const int left = game.TrainLeft();
    QVERIFY(!game.tick().moved);
    QCOMPARE(game.TrainLeft(), left);
    QCOMPARE(game.shoot(onWagon(game, 1)), TrainGame::Shot::Ignored);
}

void TestTrainGame::aThemeOfTwoWordsPlaysThroughWithEmptyWagons()
{
    TrainGame game = startedGame(2);
    QCOMPARE(game.QuestionCount(), 2);
    for (int question = 1; question <= 2; ++question) {
        bringIntoView(game);
        // Two words fill only two wagons, and wordOn gives 0 for wagons 3 and 4.
        QCOMPARE(game.wordOn(3), 0);
        QCOMPARE(game.wordOn(4), 0);
        // Shots on empty wagons are ignored, not counted as wrong.
        QCOMPARE(game.shoot(onWagon(game, 3)), TrainGame::Shot::Ignored);
        QCOMPARE(game.shoot(onWagon(game, 4)), TrainGame::Shot::Ignored);
        QCOMPARE(game.shoot(onWagon(game, game.rightWagon())), TrainGame::Shot::Right);
        const TrainGame::Tick end = runToTheEndOfThePass(game);
        QCOMPARE(end.over, question == 2);
    }
    QCOMPARE(game.counters().right, 2);
    QCOMPARE(game.counters().wrong, 0);
}

QTEST_GUILESS_MAIN(TestTrainGame)
#include "test_traingame.moc"
