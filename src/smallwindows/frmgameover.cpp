/*
 * The game-over notice. Its label reads "game over" in the native language, and its single button,
 * captioned OK in every language, closes the window; so does Escape. Closing always sets the
 * shared ExitConfirmed flag to true.
 */
#include "smallwindows/frmgameover.h"

#include "smallwindows/languagetext.h"

#include "core/module1.h"
#include "core/services.h"

#include <QLabel>

namespace {

const LanguageTexts GameOver = {
    {QStringLiteral("EN"), QStringLiteral("Game Over")},
    {QStringLiteral("FR"), QStringLiteral("Game over")},
    {QStringLiteral("UZ"), QStringLiteral("O'yin tugadi")},
    {QStringLiteral("RU"), QStringLiteral("Игра закончена")},
    {QStringLiteral("SP"), QStringLiteral("Se acabó el juego")},
};

} // namespace

frmGameOver::frmGameOver(Services &services, QWidget *parent)
    : FixedWindow(QStringLiteral(":/smallwindows/frmgameover.json"), parent), m_services(services)
{
    if (QLabel *lblGameOver = label(QStringLiteral("lblGameOver")))
        lblGameOver->setText(languageText(GameOver, m_services.state.PrimaryLanguage));
    if (kontura::cmdGrafButton *cmdYes = button(QStringLiteral("cmdYes")))
        cmdYes->setCaption(QStringLiteral("OK"));
    onMouseUp(QStringLiteral("cmdYes"), &frmGameOver::cmdYes_MouseUp);
    onEscape(&frmGameOver::cmdYes_MouseUp);
}

void frmGameOver::cmdYes_MouseUp()
{
    // The flag is left true, as after a confirmed exit, so the caller can read it once
    // ShowGameOver returns.
    m_services.state.ExitConfirmed = true;
    accept();
}

void ShowGameOver(Services &services, QWidget *parent)
{
    frmGameOver window(services, parent);
    services.dialogs.exec(window);
}
