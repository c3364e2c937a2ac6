/*
 * Drives the exit, game-over, help and about windows through their entry functions, with a
 * TestServices fixture whose FakeDialogs shows each window and hands it to the test's onExec
 * handler instead of running a modal loop. Each handler reads label texts, fonts and button
 * captions, then presses a button or types keys and records whether the window closed. After the
 * entry function returns, the test compares those captures, the shared state and the
 * FakeCharacter's recorded calls with the rows of its data table. Tests that use keys first make
 * the window active so that key clicks reach the focus widget.
 */
#include "fixture.h"
#include "pointer.h"

#include "smallwindows/frmabout.h"
#include "smallwindows/frmexit.h"
#include "smallwindows/frmgameover.h"
#include "smallwindows/frmhelp.h"

#include "core/ui/controlcharset.h"
#include "core/characterplace.h"
#include "kontura/cmdgrafbutton.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

// Every slot with a _data partner runs once per row, and QFETCH or QTEST reads that row's columns
// by name.
class TestSmallWindows : public QObject
{
    Q_OBJECT

private slots:
    void confirmExitTexts_data();
    void confirmExitTexts();
    void confirmExitAnswers_data();
    void confirmExitAnswers();
    void keysAnswer_data();
    void keysAnswer();
    void gameOver_data();
    void gameOver();
    void gameOverClosesByKeys_data();
    void gameOverClosesByKeys();
    void helpFont_data();
    void helpFont();
    void helpText_data();
    void helpText();
    void helpWithoutCharacter();
    void aboutMovesTheCharacter();
};

void TestSmallWindows::confirmExitTexts_data()
{
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    QTest::addColumn<int>("charset");
    // The charset column is what controlCharset reports for the question label; only the row named
    // Cyrillic expects 204.
    QTest::addRow("English") << "EN"
                             << "Are you sure ?"
                             << "Yes"
                             << "No" << 0;
    QTest::addRow("German shows English") << "DE"
                                          << "Are you sure ?"
                                          << "Yes"
                                          << "No" << 0;
    QTest::addRow("French") << "FR"
                            << "Êtes-vous sûr ?"
                            << "Oui"
                            << "Non" << 0;
    QTest::addRow("Uzbek") << "UZ"
                           << "Aminmisiz ?"
                           << "Ha"
                           << "Yo'q" << 0;
    QTest::addRow("Russian, Cyrillic") << "RU"
                                       << "Вы уверены ?"
                                       << "Да"
                                       << "Нет" << 204;
    QTest::addRow("Spanish") << "SP"
                             << "¿Está Ud. seguro?"
                             << "Sí"
                             << "No" << 0;
    // A primary language of two spaces matches no language, and every caption is expected to stay
    // empty.
    QTest::addRow("none chosen leaves all empty") << "  "
                                                  << ""
                                                  << ""
                                                  << "" << 0;
}

void TestSmallWindows::confirmExitTexts()
{
    QFETCH(QString, primary);
    TestServices t;
    t.state.PrimaryLanguage = primary;
    QString shownQuestion, shownYes, shownNo;
    // Starts at -1 so that a handler that never ran cannot match any row, since every row expects
    // 0 or 204.
    int shownCharset = -1;
    t.dialogs.onExec = [&](QDialog &dialog) {
        auto &window = static_cast<frmExit &>(dialog);
        QLabel *lblExit = window.label(QStringLiteral("lblExit"));
        QVERIFY(lblExit);
        shownQuestion = lblExit->text();
        shownCharset = controlCharset(lblExit);
        shownYes = window.button(QStringLiteral("cmdYes"))->Caption();
        shownNo = window.button(QStringLiteral("cmdNo"))->Caption();
        pressButton(window.button(QStringLiteral("cmdYes")));
    };
    // Pressing Yes inside the handler is what makes ConfirmExit return true here.
    QVERIFY(ConfirmExit(t.services, nullptr));
    QCOMPARE(t.dialogs.opened, QStringList{QStringLiteral("frmExit")});
    QTEST(shownQuestion, "question");
    QTEST(shownYes, "yes");
    QTEST(shownNo, "no");
    QTEST(shownCharset, "charset");
}

