/*
 * Checks that PlayCue maps exactly five case-sensitive cue names to sound files in the program's
 * sounds folder. It plays them through the cue player and never the effects player, and only the
 * train cue repeats. It also checks that every sound file the program names exists on disk, and
 * that ToggleCharacter flips a fake character between shown and hidden, stopping it first when
 * asked, and does nothing without a character. Each test builds its own TestServices fixture,
 * whose recorded plays are what the assertions read.
 */
#include "fixture.h"

#include "core/character/togglecharacter.h"
#include "core/sound/playcue.h"

#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;

// The five cues by exact name, their files and repeat; and the character button.
class TestPlayCue : public QObject
{
    Q_OBJECT

private slots:
    void cues_data();
    void cues();
    void trainThenClick();
    void filesExist_data();
    void filesExist();
    void toggle_data();
    void toggle();
    void toggleWithoutCharacter();
};

// Rows with an empty file are names that must play nothing: matching is exact, so a change of case
// or a trailing space misses just as an unknown name does.
void TestPlayCue::cues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("repeat");

    QTest::addRow("Click") << u"Click"_s << u"Click.wav"_s << false;
    QTest::addRow("Right") << u"Right"_s << u"Right.wav"_s << false;
    QTest::addRow("Wrong") << u"Wrong"_s << u"Wrong.wav"_s << false;
    QTest::addRow("Train repeats") << u"Train"_s << u"train.wav"_s << true;
    QTest::addRow("Silent") << u"Silent"_s << u"silent.wav"_s << false;
    QTest::addRow("click in lower case") << u"click"_s << QString() << false;
    QTest::addRow("TRAIN in upper case") << u"TRAIN"_s << QString() << false;
    QTest::addRow("trailing space") << u"Right "_s << QString() << false;
    QTest::addRow("gunshot is no cue") << u"gunshot"_s << QString() << false;
    QTest::addRow("empty") << QString() << QString() << false;
}

void TestPlayCue::cues()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    QFETCH(bool, repeat);

    TestServices t;
    // Cues go to the cue player only; the effects player must stay empty for every row, including
    // the rows that play nothing.
    PlayCue(t.services, name);
    QVERIFY(t.effects.played.isEmpty());
    if (file.isEmpty()) {
        QVERIFY(t.cues.played.isEmpty());
        return;
    }
    QCOMPARE(t.cues.played.size(), 1);
    // The expected path is the build-time program directory, then /sounds/, then the file name;
    // for example, Train gives .../sounds/train.wav, spelled in lower case unlike Click.wav.
    QCOMPARE(t.cues.played.front().path, QStringLiteral(TOLVAMO_PROGRAM_DIR "/sounds/") + file);
    QCOMPARE(t.cues.played.front().repeat, repeat);
}

// A repeating Train followed by Click records both plays in order, and the Click play does not
// repeat, so a cue does not take over the repeat of the one before.
void TestPlayCue::trainThenClick()
{
    TestServices t;
    PlayCue(t.services, u"Train"_s);
    PlayCue(t.services, u"Click"_s);
    QCOMPARE(t.cues.files(), (QStringList{u"train.wav"_s, u"Click.wav"_s}));
    QCOMPARE(t.cues.played.back().repeat, false);
}

// The generator writes every sound the program plays.
void TestPlayCue::filesExist_data()
{
    QTest::addColumn<QString>("file");
    // GunshotFile and BeepFile are not among the five names PlayCue accepts, so the files of
    // sounds played by other means are checked here too.
    for (const QString &file : {sounds::ClickFile, sounds::RightFile, sounds::WrongFile, sounds::TrainFile,
                                sounds::SilentFile, sounds::GunshotFile, sounds::BeepFile})
        QTest::addRow("%s", qPrintable(file)) << file;
}

void TestPlayCue::filesExist()
{
    QFETCH(QString, file);
    TestServices t;
    const QFileInfo info(sounds::path(file));
    QVERIFY2(info.isFile(), qPrintable(info.filePath()));
    // A WAV header takes 44 bytes, so a larger file holds at least some sample data after it.
    QVERIFY(info.size() > 44);
}

void TestPlayCue::toggle_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("stopFirst");
    QTest::addColumn<QStringList>("calls");

    // stopFirst adds a stop call before the show or hide, and in every row the character ends in
    // the opposite of its starting state.
    QTest::addRow("hidden, stop first") << false << true << QStringList{u"stop"_s, u"show"_s};
    QTest::addRow("shown, stop first") << true << true << QStringList{u"stop"_s, u"hide"_s};
    QTest::addRow("hidden, plain") << false << false << QStringList{u"show"_s};
    QTest::addRow("shown, plain") << true << false << QStringList{u"hide"_s};
}

void TestPlayCue::toggle()
{
    QFETCH(bool, shown);
    QFETCH(bool, stopFirst);
    QFETCH(QStringList, calls);

    FakeCharacter character;
    character.shown = shown;
    ToggleCharacter(&character, stopFirst);
    QCOMPARE(character.calls, calls);
    QCOMPARE(character.visible(), !shown);
}

void TestPlayCue::toggleWithoutCharacter()
{
    // Passes as long as ToggleCharacter returns without touching a character when it is given
    // none, with or without stopping first.
    ToggleCharacter(nullptr, true);
    ToggleCharacter(nullptr, false);
}

QTEST_GUILESS_MAIN(TestPlayCue)
#include "test_playcue.moc"
