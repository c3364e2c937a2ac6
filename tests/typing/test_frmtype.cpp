/*
 * Drives the typing drill window end to end through its widgets, using a fake platform that
 * records beeps and feedback holds, and fixture databases of numbered words. Typing fills the
 * fixture store, loads the character and sets the theme and languages, then builds and shows the
 * window. Tests press buttons, type answers or fire Timer1's timeout by hand to step the
 * one-second countdown. They then read labels, settings, played cues, character calls and the
 * dialogs opened. The options live in the settings TypingOption, ShowAnswer, TimeLimit and
 * TimeKol, which are read when the window opens and written back on each change.
 */
#include "fixture.h"
#include "pointer.h"

#include "typing/frmtype.h"
#include "core/characterplace.h"
#include "typing/typingplatform.h"

#include "core/store/storedtext.h"
#include "kontura/cmdgrafbutton.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The beep and the feedback hold, recorded; a test may look at the window
// while a hold lasts.
class FakeTypingPlatform final : public TypingPlatform
{
public:
    // Counts beep calls; the countdown tests compare it with the seconds ticked.
    int beeps = 0;
    // Each hold's length in milliseconds, in order: 400 after a judged answer, 1000 when the right
    // answer is shown.
    QVector<int> holds;
    // Runs inside hold, so a test can read the answer box in its feedback state before the next
    // question replaces it.
    std::function<void(int)> onHold;

    void beep() override { ++beeps; }
    void hold(int milliseconds) override
    {
        holds << milliseconds;
        if (onHold)
            onHold(milliseconds);
    }
};

// A typing window over a fixture theme of numbered words ("word1" in
// English, "Wort1" in German, ...). An empty random list makes every swap
// a no-op: the drill asks the words in the order of the store.
struct Typing
{
    TestServices t;
    FakeTypingPlatform platform;
    std::unique_ptr<frmType> window;

    bool open(int words = 3, const QString &primary = QStringLiteral("EN"),
              const QString &secondary = QStringLiteral("DE"))
    {
        // A positive count builds one theme of numbered words, and 0 builds a theme with no words;
        // a negative count builds neither and opens on whatever the services already hold.
        if (words > 0 && !t.useNumberedDatabase(1, words))
            return false;
        if (words == 0 && !t.useDatabase({{{"Empty", "Пусто", "Bo'sh", "Vide", "Leer", "Vacio"}, {}}}, {}))
            return false;
        return openOn(primary, secondary);
    }

    bool openOn(const QString &primary = QStringLiteral("EN"), const QString &secondary = QStringLiteral("DE"))
    {
        // The character is loaded before the window exists; the move it gets on opening is the
        // first call opensStopped checks.
        t.loadCharacter();
        t.state.CurrentTheme = 1;
        t.state.PrimaryLanguage = primary;
        t.state.SecondaryLanguage = secondary;
        // The theme and languages are set before construction; captionsByLanguage finds the
        // captions already in their language right after opening.
        window = std::make_unique<frmType>(t.services, platform);
        window->show();
        // False if the window is never exposed; every caller wraps open in QVERIFY.
        return QTest::qWaitForWindowExposed(window.get());
    }

    void setting(const char *key, const QString &value) { t.settings->WriteSetting(QString::fromLatin1(key), value); }
    QString setting(const char *key) const { return t.settings->ReadSetting(QString::fromLatin1(key)); }

    // Looks a widget up by object name and type; T defaults to QLabel, the type of most checked
    // widgets.
    template <typename T = QLabel> T *find(const QString &name) const { return window->findChild<T *>(name); }
    QLineEdit *text1() const { return find<QLineEdit>(QStringLiteral("Text1")); }
    QString shown(const char *name) const { return find(QString::fromLatin1(name))->text(); }
    QProgressBar *bar() const { return find<QProgressBar>(QStringLiteral("ProgressBar1")); }
    QTimer *timer1() const { return window->findChild<QTimer *>(QStringLiteral("Timer1")); }
    kontura::cmdGrafButton *start() const { return find<kontura::cmdGrafButton>(QStringLiteral("cmdStart")); }
    // The answer box's Base colour: white at rest, green after a right answer, red after a wrong
    // one, yellow while the right answer is shown.
    QColor answerColour() const { return text1()->palette().color(QPalette::Base); }

    void pressStart() { pressButton(start()); }
    void click(const char *name) { QTest::mouseClick(find(QString::fromLatin1(name)), Qt::LeftButton); }
    // The number of the word on screen, from its English question "wordN".
    QString number() const { return shown("Label1").mid(4); }
    // Types and submits with Enter.
    void answer(const QString &typed)
    {
        // The text is set at once rather than key by key, then Enter submits it.
        text1()->setText(typed);
        QTest::keyClick(text1(), Qt::Key_Return);
    }
    // With the default EN/DE pair, the answer to "wordN" is "WortN": word7 is answered with Wort7.
    void answerRight() { answer(QStringLiteral("Wort") + number()); }
    // "nope" matches no numbered word, so it is always wrong.
    void answerWrong() { answer(QStringLiteral("nope")); }
    // One second of the countdown.
    void tick() { QMetaObject::invokeMethod(timer1(), "timeout"); }
    // Answers by a script of R (right) and W (wrong); returns the words asked as "1 2 3".
    QString play(const QString &script)
    {
        // Each question number is taken before answering, because an answer moves to the next
        // question; blanks are skipped, so passes can be grouped as "WRR RRR".
        QStringList asked;
        for (const QChar c : script) {
            if (c == QLatin1Char(' '))
                continue;
            asked << number();
            c == QLatin1Char('R') ? answerRight() : answerWrong();
        }
        return asked.join(QLatin1Char(' '));
    }
    // Counts frmGameOver openings recorded by the fake dialog service.
    int gameOvers() const { return int(t.dialogs.opened.count(QStringLiteral("frmGameOver"))); }
    // A key as the user types it: to the control that has the focus.
    bool type(Qt::Key key)
    {
        // The window is activated first so the key goes where a user's would; false if it never
        // becomes active or nothing has the focus.
        QApplication::setActiveWindow(window.get());
        if (!QTest::qWaitForWindowActive(window.get()) || !QApplication::focusWidget())
            return false;
        QTest::keyClick(QApplication::focusWidget(), key);
        return true;
    }
};

} // namespace

