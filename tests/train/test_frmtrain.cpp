/*
 * Drives the train game's window end to end on a fixture database. The test services record
 * dialogs, sound cues, sound effects and the character's calls, and the tests check those records.
 * The Game helper opens the window on one theme of numbered words. Most tests then stop the
 * window's timer and call each tick by hand, so the train stands exactly where the test expects.
 * Shots are mouse clicks at the centre of a wagon's picture, placed from the game's own train
 * position. Results are read back from the window's labels, the game object, the recorded sounds
 * and the list of opened dialogs.
 */
#include "fixture.h"
#include "pointer.h"

#include "train/frmtrain.h"
#include "train/trainrules.h"

#include "core/store/connection.h"
#include "core/store/de.h"
#include "kontura/cmdgrafbutton.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace trainrules;

namespace {

// A game over a fixture theme of numbered words. An empty random list makes
// every draw 0: the questions keep the database order and the asked word
// always rides on wagon 1.
struct Game
{
    // The services the window is built on; their recorders (cues, effects, dialogs, character and
    // settings) are what the tests inspect.
    TestServices t;
    // Null until openOn creates it, so a test must check open's result before touching it.
    std::unique_ptr<frmtrain> window;

    bool open(int words, const QString &parSpeed = QStringLiteral("0"), const QString &primary = QStringLiteral("EN"))
    {
        // The words are numbered from 1, so the first question asks word 1, whose
        // secondary-language text reads "слово1".
        return openOn(numberedWords(1, words), parSpeed, primary);
    }

    bool openOn(const QVector<FixtureWord> &words, const QString &parSpeed = QStringLiteral("0"),
                const QString &primary = QStringLiteral("EN"))
    {
        // This is the only theme in the database, and CurrentTheme is set to 1 below to pick it.
        const FixtureTheme theme{{"theme1", "тема1", "mavzu1", "thйme1", "Thema1", "tema1"}, {}};
        // If the fixture cannot be built, open fails instead of opening the window on an unknown
        // database.
        if (!t.useDatabase({theme}, words))
            return false;
        t.loadCharacter();
        // Marked as shown so a test can see the window hide the character on opening and show it
        // again on leaving.
        t.character().shown = true;
        t.state.CurrentTheme = 1;
        t.state.PrimaryLanguage = primary;
        t.state.SecondaryLanguage = QStringLiteral("RU");
        // The window reads the speed level from this setting when it is built, so the setting must
        // be written before construction.
        t.settings->WriteSetting(QStringLiteral("ParSpeed"), parSpeed);
        window = std::make_unique<frmtrain>(t.services);
        // Loaded is false when the window refused to start, and the test then fails instead of
        // showing the window.
        if (!window->Loaded())
            return false;
        window->show();
        // Waits until the window is on screen, so clicks and grabs act on real geometry.
        return QTest::qWaitForWindowExposed(window.get());
    }

    // The test moves the train itself from here on, tick by tick.
    void holdTheTimer() { window->Timer1()->stop(); }
    // Calls the timer's slot directly; with the timer held, this is the only way the train moves.
    void tick(int ticks = 1)
    {
        for (int i = 0; i < ticks; ++i)
            window->Timer1_Timer();
    }
    // Ticks until wagon 1 is well inside the window.
    void bringIntoView()
    {
        // The 20-pixel margin past the left edge makes the centre of wagon 1 clickable. At step 2
        // from -614 this takes 317 ticks.
        while (window->game().TrainLeft() < 20)
            tick();
    }
    // Ticks until the next train is ready or the game is over.
    void finishThePass()
    {
        const int question = window->game().QuestionNumber();
        // The 2000-tick cap keeps a broken pass from hanging the test, while a level-0 pass needs
        // 709 ticks. The loop also stops once the window hides, which is how the last pass ends
        // the game.
        for (int ticks = 0; ticks < 2000 && window->game().QuestionNumber() == question && !window->isHidden(); ++ticks)
            tick();
    }

