/*
 * The help window. The constructor makes the character play Suggest and sets the help label's size
 * and character set. setText must follow to fill the label, as ShowHelp does, and helpLines turns
 * carriage returns into newlines first. Close or Escape accepts the window.
 */
#include "smallwindows/frmhelp.h"

#include "core/character/speakingcharacter.h"
#include "core/module1.h"
#include "core/services.h"
#include "core/ui/controlcharset.h"

#include <QLabel>

frmHelp::frmHelp(Services &services, QWidget *parent)
    : FixedWindow(QStringLiteral(":/smallwindows/frmhelp.json"), parent)
{
    const Module1 &state = services.state;
    if (state.Character) {
        state.Character->stop();
        state.Character->play(QStringLiteral("Suggest"));
    }
    if (QLabel *lblHelp = label(QStringLiteral("lblHelp"))) {
        QFont font = lblHelp->font();
        // Practice's help is one point smaller than the help elsewhere: 9 instead of 10.
        font.setPointSize(state.BoardMode == BoardMode::Practice ? 9 : 10);
        lblHelp->setFont(font);
        setCharset(lblHelp, CharsetFor(state, true));
    }
    onMouseUp(QStringLiteral("cmdClose"), &frmHelp::cmdClose_MouseUp);
    onEscape(&frmHelp::cmdClose_MouseUp);
}

void frmHelp::setText(const QString &text)
{
    if (QLabel *lblHelp = label(QStringLiteral("lblHelp")))
        lblHelp->setText(helpLines(text));
}

void frmHelp::cmdClose_MouseUp()
{
    accept();
}

void ShowHelp(Services &services, QWidget *parent, const QString &text)
{
    frmHelp window(services, parent);
    // The text is set after construction, so the label already has its font and character set.
    window.setText(text);
    services.dialogs.exec(window);
}

QString helpLines(const QString &text)
{
    QString lines = text;
    // Pairs are replaced first: replacing lone returns first would turn each "\r\n" into two
    // newlines. For example, "a\r\rb" becomes "a\n\nb".
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}
