// The picture button's looks and events along every path of its lifecycle,
// driven through the host window as the platform delivers input.
#include "buttonfixture.h"

#include <QEnterEvent>
#include <QTest>
#include <QWindow>

using kontura::cmdGrafButton;

namespace {

// The window system's word that the pointer left the host window, or came
// back into it at a point of the button, as the platform hands it to the window.
void leaveWindow(ButtonFixture &f)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(f.host()->windowHandle(), &leave);
}

void enterWindow(ButtonFixture &f, QPoint onButton)
{
    const QPointF local = ButtonFixture::ButtonOrigin + onButton;
    QEnterEvent enter(local, local, f.host()->mapToGlobal(local));
    QCoreApplication::sendEvent(f.host()->windowHandle(), &enter);
}

} // namespace

class TestLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void sequence_data();
    void sequence();
    void mousePositionsAreTwips();
    void moveHandlerDecidesTheHoverTest();
    void hoverEndsWhereTheShapeEnds();
    void withoutHoverPictureOnlyTheColourChanges();
    void readingPictureUpWhileHoveredGivesHoverPicture();
    void doubleClick();
    void missingPicturesLeaveTheBackground();
    void disabledButtonIgnoresThePointer();
    void mouseUpHandlerSeesDownLookAndModalWindowGetsThePointer();
    void keysRaiseEventsAndKeepTheLook();
};

// Steps: "in" and "in2" are two points on the button, "out" and "out2" two
// points beside it on the host; "press"/"release" use the left button,
// "rpress"/"rrelease" the right one; "leave" takes the pointer out of the
// program's windows and "enter" brings it back over the button. After every
// step the trace gets the events it raised and then the look in brackets.
void TestLifecycle::sequence_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("trace");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("capture");

    QTest::addRow("normal, move over: hover") << "in"
                                              << "Move [hover]" << false << true;
    QTest::addRow("hover, move inside: hover again") << "in in2"
                                                     << "Move [hover] Move [hover]" << false << true;
    QTest::addRow("hover, move outside: MouseOut, normal, capture released")
        << "in out out2"
        << "Move [hover] Move Out [up] [up]" << false << false;
    QTest::addRow("hover, press: pressed") << "in press"
                                           << "Move [hover] Down1 [down]" << true << true;
    QTest::addRow("pressed, move inside: nothing") << "in press in2"
                                                   << "Move [hover] Down1 [down] Move [down]" << true << true;
    QTest::addRow("pressed, release: MouseUp, Click, up look")
        << "in press release"
        << "Move [hover] Down1 [down] Up1 Click [up]" << false << false;
    QTest::addRow("up look lasts until the next move")
        << "in press release in2"
        << "Move [hover] Down1 [down] Up1 Click [up] Move [hover]" << false << true;
    QTest::addRow("pressed, move outside: dragged off keeps the capture")
        << "in press out"
        << "Move [hover] Down1 [down] Move Out [up]" << false << true;
    QTest::addRow("dragged off, release: MouseUp without Click")
        << "in press out release"
        << "Move [hover] Down1 [down] Move Out [up] Up1 [up]" << false << false;
    QTest::addRow("dragged off, move outside: second MouseOut, released outside, no MouseUp")
        << "in press out out2 release"
        << "Move [hover] Down1 [down] Move Out [up] Move Out [up] [up]" << false << false;
    QTest::addRow("dragged off, move inside: dragged back with hover look")
        << "in press out in2"
        << "Move [hover] Down1 [down] Move Out [up] Move [hover]" << false << true;
    QTest::addRow("dragged back, release: MouseUp and Click")
        << "in press out in2 release"
        << "Move [hover] Down1 [down] Move Out [up] Move [hover] Up1 Click [up]" << false << false;
    QTest::addRow("dragged back, move outside: released outside, no MouseUp")
        << "in press out in2 out2 release"
        << "Move [hover] Down1 [down] Move Out [up] Move [hover] Move Out [up] [up]" << false << false;
    QTest::addRow("released outside, back over the button: hover again")
        << "in press out out2 release in"
        << "Move [hover] Down1 [down] Move Out [up] Move Out [up] [up] Move [hover]" << false << true;
    QTest::addRow("right button presses like the left one")
        << "in rpress rrelease"
        << "Move [hover] Down2 [down] Up2 Click [up]" << false << false;
    QTest::addRow("right button dragged off and away: no MouseUp")
        << "in rpress out out2 rrelease"
        << "Move [hover] Down2 [down] Move Out [up] Move Out [up] [up]" << false << false;
    QTest::addRow("hover, pointer leaves the program: MouseOut, normal, nothing held")
        << "in leave"
        << "Move [hover] Out [up]" << false << false;
    QTest::addRow("left and back: the look waits for a move, which brings hover")
        << "in leave enter in2"
        << "Move [hover] Out [up] [up] Move [hover]" << false << true;
    QTest::addRow("pressed, pointer leaves the program: Qt's grab holds it to the release")
        << "in press leave release"
        << "Move [hover] Down1 [down] [down] Up1 Click [up]" << false << false;
    QTest::addRow("dragged off, pointer leaves the program: the release still raises MouseUp")
        << "in press out leave release"
        << "Move [hover] Down1 [down] Move Out [up] [up] Up1 [up]" << false << false;
}

