// Messages in the program's look: their buttons, their answers and their text.
#include "core/ui/fittext.h"
#include "core/ui/messagewindow.h"
#include "fixture.h"
#include "pointer.h"

#include "kontura/cmdgrafbutton.h"

#include <QFontInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using Buttons = QMessageBox::StandardButtons;
using Answer = QMessageBox::StandardButton;

// Each slot builds its own widgets; the only thing shared is the TestServices made once in
// initTestCase.
class TestMessageWindow : public QObject
{
    Q_OBJECT

private slots:
    // initTestCase runs once before every other slot, so the services outlive each window the
    // slots build.
    void initTestCase() { m_services = std::make_unique<TestServices>(); }
    void choices_data();
    void choices();
    void buttonAnswers_data();
    void buttonAnswers();
    void keysAnswer_data();
    void keysAnswer();
    void windowCloseWithoutWayOutIsRefused();
    void showsTextTitleAndIcon();
    void standInClosesWhenAnswered();
    void fittedLabelGetsItsSizeBack();
    void fittedWrappedLabel();
    void groupOfCaptionsSharesOneSize();
    void tooLongCaptionIsElided();
    void buttonCaptionsKeepAMargin();

private:
    std::unique_ptr<TestServices> m_services; // the program's pictures and fonts
};

void TestMessageWindow::choices_data()
{
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<QStringList>("captions");
    // escape holds the answer the Escape key gives, stored as an int so that NoButton, meaning
    // there is no way out, fits the same column.
    QTest::addColumn<int>("escape");
    QTest::newRow("OK") << Buttons(QMessageBox::Ok) << QStringList{"OK"} << int(QMessageBox::Ok);
    // Captions come in a fixed order, not in the order the flags were ORed: Yes before No, and OK
    // before Cancel.
    QTest::newRow("Yes and No") << Buttons(QMessageBox::No | QMessageBox::Yes) << QStringList{"Yes", "No"}
                                << int(QMessageBox::No);
    QTest::newRow("OK and Cancel") << Buttons(QMessageBox::Cancel | QMessageBox::Ok)
                                   << QStringList{"OK", "Cancel"} << int(QMessageBox::Cancel);
    // With Yes as the only button, Escape still answers Yes.
    QTest::newRow("Yes alone has no way out but Yes") << Buttons(QMessageBox::Yes) << QStringList{"Yes"}
                                                      << int(QMessageBox::Yes);
    // Yes with OK has no button that counts as a way out, so escapeAnswer gives NoButton;
    // windowCloseWithoutWayOutIsRefused shows that Escape then leaves the window open.
    QTest::newRow("Yes and OK: no way out") << Buttons(QMessageBox::Yes | QMessageBox::Ok)
                                            << QStringList{"Yes", "OK"} << int(QMessageBox::NoButton);
    // An empty set of buttons still shows OK, and Escape answers OK.
    QTest::newRow("none gives OK") << Buttons() << QStringList{"OK"} << int(QMessageBox::Ok);
}

void TestMessageWindow::choices()
{
    QFETCH(Buttons, buttons);
    QFETCH(QStringList, captions);
    QStringList shown;
    // Only the captions are collected, so this checks both which buttons choicesFor returns and
    // their order.
    for (const messagewindow::Choice &choice : messagewindow::choicesFor(buttons))
        shown << choice.caption;
    QCOMPARE(shown, captions);
    // Both sides are compared as ints, matching the int column.
    QTEST(int(messagewindow::escapeAnswer(buttons)), "escape");
}

void TestMessageWindow::buttonAnswers_data()
{
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<Answer>("press");
    QTest::newRow("OK") << Buttons(QMessageBox::Ok) << QMessageBox::Ok;
    QTest::newRow("Yes") << Buttons(QMessageBox::Yes | QMessageBox::No) << QMessageBox::Yes;
    QTest::newRow("No") << Buttons(QMessageBox::Yes | QMessageBox::No) << QMessageBox::No;
}

void TestMessageWindow::buttonAnswers()
{
    QFETCH(Buttons, buttons);
    QFETCH(Answer, press);
    MessageWindow window(QMessageBox::Information, QString(), QStringLiteral("Question"), buttons);
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy finished(&window, &QDialog::finished);
    // button() returns null for a button that is not in the set, so the QVERIFY guards the
    // geometry call below.
    kontura::cmdGrafButton *button = window.button(press);
    QVERIFY(button);
    clickAt(&window, button->geometry().center());
    // A click on the button's centre answers with that button, emits finished exactly once and
    // hides the window.
    QCOMPARE(window.answer(), press);
    QCOMPARE(finished.count(), 1);
    QVERIFY(window.isHidden());
}

