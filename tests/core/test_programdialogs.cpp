#include "fakes.h"

#include "core/module1.h"
#include "core/ui/programdialogs.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

// A modal window run through the program's dialogs takes the character over
// as it opens and gives it back to the window it opened from as it closes.
class TestProgramDialogs : public QObject
{
    Q_OBJECT

private slots:
    void handsTheCharacterOverAndBack();
    void withoutCharacter();
    void characterLetGoWhileOpen();
};

namespace {

// Runs `dialog` modally from `menu`, doing `meanwhile` while it is open, then closing it.
int runFrom(QWidget &menu, QDialog &dialog, ProgramDialogs &dialogs, const std::function<void()> &meanwhile)
{
    menu.show();
    menu.activateWindow();
    if (!QTest::qWaitForWindowActive(&menu))
        return -1;
    QTimer::singleShot(0, &dialog, [&dialog, meanwhile] {
        meanwhile();
        dialog.accept();
    });
    return dialogs.exec(dialog);
}

} // namespace

void TestProgramDialogs::handsTheCharacterOverAndBack()
{
    Module1 state;
    FakeCharacter character;
    state.Character = &character;
    ProgramDialogs dialogs(state);
    QWidget menu;
    QDialog board(&menu);
    QList<QWidget *> whileOpen;
    QCOMPARE(runFrom(menu, board, dialogs, [&] { whileOpen = character.stoodOver; }), int(QDialog::Accepted));
    QCOMPARE(whileOpen, QList<QWidget *>{&board});
    QCOMPARE(character.stoodOver, (QList<QWidget *>{&board, &menu}));
}

void TestProgramDialogs::withoutCharacter()
{
    Module1 state;
    ProgramDialogs dialogs(state);
    QWidget menu;
    QDialog board(&menu);
    QCOMPARE(runFrom(menu, board, dialogs, [] {}), int(QDialog::Accepted));
}

// The Dictionary run alone lets its character go as it closes: nothing is
// handed back to a character that is no longer the program's.
void TestProgramDialogs::characterLetGoWhileOpen()
{
    Module1 state;
    FakeCharacter character;
    state.Character = &character;
    ProgramDialogs dialogs(state);
    QWidget menu;
    QDialog dictionary(&menu);
    QCOMPARE(runFrom(menu, dictionary, dialogs, [&state] { state.Character = nullptr; }), int(QDialog::Accepted));
    QCOMPARE(character.stoodOver, QList<QWidget *>{&dictionary});
}

QTEST_MAIN(TestProgramDialogs)
#include "test_programdialogs.moc"