    // Window coordinates: the train's top-left corner plus the centre of the wagon's picture
    // within the train.
    QPoint wagon(int w) const { return window->game().trainTopLeft() + wagonPicture(w).center(); }
    void shootAt(const QPoint &point) { clickAt(window.get(), point); }
    void shoot(int w) { shootAt(wagon(w)); }

    template<typename T = QLabel>
    T *find(const QString &name) const
    {
        return window->findChild<T *>(name);
    }
    kontura::cmdGrafButton *button(const QString &name) const { return find<kontura::cmdGrafButton>(name); }
    // Looks the name up as a QLabel, so a name that is not a label yields a null pointer here.
    QString text(const QString &name) const { return find(name)->text(); }
    // Names of the sound-effect files played so far, in order; gunshots go here, not to the cues.
    QStringList shots() const { return t.effects.files(); }
};

} // namespace

class TestFrmTrain : public QObject
{
    Q_OBJECT

private slots:
    void opening();
    void speedFromTheSetting_data();
    void speedFromTheSetting();
    void noWordsNoGame_data();
    void noWordsNoGame();
    void captionsByLanguage_data();
    void captionsByLanguage();
    void cloudAndWagonsShowTheQuestion();
    void aLongCloudWordShrinksWithItsShadow();
    void threeWrongHitsThenTheRightOne();
    void aWagonAlreadyShotOnlySoundsTheShot();
    void clicksThatAreNoShots_data();
    void clicksThatAreNoShots();
    void aPassWithoutAShotCountsAMiss();
    void speedClicks();
    void aSpeedChosenDuringTheFastExitAppliesToTheNextTrain();
    void questionNumberFromOneToN();
    void theLastTrainEndsTheGame();
    void spacePausesAndResumesWhateverHasTheFocus();
    void pauseAndPlayButtons();
    void decliningTheExit_data();
    void decliningTheExit();
    void confirmingTheExitClosesTheGame_data();
    void confirmingTheExitClosesTheGame();
    void help_data();
    void help();
    void smallThemes_data();
    void smallThemes();
    void twoTicksLeaveNoTrailOnTheWindow();
};

void TestFrmTrain::opening()
{
    Game g;
    QVERIFY(g.open(6, QStringLiteral("1")));
    // Opening stops and hides the character; only the first three calls are fixed by the test.
    QCOMPARE(g.t.character().calls.mid(0, 3), (QStringList{"stop", "hide", "stop"}));
    QVERIFY(!g.t.character().shown);
    QCOMPARE(g.text("lblTryNum"), QStringLiteral("0"));
    QCOMPARE(g.text("lblFoundNum"), QStringLiteral("0"));
    QCOMPARE(g.text("lblQNum"), QStringLiteral("1/6"));
    // At start the train loop is the only cue, and it plays repeating.
    QCOMPARE(g.t.cues.files(), QStringList{"train.wav"});
    QVERIFY(g.t.cues.played.last().repeat);
    QTimer *timer = g.window->Timer1();
    QVERIFY(timer->isActive());
    // A precise 16 ms timer gives about 60 ticks a second.
    QCOMPARE(timer->interval(), 16);
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    QVERIFY(g.button("cmdPause")->isVisible());
    QVERIFY(g.button("cmdPlay")->isHidden());
    // ParSpeed "1" selects level 1, whose step is 4.
    QCOMPARE(g.window->game().Step(), 4);
    // The train starts outside the window on its left.
    QVERIFY(g.window->game().TrainLeft() < -500);
}

void TestFrmTrain::speedFromTheSetting_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("level");
    // Values beyond the levels, unreadable text and a number that overflows an int all become
    // level 0. The corrected level is written back to the setting.
    QTest::addRow("3") << "3" << 0;
    QTest::addRow("-1") << "-1" << 0;
    QTest::addRow("x") << "x" << 0;
    QTest::addRow("huge") << "123456789012" << 0;
    QTest::addRow("2") << "2" << 2;
}