void TestSmallWindows::confirmExitAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QStringList>("animations");
    QTest::addRow("Yes") << "cmdYes" << false << true << QStringList{"stop", "play Sad"};
    // Answering No records a second stop followed by the Pleased animation, after the Sad one
    // shown on opening.
    QTest::addRow("No is pleased") << "cmdNo" << false << false
                                   << QStringList{"stop", "play Sad", "stop", "play Pleased"};
    // Starts from ExitConfirmed set to true and checks that a No answer clears it again.
    QTest::addRow("No after an earlier Yes")
        << "cmdNo" << true << false << QStringList{"stop", "play Sad", "stop", "play Pleased"};
}

void TestSmallWindows::confirmExitAnswers()
{
    QFETCH(QString, answer);
    QFETCH(bool, before);
    TestServices t;
    t.loadCharacter();
    // Clears the calls made while loading so that only the exit window's animations are compared.
    t.character().calls.clear();
    t.state.PrimaryLanguage = QStringLiteral("EN");
    t.state.ExitConfirmed = before;
    bool closed = false;
    t.dialogs.onExec = [&](QDialog &dialog) {
        pressButton(static_cast<frmExit &>(dialog).button(answer));
        // Read right after the press, while the dialog still exists, to prove the button itself
        // closed the window.
        closed = !dialog.isVisible();
    };
    QTEST(ConfirmExit(t.services, nullptr), "confirmed");
    QTEST(t.state.ExitConfirmed, "confirmed");
    QVERIFY(closed);
    QTEST(t.character().calls, "animations");
}

void TestSmallWindows::keysAnswer_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QString>("lastAnimation");
    QTest::addRow("Enter: Yes") << QList<int>{Qt::Key_Return} << true << "play Sad";
    QTest::addRow("Space: Yes") << QList<int>{Qt::Key_Space} << true << "play Sad";
    QTest::addRow("Escape: No") << QList<int>{Qt::Key_Escape} << false << "play Pleased";
    // Read together, the rows expect focus to start on Yes and each Tab to move it between No and
    // Yes.
    QTest::addRow("Tab, Enter: No") << QList<int>{Qt::Key_Tab, Qt::Key_Return} << false << "play Pleased";
    QTest::addRow("Tab twice, Space: Yes") << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space} << true
                                           << "play Sad";
}

// Keys as the user types them, each to the widget that has the focus.
void TestSmallWindows::keysAnswer()
{
    QFETCH(QList<int>, keys);
    TestServices t;
    t.loadCharacter();
    t.state.PrimaryLanguage = QStringLiteral("EN");
    // Set to true so that a row expecting No proves the answer clears a value left from before.
    t.state.ExitConfirmed = true; // left from an earlier answer
    bool closed = false;
    t.dialogs.onExec = [&](QDialog &dialog) {
        QApplication::setActiveWindow(&dialog);
        // If the window never becomes active, the handler returns without closing it, and the
        // QVERIFY(closed) below fails.
        if (!QTest::qWaitForWindowActive(&dialog))
            return;
        for (const int key : std::as_const(keys)) {
            // Keys stop being sent once the window has closed, because the focus would then belong
            // to something else.
            if (QWidget *focus = QApplication::focusWidget(); focus && dialog.isVisible())
                QTest::keyClick(focus, Qt::Key(key));
        }
        closed = !dialog.isVisible();
    };
    QTEST(ConfirmExit(t.services, nullptr), "confirmed");
    QVERIFY(closed);
    QTEST(t.character().calls.last(), "lastAnimation");
}

// Only the label text differs by language here; the caption and charset checked in gameOver are
// the same for every row.
void TestSmallWindows::gameOver_data()
{
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("text");
    QTest::addRow("English") << "EN"
                             << "Game Over";
    QTest::addRow("German shows English") << "DE"
                                          << "Game Over";
    QTest::addRow("French") << "FR"
                            << "Game over";
    QTest::addRow("Uzbek") << "UZ"
                           << "O'yin tugadi";
    QTest::addRow("Russian") << "RU"
                             << "Игра закончена";
    QTest::addRow("Spanish") << "SP"
                             << "Se acabó el juego";
}

