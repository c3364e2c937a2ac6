#include "fixture.h"

#include "core/character/characterbuiltin.h"
#include "core/character/characterloader.h"
#include "core/sound/playcue.h"
#include "core/sound/qtsoundoutput.h"
#include "core/sound/speakword.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>
#include <QTest>

using namespace Qt::StringLiterals;

// The real character and sound output on a machine that may have no sound
// device and no display: they run, show their windows, and never fail.
class TestCharacter : public QObject
{
    Q_OBJECT

private slots:
    void loader_data();
    void loader();
    void showSpeakAndHide();
    void stopSilencesAndDropsBalloon();
    void moveTo();
    void standsOverTheFocusedWindowAndFollowsIt();
    void keptOnTheScreen();
    void speakWordOnRealCharacter();
    void soundOutput();
};

void TestCharacter::loader_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("loads");

    QTest::addRow("Merlin") << u"Merlin"_s << u"Merlin.acs"_s << true;
    QTest::addRow("file in a folder") << u"Merlin"_s << u"/chars/merlin.ACS"_s << true;
    QTest::addRow("other name") << u"Genie"_s << u"Merlin.acs"_s << false;
    QTest::addRow("other file") << u"Merlin"_s << u"Genie.acs"_s << false;
}

void TestCharacter::loader()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    QFETCH(bool, loads);
    BuiltinCharacterLoader loader;
    SpeakingCharacter *character = loader.load(name, file);
    QCOMPARE(character != nullptr, loads);
    if (loads)
        QCOMPARE(loader.load(name, file), character);
}

void TestCharacter::showSpeakAndHide()
{
    BuiltinCharacter character;
    character.setPosition(451, 2);
    QCOMPARE(character.window()->pos(), QPoint(451, 2));
    QVERIFY(!character.visible());

    character.show();
    QVERIFY(character.visible());
    QVERIFY(character.window()->isVisible());
    character.play(u"Greet"_s);
    character.setLanguageId(1049);
    character.setBalloonFont(u"Times New Roman"_s, 204);
    character.speak(u"\\Spd=120\\Привет"_s);
    QCOMPARE(character.model().pending(), (QStringList{u"Greet"_s, u"speak Привет"_s}));

    character.tick(2000);
    QVERIFY(character.model().currentSpeech());
    QVERIFY(character.balloon()->isVisible());
    // The balloon never shows the rate tag.
    QCOMPARE(character.balloonText(), u"Привет"_s);
    QTRY_VERIFY_WITH_TIMEOUT(!character.model().busy(), 20000);
    QTRY_VERIFY(character.balloonText().isEmpty());

    character.hide();
    QVERIFY(!character.visible());
    character.tick(1000);
    QVERIFY(!character.window()->isVisible());
}

void TestCharacter::stopSilencesAndDropsBalloon()
{
    BuiltinCharacter character;
    character.show();
    character.speak(u"\\Spd=120\\Hello there"_s);
    character.play(u"Wave"_s);
    QVERIFY(character.balloon()->isVisible());
    character.stop();
    QVERIFY(!character.model().busy());
    QVERIFY(!character.balloon()->isVisible());
    // Speech made after a stop still comes through.
    character.speak(u"Again"_s);
    QTRY_VERIFY_WITH_TIMEOUT(!character.model().busy(), 20000);
}

void TestCharacter::moveTo()
{
    BuiltinCharacter character;
    character.setPosition(451, 2);
    character.show();
    character.moveTo(699, 90, 0);
    QCOMPARE(character.window()->pos(), QPoint(699, 90));
    character.moveTo(597, 193, 200);
    QTRY_COMPARE(character.window()->pos(), QPoint(597, 193));
    character.moveTo(100, 100);
    QTRY_COMPARE_WITH_TIMEOUT(character.window()->pos(), QPoint(100, 100), 5000);
}