void TestFrmTrain::speedFromTheSetting()
{
    QFETCH(QString, stored);
    QFETCH(int, level);
    Game g;
    QVERIFY(g.open(6, stored));
    QCOMPARE(g.t.settings->ReadSetting(QStringLiteral("ParSpeed")), QString::number(level));
    QCOMPARE(g.window->game().Step(), ChosenStep(level));
    // Exactly one speed picture, the chosen level's, is visible.
    for (int k = 0; k < SpeedLevels; ++k)
        QCOMPARE(g.find(QStringLiteral("imgSpeed%1").arg(k))->isVisible(), k == level);
}

void TestFrmTrain::noWordsNoGame_data()
{
    QTest::addColumn<bool>("readError");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addRow("an empty theme") << false << "No words" << "There are no words in this theme"
                                    << QMessageBox::Warning;
    // The database goes bad after start-up: the fault is named, not taken for an empty theme.
    QTest::addRow("a read error") << true << "Error" << "The vocabulary database cannot be read: no such table: wrd"
                                  << QMessageBox::Critical;
}

void TestFrmTrain::noWordsNoGame()
{
    QFETCH(bool, readError);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QMessageBox::Icon, icon);
    TestServices t;
    QVERIFY(t.useNumberedDatabase(2, readError ? 5 : 0));
    if (readError) {
        // The connection is opened and checked before the table is dropped, so the damage comes
        // after start-up, as the data row describes.
        QVERIFY(t.de.Connection1.check());
        QVERIFY(runOnDatabase(Connection::dataSource(t.de.Connection1.ConnectionString), QStringLiteral("drop table wrd")));
        // Opened immutable, the connection takes the file as it was when it
        // opened; it sees the damage once it opens again.
        t.de.Connection1.close();
    }
    t.loadCharacter();
    t.character().shown = true;
    t.state.CurrentTheme = 1;
    t.state.PrimaryLanguage = QStringLiteral("EN");
    t.state.SecondaryLanguage = QStringLiteral("DE");
    // LoadTrain refuses to build the window, and the message box is the only thing shown.
    QVERIFY(!LoadTrain(t.services, nullptr));
    QCOMPARE(t.dialogs.messages.size(), 1);
    QCOMPARE(t.dialogs.messages.first().text, text);
    QCOMPARE(t.dialogs.messages.first().title, title);
    QCOMPARE(t.dialogs.messages.first().icon, icon);
    // No sound starts when the game never opens.
    QVERIFY(t.cues.played.isEmpty());
    // The menu's character comes back as it was.
    QVERIFY(t.character().shown);
}

void TestFrmTrain::captionsByLanguage_data()
{
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QStringList>("captions"); // speed, question, right, wrong
    QTest::addRow("EN") << "EN" << QStringList{"Speed", "Question:", "Right:", "Wrong:"};
    QTest::addRow("DE spelt right") << "DE" << QStringList{"Schnelligkeit", "Frage:", "Richtig:", "Falsch:"};
    QTest::addRow("FR") << "FR" << QStringList{"Vitesse", "Question:", "Correct:", "Faux:"};
    QTest::addRow("UZ") << "UZ" << QStringList{"Tezlik", "Savol:", "To'g'ri:", "Noto'g'ri:"};
    QTest::addRow("RU") << "RU" << QStringList{"Скорость:", "Вопрос:", "Правильно:", "Неправильно:"};
    QTest::addRow("SP") << "SP" << QStringList{"Velocidad", "Pregunta:", "Correcto:", "Incorrecto:"};
}

void TestFrmTrain::captionsByLanguage()
{
    QFETCH(QString, primary);
    QFETCH(QStringList, captions);
    Game g;
    QVERIFY(g.open(6, QStringLiteral("0"), primary));
    // The labels are listed in the data column's order: speed, question, right, wrong.
    QCOMPARE((QStringList{g.text("lblSpeed"), g.text("lblQuestion"), g.text("lblFound"), g.text("lblTry")}),
             captions);
}

