// Shows the theme window on the program's own vocabulary, for looking at it
// under a real display: themes_demo [primary language] [Last_Theme] [n],
// where n asks for a made-up vocabulary of n themes instead.
#include "themes/frmtheme.h"

#include "core/store/de.h"
#include "fixture.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestServices t;
    t.de.Connection1.ConnectionString = connectionStringFor(QStringLiteral(TOLVAMO_PROGRAM_DIR "/tolvamo.dat"));
    const QStringList arguments = app.arguments();
    if (arguments.size() > 3)
        t.useNumberedDatabase(arguments.at(3).toInt(), 0);
    t.state.PrimaryLanguage = arguments.value(1, QStringLiteral("EN"));
    if (arguments.size() > 2)
        t.settings->WriteSetting(QStringLiteral("Last_Theme"), arguments.at(2));
    std::unique_ptr<QDialog> window = makeThemeWindow(t.services, nullptr);
    return window ? window->exec() : 1;
}