// The character belongs to the program window with the focus, or the one a
// modal window hands it to; goes back to the window under a dialog that
// closes, and moves along when its window moves. It is transient for no
// single window (a window manager keeps it over every window of the program).
void TestCharacter::standsOverTheFocusedWindowAndFollowsIt()
{
    BuiltinCharacter character;
    character.setPosition(451, 2);
    character.show();

    QWidget menu;
    menu.setGeometry(0, 0, 300, 200);
    menu.show();
    menu.activateWindow();
    QTRY_COMPARE(character.owner(), menu.windowHandle());
    QCOMPARE(character.window()->windowHandle()->transientParent(), nullptr);
    QCOMPARE(character.balloon()->windowHandle() ? character.balloon()->windowHandle()->transientParent() : nullptr,
             nullptr);

    QDialog board(&menu);
    board.show();
    board.activateWindow();
    QTRY_COMPARE(character.owner(), board.windowHandle());
    board.hide();
    QTRY_COMPARE(character.owner(), menu.windowHandle());

    QDialog dictionary(&menu);
    character.standOver(&dictionary);
    QCOMPARE(character.owner(), dictionary.windowHandle());
    character.standOver(&menu);
    QCOMPARE(character.owner(), menu.windowHandle());

    menu.move(30, 20);
    QTRY_COMPARE(character.window()->pos(), QPoint(481, 22));
}

// Wherever it is sent or taken, the character stays on the screen, and it
// goes back to its place beside its window once there is room again.
void TestCharacter::keptOnTheScreen()
{
    BuiltinCharacter character;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    character.setPosition(area.left() - 50, area.top() - 99);
    QCOMPARE(character.window()->pos(), area.topLeft());
    character.moveTo(area.right(), area.bottom(), 0);
    QCOMPARE(character.window()->geometry().bottomRight(), area.bottomRight());
    character.moveTo(area.right(), area.top() + 10, 100);
    QTRY_COMPARE(character.window()->pos(), QPoint(area.right() + 1 - character.window()->width(), area.top() + 10));

    character.setPosition(451, 2);
    character.show();
    QWidget dictionary(nullptr, Qt::FramelessWindowHint);
    dictionary.setGeometry(200, 100, 300, 200);
    dictionary.show();
    character.standOver(&dictionary);
    // Dragged to the top edge: the character stops at it.
    dictionary.move(200, 0);
    QTRY_COMPARE(character.window()->pos(), QPoint(451, area.top()));
    character.speak(u"Hello"_s);
    QTRY_VERIFY(character.balloon()->isVisible());
    QVERIFY(area.contains(character.balloon()->geometry()));
    // Back down: it stands where it stood beside the window before.
    dictionary.move(200, 100);
    QTRY_COMPARE(character.window()->pos(), QPoint(451, 2));
}

void TestCharacter::speakWordOnRealCharacter()
{
    TestServices t;
    BuiltinCharacter character;
    t.state.Character = &character;
    t.state.SecondaryLanguage = u"FR"_s;
    character.show();
    SpeakWord(t.services, u"йtй"_s);
    QCOMPARE(character.languageId(), 1036);
    QCOMPARE(character.model().pending(), QStringList{u"speak Été"_s});
    QCOMPARE(character.balloonText(), u"Été"_s);

    // The voice reads Uzbek in Cyrillic letters; the balloon shows the word as written.
    t.state.SecondaryLanguage = u"UZ"_s;
    SpeakWord(t.services, u"to'ng'iz"_s);
    QCOMPARE(character.model().pending(), QStringList{u"speak Тунгиз"_s});
    QCOMPARE(character.balloonText(), u"To'ng'iz"_s);
}

void TestCharacter::soundOutput()
{
    TestServices t;
    QtSoundOutput cues;
    QtSoundOutput gunshot;
    cues.play(sounds::path(sounds::TrainFile), true);
    cues.play(sounds::path(sounds::ClickFile), false);
    gunshot.play(sounds::path(sounds::GunshotFile), false);
    cues.play(sounds::path(u"missing.wav"_s), false);
    cues.play(QString(), false);
    QTest::qWait(100);
    cues.stop();
    gunshot.stop();
}

QTEST_MAIN(TestCharacter)
#include "test_character.moc"