class TestFrmType : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void opensStopped();
    void typingOptionRead_data();
    void typingOptionRead();
    void switchesReadAndWritten();
    void repeatModeChosenByClick();
    void sliderClick_data();
    void sliderClick();
    void sliderDrag();
    void sliderFromSettings_data();
    void sliderFromSettings();
    void timeLimitOnBeforeSliderTouched();
    void startShowsTheFirstQuestion();
    void emptyThemeClosesTheWindow();
    void readErrorIsNoEmptyTheme();
    void rightAnswer();
    void wrongAnswer();
    void shownAnswerStaysForItsSecond();
    void typedLettersAgainstTheStoredForm();
    void blankAnswerBeepsWithoutLimit();
    void pastedAnswersAreJudged_data();
    void pastedAnswersAreJudged();
    void repeatModes_data();
    void repeatModes();
    void modeThreeCounterShowsThePositions();
    void oneWordTheme();
    void stopKeepsCountersStartResets();
    void countdownBeepsAndSubmits();
    void countdownJudgesBlankAnswer();
    void closeDeclinedResumesCountdown();
    void closeConfirmedClosesWindow();
    void helpSuspendsCountdown();
    void characterButtonDoesNotStopTheCharacter();
    void captionsByLanguage_data();
    void captionsByLanguage();
    void longestWordsFit();
    void keys_data();
    void keys();
    void optionsShowDisabledWhileRunning();
};

void TestFrmType::initTestCase()
{
    // Keeps the standard paths away from the user's real folders while the tests run.
    QStandardPaths::setTestModeEnabled(true);
}

void TestFrmType::opensStopped()
{
    Typing w;
    QVERIFY(w.open());
    QVERIFY(!w.window->Running());
    // 597, 193 from the corner of the 800 x 600 area the drill stands centred in.
    const QPoint place = characterplace::over(*w.window, QPoint(597, 193));
    // The character's first command is the move onto that spot.
    QCOMPARE(w.t.character().calls.first(), QStringLiteral("moveTo %1,%2,1000").arg(place.x()).arg(place.y()));
    QVERIFY(!w.text1()->isEnabled());
    // Before Start every counter reads zero and the question counter reads 0/0.
    QCOMPARE(w.shown("lblQNum"), QStringLiteral("0/0"));
    QCOMPARE(w.shown("lblTryNum"), QStringLiteral("0"));
    QCOMPARE(w.shown("lblFoundNum"), QStringLiteral("0"));
    QCOMPARE(w.start()->Caption(), QStringLiteral("Start"));
    QVERIFY(!w.bar()->isVisible());
    // Time limit off: no slider, no limit shown.
    QVERIFY(!w.find("picMain")->isVisible());
    QVERIFY(!w.find("Label4")->isVisible());
    // With the limit off, opening writes no TimeKol; sliderFromSettings shows it being written
    // when the limit is on.
    QVERIFY(w.setting("TimeKol").isEmpty());
    QCOMPARE(w.answerColour(), QColor(Qt::white));
}

void TestFrmType::typingOptionRead_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("mode");
    // Anything but 2 or 3, unreadable and missing values included, means mode 1, and the setting
    // is written back normalised: "4" becomes "1".
    QTest::addRow("0") << "0" << 1;
    QTest::addRow("4") << "4" << 1;
    QTest::addRow("x") << "x" << 1;
    QTest::addRow("missing") << "" << 1;
    QTest::addRow("2") << "2" << 2;
    QTest::addRow("3") << "3" << 3;
}

void TestFrmType::typingOptionRead()
{
    QFETCH(QString, stored);
    QFETCH(int, mode);
    Typing w;
    w.setting("TypingOption", stored);
    QVERIFY(w.open());
    QCOMPARE(w.setting("TypingOption"), QString::number(mode));
    const QPoint hole = w.find(QStringLiteral("imgOptionHole%1").arg(mode))->pos();
    // The marker sits 3 pixels right of and below the chosen hole.
    QCOMPARE(w.find("imgOption")->pos(), hole + QPoint(3, 3));
}

void TestFrmType::switchesReadAndWritten()
{
    Typing w;
    w.setting("ShowAnswer", QStringLiteral("1"));
    // "yes" is not "1" and reads as off, so imgOrqa starts hidden.
    w.setting("TimeLimit", QStringLiteral("yes"));
    QVERIFY(w.open());
    QVERIFY(w.find("imgShoWAnzVer")->isVisible());
    QVERIFY(!w.find("imgOrqa")->isVisible());

    // Turns showing the answer off, hiding its marker and writing "0".
    w.click("ImgShoWAnzWeRBaCK");
    QVERIFY(!w.find("imgShoWAnzVer")->isVisible());
    QCOMPARE(w.setting("ShowAnswer"), QStringLiteral("0"));
    // ImgOld toggles the time limit: on shows the slider track and the limit label and writes "1";
    // the second click turns it off again.
    w.click("ImgOld");
    QVERIFY(w.find("imgOrqa")->isVisible());
    QVERIFY(w.find("picMain")->isVisible());
    QVERIFY(w.find("Label4")->isVisible());
    QCOMPARE(w.setting("TimeLimit"), QStringLiteral("1"));
    w.click("ImgOld");
    QVERIFY(!w.find("picMain")->isVisible());
    QVERIFY(!w.find("Label4")->isVisible());
    QCOMPARE(w.setting("Timelimit"), QStringLiteral("0"));
}

void TestFrmType::repeatModeChosenByClick()
{
    Typing w;
    QVERIFY(w.open());
    w.click("imgOptionHole3");
    QCOMPARE(w.setting("TypingOption"), QStringLiteral("3"));
    QCOMPARE(w.find("imgOption")->pos(), w.find("imgOptionHole3")->pos() + QPoint(3, 3));
    // A click that ends outside the hole chooses nothing.
    QLabel *hole = w.find("imgOptionHole2");
    QTest::mousePress(hole, Qt::LeftButton, {}, QPoint(5, 5));
    // Pressed at x 5 inside the hole and released at x 60, past it, so the choice stays 3.
    QTest::mouseRelease(hole, Qt::LeftButton, {}, QPoint(60, 5));
    QCOMPARE(w.setting("TypingOption"), QStringLiteral("3"));
}