void TestMessageWindow::keysAnswer_data()
{
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<Answer>("answer");
    const Buttons yesNo = QMessageBox::Yes | QMessageBox::No;
    const Buttons yesNoCancel = yesNo | QMessageBox::Cancel;
    QTest::newRow("Escape: No") << yesNo << QList<int>{Qt::Key_Escape} << QMessageBox::No;
    // When Cancel is present, Escape picks Cancel over No.
    QTest::newRow("Escape: Cancel before No") << yesNoCancel << QList<int>{Qt::Key_Escape} << QMessageBox::Cancel;
    // Enter, keypad Enter and Space all press the focused button, and focus starts on Yes.
    QTest::newRow("Enter: Yes") << yesNo << QList<int>{Qt::Key_Return} << QMessageBox::Yes;
    QTest::newRow("Enter of the number pad: Yes") << yesNo << QList<int>{Qt::Key_Enter} << QMessageBox::Yes;
    QTest::newRow("Space: Yes") << yesNo << QList<int>{Qt::Key_Space} << QMessageBox::Yes;
    QTest::newRow("Escape on OK: OK") << Buttons(QMessageBox::Ok) << QList<int>{Qt::Key_Escape} << QMessageBox::Ok;
    // One Tab moves the focus from Yes to No, so Enter then answers No.
    QTest::newRow("Tab, Enter: No") << yesNo << QList<int>{Qt::Key_Tab, Qt::Key_Return} << QMessageBox::No;
    QTest::newRow("Tab, Space: No") << yesNo << QList<int>{Qt::Key_Tab, Qt::Key_Space} << QMessageBox::No;
    // Focus wraps around: with two buttons, two Tabs come back to Yes.
    QTest::newRow("Tab twice comes round to Yes")
        << yesNo << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return} << QMessageBox::Yes;
    // Backtab from the first button wraps around to the last one, Cancel.
    QTest::newRow("Shift+Tab goes back to the last")
        << yesNoCancel << QList<int>{Qt::Key_Backtab, Qt::Key_Return} << QMessageBox::Cancel;
    // Escape ignores where the focus is: after the Tabs it still gives the escape answer, No.
    QTest::newRow("Escape after Tab still gives No")
        << yesNo << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Escape} << QMessageBox::No;
}

// Keys as the user types them: each goes to the widget that has the focus.
void TestMessageWindow::keysAnswer()
{
    QFETCH(Buttons, buttons);
    QFETCH(QList<int>, keys);
    QFETCH(Answer, answer);
    MessageWindow window(QMessageBox::Question, QString(), QStringLiteral("Question"), buttons);
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    // The window must be active and some widget must hold the focus before any key is sent, since
    // each key goes to QApplication::focusWidget().
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_VERIFY(QApplication::focusWidget());
    for (const int key : std::as_const(keys)) {
        // Every key but the last must leave the window open; a key that answers too early fails
        // here.
        QVERIFY(window.isVisible());
        // Backtab is sent with Shift held, as a keyboard sends it.
        const Qt::KeyboardModifiers shift = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), shift);
    }
    QCOMPARE(window.answer(), answer);
    // Answering by key hides the window, just as a click does.
    QVERIFY(window.isHidden());
}

void TestMessageWindow::windowCloseWithoutWayOutIsRefused()
{
    MessageWindow window(QMessageBox::Question, QString(), QStringLiteral("Question"),
                         QMessageBox::Yes | QMessageBox::Ok);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Yes with OK has no escape answer, so Escape must neither answer nor close the window.
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(window.isVisible());
}

