/*
 * Builds and runs a frameless message box drawn in the program's own look. The helpers in the
 * messagewindow namespace turn a set of standard buttons into ordered captioned choices, an escape
 * answer and an icon picture name. The constructor measures the text, lays out the icon, title
 * band and a centred row of picture buttons, and sizes the window to fit. Clicking a button,
 * pressing Enter or Space, pressing Escape, or closing the window all go through choose() or
 * closeEvent(), which record the answer exec() returns.
 */
#include "core/ui/messagewindow.h"

#include "core/programfolder.h"
#include "core/ui/fittext.h"
#include "core/ui/programcursor.h"

#include "kontura/cmdgrafbutton.h"
#include "kontura/controlfactory.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace messagewindow {

QList<Choice> choicesFor(QMessageBox::StandardButtons buttons)
{
    // The order of this table is the order of the buttons on screen, so the first entry present in
    // `buttons` becomes the first button and the one Enter presses.
    static const Choice known[] = {
        {QMessageBox::Yes, QStringLiteral("Yes")},     {QMessageBox::No, QStringLiteral("No")},
        {QMessageBox::Ok, QStringLiteral("OK")},       {QMessageBox::Retry, QStringLiteral("Retry")},
        {QMessageBox::Ignore, QStringLiteral("Ignore")}, {QMessageBox::Abort, QStringLiteral("Abort")},
        {QMessageBox::Close, QStringLiteral("Close")}, {QMessageBox::Cancel, QStringLiteral("Cancel")},
    };
    QList<Choice> choices;
    for (const Choice &choice : known) {
        if (buttons.testFlag(choice.answer))
            choices.append(choice);
    }
    // An empty set, or one made only of buttons missing from the table, still gives the window one
    // OK button, so the button list is never empty.
    if (choices.isEmpty())
        choices.append({QMessageBox::Ok, QStringLiteral("OK")});
    return choices;
}

QMessageBox::StandardButton escapeAnswer(QMessageBox::StandardButtons buttons)
{
    const QList<Choice> choices = choicesFor(buttons);
    // Cancel is tried before No. For example, Yes|No|Cancel gives Cancel, Yes|No gives No, and
    // Yes|Retry gives NoButton because it has two choices and neither way out.
    for (const QMessageBox::StandardButton wayOut : {QMessageBox::Cancel, QMessageBox::No}) {
        if (buttons.testFlag(wayOut))
            return wayOut;
    }
    // NoButton means the window has no way out: Escape does nothing and the window system's close
    // is refused.
    return choices.size() == 1 ? choices.first().answer : QMessageBox::NoButton;
}

QString iconPicture(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Information:
        return QStringLiteral("message_information");
    case QMessageBox::Warning:
        return QStringLiteral("message_warning");
    case QMessageBox::Critical:
        return QStringLiteral("message_critical");
    case QMessageBox::Question:
        return QStringLiteral("message_question");
    case QMessageBox::NoIcon:
        break;
    }
    return QString();
}

} // namespace messagewindow

namespace {

constexpr int Margin = 16;
constexpr int BandHeight = 38;  // with a title
constexpr int ThinBand = 10;    // without one
constexpr int IconSize = 48;
constexpr int TextWidth = 340;  // the longest line before the text wraps
constexpr int LeastWidth = 300;
constexpr QSize ButtonSize(91, 35);
constexpr int ButtonGap = 14;
constexpr double SmallestTitleSize = 9.0;

// Colours as the caption buttons take them, 0x00BBGGRR.
constexpr quint32 CaptionBlue = 0x00FF0000;
constexpr quint32 CaptionRed = 0x000000FF;
constexpr quint32 CaptionLightRed = 0x008080FF;

const QColor Navy(0x1A, 0x23, 0x7E);
const QColor Paper(0xFF, 0xFD, 0xF5);
const QColor Cream(0xFF, 0xF8, 0xE1);

// The band's tone tells the kind of message at a glance.
QColor bandColour(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Critical:
        return QColor(0xC6, 0x28, 0x28);
    case QMessageBox::Warning:
        return QColor(0xFF, 0xA0, 0x00);
    case QMessageBox::Question:
        return QColor(0x2E, 0x7D, 0x32);
    case QMessageBox::Information:
    case QMessageBox::NoIcon:
        break;
    }
    return QColor(0x02, 0x88, 0xD1);
}