void TestFrmTrain::cloudAndWagonsShowTheQuestion()
{
    Game g;
    QVERIFY(g.open(6));
    // The first question asks word 1, in the secondary language (Russian here).
    QCOMPARE(g.text("lblQuest"), QStringLiteral("слово1"));
    QCOMPARE(g.text("lblQuestShadow"), QStringLiteral("слово1"));
    QCOMPARE(g.find("lblQuest")->property("charset").toInt(), 204);
    // Because every random draw is 0, the asked word rides on wagon 1.
    QCOMPARE(g.window->game().rightWagon(), 1);
}

void TestFrmTrain::aLongCloudWordShrinksWithItsShadow()
{
    QVector<FixtureWord> words = numberedWords(1, 2);
    // The long word is the first question and the short one the second, so the test can see the
    // normal size come back.
    words[0].texts[1] = QStringLiteral("достопримечательность");
    words[1].texts[1] = QStringLiteral("кот");
    Game g;
    QVERIFY(g.openOn(words, QStringLiteral("2")));
    g.holdTheTimer();
    QLabel *word = g.find(QStringLiteral("lblQuest"));
    QLabel *shadow = g.find(QStringLiteral("lblQuestShadow"));
    // 15.75 is the cloud's normal point size, and the long word must come out smaller.
    QVERIFY(word->font().pointSizeF() < 15.75);
    QCOMPARE(shadow->font(), word->font());
    // The shrunk text must fit within the label's width.
    QVERIFY(QFontMetricsF(word->font()).horizontalAdvance(word->text()) <= word->width());
    g.finishThePass();
    QCOMPARE(word->text(), QStringLiteral("кот"));
    // The next, short word gets the normal size back, and the shadow follows it again.
    QCOMPARE(word->font().pointSizeF(), 15.75);
    QCOMPARE(shadow->font(), word->font());
}

void TestFrmTrain::threeWrongHitsThenTheRightOne()
{
    Game g;
    QVERIFY(g.open(6));
    g.holdTheTimer();
    g.bringIntoView();
    // Wagon 1 holds the asked word, so wagons 2 to 4 are the wrong ones.
    for (int w = 2; w <= 4; ++w)
        g.shoot(w);
    QCOMPARE(g.text("lblTryNum"), QStringLiteral("3"));
    // The step stays at level 0's 2 while the train still carries the unanswered word.
    QCOMPARE(g.window->game().Step(), 2);
    g.shoot(1);
    QCOMPARE(g.text("lblFoundNum"), QStringLiteral("1"));
    QCOMPARE(g.text("lblTryNum"), QStringLiteral("3"));
    // The right hit sends the train out fast, at 15 per tick.
    QCOMPARE(g.window->game().Step(), 15);
    QCOMPARE(g.shots(), QStringList(4, "gunshot.WAV"));
    // The shots play beside the train's loop, which goes on.
    QCOMPARE(g.t.cues.files(), QStringList{"train.wav"});
    const int left = g.window->game().TrainLeft();
    g.tick();
    QCOMPARE(g.window->game().TrainLeft(), left + 15);
    g.finishThePass();
    // The wrong hits of this pass already counted, so the end of the pass adds no miss, and the
    // next train goes back to the chosen step.
    QCOMPARE(g.text("lblTryNum"), QStringLiteral("3"));
    QCOMPARE(g.window->game().Step(), 2);
}

void TestFrmTrain::aWagonAlreadyShotOnlySoundsTheShot()
{
    Game g;
    QVERIFY(g.open(6));
    g.holdTheTimer();
    g.bringIntoView();
    g.shoot(3);
    // Frame 0 after the first hit is the reference: a second hit on the same wagon must leave it
    // unchanged while still playing a gunshot.
    const QImage afterFirst = g.window->scene().frame(0);
    g.shoot(3);
    QCOMPARE(g.shots().size(), 2);
    QCOMPARE(g.text("lblTryNum"), QStringLiteral("1"));
    QCOMPARE(g.window->scene().frame(0), afterFirst);
}