// Pixels in the track times 15 are twips: 67 px is 1005 twips.
void TestFrmType::sliderClick_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("thumb");
    QTest::addColumn<QString>("limit");
    QTest::addRow("left end, 0 twips") << 0 << 0 << "5 sec";
    // Thumb and limit go together: thumb 0 gives 5 sec, 67 gives 12 and 142 gives 20; past 142 the
    // thumb stops, while TimeKol still stores the click's x times 15, such as 2205 for 147.
    QTest::addRow("1005 twips") << 67 << 67 << "12 sec";
    QTest::addRow("2130 twips") << 142 << 142 << "20 sec";
    QTest::addRow("beyond 2130 twips") << 147 << 142 << "20 sec";
    QTest::addRow("right end of the track") << 150 << 142 << "20 sec";
}

void TestFrmType::sliderClick()
{
    QFETCH(int, x);
    QFETCH(int, thumb);
    QFETCH(QString, limit);
    Typing w;
    w.setting("TimeLimit", QStringLiteral("1"));
    QVERIFY(w.open());
    QLabel *track = w.find("picMain");
    // The click that moves the thumb here is made with the right button.
    QTest::mousePress(track, Qt::RightButton, {}, QPoint(x, 20));
    QTest::mouseRelease(track, Qt::RightButton, {}, QPoint(x, 20));
    QCOMPARE(w.find("picBar")->x(), thumb);
    QCOMPARE(w.shown("Label4"), limit);
    QCOMPARE(w.setting("TimeKol"), QString::number(x * 15));
}

