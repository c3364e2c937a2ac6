// The typing drill's beep is the program's own tone, played beside the cues
// (a desktop's bell is silent on most desktops).
#include "fixture.h"
#include "pointer.h"

#include "typing/frmtype.h"

#include "core/sound/playcue.h"
#include "kontura/cmdgrafbutton.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>

class TestTypingBeep : public QObject
{
    Q_OBJECT

private slots:
    void beepsThroughTheProgramsSound_data();
    void beepsThroughTheProgramsSound();
};

void TestTypingBeep::beepsThroughTheProgramsSound_data()
{
    QTest::addColumn<QString>("timeLimit");
    QTest::addRow("each second of the countdown") << QStringLiteral("1");
    QTest::addRow("Enter on an empty answer") << QStringLiteral("0");
}

void TestTypingBeep::beepsThroughTheProgramsSound()
{
    QFETCH(QString, timeLimit);
    TestServices t;
    QVERIFY(t.useNumberedDatabase(1, 3));
    t.loadCharacter();
    t.state.CurrentTheme = 1;
    t.state.PrimaryLanguage = QStringLiteral("EN");
    t.state.SecondaryLanguage = QStringLiteral("DE");
    t.settings->WriteSetting(QStringLiteral("TimeLimit"), timeLimit);
    // The window as the program makes it, with its own platform.
    frmType window(t.services);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    pressButton(window.findChild<kontura::cmdGrafButton *>(QStringLiteral("cmdStart")));
    if (timeLimit == QLatin1String("1"))
        QMetaObject::invokeMethod(window.findChild<QTimer *>(QStringLiteral("Timer1")), "timeout");
    else
        QTest::keyClick(window.findChild<QLineEdit *>(QStringLiteral("Text1")), Qt::Key_Return);

    QCOMPARE(t.effects.files(), QStringList{sounds::BeepFile});
    QCOMPARE(t.effects.played.front().repeat, false);
    // The cue playing goes on.
    QVERIFY(t.cues.played.isEmpty());
}

QTEST_MAIN(TestTypingBeep)
#include "test_typingbeep.moc"