void TestFrmTrain::clicksThatAreNoShots_data()
{
    QTest::addColumn<QString>("when");
    QTest::addRow("beside the wagons") << "beside";
    QTest::addRow("on the cloud") << "cloud";
    QTest::addRow("on the locomotive") << "locomotive";
    QTest::addRow("on a speed animal") << "speed";
    QTest::addRow("while paused") << "paused";
    QTest::addRow("during the fast exit") << "leaving";
}

void TestFrmTrain::clicksThatAreNoShots()
{
    QFETCH(QString, when);
    Game g;
    QVERIFY(g.open(6));
    g.holdTheTimer();
    g.bringIntoView();
    // The paused and fast-exit cases keep this click on wagon 2, a wrong wagon that would count if
    // the shot were taken.
    QPoint click = g.wagon(2);
    int right = 0;
    if (when == "beside") {
        click = g.window->game().trainTopLeft() + QPoint(100, 80);
    } else if (when == "cloud") {
        // Fixed window points, one on the cloud and one on a speed animal.
        click = QPoint(376, 118);
    } else if (when == "locomotive") {
        click = g.window->game().trainTopLeft() + QPoint(530, 80);
    } else if (when == "speed") {
        click = QPoint(760, 576);
    } else if (when == "paused") {
        pressButton(g.button("cmdPause"));
    } else {
        // The right hit starts the fast exit, and its gunshot is cleared so that only the ignored
        // click is checked.
        g.shoot(1);
        right = 1;
        g.t.effects.played.clear();
    }
    const QImage frame = g.window->scene().frame(0);
    g.shootAt(click);
    QVERIFY(g.shots().isEmpty());
    QCOMPARE(g.text("lblTryNum"), QStringLiteral("0"));
    QCOMPARE(g.text("lblFoundNum"), QString::number(right));
    // An ignored click must not repaint the wagon either.
    QCOMPARE(g.window->scene().frame(0), frame);
}

void TestFrmTrain::aPassWithoutAShotCountsAMiss()
{
    Game g;
    // Level 2, with its step of 6, keeps the pass short.
    QVERIFY(g.open(6, QStringLiteral("2")));
    g.holdTheTimer();
    g.finishThePass();
    // The train left without a shot, which counts as one wrong.
    QCOMPARE(g.text("lblTryNum"), QStringLiteral("1"));
    QCOMPARE(g.text("lblQNum"), QStringLiteral("2/6"));
    // One wrong hit, and the next pass adds nothing when it leaves.
    g.bringIntoView();
    g.shoot(2);
    QCOMPARE(g.text("lblTryNum"), QStringLiteral("2"));
    g.finishThePass();
    QCOMPARE(g.text("lblTryNum"), QStringLiteral("2"));
}

void TestFrmTrain::speedClicks()
{
    Game g;
    QVERIFY(g.open(6));
    for (int level : {1, 2, 0}) {
        // Clicks land at the centre of each hot area. Both the step and the stored setting follow
        // the click at once.
        clickAt(g.window.get(), g.find(QStringLiteral("imgSpeedClick%1").arg(level))->geometry().center());
        QCOMPARE(g.window->game().Step(), ChosenStep(level));
        QCOMPARE(g.t.settings->ReadSetting(QStringLiteral("ParSpeed")), QString::number(level));
        for (int k = 0; k < SpeedLevels; ++k)
            QCOMPARE(g.find(QStringLiteral("imgSpeed%1").arg(k))->isVisible(), k == level);
    }
}

void TestFrmTrain::aSpeedChosenDuringTheFastExitAppliesToTheNextTrain()
{
    Game g;
    QVERIFY(g.open(6));
    g.holdTheTimer();
    g.bringIntoView();
    g.shoot(1);
    // The level is chosen while the train runs out after the right hit.
    clickAt(g.window.get(), g.find(QStringLiteral("imgSpeedClick2"))->geometry().center());
    // The fast step is kept for the train that is leaving.
    QCOMPARE(g.window->game().Step(), 15);
    g.finishThePass();
    // The next train takes level 2's step of 6.
    QCOMPARE(g.window->game().Step(), 6);
}