void TestMessageWindow::showsTextTitleAndIcon()
{
    // The resolution question's two lines, as the menu asks it.
    const QString text = QStringLiteral("For best performance, please, make sure your screen resolution is "
                                        "800x600 !!!\r\nDo you wish to continue with this resolution ?");
    MessageWindow window(QMessageBox::Information, QString(), text, QMessageBox::Yes | QMessageBox::No);
    // The CR LF in the text comes back from text() as a single LF.
    QCOMPARE(window.text(), QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // An empty title adds no lblTitle label at all, not even an empty one.
    QVERIFY(!window.findChild<QLabel *>(QStringLiteral("lblTitle")));
    const auto *icon = window.findChild<QLabel *>(QStringLiteral("imgIcon"));
    QVERIFY(icon);
    // An Information window shows a non-null icon picture.
    QVERIFY(!icon->pixmap().isNull());
    // Every word shows: the text's label is as tall as its wrapped lines and inside the window.
    const auto *label = window.findChild<QLabel *>(QStringLiteral("lblText"));
    QVERIFY(window.rect().contains(label->geometry()));
    // heightForWidth at the label's own width gives the height its wrapped lines need, and that
    // must not exceed the height the label was given.
    QVERIFY(label->heightForWidth(label->width()) <= label->height());

    // The form that takes only a title and a text shows an OK button and no Yes button.
    MessageWindow titled(QMessageBox::Critical, QStringLiteral("Error"), QStringLiteral("No vocabulary database found"));
    const auto *title = titled.findChild<QLabel *>(QStringLiteral("lblTitle"));
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("Error"));
    QVERIFY(titled.button(QMessageBox::Ok));
    QVERIFY(!titled.button(QMessageBox::Yes));
}

void TestMessageWindow::standInClosesWhenAnswered()
{
    // Shown on its own, as the Dictionary's stand-in is, the window closes
    // (and is deleted) when answered.
    QPointer<MessageWindow> window =
        new MessageWindow(QMessageBox::Information, QStringLiteral("Tolvamo"), QStringLiteral("Not yet."));
    // With WA_DeleteOnClose, closing the window deletes it, and the QPointer then reads null.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    clickAt(window, window->button(QMessageBox::Ok)->geometry().center());
    // QTRY_VERIFY polls because the deletion happens later, in the event loop.
    QTRY_VERIFY(window.isNull());
}

void TestMessageWindow::fittedLabelGetsItsSizeBack()
{
    QLabel label;
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(12);
    label.setFont(font);
    // The label is 125 pixels wide; the width check below allows 123, two pixels less.
    label.resize(125, 21);
    label.setText(QStringLiteral("гоночная машина гоночная"));
    // 6 is the smallest point size the fit may shrink to.
    fitTextToLabel(&label, 6);
    QVERIFY(label.font().pointSizeF() < 12);
    QVERIFY(QFontMetricsF(label.font()).horizontalAdvance(label.text()) <= 123);
    label.setText(QStringLiteral("кот"));
    fitTextToLabel(&label, 6);
    // After a shrink, a short text brings the label back to its 12 points, so each fit starts
    // again from the first size, not from the shrunk one.
    QCOMPARE(label.font().pointSizeF(), 12.0);
}

void TestMessageWindow::fittedWrappedLabel()
{
    // Three lines of 9 points are more than the label holds: the lines get
    // smaller, and a short text after it is shown at full size again.
    QLabel label;
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(9);
    label.setFont(font);
    label.setWordWrap(true);
    label.resize(77, 33);
    label.setText(QString::fromUtf8("Indiquer la réponse correcte"));
    fitWrappedTextToLabel(&label, 6);
    QVERIFY(label.font().pointSizeF() < 9);
    // The smaller font's wrapped lines must fit the label's 33-pixel height.
    QVERIFY(label.heightForWidth(label.width()) <= label.height());
    label.setText(QStringLiteral("Plazo"));
    fitWrappedTextToLabel(&label, 6);
    // A short word on the same label brings back the full 9 points.
    QCOMPARE(label.font().pointSizeF(), 9.0);
    // A word wider than the label shrinks so that it fits on its line, but
    // never below 9 pixels, whatever smallest size the caller allows.
    label.setText(QStringLiteral("Wiederholungsaufgabe"));
    fitWrappedTextToLabel(&label, 2);
    QVERIFY(label.font().pointSizeF() < 9);
    // smallestReadablePointSize is a floor the fit keeps even when the caller allows 2.
    QVERIFY(label.font().pointSizeF() >= smallestReadablePointSize());
    QVERIFY(QFontInfo(label.font()).pixelSize() >= 9);
    label.setText(QStringLiteral("Wiede"));
    fitWrappedTextToLabel(&label, 2);
    // Wiede fits on its line, so the full 9 points come back.
    QCOMPARE(label.font().pointSizeF(), 9.0);
}