void TestLifecycle::sequence()
{
    QFETCH(QString, steps);
    QFETCH(QString, trace);
    QFETCH(bool, pressed);
    QFETCH(bool, capture);

    ButtonFixture f;
    f.useThreeLooks();
    const QHash<QString, QPoint> points{
        {"in", {10, 10}}, {"in2", {30, 20}}, {"out", {-30, -30}}, {"out2", {150, 100}}};
    QStringList actual;
    for (const QString &step : steps.split(QLatin1Char(' '))) {
        if (points.contains(step))
            f.moveTo(points.value(step));
        else if (step == QLatin1String("press"))
            f.press();
        else if (step == QLatin1String("release"))
            f.release();
        else if (step == QLatin1String("rpress"))
            f.press(Qt::RightButton);
        else if (step == QLatin1String("rrelease"))
            f.release(Qt::RightButton);
        else if (step == QLatin1String("leave"))
            leaveWindow(f);
        else if (step == QLatin1String("enter"))
            enterWindow(f, points.value(QStringLiteral("in")));
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        // A pointer that left is followed until the program's queue is empty.
        QCoreApplication::processEvents();
        // Hovering or pressed, the button never grabs the desktop's pointer.
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
        actual << f.takeEvents() << QLatin1Char('[') + f.look() + QLatin1Char(']');
    }
    QCOMPARE(actual.join(QLatin1Char(' ')), trace);
    QCOMPARE(f.button()->Pressed(), pressed);
    QCOMPARE(f.button()->holdsCapture(), capture);
}

void TestLifecycle::mousePositionsAreTwips()
{
    ButtonFixture f;
    f.useThreeLooks();
    QPointF down;
    QObject::connect(f.button(), &cmdGrafButton::MouseDown, f.button(),
                     [&](qint16 &, qint16 &, float &x, float &y) {
                         down = {x, y};
                     });
    f.moveTo({10, 5});
    f.press();
    QCOMPARE(down, QPointF(150, 75));
    f.release();
}

void TestLifecycle::moveHandlerDecidesTheHoverTest()
{
    // The hover test takes X and Y as the MouseMove handlers leave them.
    ButtonFixture f;
    f.useThreeLooks();
    QObject::connect(f.button(), &cmdGrafButton::MouseMove, f.button(),
                     [](qint16 &, qint16 &, float &x, float &) { x = -1; });
    f.moveTo({10, 10});
    QCOMPARE(f.takeEvents(), QStringList({"Move", "Out"}));
    QCOMPARE(f.look(), QStringLiteral("up"));
    QVERIFY(!f.button()->holdsCapture());
}

void TestLifecycle::hoverEndsWhereTheShapeEnds()
{
    // Without a grab no move over a cut-away corner reaches the button: the
    // move that takes the pointer there is raised (inside the rectangle) and
    // the hover ends.
    ButtonFixture f;
    f.useThreeLooks();
    f.up = pictures::circleOnWhite(60, QColor(200, 60, 60));
    f.button()->setPictureUp(f.up);
    f.moveTo({30, 30});
    f.moveTo({2, 2});
    QCoreApplication::processEvents();
    QCOMPARE(f.takeEvents(), QStringList({"Move", "Move", "Out"}));
    QCOMPARE(f.look(), QStringLiteral("up"));
    QVERIFY(!f.button()->holdsCapture());
}

void TestLifecycle::withoutHoverPictureOnlyTheColourChanges()
{
    ButtonFixture f;
    f.useThreeLooks();
    f.button()->setPictureMove(QPixmap());
    f.moveTo({10, 10});
    QCOMPARE(f.look(), QStringLiteral("up/ForeColorMove"));
    f.moveTo({-30, -30});
    QCOMPARE(f.takeEvents(), QStringList({"Move", "Move", "Out"}));
    QCOMPARE(f.look(), QStringLiteral("up"));
}

void TestLifecycle::readingPictureUpWhileHoveredGivesHoverPicture()
{
    ButtonFixture f;
    f.useThreeLooks();
    f.moveTo({10, 10});
    QCOMPARE(f.button()->PictureUp().cacheKey(), f.move.cacheKey());
}