void TestFrmTrain::questionNumberFromOneToN()
{
    Game g;
    QVERIFY(g.open(5, QStringLiteral("2")));
    g.holdTheTimer();
    QCOMPARE(g.text("lblQNum"), QStringLiteral("1/5"));
    for (int question = 2; question <= 5; ++question) {
        g.finishThePass();
        QCOMPARE(g.text("lblQNum"), QStringLiteral("%1/5").arg(question));
    }
    // The theme's last word is the last question.
    QCOMPARE(g.text("lblQuest"), QStringLiteral("слово5"));
}

void TestFrmTrain::theLastTrainEndsTheGame()
{
    Game g;
    // Two words at level 2, and both passes are left unanswered.
    QVERIFY(g.open(2, QStringLiteral("2")));
    g.holdTheTimer();
    g.finishThePass();
    // Clears the cues so that only the ending's sounds remain.
    g.t.cues.played.clear();
    g.finishThePass();
    QCOMPARE(g.t.dialogs.opened, QStringList{"frmGameOver"});
    // Ending the game stops the train loop by playing silent.wav.
    QCOMPARE(g.t.cues.files(), QStringList{"silent.wav"});
    // Each unanswered pass counted one wrong.
    QCOMPARE(g.text("lblTryNum"), QStringLiteral("2"));
    QVERIFY(g.window->isHidden());
    // The game-over path closes the window as accepted.
    QCOMPARE(g.window->result(), int(QDialog::Accepted));
    QVERIFY(!g.window->Timer1()->isActive());
    QCOMPARE(g.t.de.rswrd.RecordCount(), 0);
    QVERIFY(g.t.character().shown);
}

void TestFrmTrain::spacePausesAndResumesWhateverHasTheFocus()
{
    Game g;
    QVERIFY(g.open(6));
    // The close button has the focus, yet Space must still reach the game.
    g.button("cmdClose")->setFocus();
    g.t.cues.played.clear();
    // Sends the key to the focus widget, as a real keyboard would.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : g.window.get(), Qt::Key_Space);
    QVERIFY(g.window->game().paused());
    QVERIFY(!g.window->Timer1()->isActive());
    QVERIFY(g.button("cmdPlay")->isVisible());
    QVERIFY(g.button("cmdPause")->isHidden());
    const int left = g.window->game().TrainLeft();
    // 60 ms spans several 16 ms intervals, enough for a running timer to move the train.
    QTest::qWait(60);
    QCOMPARE(g.window->game().TrainLeft(), left);
    // Other keys do nothing (Escape asks to leave: see decliningTheExit).
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Return})
        QTest::keyClick(g.window.get(), key);
    QVERIFY(g.window->game().paused());
    QTest::keyClick(g.window.get(), Qt::Key_Space);
    QVERIFY(!g.window->game().paused());
    QVERIFY(g.window->Timer1()->isActive());
    // Pausing plays silent.wav, and resuming plays train.wav again.
    QCOMPARE(g.t.cues.files(), (QStringList{"silent.wav", "train.wav"}));
    // Waits for the real timer, running again, to move the train.
    QTRY_VERIFY(g.window->game().TrainLeft() > left);
}

void TestFrmTrain::pauseAndPlayButtons()
{
    Game g;
    QVERIFY(g.open(6));
    g.t.cues.played.clear();
    pressButton(g.button("cmdPause"));
    QVERIFY(g.window->game().paused());
    QVERIFY(!g.window->Timer1()->isActive());
    pressButton(g.button("cmdPlay"));
    QVERIFY(!g.window->game().paused());
    QVERIFY(g.window->Timer1()->isActive());
    QCOMPARE(g.window->Timer1()->interval(), 16);
    QCOMPARE(g.t.cues.files(), (QStringList{"silent.wav", "train.wav"}));
}