void TestFrmType::sliderDrag()
{
    Typing w;
    w.setting("TimeLimit", QStringLiteral("1"));
    QVERIFY(w.open());
    QLabel *thumb = w.find("picBar");
    // A press on the thumb moves nothing; moving with the left button held
    // brings the thumb's left edge to the pointer.
    sendMouse(thumb, QEvent::MouseButtonPress, QPoint(4, 10), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(thumb->x(), 0);
    sendMouse(thumb, QEvent::MouseMove, QPoint(70, 10), Qt::NoButton, Qt::LeftButton);
    // The thumb follows the pointer to x 70 and TimeKol becomes 70 × 15 = 1050, which still shows
    // 12 sec.
    QCOMPARE(thumb->x(), 70);
    QCOMPARE(w.setting("TimeKol"), QStringLiteral("1050"));
    QCOMPARE(w.shown("Label4"), QStringLiteral("12 sec"));
    sendMouse(thumb, QEvent::MouseMove, QPoint(200, 10), Qt::NoButton, Qt::LeftButton);
    // Dragging past the track stops the thumb at 142, and dragging before it stops it at 0, with
    // TimeKol 0.
    QCOMPARE(thumb->x(), 142);
    QCOMPARE(w.shown("Label4"), QStringLiteral("20 sec"));
    sendMouse(thumb, QEvent::MouseMove, QPoint(-500, 10), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(thumb->x(), 0);
    QCOMPARE(w.setting("TimeKol"), QStringLiteral("0"));
    // Without a button the thumb stays, but the limit is set again from its place.
    sendMouse(thumb, QEvent::MouseButtonRelease, QPoint(0, 10), Qt::LeftButton, Qt::NoButton);
    sendMouse(thumb, QEvent::MouseMove, QPoint(5, 10), Qt::NoButton, Qt::NoButton);
    QCOMPARE(thumb->x(), 0);
    QCOMPARE(w.shown("Label4"), QStringLiteral("5 sec"));
}

void TestFrmType::sliderFromSettings_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("thumb");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<QString>("written");
    // A missing, unreadable or negative TimeKol reads as 0 and is written back as 0; a huge one is
    // clamped to 2250, the full 150-pixel track times 15, with the thumb at its 142 limit.
    QTest::addRow("missing") << "" << 0 << "5 sec" << "0";
    QTest::addRow("1000") << "1000" << 67 << "12 sec" << "1000";
    QTest::addRow("letters") << "abc" << 0 << "5 sec" << "0";
    QTest::addRow("negative") << "-700" << 0 << "5 sec" << "0";
    QTest::addRow("huge") << "99999999999" << 142 << "20 sec" << "2250";
}

void TestFrmType::sliderFromSettings()
{
    QFETCH(QString, stored);
    QFETCH(int, thumb);
    QFETCH(QString, limit);
    QFETCH(QString, written);
    Typing w;
    w.setting("TimeLimit", QStringLiteral("1"));
    w.setting("TimeKol", stored);
    QVERIFY(w.open());
    QVERIFY(w.find("picMain")->isVisible());
    QCOMPARE(w.find("picBar")->x(), thumb);
    QCOMPARE(w.shown("Label4"), limit);
    QCOMPARE(w.setting("TimeKol"), written);
}

void TestFrmType::timeLimitOnBeforeSliderTouched()
{
    Typing w;
    QVERIFY(w.open());
    w.click("ImgOld");
    // Turning the limit on without touching the slider gives the shortest limit, so the drill
    // starts a 5-second countdown that ticks every 1000 ms.
    QCOMPARE(w.shown("Label4"), QStringLiteral("5 sec"));
    w.pressStart();
    QVERIFY(w.bar()->isVisible());
    QCOMPARE(w.bar()->maximum(), 5);
    QVERIFY(w.timer1()->isActive());
    QCOMPARE(w.timer1()->interval(), 1000);
}

void TestFrmType::startShowsTheFirstQuestion()
{
    Typing w;
    QVERIFY(w.open(12));
    w.t.random.values = {0.5, 0.0};
    w.pressStart();
    QVERIFY(w.window->Running());
    // Start reseeds the random source exactly once before asking.
    QCOMPARE(w.t.random.reseeds, 1);
    QCOMPARE(w.start()->Caption(), QStringLiteral("Stop"));
    QCOMPARE(w.shown("lblQNum"), QStringLiteral("1/12"));
    // Twelve swaps of positions 7 and 1, an even number: the order of the store.
    QCOMPARE(w.shown("Label1"), QStringLiteral("word1"));
    QVERIFY(!w.find("Picture1")->pixmap().isNull());
    QVERIFY(w.text1()->isEnabled());
    QVERIFY(w.text1()->hasFocus());
    QVERIFY(w.text1()->text().isEmpty());
    // While running, every option control is disabled.
    for (const char *option : {"imgOptionHole1", "imgOptionHole2", "imgOptionHole3", "ImgOld", "ImgShoWAnzWeRBaCK"})
        QVERIFY2(!w.find(QString::fromLatin1(option))->isEnabled(), option);
    // The options keep their values while the drill runs.
    w.click("imgOptionHole2");
    // A click on a disabled hole changes nothing, so TypingOption stays 1.
    QCOMPARE(w.setting("TypingOption"), QStringLiteral("1"));
    // The time limit is off here, so there is no bar and no running timer.
    QVERIFY(!w.bar()->isVisible());
    QVERIFY(!w.timer1()->isActive());
}

void TestFrmType::emptyThemeClosesTheWindow()
{
    Typing w;
    QVERIFY(w.open(0));
    w.pressStart();
    // Start on a theme without words shows one warning and closes the window instead of running.
    QCOMPARE(w.t.dialogs.messages.size(), 1);
    QCOMPARE(w.t.dialogs.messages.first().text, QStringLiteral("There are no words in this theme"));
    QCOMPARE(w.t.dialogs.messages.first().title, QStringLiteral("No words"));
    QCOMPARE(w.t.dialogs.messages.first().icon, QMessageBox::Warning);
    QVERIFY(!w.window->Running());
    QVERIFY(!w.window->isVisible());
    QCOMPARE(w.shown("lblQNum"), QStringLiteral("0/0"));
}

void TestFrmType::readErrorIsNoEmptyTheme()
{
    // The database goes bad while the window is open: Start names the fault
    // instead of calling the theme empty.
    Typing w;
    QVERIFY(w.open(3));
    QVERIFY(runOnDatabase(Connection::dataSource(w.t.de.Connection1.ConnectionString),
                          QStringLiteral("drop table wrd")));
    // Opened immutable, the connection takes the file as it was when it
    // opened; it sees the damage once it opens again.
    w.t.de.Connection1.close();
    w.pressStart();
    // Exactly one message, carrying the database's own error text instead of the empty-theme
    // warning.
    QCOMPARE(w.t.dialogs.messages.size(), 1);
    QCOMPARE(w.t.dialogs.messages.first().text,
             QStringLiteral("The vocabulary database cannot be read: no such table: wrd"));
    QVERIFY(!w.window->Running());
    QVERIFY(!w.window->isVisible());
}

void TestFrmType::rightAnswer()
{
    Typing w;
    QVERIFY(w.open());
    w.t.clock.seconds = 100; // an even two-second span
    w.pressStart();
    QColor during;
    w.platform.onHold = [&](int) { during = w.answerColour(); };
    // Blanks around the answer and letter case are ignored: " wort1 " matches Wort1.
    w.answer(QStringLiteral(" wort1 "));
    // One 400 ms hold with the box green, then white again for the next question.
    QCOMPARE(w.platform.holds, QVector<int>{400});
    QCOMPARE(during, QColor(0, 255, 0));
    QCOMPARE(w.answerColour(), QColor(Qt::white));
    QCOMPARE(w.t.cues.files(), QStringList{QStringLiteral("Right.wav")});
    QCOMPARE(w.t.character().callsStartingWith(QStringLiteral("speak ")),
             QStringList{QStringLiteral("speak \\Spd=120\\Wort1")});
    // With the clock at 100 s this is the animation that plays; wrongAnswer sets 102, an odd span.
    QCOMPARE(w.t.character().callsStartingWith(QStringLiteral("play ")).last(), QStringLiteral("play Congratulate_2"));
    QCOMPARE(w.shown("lblFoundNum"), QStringLiteral("1"));
    // A right answer counts as found, not as a try, and moves on to question 2.
    QCOMPARE(w.shown("lblTryNum"), QStringLiteral("0"));
    QCOMPARE(w.shown("lblQNum"), QStringLiteral("2/3"));
    QCOMPARE(w.shown("Label1"), QStringLiteral("word2"));
    QVERIFY(w.text1()->text().isEmpty());
}

void TestFrmType::wrongAnswer()
{
    Typing w;
    QVERIFY(w.open());
    w.t.clock.seconds = 102; // an odd two-second span
    w.pressStart();
    QColor during;
    int cuesDuring = -1;
    w.platform.onHold = [&](int) {
        during = w.answerColour();
        cuesDuring = int(w.t.cues.played.size());
    };
    // Wort2 belongs to another word, so it is wrong for word1.
    w.answer(QStringLiteral("Wort2"));
    QCOMPARE(w.platform.holds, QVector<int>{400});
    QCOMPARE(during, QColor(255, 0, 0));
    // The character and the cue react after the hold.
    QCOMPARE(cuesDuring, 0);
    QCOMPARE(w.t.cues.files(), QStringList{QStringLiteral("Wrong.wav")});
    QCOMPARE(w.t.character().callsStartingWith(QStringLiteral("play ")).last(), QStringLiteral("play Surprised"));
    // A wrong answer still moves on: one try, nothing found, question 2/3.
    QCOMPARE(w.shown("lblTryNum"), QStringLiteral("1"));
    QCOMPARE(w.shown("lblFoundNum"), QStringLiteral("0"));
    QCOMPARE(w.shown("lblQNum"), QStringLiteral("2/3"));
}

void TestFrmType::shownAnswerStaysForItsSecond()
{
    Typing w;
    w.setting("ShowAnswer", QStringLiteral("1"));
    QVERIFY(w.open());
    w.pressStart();
    QString during;
    QColor colour;
    w.platform.onHold = [&](int) {
        during = w.text1()->text();
        colour = w.answerColour();
    };
    // "Wort" is wrong for word1; with ShowAnswer on, the hold lasts 1000 ms and the box shows the
    // right answer on yellow during it.
    w.answer(QStringLiteral("Wort"));
    QCOMPARE(w.platform.holds, QVector<int>{1000});
    QCOMPARE(during, QStringLiteral("Wort1"));
    QCOMPARE(colour, QColor(255, 255, 0));
    // The next question empties the box.
    QVERIFY(w.text1()->text().isEmpty());
}

// The learner types real letters; the store holds French accents in their
// stored form, and the right answer shown after a mistake reads with real letters.
void TestFrmType::typedLettersAgainstTheStoredForm()
{
    Typing w;
    // Builds a fixture word with only English and French set, the French in its stored form; the
    // other languages hold "x".
    const auto word = [](const char *en, const char *fr) {
        return FixtureWord{1, {QString::fromUtf8(en), QStringLiteral("x"), QStringLiteral("x"),
                               storedtext::stored(QString::fromUtf8(fr), 0), QStringLiteral("x"),
                               QStringLiteral("x")},
                           {}};
    };
    QVERIFY(w.t.useDatabase({{{"Weather", "Погода", "Ob-havo", "Météo", "Wetter", "Tiempo"}, {}}},
                            {word("summer", "été"), word("tree", "arbre")}));
    w.setting("ShowAnswer", QStringLiteral("1"));
    QVERIFY(w.openOn(QStringLiteral("EN"), QStringLiteral("FR")));
    w.pressStart();
    QString shownAnswer;
    w.platform.onHold = [&](int) { shownAnswer = w.text1()->text(); };
    // Upper-case ÉTÉ matches the stored été, so case is ignored across accented letters as well.
    w.answer(QString::fromUtf8("ÉTÉ"));
    QCOMPARE(w.shown("lblFoundNum"), QStringLiteral("1"));
    // "arbres" is wrong, and the answer shown during the hold is converted back to real letters,
    // "arbre".
    w.answer(QStringLiteral("arbres"));
    QCOMPARE(w.shown("lblTryNum"), QStringLiteral("1"));
    QCOMPARE(shownAnswer, QStringLiteral("arbre"));

    // A Russian learner's word, typed in another case.
    Typing r;
    QVERIFY(r.open(2, QStringLiteral("EN"), QStringLiteral("RU")));
    r.pressStart();
    // Cyrillic capitals match the stored word as well.
    r.answer(QString::fromUtf8("СЛОВО1"));
    QCOMPARE(r.shown("lblFoundNum"), QStringLiteral("1"));
}

void TestFrmType::blankAnswerBeepsWithoutLimit()
{
    Typing w;
    QVERIFY(w.open());
    w.pressStart();
    // Without a time limit an empty or all-blank answer only beeps: no hold, no cue, no try
    // counted, same question.
    w.answer(QString());
    w.answer(QStringLiteral("   "));
    QCOMPARE(w.platform.beeps, 2);
    QVERIFY(w.platform.holds.isEmpty());
    QCOMPARE(w.shown("lblQNum"), QStringLiteral("1/3"));
    QCOMPARE(w.shown("lblTryNum"), QStringLiteral("0"));
    QCOMPARE(w.shown("Label1"), QStringLiteral("word1"));
    QVERIFY(w.t.cues.played.isEmpty());
}

// Pasted text is judged without its control characters.
void TestFrmType::pastedAnswersAreJudged_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    // Ten thousand letters are judged wrong without stopping the drill.
    QTest::addRow("ten thousand letters") << QString(10000, QLatin1Char('W')) << false;
    // Control characters, a tab inside the word included, are removed before comparing, but
    // removing them never turns another word into a right answer.
    QTest::addRow("control characters dropped") << QStringLiteral("Wort1\x01\x07") << true;
    QTest::addRow("a tab inside dropped") << QStringLiteral("Wo\trt1") << true;
    QTest::addRow("control characters around another word") << QStringLiteral("\x01Wort2\x07") << false;
}

