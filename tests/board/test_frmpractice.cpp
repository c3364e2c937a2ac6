/*
 * GUI tests of the frmPractice board window in Practice and Test modes, driven by synthetic mouse
 * events over a fixture database of numbered words. The Board helper fills TestServices (settings,
 * state, database) before it builds the window, then finds widgets by object name. Assertions read
 * what the test services record: dialog messages, character calls, sound cues. Time is moved by
 * window->tick and the clock's seconds rather than by waiting for real timers, so blink steps and
 * animation choices are exact.
 */
#include "fixture.h"
#include "pointer.h"

#include "board/frmpractice.h"
#include "core/characterplace.h"

#include "core/ui/controlcharset.h"
#include "core/ui/programcursor.h"
#include "core/ui/scrolltrack.h"
#include "kontura/cmdgrafbutton.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// A board over a fixture theme of numbered words. An empty random list makes
// every draw 0: the cards keep the database order and every card's right
// answer is its first choice.
struct Board
{
    // Declared before window, so the window is destroyed first and never outlives the services it
    // was built with.
    TestServices t;
    std::unique_ptr<frmPractice> window;

    // Makes a database whose theme holds `words` numbered words, then opens the window. It returns
    // false if either step fails.
    bool open(BoardMode mode, int words, const QString &primary = QStringLiteral("EN"),
              const QString &secondary = QStringLiteral("DE"))
    {
        if (!t.useNumberedDatabase(1, words))
            return false;
        return openOn(mode, primary, secondary);
    }

    bool openOn(BoardMode mode, const QString &primary = QStringLiteral("EN"),
                const QString &secondary = QStringLiteral("DE"))
    {
        // State and the Last_Theme setting are put in place before make_unique, because the window
        // is built from t.services and must see them.
        t.loadCharacter();
        t.settings->WriteSetting(QStringLiteral("Last_Theme"), QStringLiteral("1"));
        t.state.CurrentTheme = 1;
        t.state.PrimaryLanguage = primary;
        t.state.SecondaryLanguage = secondary;
        t.state.BoardMode = mode;
        window = std::make_unique<frmPractice>(t.services);
        // A window that fails to load (an empty or unreadable theme) is never shown, and openOn
        // reports false.
        if (!window->Loaded())
            return false;
        window->show();
        // Waiting for exposure makes geometry and pixmaps settle before any test reads them.
        return QTest::qWaitForWindowExposed(window.get());
    }

    template<typename T = QLabel>
    T *find(const QString &name) const
    {
        return window->findChild<T *>(name);
    }
    // Card numbers start at 1, while choice labels (lblVariant) are numbered 0 to 3.
    QLabel *picture(int card) const { return find(QStringLiteral("imgWord%1").arg(card)); }
    QLabel *primary(int card) const { return find(QStringLiteral("lblPL%1").arg(card)); }
    QLabel *secondary(int card) const { return find(QStringLiteral("lblSL%1").arg(card)); }
    QLabel *variant(int k) const { return find(QStringLiteral("lblVariant%1").arg(k)); }
    QLabel *popup() const { return find(QStringLiteral("picAnim")); }
    QString wrongCount() const { return find(QStringLiteral("lblTryNum"))->text(); }
    QString foundCount() const { return find(QStringLiteral("lblFoundNum"))->text(); }
    QTimer *blink() const { return window->findChild<QTimer *>(QStringLiteral("tmrBlink")); }

    // The shown choices' texts, in order.
    QStringList choices() const
    {
        QStringList texts;
        // All four choice labels are scanned, skipping hidden ones, so small themes yield fewer
        // than four texts.
        for (int k = 0; k < 4; ++k) {
            if (!variant(k)->isHidden())
                texts << variant(k)->text();
        }
        return texts;
    }
    // The first choice with (right) or without (wrong) the card's own word.
    QLabel *choice(int card, bool right) const
    {
        for (int k = 0; k < 4; ++k) {
            // A choice is right when its text equals the card's secondary word. With duplicate
            // words the first matching label wins, whichever card it came from.
            if (!variant(k)->isHidden() && (variant(k)->text() == secondary(card)->text()) == right)
                return variant(k);
        }
        return nullptr;
    }
};

void move(QWidget *widget, const QPoint &pos, Qt::MouseButtons buttons = Qt::NoButton)
{
    // A move changes no button, so the event's button is NoButton, and `buttons` carries those
    // held, as in a drag.
    sendMouse(widget, QEvent::MouseMove, pos, Qt::NoButton, buttons);
}

// Counts how often a widget is hidden and shown.
class VisibilityCounter : public QObject
{
public:
    int hides = 0;
    int shows = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Returning false lets each event still reach the widget, so counting never changes its
        // behaviour.
        if (event->type() == QEvent::Hide)
            ++hides;
        else if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

} // namespace