void TestFrmTrain::decliningTheExit_data()
{
    QTest::addColumn<bool>("paused");
    QTest::addColumn<bool>("byEscape");
    QTest::addRow("while running: the train and its sound go on") << false << false;
    QTest::addRow("while paused: still paused and silent") << true << false;
    QTest::addRow("Escape while running") << false << true;
    QTest::addRow("Escape while paused") << true << true;
}

// Escape as the user types it, to whatever has the focus, or the close button.
static void askToLeave(QWidget *window, kontura::cmdGrafButton *close, bool byEscape)
{
    // With the close button the window need not be active; with Escape it must be, or the key
    // reaches no widget.
    if (!byEscape) {
        pressButton(close);
        return;
    }
    QApplication::setActiveWindow(window);
    // On failure, QVERIFY returns from this helper only, and the calling test goes on.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Escape);
}

void TestFrmTrain::decliningTheExit()
{
    QFETCH(bool, paused);
    QFETCH(bool, byEscape);
    Game g;
    QVERIFY(g.open(6));
    if (paused)
        pressButton(g.button("cmdPause"));
    g.t.cues.played.clear();
    bool tickedMeanwhile = true;
    // Runs while the exit dialog is open: it records whether the timer still ticks and answers No.
    g.t.dialogs.onExec = [&](QDialog &dialog) {
        tickedMeanwhile = g.window->Timer1()->isActive();
        pressButton(dialog.findChild<kontura::cmdGrafButton *>("cmdNo"));
    };
    askToLeave(g.window.get(), g.button("cmdClose"), byEscape);
    QCOMPARE(g.t.dialogs.opened, QStringList{"frmExit"});
    // The timer must stand still while the dialog asks.
    QVERIFY(!tickedMeanwhile);
    QVERIFY(g.window->isVisible());
    QCOMPARE(g.window->Timer1()->isActive(), !paused);
    QCOMPARE(g.window->game().paused(), paused);
    // Opening the dialog plays silent.wav. Declining restarts the train sound only if the game was
    // running.
    QCOMPARE(g.t.cues.files(), paused ? QStringList{"silent.wav"} : (QStringList{"silent.wav", "train.wav"}));
}

void TestFrmTrain::confirmingTheExitClosesTheGame_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::addRow("close button") << false;
    QTest::addRow("Escape") << true;
}

void TestFrmTrain::confirmingTheExitClosesTheGame()
{
    QFETCH(bool, byEscape);
    Game g;
    QVERIFY(g.open(6));
    g.t.dialogs.onExec = [](QDialog &dialog) {
        pressButton(dialog.findChild<kontura::cmdGrafButton *>("cmdYes"));
    };
    askToLeave(g.window.get(), g.button("cmdClose"), byEscape);
    QVERIFY(g.window->isHidden());
    QVERIFY(!g.window->Timer1()->isActive());
    // The cues were not cleared here, so the opening's train.wav comes first, then silent.wav from
    // leaving.
    QCOMPARE(g.t.cues.files(), QStringList({"train.wav", "silent.wav"}));
    QCOMPARE(g.t.de.rswrd.RecordCount(), 0);
    QVERIFY(g.t.character().shown);
    QVERIFY(g.t.dialogs.opened == QStringList{"frmExit"});
}

void TestFrmTrain::help_data()
{
    QTest::addColumn<QString>("primary");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<QString>("start");
    // German gets the English text. French places 75 blanks after its heading in place of a line
    // break.
    QTest::addRow("English, running") << "EN" << false << "Game help:\nThis game is also test.";
    QTest::addRow("German reads English, paused") << "DE" << true << "Game help:\nThis game";
    QTest::addRow("Uzbek") << "UZ" << false << "O'yin yordami:\nBu o'yin ham test.";
    QTest::addRow("French") << "FR" << false << "Aide Jeu:" + QString(75, ' ') + "Ce jeu";
}

