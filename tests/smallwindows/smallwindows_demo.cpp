// Shows one of the small windows, for looking at it under a real display:
//   smallwindows_demo [exit|gameover|help] [primary language]
#include "smallwindows/frmexit.h"
#include "smallwindows/frmgameover.h"
#include "smallwindows/frmhelp.h"

#include "fixture.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestServices t;
    const QStringList arguments = app.arguments();
    const QString which = arguments.value(1, QStringLiteral("gameover"));
    t.state.PrimaryLanguage = arguments.value(2, QStringLiteral("EN"));
    // The fake dialogs would not show the window; run it as the program does.
    t.dialogs.onExec = [](QDialog &dialog) { dialog.exec(); };
    if (which == QLatin1String("exit"))
        return ConfirmExit(t.services, nullptr) ? 0 : 1;
    if (which == QLatin1String("help"))
        ShowHelp(t.services, nullptr, QStringLiteral("Help text"));
    else
        ShowGameOver(t.services, nullptr);
    return 0;
}