void TestSmallWindows::gameOver()
{
    QFETCH(QString, primary);
    TestServices t;
    t.state.PrimaryLanguage = primary;
    QString shown, caption;
    int charset = -1;
    bool closed = false;
    t.dialogs.onExec = [&](QDialog &dialog) {
        auto &window = static_cast<frmGameOver &>(dialog);
        shown = window.label(QStringLiteral("lblGameOver"))->text();
        charset = controlCharset(window.label(QStringLiteral("lblGameOver")));
        caption = window.button(QStringLiteral("cmdYes"))->Caption();
        pressButton(window.button(QStringLiteral("cmdYes")));
        closed = !dialog.isVisible();
    };
    ShowGameOver(t.services, nullptr);
    QCOMPARE(t.dialogs.opened, QStringList{QStringLiteral("frmGameOver")});
    QTEST(shown, "text");
    QCOMPARE(caption, QStringLiteral("OK"));
    // Expects 204 in every row, whatever the primary language, unlike the exit window.
    QCOMPARE(charset, 204);
    QVERIFY(closed);
    // Showing Game Over leaves the exit marked as confirmed, even though the window asks nothing.
    QVERIFY(t.state.ExitConfirmed);
}

void TestSmallWindows::gameOverClosesByKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addRow("Enter") << int(Qt::Key_Return);
    QTest::addRow("Space") << int(Qt::Key_Space);
    // Escape closes the window as Enter and Space do, since it has only the one button.
    QTest::addRow("Escape") << int(Qt::Key_Escape);
}

void TestSmallWindows::gameOverClosesByKeys()
{
    QFETCH(int, key);
    TestServices t;
    t.state.PrimaryLanguage = QStringLiteral("EN");
    bool closed = false;
    t.dialogs.onExec = [&](QDialog &dialog) {
        QApplication::setActiveWindow(&dialog);
        // Without an active window or a focus widget, the key would go nowhere, so the handler
        // gives up and leaves closed false.
        if (!QTest::qWaitForWindowActive(&dialog) || !QApplication::focusWidget())
            return;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        closed = !dialog.isVisible();
    };
    ShowGameOver(t.services, nullptr);
    QVERIFY(closed);
}

void TestSmallWindows::helpFont_data()
{
    QTest::addColumn<BoardMode>("boardMode");
    QTest::addColumn<QString>("primary");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("charset");
    // Only the Practice board gives the smaller 9-point type. The charset follows the primary
    // language rather than the board.
    QTest::addRow("Practice board, smaller type") << BoardMode::Practice
                                                  << "EN" << 9 << 0;
    QTest::addRow("Test board") << BoardMode::Test
                                << "EN" << 10 << 0;
    QTest::addRow("no board") << BoardMode::None
                              << "EN" << 10 << 0;
    QTest::addRow("Russian native, Cyrillic") << BoardMode::None
                                              << "RU" << 10 << 204;
    QTest::addRow("French native, Western") << BoardMode::Practice
                                            << "FR" << 9 << 0;
}

void TestSmallWindows::helpFont()
{
    TestServices t;
    t.loadCharacter();
    // Cleared after loading so that the expected calls are only the stop and Suggest made by the
    // help window.
    t.character().calls.clear();
    QFETCH(BoardMode, boardMode);
    QFETCH(QString, primary);
    t.state.BoardMode = boardMode;
    t.state.PrimaryLanguage = primary;
    int size = 0, charset = -1;
    bool closed = false;
    t.dialogs.onExec = [&](QDialog &dialog) {
        auto &window = static_cast<frmHelp &>(dialog);
        size = window.label(QStringLiteral("lblHelp"))->font().pointSize();
        charset = controlCharset(window.label(QStringLiteral("lblHelp")));
        pressButton(window.button(QStringLiteral("cmdClose")));
        closed = !dialog.isVisible();
    };
    ShowHelp(t.services, nullptr, QStringLiteral("Help"));
    QTEST(size, "size");
    QTEST(charset, "charset");
    QVERIFY(closed);
    QCOMPARE(t.character().calls, (QStringList{"stop", "play Suggest"}));
}

void TestSmallWindows::helpText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // Each carriage return becomes a line break, and a CR LF pair becomes one break rather than
    // two.
    QTest::addRow("carriage returns break lines") << "Language: one\r\rThemes: two"
                                                  << "Language: one\n\nThemes: two";
    QTest::addRow("carriage return and line feed") << "a\r\nb"
                                                   << "a\nb";
    // Both rows pass because the label is expected to be plain text, so ampersands and tags are
    // shown as typed.
    QTest::addRow("ampersand as itself") << "Tom & Jerry &x"
                                         << "Tom & Jerry &x";
    QTest::addRow("markup as itself") << "<b>bold</b>"
                                      << "<b>bold</b>";
}