void TestFrmType::pastedAnswersAreJudged()
{
    QFETCH(QString, typed);
    QFETCH(bool, right);
    Typing w;
    w.setting("ShowAnswer", QStringLiteral("1"));
    QVERIFY(w.open());
    w.pressStart();
    // insert puts the text in as a paste would, without key events.
    w.text1()->insert(typed); // as pasted
    QTest::keyClick(w.text1(), Qt::Key_Return);
    QCOMPARE(w.shown("lblTryNum"), right ? QStringLiteral("0") : QStringLiteral("1"));
    QCOMPARE(w.shown("lblFoundNum"), right ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(w.shown("lblQNum"), QStringLiteral("2/3"));
    QVERIFY(w.window->Running());
}

// Whole drills through the window: the words asked, the game-over window at
// the end, and the window stopped after it.
void TestFrmType::repeatModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("words");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("asked");
    // Mode 1 asks each word once, whatever the answers.
    QTest::addRow("mode 1 asks each word once") << 1 << 3 << "WRW" << "1 2 3";
    QTest::addRow("mode 2 ends after a clean pass") << 2 << 3 << "RRR" << "1 2 3";
    QTest::addRow("mode 2 repeats after a pass with a mistake") << 2 << 3 << "WRR RRR" << "1 2 3 1 2 3";
    // In mode 2 the first pass has one right answer and the second two, three in all, yet a third
    // pass follows: only a pass without a mistake ends the drill.
    QTest::addRow("mode 2 right answers adding up to N") << 2 << 3 << "RWW RWR RRR" << "1 2 3 1 2 3 1 2 3";
    // In mode 3 words 2 and 5 were missed in the first pass, so the second pass asks only those
    // two.
    QTest::addRow("mode 3 repeats only the unfound") << 3 << 5 << "RWRRW RR" << "1 2 3 4 5 2 5";
}

void TestFrmType::repeatModes()
{
    QFETCH(int, mode);
    QFETCH(int, words);
    QFETCH(QString, answers);
    QFETCH(QString, asked);
    Typing w;
    w.setting("TypingOption", QString::number(mode));
    QVERIFY(w.open(words));
    w.pressStart();
    // All answers but the last are played, and the word then on screen must be the last one asked;
    // only the final answer opens the game-over window.
    const QString script = QString(answers).remove(QLatin1Char(' '));
    const QString played = w.play(script.left(script.size() - 1));
    QCOMPARE(played + QLatin1Char(' ') + w.number(), asked);
    QCOMPARE(w.gameOvers(), 0);
    w.play(script.right(1));
    QCOMPARE(w.gameOvers(), 1);
    QVERIFY(!w.window->Running());
    QCOMPARE(w.start()->Caption(), QStringLiteral("Start"));
    QVERIFY(!w.text1()->isEnabled());
    QVERIFY(w.shown("Label1").isEmpty());
    // Found plus tries equals the number of answers given, so each answer was counted exactly
    // once.
    QCOMPARE(w.shown("lblFoundNum").toInt() + w.shown("lblTryNum").toInt(), int(script.size()));
}

