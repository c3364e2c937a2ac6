/*
 * Drives the built-in character's CharacterModel by hand through advance(ms), with no timers or
 * windows, and checks the characteranimations tables it plays from. The model holds a queue that
 * pending() lists in order, showing speech as "speak " plus its text. Its speechStarted and
 * speechEnded callbacks fire as items begin and end. speak returns an id that setSpeechLength
 * later uses to stretch a speech to its voice. parseSpeech strips a leading rate tag and clamps
 * the rate. The animation tests sample pose(name, ms) and rest(ms) over time to check movement,
 * endings and the rest loop.
 */
#include "core/character/characteranimations.h"
#include "core/character/charactermodel.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

// The built-in character's queue of animations and speech, driven by hand.
class TestCharacterModel : public QObject
{
    Q_OBJECT

private slots:
    void speechTag_data();
    void speechTag();
    void playsInOrder();
    void stopDropsEverything();
    void unknownAnimationIgnored();
    void emptySpeechNotQueued();
    void voiceLengthSetsSpeechTime();
    void showAndHide();
    void hideThenStopStillHides();
    void everyAnimationMoves_data();
    void everyAnimationMoves();
    void declineShakesTheHead();
    void restIsALoopOfSteps();
    void restingOnlyWhenNothingRuns();
};

void TestCharacterModel::speechTag_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("said");
    QTest::addColumn<int>("rate");

    // The rate tag is read only at the very start and in either case; its number is clamped into
    // MinimumRate to MaximumRate, even when it is beyond the int range, and a tag with no number
    // is left in the text.
    QTest::addRow("rate tag") << u"\\Spd=120\\Привет"_s << u"Привет"_s << 120;
    QTest::addRow("tag in lower case") << u"\\spd=200\\Dog"_s << u"Dog"_s << 200;
    QTest::addRow("no tag") << u"Guten Tag"_s << u"Guten Tag"_s << CharacterModel::DefaultRate;
    QTest::addRow("too slow is clamped") << u"\\Spd=5\\cat"_s << u"cat"_s << CharacterModel::MinimumRate;
    QTest::addRow("too fast is clamped") << u"\\Spd=99999999999\\cat"_s << u"cat"_s << CharacterModel::MaximumRate;
    QTest::addRow("tag not at the start stays") << u"Hi \\Spd=120\\"_s << u"Hi \\Spd=120\\"_s
                                                << CharacterModel::DefaultRate;
    QTest::addRow("broken tag stays") << u"\\Spd=fast\\cat"_s << u"\\Spd=fast\\cat"_s << CharacterModel::DefaultRate;
}

void TestCharacterModel::speechTag()
{
    QFETCH(QString, text);
    QFETCH(QString, said);
    QFETCH(int, rate);
    const CharacterModel::Speech speech = CharacterModel::parseSpeech(text);
    QCOMPARE(speech.text, said);
    QCOMPARE(speech.rate, rate);
}

void TestCharacterModel::playsInOrder()
{
    CharacterModel model;
    QStringList started;
    model.speechStarted = [&](const CharacterModel::Speech &s) { started << s.text; };
    model.show();
    model.play(u"Greet"_s);
    model.speak(u"\\Spd=120\\Hello"_s);
    model.play(u"Wave"_s);
    QCOMPARE(model.pending(), (QStringList{u"Greet"_s, u"speak Hello"_s, u"Wave"_s}));
    QVERIFY(started.isEmpty());

    // Advancing exactly Greet's length finishes it and starts the speech at once, which is when
    // speechStarted fires.
    model.advance(characteranimations::length(u"Greet"_s));
    QCOMPARE(model.pending(), (QStringList{u"speak Hello"_s, u"Wave"_s}));
    QCOMPARE(started, QStringList{u"Hello"_s});
    QVERIFY(model.currentSpeech());

    // Without a voice length, a speech lasts estimatedLength of its text at its rate.
    model.advance(CharacterModel::estimatedLength(u"Hello"_s, 120));
    QCOMPARE(model.pending(), QStringList{u"Wave"_s});
    QVERIFY(!model.currentSpeech());

    // One long step runs through everything that fits in it.
    model.advance(60000);
    QVERIFY(!model.busy());
}

