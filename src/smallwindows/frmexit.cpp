/*
 * The leave-or-close question. On construction the character stops and plays Sad, and the label
 * and both buttons get their texts in the native language. Yes and No write the answer into the
 * shared ExitConfirmed flag before closing. ConfirmExit then returns that flag, so the flag, not
 * the dialog result, carries the answer. Escape counts as No.
 */
#include "smallwindows/frmexit.h"

#include "smallwindows/languagetext.h"

#include "core/character/speakingcharacter.h"
#include "core/module1.h"
#include "core/services.h"
#include "core/ui/controlcharset.h"

#include <QLabel>

namespace {

// These tables have no German entry, so a German user gets languageText's fallback text.
const LanguageTexts Question = {
    {QStringLiteral("EN"), QStringLiteral("Are you sure ?")},
    {QStringLiteral("FR"), QStringLiteral("Êtes-vous sûr ?")},
    {QStringLiteral("UZ"), QStringLiteral("Aminmisiz ?")},
    {QStringLiteral("RU"), QStringLiteral("Вы уверены ?")},
    {QStringLiteral("SP"), QStringLiteral("¿Está Ud. seguro?")},
};
const LanguageTexts Yes = {
    {QStringLiteral("EN"), QStringLiteral("Yes")}, {QStringLiteral("FR"), QStringLiteral("Oui")},
    {QStringLiteral("UZ"), QStringLiteral("Ha")},  {QStringLiteral("RU"), QStringLiteral("Да")},
    {QStringLiteral("SP"), QStringLiteral("Sí")},
};
const LanguageTexts No = {
    {QStringLiteral("EN"), QStringLiteral("No")},   {QStringLiteral("FR"), QStringLiteral("Non")},
    {QStringLiteral("UZ"), QStringLiteral("Yo'q")}, {QStringLiteral("RU"), QStringLiteral("Нет")},
    {QStringLiteral("SP"), QStringLiteral("No")},
};

} // namespace

frmExit::frmExit(Services &services, QWidget *parent)
    : FixedWindow(QStringLiteral(":/smallwindows/frmexit.json"), parent), m_services(services)
{
    Module1 &state = m_services.state;
    if (state.Character) {
        state.Character->stop();
        state.Character->play(QStringLiteral("Sad"));
    }
    const QString primary = state.PrimaryLanguage;
    // The character set is applied to the label before its text is assigned.
    const int charset = CharsetFor(state, true);
    if (QLabel *lblExit = label(QStringLiteral("lblExit"))) {
        setCharset(lblExit, charset);
        lblExit->setText(languageText(Question, primary));
    }
    if (kontura::cmdGrafButton *cmdYes = button(QStringLiteral("cmdYes")))
        cmdYes->setCaption(languageText(Yes, primary));
    if (kontura::cmdGrafButton *cmdNo = button(QStringLiteral("cmdNo")))
        cmdNo->setCaption(languageText(No, primary));
    onMouseUp(QStringLiteral("cmdYes"), &frmExit::cmdYes_MouseUp);
    onMouseUp(QStringLiteral("cmdNo"), &frmExit::cmdNo_MouseUp);
    onEscape(&frmExit::cmdNo_MouseUp);
}

void frmExit::cmdYes_MouseUp()
{
    m_services.state.ExitConfirmed = true;
    accept();
}

void frmExit::cmdNo_MouseUp()
{
    Module1 &state = m_services.state;
    if (state.Character) {
        state.Character->stop();
        // Choosing to stay turns the sad animation into a pleased one.
        state.Character->play(QStringLiteral("Pleased"));
    }
    // Cleared explicitly so that a Yes from an earlier question does not carry over.
    state.ExitConfirmed = false;
    reject();
}

bool ConfirmExit(Services &services, QWidget *parent)
{
    frmExit window(services, parent);
    services.dialogs.exec(window);
    // The answer is read from the flag that whichever button closed the window just set.
    return services.state.ExitConfirmed;
}
