#pragma once

#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QString>

class QLabel;
namespace kontura {
class cmdGrafButton;
}

namespace messagewindow {

// One button of a message: the answer it gives and its caption.
struct Choice
{
    QMessageBox::StandardButton answer;
    QString caption;
};
// The buttons of a message, in the order they stand (Yes before No, OK
// before Cancel); the first is the one Enter presses. Buttons without a
// caption of their own are left out; none at all gives OK.
QList<Choice> choicesFor(QMessageBox::StandardButtons buttons);
// The answer of a message closed without a button (Escape, the window's
// close): Cancel, else No, else the only button there is.
QMessageBox::StandardButton escapeAnswer(QMessageBox::StandardButtons buttons);
// The picture of a message's icon; empty for no icon.
QString iconPicture(QMessageBox::Icon icon);

} // namespace messagewindow

// A message in the program's look: a paper sheet with a band in the tone of
// the message's kind, the title on the band, the kind's round icon, the text
// in the program's type, and the program's caption buttons. Modal when run
// through exec(); shown on its own (show()) it answers and closes like any window.
// From the keyboard: the first button has the focus, Tab and Shift+Tab move
// it between the buttons, Enter and Space press the focused one, Escape gives
// the escape answer.
class MessageWindow final : public QDialog
{
    Q_OBJECT

public:
    MessageWindow(QMessageBox::Icon icon, const QString &title, const QString &text,
                  QMessageBox::StandardButtons buttons = QMessageBox::Ok, QWidget *parent = nullptr);

    // The button that closed the window; the escape answer until one does.
    QMessageBox::StandardButton answer() const { return m_answer; }
    kontura::cmdGrafButton *button(QMessageBox::StandardButton answer) const;
    QString text() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void choose(QMessageBox::StandardButton answer);

    QMessageBox::Icon m_icon;
    QString m_title;
    QLabel *m_text = nullptr;
    QList<messagewindow::Choice> m_choices;
    QList<kontura::cmdGrafButton *> m_buttons;
    QMessageBox::StandardButton m_answer;
    bool m_closing = false;
};

// Shows a message modally in the program's look and returns the button chosen.
QMessageBox::StandardButton showMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QWidget *parent = nullptr);
