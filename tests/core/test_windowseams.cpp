/*
 * Tests the shared window pieces: a guard that stops a timer and restores it, a key filter that
 * sees a window's keys before its controls, and description files that build named controls. Each
 * description test writes JSON to a temporary file through description(), loads it into a window
 * or host, fetches controls by name, and removes the file. The key test needs shown, exposed
 * windows because key clicks travel through real focus. The library test registers its factory
 * before loading, so the new kind is known when the file is read.
 */
#include "core/ui/fixedwindow.h"
#include "core/ui/keypreview.h"
#include "core/ui/timerguard.h"

#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTest>

// The pieces every section window builds on: the timer held still around a
// modal window, keys seen by the window before its controls, and the controls
// of a description found by name.
class TestWindowSeams : public QObject
{
    Q_OBJECT

    static QString description(const QByteArray &json)
    {
        // Counts calls across the whole run so each file name is new within one process, while the
        // process id keeps parallel runs apart; the second call in process 4100 gives
        // tolvamo-seams-4100-2.json.
        static int count = 0;
        const QString path = QDir::temp().filePath(QStringLiteral("tolvamo-seams-%1-%2.json")
                                                       .arg(QCoreApplication::applicationPid())
                                                       .arg(++count));
        // The file closes when it leaves scope, so the JSON is flushed before the caller loads the
        // path.
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(json);
        return path;
    }

private slots:
    void timerGuardRestoresWhatWasRunning_data()
    {
        // The rows cover a slow and a fast interval on a running timer, plus a stopped timer that
        // the guard must leave stopped.
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("interval");
        QTest::addRow("running countdown") << true << 1000;
        QTest::addRow("running tick") << true << 16;
        QTest::addRow("paused game stays paused") << false << 16;
    }
    void timerGuardRestoresWhatWasRunning()
    {
        QFETCH(bool, running);
        QFETCH(int, interval);
        QTimer timer;
        timer.setInterval(interval);
        if (running)
            timer.start();
        {
            // While the guard lives, the timer must be stopped and wasRunning must report the
            // state seen at construction.
            TimerGuard guard(timer);
            QCOMPARE(guard.wasRunning(), running);
            QVERIFY(!timer.isActive());
            // The modal window may change the interval meanwhile; the old one comes back.
            timer.setInterval(5);
        }
        // Once the guard's scope ends, the timer is active only if it was before, and a running
        // timer is back at 1000 or 16 despite the change to 5.
        QCOMPARE(timer.isActive(), running);
        if (running)
            QCOMPARE(timer.interval(), interval);
    }

    // There are no checks here; the test passes if the guard, destroyed at the end of the method
    // after its timer is gone, does not crash.
    void timerGuardOutlivesItsTimer()
    {
        auto *timer = new QTimer;
        timer->start(10);
        TimerGuard guard(*timer);
        delete timer; // the window closed while its modal question was open
    }

