// The picture button from the keyboard: Tab passes through it, Space and
// Enter press it, other keys reach its host, and the focus shows as a ring.
#include "buttonfixture.h"

#include "kontura/cmdgrafbutton.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

using kontura::cmdGrafButton;

namespace {

QWidget *innerArea(cmdGrafButton *button)
{
    return button->findChild<QWidget *>();
}

// Records the keys that reach a widget's own key handler.
class KeyCounter final : public QObject
{
public:
    explicit KeyCounter(QWidget *target) : QObject(target) { target->installEventFilter(this); }
    QList<int> keys;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent *>(event)->key();
        return false;
    }
};

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void tabMovesOnInBothDirections();
    void aClickLeavesTheFocusWhereItWas();
    void keyPressesTheButton_data();
    void keyPressesTheButton();
    void aDisabledButtonIsNotPressedByKeys();
    void otherKeysReachTheHost();
    void focusShowsAsARingAlongTheOutline();
};

void TestKeyboard::tabMovesOnInBothDirections()
{
    ButtonFixture f;
    f.useThreeLooks();
    auto *before = new QLineEdit(f.host());
    auto *after = new QLineEdit(f.host());
    before->setGeometry(0, 0, 40, 20);
    after->setGeometry(200, 0, 40, 20);
    QWidget::setTabOrder(before, innerArea(f.button()));
    QWidget::setTabOrder(innerArea(f.button()), after);
    before->show();
    after->show();
    f.host()->activateWindow();
    before->setFocus();
    QTRY_VERIFY(before->hasFocus());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY(innerArea(f.button())->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY(after->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(innerArea(f.button())->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(before->hasFocus());
    // Passing through pressed nothing.
    QCOMPARE(f.takeEvents(), QStringList());
    QCOMPARE(f.look(), QStringLiteral("up"));
}

void TestKeyboard::aClickLeavesTheFocusWhereItWas()
{
    ButtonFixture f;
    f.useThreeLooks();
    auto *box = new QLineEdit(f.host());
    box->setGeometry(0, 0, 40, 20);
    box->show();
    f.host()->activateWindow();
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    f.click({10, 10});
    QVERIFY(f.takeEvents().contains(QStringLiteral("Click")));
    QVERIFY(box->hasFocus());
}

void TestKeyboard::keyPressesTheButton_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addRow("space") << Qt::Key_Space;
    QTest::addRow("return") << Qt::Key_Return;
    QTest::addRow("enter of the number pad") << Qt::Key_Enter;
}

void TestKeyboard::keyPressesTheButton()
{
    QFETCH(Qt::Key, key);
    ButtonFixture f;
    f.useThreeLooks();
    QString lookInHandler;
    QObject::connect(f.button(), &cmdGrafButton::MouseUp, f.button(),
                     [&] { lookInHandler = f.look(); });
    QWidget *area = innerArea(f.button());
    area->setFocus();

    QTest::keyPress(area, key);
    QCOMPARE(f.takeEvents(), QStringList({"Down1"}));
    QCOMPARE(f.look(), QStringLiteral("down"));
    QVERIFY(f.button()->Pressed());
    // Holding the key down repeats nothing.
    QTest::keyPress(area, key, Qt::NoModifier, -1);
    QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(area, &repeat);
    QCOMPARE(f.takeEvents(), QStringList());

    QTest::keyRelease(area, key);
    QCOMPARE(f.takeEvents(), QStringList({"Up1", "Click"}));
    // The host's handler sees the down look, as after a click.
    QCOMPARE(lookInHandler, QStringLiteral("down"));
    QCOMPARE(f.look(), QStringLiteral("up"));
    QVERIFY(!f.button()->Pressed());
}

void TestKeyboard::aDisabledButtonIsNotPressedByKeys()
{
    ButtonFixture f;
    f.useThreeLooks();
    QWidget *area = innerArea(f.button());
    area->setFocus();
    f.button()->setEnabled(false);
    QTest::keyClick(area, Qt::Key_Space);
    QCOMPARE(f.takeEvents(), QStringList());
    QCOMPARE(f.look(), QStringLiteral("up"));
}

void TestKeyboard::otherKeysReachTheHost()
{
    ButtonFixture f;
    f.useThreeLooks();
    auto *host = new KeyCounter(f.host());
    QWidget *area = innerArea(f.button());
    area->setFocus();
    QTest::keyClick(area, Qt::Key_Escape);
    QTest::keyClick(area, Qt::Key_A);
    QTest::keyClick(area, Qt::Key_Space);
    // Escape and letters go on to the window; the key that presses the button stays with it.
    QCOMPARE(host->keys, QList<int>({Qt::Key_Escape, Qt::Key_A}));
}

void TestKeyboard::focusShowsAsARingAlongTheOutline()
{
    ButtonFixture f;
    const QColor fill(200, 60, 60);
    f.button()->setPictureUp(pictures::circleOnWhite(45, fill));
    f.button()->setCaption(QString());
    QWidget *area = innerArea(f.button());
    f.host()->activateWindow();
    area->setFocus();
    QTRY_VERIFY(area->hasFocus());
    const QImage focused = area->grab().toImage();
    area->clearFocus();
    QVERIFY(!area->hasFocus());
    const QImage unfocused = area->grab().toImage();
    QVERIFY(focused != unfocused);
    // The ring follows the round outline: the edge of the circle changes,
    // its middle and the cut-away corner do not.
    QVERIFY(focused.pixelColor(22, 1) != unfocused.pixelColor(22, 1));
    QCOMPARE(unfocused.pixelColor(22, 1), fill);
    QCOMPARE(focused.pixelColor(22, 22), fill);
    QCOMPARE(focused.pixelColor(0, 0), unfocused.pixelColor(0, 0));
    // The ring is no part of the picture the shape is made from.
    area->setFocus();
    QTRY_VERIFY(area->hasFocus());
    QCOMPARE(f.button()->hDC()->pixelColor(22, 1), fill);
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