// The size is set with setPointSizeF so that fractional sizes such as 14.25 are kept.
QFont programFont(const QString &family, qreal pointSize, bool bold)
{
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace

MessageWindow::MessageWindow(QMessageBox::Icon icon, const QString &title, const QString &text,
                             QMessageBox::StandardButtons buttons, QWidget *parent)
    : QDialog(parent)
    , m_icon(icon)
    , m_title(title)
    , m_choices(messagewindow::choicesFor(buttons))
    , m_answer(messagewindow::escapeAnswer(buttons))
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(title.isEmpty() ? QStringLiteral("Tolvamo") : title);
    setCursor(programCursor(ProgramCursor::Arrow));

    // The same band height is used again in paintEvent, so the layout and the painted band line
    // up.
    const int band = title.isEmpty() ? ThinBand : BandHeight;
    const QPixmap iconPicture = programPicture(messagewindow::iconPicture(icon));
    const bool withIcon = icon != QMessageBox::NoIcon;

    // The text keeps its line breaks; a carriage return before one is not shown.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    m_text = new QLabel(shown, this);
    m_text->setObjectName(QStringLiteral("lblText"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setFont(programFont(QStringLiteral("MS Sans Serif"), 11, false));
    QPalette textPalette = m_text->palette();
    textPalette.setColor(QPalette::WindowText, Navy);
    m_text->setPalette(textPalette);
    const QFontMetrics metrics(m_text->font());
    // The 10000-pixel height leaves the measurement free to grow downward. Only the 340-pixel
    // width limits it, which makes longer lines wrap.
    const QRect bounds = metrics.boundingRect(QRect(0, 0, TextWidth, 10000), Qt::TextWordWrap, shown);
    const int textLeft = Margin + (withIcon ? IconSize + 14 : 0);
    const int bodyTop = band + 14;
    // With an icon, the body is at least as tall as the icon, and the text is centred in that
    // height. For example, 30-pixel text beside a 48-pixel icon starts (48 - 30) / 2 = 9 pixels
    // below bodyTop.
    const int textHeight = std::max(bounds.height(), withIcon ? IconSize : 0);
    m_text->setGeometry(textLeft, bodyTop + (textHeight - bounds.height()) / 2, bounds.width() + 4,
                        bounds.height());

    if (withIcon) {
        auto *picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("imgIcon"));
        picture->setPixmap(iconPicture);
        picture->setGeometry(Margin, bodyTop, IconSize, IconSize);
    }

    // For example, two buttons give 2 * 91 + 14 = 196 pixels.
    const int rowWidth = int(m_choices.size()) * ButtonSize.width() + int(m_choices.size() - 1) * ButtonGap;
    // The width is the largest of the three needs. With an icon, text 200 pixels wide and two
    // buttons, the candidates are 300, 78 + 200 + 4 + 16 = 298 and 196 + 32 = 228, so the width is
    // 300 and the buttons start at (300 - 196) / 2 = 52.
    const int width = std::max({LeastWidth, textLeft + bounds.width() + 4 + Margin, rowWidth + 2 * Margin});
    const int buttonsTop = bodyTop + textHeight + 16;
    setFixedSize(width, buttonsTop + ButtonSize.height() + 14);

    if (!title.isEmpty()) {
        auto *caption = new QLabel(title, this);
        caption->setObjectName(QStringLiteral("lblTitle"));
        caption->setTextFormat(Qt::PlainText);
        caption->setFont(programFont(QStringLiteral("Times New Roman"), 14, true));
        QPalette titlePalette = caption->palette();
        titlePalette.setColor(QPalette::WindowText, Qt::white);
        caption->setPalette(titlePalette);
        caption->setGeometry(Margin, 2, width - 2 * Margin, band - 2);
        fitTextToLabel(caption, SmallestTitleSize);
    }

    // m_choices and m_buttons are filled in the same order, so button() can look a button up by
    // its choice's index.
    int left = (width - rowWidth) / 2;
    for (const messagewindow::Choice &choice : std::as_const(m_choices)) {
        auto *button = qobject_cast<kontura::cmdGrafButton *>(
            kontura::createControl(QStringLiteral("Kontura.cmdGrafButton"), this));
        button->setPictureUp(programPicture(QStringLiteral("caption_small_up")));
        button->setPictureMove(programPicture(QStringLiteral("caption_small_hover")));
        button->setPictureDown(programPicture(QStringLiteral("caption_small_down")));
        button->setFont(programFont(QStringLiteral("Times New Roman"), 14.25, true));
        button->setForeColorMove(CaptionRed);
        button->setForeColorDown(CaptionLightRed);
        button->setForeColor(CaptionBlue);
        button->setCaption(choice.caption);
        button->setGeometry(QRect(QPoint(left, buttonsTop), ButtonSize));
        const QMessageBox::StandardButton answer = choice.answer;
        // The answer is captured by value, so each button reports its own choice when the mouse is
        // released over it.
        connect(button, &kontura::cmdGrafButton::MouseUp, this, [this, answer] { choose(answer); });
        m_buttons.append(button);
        left += ButtonSize.width() + ButtonGap;
    }
    // Enter and Space press the first button until Tab moves to another.
    m_buttons.first()->setFocus();
}

// Returns nullptr when `answer` is not one of the window's choices.
kontura::cmdGrafButton *MessageWindow::button(QMessageBox::StandardButton answer) const
{
    for (qsizetype i = 0; i < m_choices.size(); ++i) {
        if (m_choices.at(i).answer == answer)
            return m_buttons.at(i);
    }
    return nullptr;
}

QString MessageWindow::text() const
{
    return m_text->text();
}

void MessageWindow::choose(QMessageBox::StandardButton answer)
{
    // m_closing tells closeEvent that an answer has already been chosen, so it neither refuses the
    // close nor overwrites the result with the escape answer.
    m_answer = answer;
    m_closing = true;
    // Run modally the window ends its loop; shown on its own it closes, so
    // that a program whose only window it is ends with it.
    if (isModal())
        done(int(answer));
    else
        close();
}

void MessageWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The sheet shades from Paper at the top to Cream at the bottom, under the band that is
    // painted next.
    QLinearGradient sheet(0, 0, 0, height());
    sheet.setColorAt(0, Paper);
    sheet.setColorAt(1, Cream);
    painter.fillRect(rect(), sheet);
    const QColor tone = bandColour(m_icon);
    const QRect band(0, 0, width(), m_title.isEmpty() ? ThinBand : BandHeight);
    QLinearGradient light(band.topLeft(), band.bottomLeft());
    light.setColorAt(0, tone.lighter(125));
    light.setColorAt(1, tone);
    painter.fillRect(band, light);
    painter.setPen(QPen(Navy, 2));
    painter.setBrush(Qt::NoBrush);
    // The rectangle is pulled in by 1 pixel on each side so that the whole 2-pixel pen falls
    // inside the window.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void MessageWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // Without a way out, Escape does nothing, but the key is still accepted below.
        if (m_answer != QMessageBox::NoButton)
            choose(m_answer);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Enter and Space always give the first choice's answer. m_choices is never empty, so
        // first() always has an element.
        choose(m_choices.first().answer);
        break;
    default:
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
}

void MessageWindow::closeEvent(QCloseEvent *event)
{
    // The window system's close counts as Escape; a box without a way out
    // waits for one of its buttons.
    if (!m_closing && m_answer == QMessageBox::NoButton) {
        event->ignore();
        return;
    }
    if (!m_closing) {
        m_closing = true;
        // A close with no button chosen (from the window system) reports the escape answer as the
        // dialog's result.
        setResult(int(m_answer));
    }
    QDialog::closeEvent(event);
}

QMessageBox::StandardButton showMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons, QWidget *parent)
{
    // The window lives on the stack. exec() runs it modally, and answer() holds the chosen button,
    // or the escape answer if none was chosen.
    MessageWindow window(icon, title, text, buttons, parent);
    window.exec();
    return window.answer();
}