void TestFrmType::modeThreeCounterShowsThePositions()
{
    Typing w;
    w.setting("TypingOption", QStringLiteral("3"));
    QVERIFY(w.open(5));
    w.pressStart();
    w.play(QStringLiteral("RWRRW"));
    // In mode 3 the counter shows the word's position in the theme, 2/5, not how many questions
    // have been asked.
    QCOMPARE(w.shown("lblQNum"), QStringLiteral("2/5"));
    QCOMPARE(w.shown("Label1"), QStringLiteral("word2"));
    w.answerRight();
    // The next unfound word is word 5, shown as 5/5.
    QCOMPARE(w.shown("lblQNum"), QStringLiteral("5/5"));
    QCOMPARE(w.shown("Label1"), QStringLiteral("word5"));
    QCOMPARE(w.gameOvers(), 0);
    w.answerRight();
    QCOMPARE(w.gameOvers(), 1);
}

void TestFrmType::oneWordTheme()
{
    Typing w;
    w.setting("TypingOption", QStringLiteral("2"));
    QVERIFY(w.open(1));
    w.pressStart();
    QCOMPARE(w.shown("lblQNum"), QStringLiteral("1/1"));
    w.answerWrong();
    // With one word in mode 2, a wrong answer asks the same word again at 1/1.
    QCOMPARE(w.shown("lblQNum"), QStringLiteral("1/1"));
    QCOMPARE(w.gameOvers(), 0);
    w.answerRight();
    QCOMPARE(w.gameOvers(), 1);
    QVERIFY(!w.window->Running());
}

void TestFrmType::stopKeepsCountersStartResets()
{
    Typing w;
    w.setting("TimeLimit", QStringLiteral("1"));
    QVERIFY(w.open(4));
    w.pressStart();
    w.play(QStringLiteral("RW"));
    const QPixmap picture = w.find("Picture1")->pixmap();
    w.pressStart(); // Stop
    QVERIFY(!w.window->Running());
    // Stop keeps the counters and the same picture (equal cache keys), but clears the question,
    // disables the answer box, halts the timer, hides and zeroes the bar, and brings back the
    // slider and the options.
    QCOMPARE(w.shown("lblQNum"), QStringLiteral("3/4"));
    QCOMPARE(w.shown("lblFoundNum"), QStringLiteral("1"));
    QCOMPARE(w.shown("lblTryNum"), QStringLiteral("1"));
    QCOMPARE(w.find("Picture1")->pixmap().cacheKey(), picture.cacheKey());
    QVERIFY(w.shown("Label1").isEmpty());
    QVERIFY(!w.text1()->isEnabled());
    QVERIFY(!w.timer1()->isActive());
    QVERIFY(!w.bar()->isVisible());
    QCOMPARE(w.bar()->value(), 0);
    QVERIFY(w.find("picMain")->isVisible());
    QVERIFY(w.find("ImgOld")->isEnabled());

    w.pressStart();
    // Start after Stop begins a fresh drill from word1 with every counter at zero.
    QCOMPARE(w.shown("lblQNum"), QStringLiteral("1/4"));
    QCOMPARE(w.shown("lblFoundNum"), QStringLiteral("0"));
    QCOMPARE(w.shown("lblTryNum"), QStringLiteral("0"));
    QCOMPARE(w.shown("Label1"), QStringLiteral("word1"));
}

void TestFrmType::countdownBeepsAndSubmits()
{
    Typing w;
    w.setting("TimeLimit", QStringLiteral("1"));
    // TimeKol 0 gives the shortest limit, 5 seconds.
    w.setting("TimeKol", QStringLiteral("0"));
    QVERIFY(w.open());
    w.pressStart();
    QVERIFY(w.timer1()->isActive());
    QCOMPARE(w.bar()->maximum(), 5);
    w.text1()->setText(QStringLiteral("Wort1")); // typed, never entered
    // Each of the first four ticks beeps and moves the bar up by one, while question 1 stays on
    // screen.
    for (int second = 1; second <= 4; ++second) {
        w.tick();
        QCOMPARE(w.platform.beeps, second);
        QCOMPARE(w.bar()->value(), second);
        QCOMPARE(w.shown("lblQNum"), QStringLiteral("1/3"));
    }
    // The fifth tick reaches the limit and submits the typed text, which is right: found 1,
    // question 2/3.
    w.tick();
    QCOMPARE(w.platform.beeps, 5);
    QCOMPARE(w.bar()->value(), 5);
    QCOMPARE(w.shown("lblFoundNum"), QStringLiteral("1"));
    QCOMPARE(w.shown("lblQNum"), QStringLiteral("2/3"));
    // The next question's countdown starts again from its whole limit.
    QVERIFY(w.timer1()->isActive());
    w.tick();
    // The bar reads 1 after one tick of the new question, so the countdown started again from
    // zero.
    QCOMPARE(w.bar()->value(), 1);
}

void TestFrmType::countdownJudgesBlankAnswer()
{
    Typing w;
    w.setting("TimeLimit", QStringLiteral("1"));
    QVERIFY(w.open());
    w.pressStart();
    // Five ticks with an empty box submit it, and the blank answer counts as a try.
    for (int second = 1; second <= 5; ++second)
        w.tick();
    QCOMPARE(w.shown("lblTryNum"), QStringLiteral("1"));
    QCOMPARE(w.shown("lblQNum"), QStringLiteral("2/3"));
    // With the limit on, Enter on a blank answer is judged, not refused.
    const int beeps = w.platform.beeps;
    w.answer(QStringLiteral("  "));
    QCOMPARE(w.platform.beeps, beeps);
    QCOMPARE(w.shown("lblTryNum"), QStringLiteral("2"));
}