// Captions of one group take one size: the smallest that lets each fit.
void TestMessageWindow::groupOfCaptionsSharesOneSize()
{
    QWidget window;
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(12);
    font.setBold(true);
    QList<QLabel *> labels;
    for (const QString &text : {QStringLiteral("Вопрос:"), QStringLiteral("Неправильно:"), QStringLiteral("Правильно:")}) {
        auto *label = new QLabel(text, &window);
        label->setFont(font);
        label->resize(100, 21);
        labels << label;
    }
    // 7.5 is the group's smallest size; all three labels get the size the widest caption needs.
    fitTextsToLabels(labels, 7.5);
    const double shared = labels.first()->font().pointSizeF();
    QVERIFY(shared < 12);
    for (QLabel *label : std::as_const(labels)) {
        QCOMPARE(label->font().pointSizeF(), shared);
        // Only the size changes; the bold weight is kept.
        QVERIFY(label->font().bold());
        QVERIFY(QFontMetricsF(label->font()).horizontalAdvance(label->text()) <= label->width());
    }
    // The longest caption just fits: a quarter point more and it would not.
    QFont larger = labels.at(1)->font();
    larger.setPointSizeF(shared + 0.25);
    // The fit leaves two pixels of the contents width free, and a quarter point more breaks that,
    // so the shared size is within a quarter point of the largest size that fits.
    QVERIFY(QFontMetricsF(larger).horizontalAdvance(labels.at(1)->text()) > labels.at(1)->contentsRect().width() - 2);
    // Without the longest caption the group grows again, still at one size.
    labels.at(1)->setText(QStringLiteral("Ой:"));
    fitTextsToLabels(labels, 7.5);
    const double again = labels.first()->font().pointSizeF();
    // A fresh fit after the longest caption is replaced makes the whole group larger, so the size
    // comes from the current texts each time.
    QVERIFY(again > shared);
    for (QLabel *label : std::as_const(labels))
        QCOMPARE(label->font().pointSizeF(), again);
}

// A caption too long even at the smallest size ends in an ellipsis and
// shows whole as its tooltip; one that fits is left alone.
void TestMessageWindow::tooLongCaptionIsElided()
{
    QLabel label;
    label.resize(60, 17);
    label.setText(QStringLiteral("Кот"));
    // A caption that fits keeps its text and gets no tooltip.
    elideTextToLabel(&label);
    QCOMPARE(label.text(), QStringLiteral("Кот"));
    QVERIFY(label.toolTip().isEmpty());
    const QString name = QStringLiteral("Насекомые и мелкие животные");
    label.setText(name);
    elideTextToLabel(&label);
    // U+2026 is the single-character ellipsis.
    QVERIFY(label.text().endsWith(QChar(0x2026)));
    // The cut text, ellipsis included, fits the label's width.
    QVERIFY(QFontMetricsF(label.font()).horizontalAdvance(label.text()) <= label.width());
    // The full name moves to the tooltip.
    QCOMPARE(label.toolTip(), name);
}

// Start and Stop of one button at one size, clear of the button's rim.
void TestMessageWindow::buttonCaptionsKeepAMargin()
{
    QWidget window;
    auto *button = new kontura::cmdGrafButton(&window);
    button->setPictureUp(QPixmap(91, 35));
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(12);
    font.setBold(true);
    button->setFont(font);
    button->setCaption(QStringLiteral("Commencer"));
    const int margin = 8;
    // Both captions are fitted together so that Start and Stop show at one size; a margin of 8 on
    // each side leaves the width less 16 pixels for the text.
    fitButtonCaptions(button, {QStringLiteral("Commencer"), QStringLiteral("Arrêter")}, margin, 7.5);
    const QFontMetricsF metrics(button->Font());
    // Commencer, the longer caption, must fit within the width less both margins.
    QVERIFY(metrics.horizontalAdvance(QStringLiteral("Commencer")) <= button->width() - 2 * margin);
    QVERIFY(button->Font().pointSizeF() <= 12);
    QVERIFY(button->Font().bold());
    // Short captions keep the button's own size.
    fitButtonCaptions(button, {QStringLiteral("Start"), QStringLiteral("Stop")}, margin, 7.5);
    // After the earlier shrink, short captions bring the font back to its own 12 points.
    QCOMPARE(button->Font().pointSizeF(), 12.0);
}

// QTEST_MAIN makes the QApplication the widgets need, then runs the slots in the order they are
// declared.
QTEST_MAIN(TestMessageWindow)
#include "test_messagewindow.moc"