    void keysReachTheWindowWhateverHasTheFocus()
    {
        QWidget window;
        auto *edit = new QLineEdit(&window);
        auto *button = new QPushButton(QStringLiteral("b"), &window);
        QStringList seen;
        // Returning true claims the key so the focused control never gets it; returning false lets
        // it go on as usual.
        new KeyPreview(&window, [&seen](QKeyEvent *event) {
            if (event->key() != Qt::Key_Space)
                return false;
            seen << QStringLiteral("space");
            return true;
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // One space goes to a text box and one to a button, so seen must hold two entries
        // whichever control has focus.
        for (QWidget *focus : {static_cast<QWidget *>(edit), static_cast<QWidget *>(button)}) {
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_Space);
        }
        QCOMPARE(seen, (QStringList{QStringLiteral("space"), QStringLiteral("space")}));
        // The space never reached the text box; other keys still do.
        QVERIFY(edit->text().isEmpty());
        QTest::keyClick(edit, Qt::Key_A);
        QCOMPARE(edit->text(), QStringLiteral("a"));

        // Keys meant for another window are not this window's.
        QWidget other;
        auto *otherEdit = new QLineEdit(&other);
        other.show();
        // The filter on window must neither record nor swallow a key aimed at another window's
        // control.
        QTest::keyClick(otherEdit, Qt::Key_Space);
        QCOMPARE(seen.size(), 2);
        QCOMPARE(otherEdit->text(), QStringLiteral(" "));
    }

    void controlsAreFoundByNameAndClassOrLoudly()
    {
        const QString path = description(R"({
            "window": {"size": [200, 100]},
            "controls": [
                {"name": "Text1", "class": "TextBox", "geometry": [1, 2, 100, 20],
                 "properties": {"MaxLength": 12, "Font": {"name": "Times New Roman", "size": 14}}},
                {"name": "ProgressBar1", "class": "ProgressBar", "geometry": [1, 30, 100, 10],
                 "properties": {"Minimum": 0, "Maximum": 20, "Value": 7}},
                {"name": "Command1", "class": "PushButton", "geometry": [1, 50, 60, 20],
                 "properties": {"Caption": "Speak"}},
                {"name": "lblWord", "class": "Label", "geometry": [1, 80, 60, 20]}
            ]})");
        // The description is loaded here; require then finds a control by name and checks it is of
        // the asked class.
        FixedWindow window(path, nullptr);
        auto *text = window.require<QLineEdit>(QStringLiteral("Text1"));
        QCOMPARE(text->maxLength(), 12);
        QCOMPARE(text->geometry(), QRect(1, 2, 100, 20));
        QCOMPARE(window.require<QProgressBar>(QStringLiteral("ProgressBar1"))->value(), 7);
        QCOMPARE(window.require<QPushButton>(QStringLiteral("Command1"))->text(), QStringLiteral("Speak"));
        QVERIFY(window.require<QLabel>(QStringLiteral("lblWord")));

        // A missing name and a name of the wrong class both throw std::logic_error, and for the
        // wrong class the message names both the control and its real class.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, window.require<QLabel>(QStringLiteral("lblNoSuch")));
        try {
            window.require<QLabel>(QStringLiteral("Text1"));
            QFAIL("a text box taken for a label");
        } catch (const std::logic_error &error) {
            QVERIFY(QString::fromUtf8(error.what()).contains(QStringLiteral("Text1")));
            QVERIFY(QString::fromUtf8(error.what()).contains(QStringLiteral("QLineEdit")));
        }
        QFile::remove(path);
    }

    void aWindowLibraryAddsItsOwnKind()
    {
        // The factory gets the host and the control's properties and returns the widget it built;
        // it never reads Visible, so the hidden check below depends on the loader applying it.
        WindowDescription::registerControlKind(QStringLiteral("Test.Strip"),
                                               [](QWidget *host, const QJsonObject &properties) -> QWidget * {
                                                   auto *strip = new QLabel(host);
                                                   strip->setText(properties.value(QStringLiteral("Caption")).toString());
                                                   return strip;
                                               });
        const QString path = description(R"({"controls": [
            {"name": "picStrip", "class": "Test.Strip", "geometry": [0, 0, 50, 10],
             "properties": {"Caption": "strip", "Visible": false}},
            {"name": "picUnknown", "class": "Test.NoSuchKind", "geometry": [0, 0, 5, 5]}]})");
        QWidget host;
        const WindowDescription d = WindowDescription::load(path, &host);
        auto *strip = d.require<QLabel>(QStringLiteral("picStrip"));
        QCOMPARE(strip->text(), QStringLiteral("strip"));
        QVERIFY(strip->isHidden());
        // An unregistered class does not make the load fail; that control is simply absent and
        // control returns nullptr.
        QCOMPARE(d.control(QStringLiteral("picUnknown")), nullptr);
        QFile::remove(path);
    }
};

// QTEST_MAIN starts an application object, which these tests need because they create widgets.
QTEST_MAIN(TestWindowSeams)
#include "test_windowseams.moc"