void TestFrmTrain::help()
{
    QFETCH(QString, primary);
    QFETCH(bool, paused);
    QFETCH(QString, start);
    Game g;
    QVERIFY(g.open(6, QStringLiteral("0"), primary));
    if (paused)
        pressButton(g.button("cmdPause"));
    g.t.cues.played.clear();
    QString shown;
    bool tickedMeanwhile = true;
    // Captures the help label's text from inside the modal dialog, while the label still exists.
    g.t.dialogs.onExec = [&](QDialog &dialog) {
        tickedMeanwhile = g.window->Timer1()->isActive();
        if (QLabel *help = dialog.findChild<QLabel *>(QStringLiteral("lblHelp")))
            shown = help->text();
    };
    pressButton(g.button("cmdQuestion"));
    QCOMPARE(g.t.dialogs.opened, QStringList{"frmHelp"});
    // On failure, the first 60 characters of the shown text are printed.
    QVERIFY2(shown.startsWith(start), qPrintable(shown.left(60)));
    // The text must not contain "vagoon" in any of the languages.
    QVERIFY(!shown.contains(QStringLiteral("vagoon")));
    QVERIFY(!tickedMeanwhile);
    // Closing the help resumes only a game that was running before.
    QCOMPARE(g.window->Timer1()->isActive(), !paused);
    QCOMPARE(g.t.cues.files(), paused ? QStringList{"silent.wav"} : (QStringList{"silent.wav", "train.wav"}));
}

void TestFrmTrain::smallThemes_data()
{
    QTest::addColumn<int>("words");
    QTest::addRow("1 word") << 1;
    QTest::addRow("2 words") << 2;
    QTest::addRow("4 words") << 4;
}

void TestFrmTrain::smallThemes()
{
    QFETCH(int, words);
    Game g;
    QVERIFY(g.open(words, QStringLiteral("2")));
    g.holdTheTimer();
    for (int question = 1; question <= words; ++question) {
        QCOMPARE(g.text("lblQNum"), QStringLiteral("%1/%2").arg(question).arg(words));
        QCOMPARE(g.text("lblQuest"), QStringLiteral("слово%1").arg(question));
        g.bringIntoView();
        // The wagons past the theme's words are empty: no targets.
        for (int w = words + 1; w <= Wagons; ++w)
            g.shoot(w);
        QVERIFY(g.shots().isEmpty());
        // With more than one word, wagon 2 carries another word, which gives one wrong hit per
        // question.
        if (words > 1)
            g.shoot(2);
        g.shoot(1);
        g.t.effects.played.clear();
        g.finishThePass();
    }
    QCOMPARE(g.text("lblFoundNum"), QString::number(words));
    // Each question gets one wrong hit when a wrong wagon exists. A one-word theme has none, and a
    // pass that had a wrong hit adds no miss at its end.
    QCOMPARE(g.text("lblTryNum"), QString::number(words > 1 ? words : 0));
    QCOMPARE(g.t.dialogs.opened, QStringList{"frmGameOver"});
    QVERIFY(g.window->isHidden());
}

void TestFrmTrain::twoTicksLeaveNoTrailOnTheWindow()
{
    Game g;
    QVERIFY(g.open(6, QStringLiteral("2")));
    g.holdTheTimer();
    g.bringIntoView();
    // Two ticks move the train on from where bringIntoView left it. The strip left of its new
    // position must show the background again, with no old wagon image left behind.
    g.tick(2);
    const QImage shown = g.find<QWidget>(QStringLiteral("picBuf"))->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage &background = g.window->scene().background();
    const int left = g.window->game().TrainLeft();
    // The train's horizontal strip, from the window's left edge up to the train.
    const QRect behind(0, TrainTop, left, TrainHeight);
    QCOMPARE(shown.copy(behind), background.copy(behind));
    const QRect train(left, TrainTop, TrainWidth, TrainHeight);
    QVERIFY(shown.copy(train) != background.copy(train));
}

QTEST_MAIN(TestFrmTrain)
#include "test_frmtrain.moc"