void TestCharacterModel::stopDropsEverything()
{
    CharacterModel model;
    QList<int> ended;
    model.speechEnded = [&](int id) { ended << id; };
    // With nothing queued ahead, this speech starts at once even though the model was never shown,
    // so it is the only one that has begun.
    const int first = model.speak(u"one"_s);
    model.speak(u"two"_s);
    model.play(u"Sad"_s);
    model.stop();
    QVERIFY(!model.busy());
    QVERIFY(model.pending().isEmpty());
    // Only the running speech had started, so only it ends.
    QCOMPARE(ended, QList<int>{first});

    // After stop the queue takes new items again.
    model.play(u"Pleased"_s);
    QCOMPARE(model.pending(), QStringList{u"Pleased"_s});
}

void TestCharacterModel::unknownAnimationIgnored()
{
    CharacterModel model;
    model.play(u"Dance"_s);
    // Animation names are matched exactly: "greet" is dropped although "Greet" exists.
    model.play(u"greet"_s);
    QVERIFY(!model.busy());
}

void TestCharacterModel::emptySpeechNotQueued()
{
    CharacterModel model;
    // A speech that is empty after removing its tag, or only blanks, is not queued and returns 0,
    // so 0 is never a real id.
    QCOMPARE(model.speak(u"\\Spd=120\\"_s), 0);
    QCOMPARE(model.speak(u"  "_s), 0);
    QVERIFY(!model.busy());
}

void TestCharacterModel::voiceLengthSetsSpeechTime()
{
    CharacterModel model;
    const int running = model.speak(u"a"_s);
    const int queued = model.speak(u"b"_s);
    model.advance(300);
    // The voice of the running speech starts now, 300 ms into it.
    model.setSpeechLength(running, 5000);
    model.setSpeechLength(queued, 100);
    // After setSpeechLength, the running speech lasts 5000 ms plus Linger from that call; one
    // millisecond short it is still first in the queue, and on the next millisecond it ends and
    // "b" starts with its own 100 + Linger.
    model.advance(5000 + CharacterModel::Linger - 1);
    QCOMPARE(model.pending().value(0), u"speak a"_s);
    model.advance(1);
    QCOMPARE(model.pending(), QStringList{u"speak b"_s});
    model.advance(100 + CharacterModel::Linger);
    QVERIFY(!model.busy());
}

void TestCharacterModel::showAndHide()
{
    CharacterModel model;
    QVERIFY(!model.visible());
    QVERIFY(!model.onScreen());
    // The pose scale grows from 0 while showing and reaches 1 once ShowLength has passed; 1.5 ×
    // ShowLength here checks that it stops at 1.
    QCOMPARE(model.pose().scale, 0.0);

    model.show();
    QVERIFY(model.visible());
    QVERIFY(model.onScreen());
    model.advance(characteranimations::ShowLength / 2);
    QVERIFY(model.pose().scale > 0.0);
    model.advance(characteranimations::ShowLength);
    QCOMPARE(model.pose().scale, 1.0);

    model.hide();
    QVERIFY(!model.visible());
    // Still on screen while it vanishes.
    QVERIFY(model.onScreen());
    model.advance(characteranimations::HideLength);
    QVERIFY(!model.onScreen());
}

void TestCharacterModel::hideThenStopStillHides()
{
    CharacterModel model;
    model.show();
    model.advance(1000);
    model.play(u"Process"_s);
    model.hide();
    // A stop after hide keeps the vanishing, so the character still leaves the screen after
    // HideLength.
    model.stop();
    model.advance(characteranimations::HideLength);
    QVERIFY(!model.onScreen());
}

