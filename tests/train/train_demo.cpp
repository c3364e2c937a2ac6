// Plays the game on the program's own vocabulary, for looking at it under a
// real display: train_demo [primary] [secondary] [Last_Theme] [shot@tick...],
// where a shot is "right" or "wrong" and is fired at the given tick, as a
// user's click on the wagon, and "pause@tick" presses the space bar. Prints
// how long each pass of the train took.
#include "train/frmtrain.h"
#include "train/trainrules.h"

#include "core/store/de.h"
#include "fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestServices t;
    t.de.Connection1.ConnectionString = connectionStringFor(QStringLiteral(TOLVAMO_PROGRAM_DIR "/tolvamo.dat"));
    const QStringList arguments = app.arguments();
    t.state.PrimaryLanguage = arguments.value(1, QStringLiteral("EN"));
    t.state.SecondaryLanguage = arguments.value(2, QStringLiteral("FR"));
    t.state.CurrentTheme = qint16(arguments.value(3, QStringLiteral("1")).toInt());
    t.settings->WriteSetting(QStringLiteral("ParSpeed"), QStringLiteral("0"));
    std::unique_ptr<frmtrain> window = LoadTrain(t.services, nullptr);
    if (!window)
        return 1;
    QHash<int, QString> shots;
    for (const QString &argument : arguments.mid(4)) {
        const QStringList parts = argument.split(QLatin1Char('@'));
        shots.insert(parts.value(1).toInt(), parts.value(0));
    }
    int ticks = 0;
    int question = 1;
    QElapsedTimer pass;
    pass.start();
    QObject::connect(window->Timer1(), &QTimer::timeout, window.get(), [&] {
        if (window->game().QuestionNumber() != question) {
            question = window->game().QuestionNumber();
            std::printf("pass %d: %.2f s\n", question - 1, pass.restart() / 1000.0);
            std::fflush(stdout);
        }
        const QString shot = shots.value(++ticks);
        if (shot.isEmpty())
            return;
        if (shot == QLatin1String("pause")) {
            QTest::keyClick(window.get(), Qt::Key_Space);
            return;
        }
        const TrainGame &game = window->game();
        int wagon = game.rightWagon();
        if (shot == QLatin1String("wrong"))
            wagon = wagon == 1 ? 2 : 1;
        const QPoint at = game.trainTopLeft() + trainrules::wagonPicture(wagon).center();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
    });
    return window->exec();
}