void TestFrmType::closeDeclinedResumesCountdown()
{
    Typing w;
    w.setting("TimeLimit", QStringLiteral("1"));
    QVERIFY(w.open());
    w.pressStart();
    w.tick();
    w.tick();
    bool runningDuring = true;
    // The fake dialog service calls onExec instead of running the exit dialog; it notes whether
    // the timer was running, then answers No.
    w.t.dialogs.onExec = [&](QDialog &dialog) {
        runningDuring = w.timer1()->isActive();
        pressButton(dialog.findChild<kontura::cmdGrafButton *>(QStringLiteral("cmdNo")));
    };
    pressButton(w.find<kontura::cmdGrafButton>(QStringLiteral("cmdClose")));
    QCOMPARE(w.t.dialogs.opened, QStringList{QStringLiteral("frmExit")});
    // The countdown is paused while the question is open and resumes with two seconds already
    // spent, so the next tick shows 3.
    QVERIFY(!runningDuring);
    QVERIFY(w.timer1()->isActive());
    QCOMPARE(w.timer1()->interval(), 1000);
    QVERIFY(w.window->isVisible());
    // It goes on with the time that was left.
    w.tick();
    QCOMPARE(w.bar()->value(), 3);
}

void TestFrmType::closeConfirmedClosesWindow()
{
    Typing w;
    w.setting("TimeLimit", QStringLiteral("1"));
    QVERIFY(w.open());
    w.pressStart();
    w.t.dialogs.onExec = [&](QDialog &dialog) {
        pressButton(dialog.findChild<kontura::cmdGrafButton *>(QStringLiteral("cmdYes")));
    };
    pressButton(w.find<kontura::cmdGrafButton>(QStringLiteral("cmdClose")));
    // Yes sets the shared ExitConfirmed flag and closes the window with its timer stopped.
    QVERIFY(w.t.state.ExitConfirmed);
    QVERIFY(!w.window->isVisible());
    QVERIFY(!w.timer1()->isActive());
}

void TestFrmType::helpSuspendsCountdown()
{
    Typing w;
    w.setting("TimeLimit", QStringLiteral("1"));
    QVERIFY(w.open());
    w.pressStart();
    bool runningDuring = true;
    QString help;
    w.t.dialogs.onExec = [&](QDialog &dialog) {
        runningDuring = w.timer1()->isActive();
        help = dialog.findChild<QLabel *>(QStringLiteral("lblHelp"))->text();
        // Rejecting closes the help, after which a running countdown resumes.
        dialog.reject();
    };
    pressButton(w.find<kontura::cmdGrafButton>(QStringLiteral("cmdQuestion")));
    QCOMPARE(w.t.dialogs.opened, QStringList{QStringLiteral("frmHelp")});
    QVERIFY(!runningDuring);
    QVERIFY(help.startsWith(QStringLiteral("Typing help:")));
    QVERIFY(w.timer1()->isActive());

    // Stopped, the help window leaves the countdown off.
    w.pressStart();
    pressButton(w.find<kontura::cmdGrafButton>(QStringLiteral("cmdQuestion")));
    QVERIFY(!w.timer1()->isActive());
}

void TestFrmType::characterButtonDoesNotStopTheCharacter()
{
    Typing w;
    QVERIFY(w.open());
    w.t.character().shown = true;
    // Calls are cleared so that only the button's commands remain: hide while shown, then show
    // again, with nothing that would stop the character.
    w.t.character().calls.clear();
    pressButton(w.find<kontura::cmdGrafButton>(QStringLiteral("cmdAgent")));
    QCOMPARE(w.t.character().calls, QStringList{QStringLiteral("hide")});
    pressButton(w.find<kontura::cmdGrafButton>(QStringLiteral("cmdAgent")));
    QCOMPARE(w.t.character().calls, (QStringList{QStringLiteral("hide"), QStringLiteral("show")}));
}

void TestFrmType::captionsByLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("timeLimit");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<int>("charset");
    // Every language gets its own captions; lblMethod1's charset property is 204 for Russian and 0
    // for the others.
    QTest::addRow("EN") << "EN" << "Question:" << "Time limit" << "Start" << "Stop" << 0;
    QTest::addRow("DE") << "DE" << "Frage:" << "Zeitlimit" << "Starter" << "Stop" << 0;
    QTest::addRow("FR") << "FR" << "Question:" << "Limite de temps" << "Commencer" << QString::fromUtf8("Arrêter")
                        << 0;
    QTest::addRow("UZ") << "UZ" << "Savol:" << "Chegaralangan vaqt" << "Boshla" << "To'xta" << 0;
    QTest::addRow("RU") << "RU" << QString::fromUtf8("Вопрос:") << QString::fromUtf8("Лимит времени")
                        << QString::fromUtf8("Старт") << QString::fromUtf8("Стоп") << 204;
    QTest::addRow("SP") << "SP" << "Pregunta:" << "Plazo" << "Inicio" << "Detener" << 0;
}

void TestFrmType::captionsByLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, question);
    QFETCH(QString, timeLimit);
    QFETCH(QString, start);
    QFETCH(QString, stop);
    QFETCH(int, charset);
    Typing w;
    // The secondary language is DE when the primary is EN and EN otherwise, so the two always
    // differ.
    QVERIFY(w.open(2, language, language == QLatin1String("EN") ? QStringLiteral("DE") : QStringLiteral("EN")));
    QCOMPARE(w.shown("lblQuestion"), question);
    QCOMPARE(w.shown("Label3"), timeLimit);
    QCOMPARE(w.start()->Caption(), start);
    QCOMPARE(w.find("lblMethod1")->property("charset").toInt(), charset);
    // Every caption is whole inside its label: on its one line, or on the
    // lines of a label that wraps, none of its words wider than the label.
    for (const char *name : {"lblQuestion", "lblTry", "lblFound", "Label3", "lblMethod1", "lblMethod2",
                             "lblMethod3", "Label2"}) {
        QLabel *caption = w.find(QString::fromLatin1(name));
        const QString what = QString::fromLatin1(name) + QStringLiteral(": ") + caption->text();
        // An unwrapped label may exceed its width by 1 pixel; a wrapped one must fit its height,
        // and no single word may be wider than the label.
        if (!caption->wordWrap()) {
            QVERIFY2(caption->sizeHint().width() <= caption->width() + 1, qPrintable(what));
            continue;
        }
        QVERIFY2(caption->heightForWidth(caption->width()) <= caption->height(), qPrintable(what));
        const QFontMetricsF metrics(caption->font());
        for (const QString &word : caption->text().split(QLatin1Char(' ')))
            QVERIFY2(metrics.horizontalAdvance(word) <= caption->width(), qPrintable(what));
    }
    // The time limit's caption ends before the countdown bar beside it.
    QVERIFY(w.find("Label3")->geometry().right() < w.bar()->x());
    w.pressStart();
    QCOMPARE(w.start()->Caption(), stop);
}