void TestLifecycle::doubleClick()
{
    // The second press of a double click raises DblClick instead of
    // MouseDown; its release still raises MouseUp.
    ButtonFixture f;
    f.useThreeLooks();
    f.moveTo({10, 10});
    QTest::mouseDClick(f.host()->windowHandle(), Qt::LeftButton, {},
                       ButtonFixture::ButtonOrigin + QPoint(10, 10));
    QCOMPARE(f.takeEvents(), QStringList({"Move", "Down1", "Up1", "Click", "DblClick", "Up1"}));
    QCOMPARE(f.look(), QStringLiteral("up"));
    QVERIFY(!f.button()->holdsCapture());
}

void TestLifecycle::missingPicturesLeaveTheBackground()
{
    // Without an up picture, hovering off keeps the shown picture and a
    // release shows none; a press without a down picture shows none either.
    ButtonFixture f;
    f.useThreeLooks();
    f.button()->setPictureUp(QPixmap());
    f.moveTo({10, 10});
    QCOMPARE(f.look(), QStringLiteral("hover"));
    f.moveTo({-30, -30});
    QCOMPARE(f.look(), QStringLiteral("hover/ForeColor"));
    f.moveTo({10, 10});
    f.press();
    QCOMPARE(f.look(), QStringLiteral("down"));
    f.release();
    QCOMPARE(f.look(), QStringLiteral("none/ForeColor"));
    f.button()->setPictureDown(QPixmap());
    f.press();
    QCOMPARE(f.look(), QStringLiteral("none/ForeColorDown"));
    f.release();
}

void TestLifecycle::disabledButtonIgnoresThePointer()
{
    ButtonFixture f;
    f.useThreeLooks();
    f.button()->setEnabled(false);
    QVERIFY(!f.button()->Enabled());
    f.click({10, 10});
    f.moveTo({-30, -30});
    QVERIFY(f.takeEvents().isEmpty());
    QCOMPARE(f.look(), QStringLiteral("up"));
    QVERIFY(!f.button()->holdsCapture());

    // Disabling a hovered button gives the pointer back to the host.
    f.button()->setEnabled(true);
    f.moveTo({10, 10});
    QVERIFY(f.button()->holdsCapture());
    f.button()->setEnabled(false);
    QVERIFY(!f.button()->holdsCapture());
    const int before = f.hostPresses();
    f.moveTo({-30, -30});
    f.press();
    f.release();
    QCOMPARE(f.hostPresses(), before + 1);
}

void TestLifecycle::mouseUpHandlerSeesDownLookAndModalWindowGetsThePointer()
{
    ButtonFixture f;
    f.useThreeLooks();
    QString lookInHandler;
    int dialogPresses = 0;
    QObject::connect(f.button(), &cmdGrafButton::MouseUp, f.button(), [&] {
        lookInHandler = f.look();
        QWidget dialog(f.host(), Qt::Dialog);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.resize(100, 80);
        ButtonFixture::countPresses(&dialog, &dialogPresses);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QWindow *window = dialog.windowHandle();
        QTest::mouseMove(window, {20, 20});
        QTest::mousePress(window, Qt::LeftButton, {}, {20, 20});
        QTest::mouseRelease(window, Qt::LeftButton, {}, {20, 20});
    });
    f.click({10, 10});
    QCOMPARE(lookInHandler, QStringLiteral("down"));
    QCOMPARE(dialogPresses, 1);
    QCOMPARE(f.look(), QStringLiteral("up"));
}

void TestLifecycle::keysRaiseEventsAndKeepTheLook()
{
    ButtonFixture f;
    f.useThreeLooks();
    QStringList keys;
    QObject::connect(f.button(), &cmdGrafButton::KeyDown, f.button(), [&](qint16 &code, qint16 &shift) {
        keys << QStringLiteral("KeyDown %1 %2").arg(code).arg(shift);
    });
    QObject::connect(f.button(), &cmdGrafButton::KeyPress, f.button(),
                     [&](qint16 &ascii) { keys << QStringLiteral("KeyPress %1").arg(ascii); });
    QObject::connect(f.button(), &cmdGrafButton::KeyUp, f.button(), [&](qint16 &code, qint16 &shift) {
        keys << QStringLiteral("KeyUp %1 %2").arg(code).arg(shift);
    });
    QWidget *area = f.button()->findChild<QWidget *>();
    QVERIFY(area);
    area->setFocus();
    QTest::keyClick(area, Qt::Key_A, Qt::ShiftModifier);
    // QTest types a lower-case letter even with Shift held.
    QCOMPARE(keys, QStringList({"KeyDown 16 1", "KeyDown 65 1", "KeyPress 97", "KeyUp 65 1", "KeyUp 16 0"}));
    QCOMPARE(f.look(), QStringLiteral("up"));
    QVERIFY(!f.button()->Pressed());
    QCOMPARE(f.takeEvents(), QStringList());
}

QTEST_MAIN(TestLifecycle)
#include "test_lifecycle.moc"