void TestCharacterModel::everyAnimationMoves_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : characteranimations::names())
        QTest::addRow("%s", qPrintable(name)) << name;
}

// Each animation changes the pose somewhere in its run, and ends at rest.
void TestCharacterModel::everyAnimationMoves()
{
    QFETCH(QString, name);
    const int length = characteranimations::length(name);
    QVERIFY(length > 0);
    QVERIFY(length <= 3000);
    const CharacterPose still;
    bool moved = false;
    // Poses are sampled every 50 ms and the loop stops at the first change; the run must last
    // between 1 ms and 3 s.
    for (int ms = 0; ms <= length && !moved; ms += 50) {
        const CharacterPose p = characteranimations::pose(name, ms);
        moved = p.leftArm != still.leftArm || p.rightArm != still.rightArm || p.bodyY != still.bodyY
                || p.headX != still.headX || p.headY != still.headY || p.lookX != still.lookX
                || p.eyes != still.eyes;
    }
    QVERIFY(moved);
    const CharacterPose end = characteranimations::pose(name, length);
    // At its full length each animation is back within one unit of rest on both arms and the body
    // height.
    QVERIFY(qAbs(end.leftArm - still.leftArm) < 1 && qAbs(end.rightArm - still.rightArm) < 1);
    QVERIFY(qAbs(end.bodyY) < 1);
}

// "Decline" reads as a "no": the head swings wide to both sides several
// times while the hands stay low (a raised, moving hand reads as a wave).
void TestCharacterModel::declineShakesTheHead()
{
    const QString name = u"Decline"_s;
    int swings = 0;
    int side = 0;
    double highestArm = 0;
    for (int ms = 0; ms <= characteranimations::length(name); ms += 10) {
        const CharacterPose p = characteranimations::pose(name, ms);
        highestArm = std::max({highestArm, p.leftArm, p.rightArm});
        // Head positions within ±8 count as no side and keep the last side, so a swing counts only
        // when the head crosses to the other side: 10, 0, −10 counts 2.
        const int now = p.headX > 8 ? 1 : p.headX < -8 ? -1 : 0;
        if (now != 0 && now != side) {
            ++swings;
            side = now;
        }
    }
    QVERIFY2(swings >= 4, qPrintable(u"%1 swings of the head"_s.arg(swings)));
    QVERIFY2(highestArm < 45, qPrintable(u"an arm raised to %1 degrees"_s.arg(highestArm)));
}

// The rest pose is a short loop of poses, each held for a whole step, so
// that each is drawn once; the character blinks in it.
void TestCharacterModel::restIsALoopOfSteps()
{
    using namespace characteranimations;
    bool blinks = false;
    for (int ms = 0; ms < RestLoop; ms += RestStep) {
        const CharacterPose step = rest(ms);
        // Each rest step holds for its whole RestStep, and each repeats exactly one RestLoop
        // later.
        QVERIFY(rest(ms + RestStep - 1) == step);
        QVERIFY(rest(ms + RestLoop) == step);
        blinks = blinks || step.eyes == CharacterPose::Eyes::Closed;
    }
    QVERIFY(blinks);
    QVERIFY(!(rest(0) == rest(RestLoop / 4)));
}

void TestCharacterModel::restingOnlyWhenNothingRuns()
{
    CharacterModel model;
    model.show();
    // Resting is false while the show animation runs, while any animation is queued, and at once
    // after hide.
    QVERIFY(!model.resting());
    model.advance(characteranimations::ShowLength);
    QVERIFY(model.resting());
    model.play(u"Wave"_s);
    QVERIFY(!model.resting());
    model.advance(characteranimations::length(u"Wave"_s));
    QVERIFY(model.resting());
    model.hide();
    QVERIFY(!model.resting());
}

QTEST_GUILESS_MAIN(TestCharacterModel)
#include "test_charactermodel.moc"