// The longest words of the vocabulary fit the answer box, typed or shown
// after a mistake, and the question line.
void TestFrmType::longestWordsFit()
{
    Typing w;
    const QStringList longest{QStringLiteral("Sicherheitsnadel"), QStringLiteral("piyodalar o'tishi taqiqlangan"),
                              QString::fromUtf8("interdit de jeter des déchets"),
                              QStringLiteral("Vereinigte Arabische Emirate"),
                              QString::fromUtf8("печенье с предсказанием")};
    QVERIFY(w.open(1));
    // The room is the contents width less 8 pixels for the line edit's margins.
    const int room = w.text1()->contentsRect().width() - 8; // the line edit's own margins
    for (const QString &word : longest) {
        w.text1()->setText(word);
        QVERIFY2(QFontMetricsF(w.text1()->font()).horizontalAdvance(word) <= room, qPrintable(word));
        // The box shrinks its font to fit long words, but never below 8 points.
        QVERIFY(w.text1()->font().pointSizeF() >= 8);
    }
    // A short word is shown at the box's full size again.
    w.text1()->setText(QStringLiteral("Hund"));
    // 14.25 points is the box's full size, which returns for a short word.
    QCOMPARE(w.text1()->font().pointSizeF(), 14.25);

    // A question wider than its line is drawn smaller.
    Typing q;
    const QString wide = longest.at(1);
    // One theme whose only word is the long Uzbek phrase in every language, so the question is
    // that phrase whatever the pair.
    QVERIFY(q.t.useDatabase({{{"Long", "Long", "Long", "Long", "Long", "Long"}, {}}},
                            {{1, {wide, wide, wide, wide, wide, wide}, {}}}));
    QVERIFY(q.openOn());
    q.pressStart();
    QLabel *question = q.find("Label1");
    QCOMPARE(question->text(), wide);
    QVERIFY(QFontMetricsF(question->font()).horizontalAdvance(question->text()) <= question->width());
}

void TestFrmType::keys_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("exitAnswer");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("exitQuestions");
    // E Enter, R a right answer typed and submitted with Enter, X Escape;
    // the exit question that Escape opens is answered by the named button.
    QTest::addRow("Enter starts a stopped drill") << "E" << "" << true << true << 0;
    QTest::addRow("Enter in the answer box judges") << "ER" << "" << true << true << 0;
    // Enter after the third and last answer ends the drill without starting it again; a further
    // Enter starts a new drill.
    QTest::addRow("Enter on the last answer ends, not restarts") << "ERRR" << "" << false << true << 0;
    QTest::addRow("Enter starts again after the end") << "ERRRE" << "" << true << true << 0;
    QTest::addRow("Escape asks; Yes closes") << "X" << "cmdYes" << false << false << 1;
    QTest::addRow("Escape in a drill asks; No carries on") << "EX" << "cmdNo" << true << true << 1;
    QTest::addRow("Escape while stopped asks; No keeps it open") << "X" << "cmdNo" << false << true << 1;
}

void TestFrmType::keys()
{
    QFETCH(QString, script);
    QFETCH(QString, exitAnswer);
    Typing w;
    QVERIFY(w.open(3));
    // The row's button answers the exit question; rows without X open no dialog.
    w.t.dialogs.onExec = [&](QDialog &dialog) {
        if (auto *button = dialog.findChild<kontura::cmdGrafButton *>(exitAnswer))
            pressButton(button);
    };
    for (const QChar step : script) {
        if (step == QLatin1Char('E')) {
            QVERIFY(w.type(Qt::Key_Return));
        } else if (step == QLatin1Char('R')) {
            // After Start the focus is in the answer box, so the typed keys land there.
            QVERIFY(w.text1()->hasFocus());
            QTest::keyClicks(w.text1(), QStringLiteral("Wort") + w.number());
            QVERIFY(w.type(Qt::Key_Return));
        } else if (step == QLatin1Char('X')) {
            QVERIFY(w.type(Qt::Key_Escape));
        }
    }
    QTEST(w.window->Running(), "running");
    QTEST(w.window->isVisible(), "open");
    // Counts the exit questions that Escape opened.
    QTEST(int(w.t.dialogs.opened.count(QStringLiteral("frmExit"))), "exitQuestions");
}

void TestFrmType::optionsShowDisabledWhileRunning()
{
    Typing w;
    w.setting("TimeLimit", QStringLiteral("1"));
    w.setting("ShowAnswer", QStringLiteral("1"));
    QVERIFY(w.open(3));
    // These options and captions are enabled while stopped, disabled while running, and enabled
    // again after Stop.
    const QStringList shown{"imgOrqa", "imgShoWAnzVer", "imgOption", "Label2", "Label3",
                            "Label4", "lblMethod1", "lblMethod2", "lblMethod3"};
    for (const QString &name : shown)
        QVERIFY2(w.find(name)->isEnabled(), qPrintable(name));
    const QColor enabledText = w.find("Label3")->palette().color(QPalette::WindowText);
    w.pressStart();
    for (const QString &name : shown)
        QVERIFY2(!w.find(name)->isEnabled(), qPrintable(name));
    // A disabled caption is drawn in another colour than an enabled one.
    QVERIFY(w.find("Label3")->palette().color(QPalette::Disabled, QPalette::WindowText) != enabledText);
    w.pressStart();
    for (const QString &name : shown)
        QVERIFY2(w.find(name)->isEnabled(), qPrintable(name));
}

QTEST_MAIN(TestFrmType)
#include "test_frmtype.moc"