class TestFrmPractice : public QObject
{
    Q_OBJECT

private slots:
    void emptyThemeShowsNoBoard();
    void readErrorIsNoEmptyTheme();
    void storedThemeTheDatabaseLacksOpensThemeOne();
    void counterPanelFollowsTheMode();
    void opening_data();
    void opening();
    void cardGrid_data();
    void cardGrid();
    void practiceClickOnAnyPartOfACard_data();
    void practiceClickOnAnyPartOfACard();
    void rightAnswer();
    void wrongAnswerBlinksAndBlocksClicks();
    void sameWordOnTwoCardsCountsAsRight();
    void announceAfterTheLastCard();
    void otherButtonsOnCardsAndChoices();
    void smallThemes_data();
    void smallThemes();
    void popupPlacement_data();
    void popupPlacement();
    void cursorsAndTheBackground();
    void restartClearsCountersAtMouseDown();
    void restartKeepsTheScrollPosition();
    void restartDuringABlinkShowsEveryPicture();
    void help_data();
    void help();
    void closing_data();
    void closing();
    void characterButton();
};

void TestFrmPractice::emptyThemeShowsNoBoard()
{
    Board b;
    // An empty theme: openOn returns false because the window reports it did not load.
    QVERIFY(b.t.useNumberedDatabase(2, 0));
    QVERIFY(!b.openOn(BoardMode::Test));
    QCOMPARE(b.t.dialogs.messages.size(), 1);
    QCOMPARE(b.t.dialogs.messages[0].text, QStringLiteral("There are no words in this theme"));
    QCOMPARE(b.t.dialogs.messages[0].title, QStringLiteral("No words"));
    QCOMPARE(b.t.dialogs.messages[0].icon, QMessageBox::Warning);
    QCOMPARE(b.t.dialogs.messages[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    // The menu's factory gives no window to show.
    QVERIFY(!LoadBoard(b.t.services, nullptr));
    // Each attempt shows its own warning, so the factory adds a second message.
    QCOMPARE(b.t.dialogs.messages.size(), 2);
}

void TestFrmPractice::readErrorIsNoEmptyTheme()
{
    // The database goes bad after start-up: the board names the fault
    // instead of calling the theme empty.
    Board b;
    QVERIFY(b.t.useNumberedDatabase(2, 5));
    QVERIFY(b.t.de.Connection1.check());
    // The table is dropped through a separate connection while the board's own connection is still
    // open.
    QVERIFY(runOnDatabase(Connection::dataSource(b.t.de.Connection1.ConnectionString),
                          QStringLiteral("drop table wrd")));
    // Opened immutable, the connection takes the file as it was when it
    // opened; it sees the damage once it opens again.
    b.t.de.Connection1.close();
    // The failed read is reported as an error with the database's own message, not as the
    // empty-theme warning.
    QVERIFY(!b.openOn(BoardMode::Practice));
    QCOMPARE(b.t.dialogs.messages.size(), 1);
    QCOMPARE(b.t.dialogs.messages[0].text, QStringLiteral("The vocabulary database cannot be read: no such table: wrd"));
    QCOMPARE(b.t.dialogs.messages[0].title, QStringLiteral("Error"));
    QCOMPARE(b.t.dialogs.messages[0].icon, QMessageBox::Critical);
}

void TestFrmPractice::storedThemeTheDatabaseLacksOpensThemeOne()
{
    Board b;
    QVERIFY(b.t.useNumberedDatabase(3, 6));
    // Last_Theme names a theme the database lacks. LoadCurrentTheme falls back to theme 1 with no
    // message at all.
    b.t.settings->WriteSetting(QStringLiteral("Last_Theme"), QStringLiteral("99"));
    b.t.state.PrimaryLanguage = QStringLiteral("EN");
    LoadCurrentTheme(b.t.services); // as the menu does when it starts
    b.t.state.BoardMode = BoardMode::Practice;
    b.window = std::make_unique<frmPractice>(b.t.services);
    QVERIFY(b.window->Loaded());
    QVERIFY(b.t.dialogs.messages.isEmpty());
    QCOMPARE(b.find(QStringLiteral("lblHeader"))->text(), QStringLiteral("Theme: theme1"));
    QCOMPARE(b.find(QStringLiteral("lblNumWords"))->text(), QStringLiteral("Words: 6"));
}

void TestFrmPractice::counterPanelFollowsTheMode()
{
    Board b;
    QVERIFY(b.t.useNumberedDatabase(1, 3));
    b.t.state.CurrentTheme = 1;
    b.t.state.BoardMode = BoardMode::Practice;
    // LoadBoard builds the window for the current BoardMode; the counter panel picInfo is hidden
    // in Practice only.
    const std::unique_ptr<frmPractice> practice = LoadBoard(b.t.services, nullptr);
    QVERIFY(practice);
    QVERIFY(practice->picInfo()->isHidden());
    b.t.state.BoardMode = BoardMode::Test;
    const std::unique_ptr<frmPractice> test = LoadBoard(b.t.services, nullptr);
    QVERIFY(test);
    QVERIFY(!test->picInfo()->isHidden());
}

void TestFrmPractice::opening_data()
{
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<QString>("found");
    QTest::addColumn<int>("charset");
    // The Russian row expects a different charset value on the header, the choices label and the
    // card words; every other language expects 0.
    QTest::addRow("English") << "EN" << "Theme: theme1" << "Words: 7" << "Wrong:" << "Correct:" << 0;
    QTest::addRow("Russian: no blank after Тема:")
        << "RU" << u"Тема:тема1"_qs << u"Слова: 7"_qs << u"Неправильно:"_qs << u"Правильно:"_qs << 204;
    QTest::addRow("Spanish: no blank after Palabras:") << "SP" << "Tema: tema1" << "Palabras:7" << "Incorrecto:"
                                                       << "Correcto:" << 0;
    QTest::addRow("French theme name shown with accents") << "FR" << u"Sujet: théme1"_qs << "Mots: 7" << "Faux:"
                                                          << "Correct:" << 0;
    // An unknown code such as two blanks leaves every caption as designed and sets no theme name.
    QTest::addRow("no language keeps the design texts") << "  " << "Theme: Animals" << "Words" << "Try=0"
                                                        << "Found=0" << 0;
}

void TestFrmPractice::opening()
{
    QFETCH(QString, primary);
    Board b;
    QVERIFY(b.open(BoardMode::Test, 7, primary, QStringLiteral("EN")));
    QTEST(b.find(QStringLiteral("lblHeader"))->text(), "header");
    QTEST(b.find(QStringLiteral("lblNumWords"))->text(), "count");
    QTEST(b.find(QStringLiteral("lblTry"))->text(), "wrong");
    QTEST(b.find(QStringLiteral("lblFound"))->text(), "found");
    // A long caption ("Неправильно:") shrinks rather than running into its count.
    for (const QLabel *caption : {b.find(QStringLiteral("lblTry")), b.find(QStringLiteral("lblFound"))})
        QVERIFY(QFontMetricsF(caption->font()).horizontalAdvance(caption->text()) < caption->contentsRect().width());
    QTEST(controlCharset(b.find(QStringLiteral("lblHeader"))), "charset");
    QTEST(controlCharset(b.find(QStringLiteral("lblChoices"))), "charset");
    QTEST(controlCharset(b.primary(1)), "charset");
    QCOMPARE(b.wrongCount(), QStringLiteral("0"));
    QCOMPARE(b.foundCount(), QStringLiteral("0"));
    // 699, 90 from the corner of the 800 x 600 area the board stands centred in.
    const QPoint place = characterplace::over(*b.window, QPoint(699, 90));
    // Opening first stops the character, then moves it; the third moveTo argument is 1000.
    QCOMPARE(b.t.character().calls.mid(0, 2),
             (QStringList{"stop", QStringLiteral("moveTo %1,%2,1000").arg(place.x()).arg(place.y())}));
    QCOMPARE(b.t.state.CurrentThemeName.isEmpty(), primary == "  ");
    QVERIFY(b.popup()->isHidden());
    // On opening, every card shows its primary word and picture, and every secondary word is
    // hidden.
    for (int card = 1; card <= 7; ++card) {
        QVERIFY(b.secondary(card)->isHidden());
        QVERIFY(!b.primary(card)->isHidden());
        QVERIFY(b.picture(card)->pixmap().width() > 0);
    }
}

void TestFrmPractice::cardGrid_data()
{
    QTest::addColumn<int>("words");
    QTest::addColumn<bool>("thumb");
    QTest::addColumn<int>("areaHeight");
    // Heights in pixels: 7200/15 = 480 up to 20 words; 8875/15 = 591.7 rounds to 592 once a fifth
    // row exists.
    QTest::addRow("1 word") << 1 << false << 480;
    QTest::addRow("4 words") << 4 << false << 480;
    QTest::addRow("5 words") << 5 << false << 480;
    QTest::addRow("20 words: 7200 twips") << 20 << false << 480;
    QTest::addRow("21 words: 8875 twips") << 21 << true << 592;
}

void TestFrmPractice::cardGrid()
{
    QFETCH(int, words);
    Board b;
    QVERIFY(b.open(BoardMode::Practice, words));
    auto *track = b.find<ScrollTrack>(QStringLiteral("picMain"));
    QVERIFY(track);
    QVERIFY(!track->isHidden());
    QTEST(track->thumbVisible(), "thumb");
    QTEST(b.find<QWidget>(QStringLiteral("Picture2"))->height(), "areaHeight");
    // The viewport Picture1 stays 632 x 472 at (12, 115) whatever the word count; only Picture2
    // inside it grows.
    QCOMPARE(b.find<QWidget>(QStringLiteral("Picture1"))->geometry(), QRect(12, 115, 632, 472));
    for (int card = 1; card <= words; ++card) {
        const QRect picture = b.picture(card)->geometry();
        // Card 7 gives column 1 and row 1, so it sits at qRound(127.7) = 128 and qRound(119.7) =
        // 120.
        const int column = (card - 1) % 5;
        const int row = (card - 1) / 5;
        // 1915 x 1795 twips apart: the fifth column at 7660 twips (511 px).
        QCOMPARE(picture.size(), QSize(121, 113));
        QCOMPARE(picture.left(), qRound(column * 1915 / 15.0));
        QCOMPARE(picture.top(), qRound(row * 1795 / 15.0));
        QCOMPARE(b.primary(card)->pos(), picture.topLeft());
        QCOMPARE(b.primary(card)->width(), 121);
        // The secondary word's top is 14 px (210 twips) above the picture's bottom edge.
        QCOMPARE(b.secondary(card)->pos(), QPoint(picture.left(), picture.top() + 113 - 14));
    }
    if (words >= 5)
        QCOMPARE(b.picture(5)->pos(), QPoint(511, 0));
}

void TestFrmPractice::practiceClickOnAnyPartOfACard_data()
{
    QTest::addColumn<QString>("element");
    QTest::addRow("picture") << "imgWord3";
    QTest::addRow("primary word") << "lblPL3";
    QTest::addRow("secondary word") << "lblSL3";
}

void TestFrmPractice::practiceClickOnAnyPartOfACard()
{
    QFETCH(QString, element);
    Board b;
    QVERIFY(b.open(BoardMode::Practice, 6));
    QLabel *word = b.secondary(3);
    // Shown by a click on the picture (the secondary word can be clicked only when shown).
    QTest::mouseClick(b.picture(3), Qt::LeftButton, {}, QPoint(30, 30));
    QVERIFY(!word->isHidden());
    QCOMPARE(word->text(), QStringLiteral("Wort3"));
    QCOMPARE(b.t.character().callsStartingWith("speak "), QStringList{"speak \\Spd=120\\Wort3"});

    // The element hides it without a word, then shows it again and speaks.
    QTest::mouseClick(b.find(element), Qt::RightButton, {}, QPoint(5, 5));
    QVERIFY(word->isHidden());
    QCOMPARE(b.t.character().callsStartingWith("speak ").size(), 1);
    // A hidden secondary label takes no click, so only the picture and the primary word can show
    // the word again.
    if (element != "lblSL3") {
        QTest::mouseClick(b.find(element), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!word->isHidden());
        QCOMPARE(b.t.character().callsStartingWith("speak ").size(), 2);
    }
    // Nothing else happened to the other cards, and no popup in Practice.
    QVERIFY(b.secondary(2)->isHidden());
    QVERIFY(b.popup()->isHidden());
    // Practice plays no sound cues at all.
    QVERIFY(b.t.cues.played.isEmpty());
}

void TestFrmPractice::rightAnswer()
{
    Board b;
    QVERIFY(b.open(BoardMode::Test, 6, QStringLiteral("EN"), QStringLiteral("FR")));
    b.t.clock.seconds = 100.5; // an even two-second span
    QTest::mouseClick(b.picture(4), Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(!b.popup()->isHidden());
    // The popup's heading shows the card's primary word; the choices are secondary-language words.
    QCOMPARE(b.find(QStringLiteral("lblChoices"))->text(), QStringLiteral("word4"));
    const QStringList choices = b.choices();
    QCOMPARE(choices.size(), 4);
    QCOMPARE(choices.count(QStringLiteral("mot4")), 1);
    QVERIFY(!choices.contains(QStringLiteral("mot6"))); // the last card is never a wrong choice
    // Cleared so the checks below see only the calls the answer made.
    b.t.character().calls.clear();

    QTest::mouseClick(b.choice(4, true), Qt::LeftButton);
    QVERIFY(!b.secondary(4)->isHidden());
    QVERIFY(b.popup()->isHidden());
    QCOMPARE(b.foundCount(), QStringLiteral("1"));
    QCOMPARE(b.wrongCount(), QStringLiteral("0"));
    QCOMPARE(b.t.cues.files(), QStringList{"Right.wav"});
    const QStringList calls = b.t.character().calls;
    QVERIFY(calls.contains("speak \\Spd=120\\Mot4"));
    // The clock picks the animation: 100.5 s lies in two-second span 50, an even one, giving
    // Congratulate_2; 102.5 s lies in span 51 and gives Congratulate.
    QCOMPARE(calls.last(), QStringLiteral("play Congratulate_2"));
    // A right answer starts no blink.
    QVERIFY(!b.blink()->isActive());

    // A found card opens no popup, yet becomes the current card.
    QTest::mouseClick(b.picture(4), Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(b.popup()->isHidden());
    b.t.clock.seconds = 102.5;
    QTest::mouseClick(b.picture(1), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(b.choice(1, true), Qt::LeftButton);
    QCOMPARE(b.foundCount(), QStringLiteral("2"));
    QCOMPARE(b.t.character().calls.last(), QStringLiteral("play Congratulate"));
}

void TestFrmPractice::wrongAnswerBlinksAndBlocksClicks()
{
    Board b;
    QVERIFY(b.open(BoardMode::Test, 8));
    b.t.clock.seconds = 3; // an odd two-second span
    VisibilityCounter counter;
    // Counts the picture's hide and show events across the blink.
    b.picture(2)->installEventFilter(&counter);
    QTest::mouseClick(b.picture(2), Qt::LeftButton, {}, QPoint(20, 20));
    b.t.character().calls.clear();
    QTest::mouseClick(b.choice(2, false), Qt::LeftButton);

    QCOMPARE(b.wrongCount(), QStringLiteral("1"));
    QCOMPARE(b.foundCount(), QStringLiteral("0"));
    QVERIFY(b.secondary(2)->isHidden());
    QVERIFY(b.popup()->isHidden());
    QCOMPARE(b.t.cues.files(), QStringList{"Wrong.wav"});
    // A wrong answer stops the character and plays Surprised, because 3 s falls in the odd span 1.
    QCOMPARE(b.t.character().calls, (QStringList{"stop", "play Surprised"}));
    QVERIFY(b.blink()->isActive());
    // The blink timer steps every 51 ms.
    QCOMPARE(b.blink()->interval(), 51);

    // Clicks on cards do nothing while the picture blinks.
    QTest::mouseClick(b.picture(5), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(b.primary(2), Qt::RightButton, {}, QPoint(5, 5));
    QVERIFY(b.popup()->isHidden());

    // Six toggles, one each 51 ms: hidden and shown again three times, ending shown.
    b.window->tick(50);
    QVERIFY(!b.picture(2)->isHidden());
    b.window->tick(1);
    QVERIFY(b.picture(2)->isHidden());
    b.window->tick(51);
    QVERIFY(!b.picture(2)->isHidden());
    // Toggles three to five come 51 ms apart; after the fifth the picture is hidden.
    for (int toggle = 3; toggle <= 5; ++toggle)
        b.window->tick(51);
    // 50 ms is still short of the sixth toggle, so the blink is running; 1 ms more shows the
    // picture and stops the timer.
    b.window->tick(50);
    QVERIFY(b.blink()->isActive());
    b.window->tick(1);
    QVERIFY(!b.blink()->isActive());
    // Extra time after the blink ends causes no further toggles, so three hides and three shows is
    // the full count.
    b.window->tick(1000);
    QCOMPARE(counter.hides, 3);
    QCOMPARE(counter.shows, 3);
    QVERIFY(!b.picture(2)->isHidden());
    // Once the blink ends, card clicks open the popup again.
    QTest::mouseClick(b.picture(5), Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(!b.popup()->isHidden());

    // 4 s is span 2, an even one, so this wrong answer plays Decline instead of Surprised.
    b.t.clock.seconds = 4;
    QTest::mouseClick(b.choice(5, false), Qt::LeftButton);
    QCOMPARE(b.wrongCount(), QStringLiteral("2"));
    QCOMPARE(b.t.character().callsStartingWith("play ").last(), QStringLiteral("play Decline"));
}

void TestFrmPractice::sameWordOnTwoCardsCountsAsRight()
{
    // Words 1 and 2 share their German word. With every draw 0, card 2 offers
    // itself first and card 1 second.
    Board b;
    QVector<FixtureWord> words = numberedWords(1, 5);
    words[0].texts[4] = QStringLiteral("Bank");
    words[1].texts[4] = QStringLiteral("Bank");
    // One theme with its names in the six languages, over the edited numbered words.
    QVERIFY(b.t.useDatabase({{{"theme1", "тема1", "mavzu1", "thиme1", "Thema1", "tema1"}, {}}}, words));
    QVERIFY(b.openOn(BoardMode::Test));
    QTest::mouseClick(b.picture(2), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(b.variant(0)->text(), QStringLiteral("Bank"));
    QCOMPARE(b.variant(1)->text(), QStringLiteral("Bank"));
    // Choice 1 is card 1's word, yet its text equals card 2's, so the click counts as right for
    // the current card.
    QTest::mouseClick(b.variant(1), Qt::LeftButton);
    QCOMPARE(b.foundCount(), QStringLiteral("1"));
    QCOMPARE(b.wrongCount(), QStringLiteral("0"));
    QVERIFY(!b.secondary(2)->isHidden());
    // Only the current card is revealed, not the other card that shares its word.
    QVERIFY(b.secondary(1)->isHidden());
}

void TestFrmPractice::announceAfterTheLastCard()
{
    Board b;
    QVERIFY(b.open(BoardMode::Test, 5));
    // Each card is answered right in turn; Announce is played only after the fifth and last card,
    // straight after its congratulation.
    for (int card = 1; card <= 5; ++card) {
        QTest::mouseClick(b.picture(card), Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseClick(b.choice(card, true), Qt::LeftButton);
        const QStringList plays = b.t.character().callsStartingWith("play ");
        if (card < 5)
            QVERIFY(!plays.contains("play Announce"));
        else
            QCOMPARE(plays.mid(plays.size() - 2), (QStringList{"play Congratulate_2", "play Announce"}));
    }
    QCOMPARE(b.foundCount(), QStringLiteral("5"));
}

void TestFrmPractice::otherButtonsOnCardsAndChoices()
{
    Board b;
    QVERIFY(b.open(BoardMode::Test, 6));
    // A right-click opens the popup like a left click; a right-click on a choice answers nothing.
    QTest::mouseClick(b.picture(3), Qt::RightButton, {}, QPoint(20, 20));
    QVERIFY(!b.popup()->isHidden());
    QTest::mouseClick(b.choice(3, true), Qt::RightButton);
    QVERIFY(!b.popup()->isHidden());
    QCOMPARE(b.foundCount(), QStringLiteral("0"));
    QVERIFY(b.t.cues.played.isEmpty());
    // The middle button on a card hides it.
    QTest::mouseClick(b.picture(3), Qt::MiddleButton, {}, QPoint(20, 20));
    QVERIFY(b.popup()->isHidden());

    // The pointer over a choice lights it up; moving over another card hides the popup.
    QTest::mouseClick(b.picture(3), Qt::LeftButton, {}, QPoint(20, 20));
    move(b.variant(2), QPoint(5, 5));
    // The choice under the pointer takes one background and the other choices another.
    QVERIFY(b.variant(2)->styleSheet().contains("rgb(255, 192, 192)"));
    QVERIFY(b.variant(1)->styleSheet().contains("rgb(255, 224, 192)"));
    // Moving within the current card's picture keeps the popup; entering another card closes it.
    move(b.picture(3), QPoint(40, 40));
    QVERIFY(!b.popup()->isHidden());
    move(b.picture(4), QPoint(40, 40));
    QVERIFY(b.popup()->isHidden());
}

void TestFrmPractice::smallThemes_data()
{
    QTest::addColumn<int>("words");
    // Themes of fewer than four words: the popup can offer only as many choices as there are
    // words.
    QTest::addRow("1 word") << 1;
    QTest::addRow("2 words") << 2;
    QTest::addRow("3 words") << 3;
    QTest::addRow("4 words") << 4;
}

void TestFrmPractice::smallThemes()
{
    QFETCH(int, words);
    Board practice;
    QVERIFY(practice.open(BoardMode::Practice, words));
    QTest::mouseClick(practice.picture(words), Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(!practice.secondary(words)->isHidden());

    // Every popup offers the right word and every other word once.
    Board b;
    // Non-zero draws shuffle both the cards and the choices. Sorting both lists turns the check
    // into an equal-multiset comparison, independent of order.
    b.t.random.values = {0.7, 0.2, 0.9, 0.4, 0.1};
    QVERIFY(b.open(BoardMode::Test, words));
    for (int card = 1; card <= words; ++card) {
        QTest::mouseClick(b.picture(card), Qt::LeftButton, {}, QPoint(20, 20));
        QStringList choices = b.choices();
        choices.sort();
        QStringList all;
        for (int other = 1; other <= words; ++other)
            all << b.secondary(other)->text();
        all.sort();
        QCOMPARE(choices, all);
        QTest::mouseClick(b.choice(card, true), Qt::LeftButton);
    }
    QCOMPARE(b.foundCount(), QString::number(words));
    // Answering every card right ends with the Announce animation, even in a one-word theme.
    QVERIFY(b.t.character().calls.contains("play Announce"));
}

void TestFrmPractice::popupPlacement_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QPoint>("expected");
    // Positions are in Picture2 coordinates. Card 1's corner is (0, 0), so the popup opens at the
    // pointer itself.
    QTest::addRow("top left card") << "imgWord1" << QPoint(10, 10) << QPoint(10, 10);
    // Card 16 is at row 3, top 359: 359 + 100 + 150 = 609 exceeds 471, so the popup opens at 459 -
    // 150 = 309.
    QTest::addRow("near the bottom: upwards") << "imgWord16" << QPoint(30, 100) << QPoint(30, 359 + 100 - 150);
    // Card 5 is at left 511: 611 + 140 = 751 exceeds 632, so the popup opens at 611 - 140 = 471.
    QTest::addRow("near the right edge: leftwards") << "imgWord5" << QPoint(100, 10) << QPoint(511 + 100 - 140, 10);
    QTest::addRow("bottom right corner") << "imgWord20" << QPoint(60, 100) << QPoint(431, 309);
    // Card 4 is at left 383: 383 + 110 = 493, and 493 + 140 = 633 is one past the viewport's 632.
    QTest::addRow("fourth column, past the viewport's edge: leftwards")
        << "imgWord4" << QPoint(110, 10) << QPoint(383 + 110 - 140, 10);
    // The primary label shares card 7's corner (128, 120), so the offset inside the label adds to
    // the picture's corner.
    QTest::addRow("on the primary word: from the picture's corner")
        << "lblPL7" << QPoint(5, 6) << QPoint(128 + 5, 120 + 6);
}

void TestFrmPractice::popupPlacement()
{
    QFETCH(QString, element);
    QFETCH(QPoint, pointer);
    Board b;
    // 21 words, so a fifth row and a scrollable area exist.
    QVERIFY(b.open(BoardMode::Test, 21));
    QTest::mouseClick(b.find(element), Qt::LeftButton, {}, pointer);
    QVERIFY(!b.popup()->isHidden());
    QTEST(b.popup()->pos(), "expected");
    // The popup is a child of the card area Picture2, not of the viewport, so it moves with the
    // cards when they scroll.
    QCOMPARE(b.popup()->parentWidget(), b.find<QWidget>(QStringLiteral("Picture2")));
}

void TestFrmPractice::cursorsAndTheBackground()
{
    Board b;
    QVERIFY(b.open(BoardMode::Test, 6));
    // Cursors are compared by their pixmaps' images, since the program's cursors are built from
    // pixmaps.
    const auto shows = [](QWidget *widget, ProgramCursor kind) {
        return widget->cursor().pixmap().toImage() == programCursor(kind).pixmap().toImage();
    };
    // Makes sure the two hand cursors differ; otherwise the checks below would pass whichever
    // cursor was shown.
    QVERIFY(programCursor(ProgramCursor::OpenHand).pixmap().toImage()
             != programCursor(ProgramCursor::ClosedHand).pixmap().toImage());
    QLabel *picture = b.picture(1);
    QVERIFY(shows(picture, ProgramCursor::OpenHand));
    // The closed hand shows while the button is down, including during a drag, and the open hand
    // comes back on release.
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(shows(picture, ProgramCursor::ClosedHand));
    move(picture, QPoint(25, 25), Qt::LeftButton);
    QVERIFY(shows(picture, ProgramCursor::ClosedHand));
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(25, 25));
    QVERIFY(shows(picture, ProgramCursor::OpenHand));
    QVERIFY(!b.popup()->isHidden());
    QVERIFY(shows(b.find<QWidget>(QStringLiteral("Picture1")), ProgramCursor::OpenHand));
    QVERIFY(shows(b.popup(), ProgramCursor::OpenHand));

    // The restart image shows its pressed picture until the pointer goes over the background.
    QLabel *restart = b.find(QStringLiteral("imgRestartBlank"));
    const QImage normal = restart->pixmap().toImage();
    QTest::mousePress(restart, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(restart->pixmap().toImage() != normal);

    // The background: the program's pointer, the popup goes, the restart image is normal again.
    move(b.window.get(), QPoint(300, 95));
    QVERIFY(b.popup()->isHidden());
    QVERIFY(shows(b.window.get(), ProgramCursor::Arrow));
    QCOMPARE(restart->pixmap().toImage(), normal);
}

void TestFrmPractice::restartClearsCountersAtMouseDown()
{
    Board b;
    b.t.random.values = {0.3, 0.8, 0.5, 0.1, 0.6, 0.2, 0.9};
    QVERIFY(b.open(BoardMode::Test, 10));
    QTest::mouseClick(b.picture(1), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(b.choice(1, true), Qt::LeftButton);
    QTest::mouseClick(b.picture(2), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(b.choice(2, false), Qt::LeftButton);
    // Six toggles of 51 ms finish the blink before the restart.
    b.window->tick(6 * 51);
    QVERIFY(!b.blink()->isActive());
    QCOMPARE(b.foundCount(), QStringLiteral("1"));
    QCOMPARE(b.wrongCount(), QStringLiteral("1"));
    QStringList before;
    for (int card = 1; card <= 10; ++card)
        before << b.primary(card)->text();

    // A popup left open (the pointer never crossed the background) goes with the old order.
    QTest::mouseClick(b.picture(3), Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(!b.popup()->isHidden());
    QLabel *restart = b.find(QStringLiteral("imgRestartBlank"));
    b.t.character().calls.clear();
    // The press alone zeroes both counters but does not yet reshuffle or speak.
    QTest::mousePress(restart, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(b.foundCount(), QStringLiteral("0"));
    QCOMPARE(b.wrongCount(), QStringLiteral("0"));
    QVERIFY(!b.secondary(1)->isHidden()); // the order waits for the mouse-up
    QVERIFY(b.t.character().calls.isEmpty());

    // New draws, read from the start of the list, so the reshuffle on mouse-up differs from the
    // first order.
    b.t.random.values = {0.9, 0.1, 0.7, 0.3, 0.5};
    b.t.random.position = 0;
    QTest::mouseRelease(restart, Qt::LeftButton, {}, QPoint(20, 20));
    // On release the character stops and plays Process, and the old popup closes with the old
    // order.
    QCOMPARE(b.t.character().calls, (QStringList{"stop", "play Process"}));
    QVERIFY(b.popup()->isHidden());
    QStringList after;
    for (int card = 1; card <= 10; ++card) {
        after << b.primary(card)->text();
        QVERIFY(b.secondary(card)->isHidden());
    }
    // The order changed, yet sorting shows the same words are all still there.
    QVERIFY(after != before);
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    QCOMPARE(after, before);
}

void TestFrmPractice::restartKeepsTheScrollPosition()
{
    Board b;
    QVERIFY(b.open(BoardMode::Practice, 30));
    auto *track = b.find<ScrollTrack>(QStringLiteral("picMain"));
    QWidget *area = b.find<QWidget>(QStringLiteral("Picture2"));
    // 30 words make six rows: (8975 + 1695)/15 = 711 px in integer division.
    QCOMPARE(area->height(), (5 * 1795 + 1695) / 15);
    // A click on the track puts the thumb there; the cards follow at the next move over the thumb.
    QTest::mouseClick(track, Qt::LeftButton, {}, QPoint(5, 300));
    QCOMPARE(area->y(), 0);
    move(track, track->thumbRect().center());
    // Area y turns negative as the cards scroll up under the moved thumb.
    const int scrolled = area->y();
    QVERIFY(scrolled < 0);
    QTest::mouseClick(b.find(QStringLiteral("imgRestartBlank")), Qt::LeftButton, {}, QPoint(20, 20));
    // Restart keeps both the area's offset and the thumb's top at 300.
    QCOMPARE(area->y(), scrolled);
    QCOMPARE(track->thumbRect().top(), 300);
}

void TestFrmPractice::restartDuringABlinkShowsEveryPicture()
{
    Board b;
    QVERIFY(b.open(BoardMode::Test, 8));
    QTest::mouseClick(b.picture(2), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(b.choice(2, false), Qt::LeftButton);
    // One toggle (51 ms) hides card 2's picture just before the restart.
    b.window->tick(51);
    QVERIFY(b.picture(2)->isHidden());
    QLabel *restart = b.find(QStringLiteral("imgRestartBlank"));
    QTest::mouseClick(restart, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(!b.blink()->isActive());
    // A long tick after the restart shows no late toggles: every picture stays shown and clicks
    // work again.
    b.window->tick(1000);
    for (int card = 1; card <= 8; ++card)
        QVERIFY(!b.picture(card)->isHidden());
    QTest::mouseClick(b.picture(5), Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(!b.popup()->isHidden());
}

void TestFrmPractice::help_data()
{
    QTest::addColumn<BoardMode>("mode");
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("start");
    // The dialog's label shows a line feed where boardtexts::helpText has its carriage return;
    // French keeps its blanks.
    QTest::addRow("Practice, English") << BoardMode::Practice << "EN" << "Learning help:\nThis section is for learning";
    QTest::addRow("Practice, Russian reads English") << BoardMode::Practice << "RU" << "Learning help:\nThis section";
    QTest::addRow("Practice, Uzbek") << BoardMode::Practice << "UZ" << "Til\nBu bo'lim yangi";
    QTest::addRow("Practice, French") << BoardMode::Practice << "FR" << "Aide Apprentissage:" + QString(56, ' ') + "Cette";
    QTest::addRow("Test, German reads English") << BoardMode::Test << "DE" << "Test help\nThis section is to test";
    QTest::addRow("Test, Uzbek") << BoardMode::Test << "UZ" << "Test\nBu bo'lim sizning";
    QTest::addRow("Test, French") << BoardMode::Test << "FR" << "Aide Test:" + QString(71, ' ') + "Cette";
}

void TestFrmPractice::help()
{
    QFETCH(BoardMode, mode);
    QFETCH(QString, primary);
    QFETCH(QString, start);
    Board b;
    QVERIFY(b.open(mode, 6, primary, QStringLiteral("EN")));
    QString shown;
    // Run while the dialog is modal, so the help label is read before it closes.
    b.t.dialogs.onExec = [&](QDialog &dialog) {
        if (QLabel *help = dialog.findChild<QLabel *>(QStringLiteral("lblHelp")))
            shown = help->text();
    };
    pressButton(b.find<kontura::cmdGrafButton>(QStringLiteral("cmdQuestion")));
    QCOMPARE(b.t.dialogs.opened, QStringList{"frmHelp"});
    QVERIFY2(shown.startsWith(start), qPrintable(shown.left(100)));
}

void TestFrmPractice::closing_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addRow("Yes closes") << true;
    QTest::addRow("No carries on") << false;
}

void TestFrmPractice::closing()
{
    QFETCH(bool, yes);
    Board b;
    QVERIFY(b.open(BoardMode::Test, 6));
    QTest::mouseClick(b.picture(1), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(b.choice(1, false), Qt::LeftButton);
    QVERIFY(b.blink()->isActive());
    b.t.dialogs.onExec = [&](QDialog &dialog) {
        // The blink waits while the question is open.
        QVERIFY(!b.blink()->isActive());
        // Answers the exit question with Yes or No, depending on the data row.
        pressButton(dialog.findChild<kontura::cmdGrafButton *>(yes ? "cmdYes" : "cmdNo"));
    };
    pressButton(b.find<kontura::cmdGrafButton>(QStringLiteral("cmdClose")));
    QCOMPARE(b.t.dialogs.opened, QStringList{"frmExit"});
    // Yes ends the board: the mode goes to None, the theme name is cleared and the window hides.
    // No leaves all three as they were and the blink resumes.
    QCOMPARE(b.t.state.BoardMode, yes ? BoardMode::None : BoardMode::Test);
    QCOMPARE(b.t.state.CurrentThemeName, yes ? QString() : QStringLiteral("theme1"));
    QCOMPARE(b.window->isHidden(), yes);
    QCOMPARE(b.blink()->isActive(), !yes);
}

void TestFrmPractice::characterButton()
{
    Board b;
    QVERIFY(b.open(BoardMode::Practice, 3));
    b.t.character().calls.clear();
    auto *agent = b.find<kontura::cmdGrafButton>(QStringLiteral("cmdAgent"));
    QVERIFY(agent);
    pressButton(agent);
    pressButton(agent);
    // The agent button toggles the character: the first press stops and shows it, the second stops
    // and hides it.
    QCOMPARE(b.t.character().calls, (QStringList{"stop", "show", "stop", "hide"}));
}

QTEST_MAIN(TestFrmPractice)
#include "test_frmpractice.moc"