void TestSmallWindows::helpText()
{
    QFETCH(QString, text);
    TestServices t;
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    t.dialogs.onExec = [&](QDialog &dialog) {
        QLabel *lblHelp = static_cast<frmHelp &>(dialog).label(QStringLiteral("lblHelp"));
        shown = lblHelp->text();
        format = lblHelp->textFormat();
        QVERIFY(lblHelp->wordWrap());
    };
    ShowHelp(t.services, nullptr, text);
    QTEST(shown, "shown");
    QCOMPARE(format, Qt::PlainText);
}

// Checks that the help, exit and about windows all work when no character has been loaded into the
// state.
void TestSmallWindows::helpWithoutCharacter()
{
    TestServices t; // no character loaded: every window must still open
    int opened = 0;
    t.dialogs.onExec = [&](QDialog &) { ++opened; };
    ShowHelp(t.services, nullptr, QStringLiteral("x"));
    // The handler presses nothing, so the result is not checked; only the opening of the window
    // counts.
    ConfirmExit(t.services, nullptr);
    // Built directly rather than through ShowAbout, so it does not go through FakeDialogs and is
    // not counted in opened.
    frmAbout about(t.services);
    // QTRY_COMPARE handles events until the interval reads 10000, i.e. until the About timer has
    // taken its first quick step without a character.
    QTRY_COMPARE(about.findChild<QTimer *>(QStringLiteral("Timer1"))->interval(), 10000);
    // Two: help and exit. The About window built above was never passed to exec.
    QCOMPARE(opened, 2);
}

void TestSmallWindows::aboutMovesTheCharacter()
{
    TestServices t;
    t.loadCharacter();
    t.character().calls.clear();
    // FakeRandom hands back these four values in turn, and the two expected moves below are fixed
    // offsets from the corner for exactly these values.
    t.random.values = {0.0, 0.999999, 0.5, 0.25};
    QString firstLine;
    QStringList moves;
    int interval = 0;
    bool closed = false;
    // The corner of the 800 x 600 area the window stands centred in.
    QPoint corner;
    t.dialogs.onExec = [&](QDialog &dialog) {
        auto &window = static_cast<frmAbout &>(dialog);
        // Passing an empty point gives the corner alone, so the expected moves can be written as
        // offsets from it.
        corner = characterplace::over(window, QPoint());
        firstLine = window.label(QStringLiteral("Label1"))->text().section(QLatin1Char('\n'), 0, 0);
        auto *timer = window.findChild<QTimer *>(QStringLiteral("Timer1"));
        QVERIFY(timer);
        // The first move comes almost at once; then every ten seconds.
        QTRY_COMPARE(t.character().callsStartingWith(QStringLiteral("moveTo")).size(), 1);
        interval = timer->interval();
        // Emits the timeout signal at once to get the second move without waiting the ten seconds.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        moves = t.character().callsStartingWith(QStringLiteral("moveTo"));
        pressButton(window.button(QStringLiteral("cmdClose")));
        closed = !dialog.isVisible();
        // Closing the window must stop the timer, or the character would keep moving after About
        // is gone.
        QVERIFY(!timer->isActive());
    };
    ShowAbout(t.services, nullptr);
    QCOMPARE(firstLine, QStringLiteral("Tolvamo 1.8 (October 6, 2003)"));
    QCOMPARE(interval, 10000);
    // Both moves pass -1 as their time, which is the default of FakeCharacter::moveTo.
    QCOMPARE(moves, (QStringList{QStringLiteral("moveTo %1,%2,-1").arg(corner.x() + 1).arg(corner.y() + 500),
                                 QStringLiteral("moveTo %1,%2,-1").arg(corner.x() + 251).arg(corner.y() + 126)}));
    // Because the calls were cleared after loading, both counted stops come from the About
    // window's run.
    QCOMPARE(t.character().calls.count(QStringLiteral("stop")), 2);
    QVERIFY(closed);
}

QTEST_MAIN(TestSmallWindows)
#include "test_smallwindows.moc"
