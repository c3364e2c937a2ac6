// The picture board on the program's own vocabulary, on its largest theme:
// opening up to every card painted (the words query, every picture decoded
// through the scratch file, the card grid), and a restart (new order, every
// card drawn again).
#include "board/frmpractice.h"

#include "programdatabase.h"

#include <benchmark/benchmark.h>

#include <QLabel>
#include <QPixmap>
#include <QTest>

namespace {

// The board on the program's largest theme; false without a database.
bool useBoardTheme(TestServices &t, const char *mode)
{
    if (!useLargestTheme(t))
        return false;
    t.settings->WriteSetting(QStringLiteral("Last_Theme"), QString::number(t.state.CurrentTheme));
    t.state.PrimaryLanguage = QStringLiteral("EN");
    t.state.SecondaryLanguage = QStringLiteral("RU");
    t.state.BoardMode = QString::fromLatin1(mode);
    return true;
}

// Paints the window and the whole card area, the cards below the viewport included.
qint64 paintAll(frmPractice &board)
{
    const QPixmap window = board.grab();
    const QPixmap cards = board.findChild<QWidget *>(QStringLiteral("Picture2"))->grab();
    return window.cacheKey() + cards.cacheKey();
}

void BM_OpenBoard(benchmark::State &state, const char *mode)
{
    TestServices t;
    if (!useBoardTheme(t, mode)) {
        state.SkipWithError("no tolvamo.dat in the program folder");
        return;
    }
    int cards = 0;
    for (auto _ : state) {
        frmPractice board(t.services);
        benchmark::DoNotOptimize(paintAll(board));
        cards = board.findChildren<QLabel *>(QRegularExpression(QStringLiteral("^imgWord\\d+$"))).size();
    }
    state.counters["cards"] = cards;
}

void BM_Restart(benchmark::State &state)
{
    TestServices t;
    if (!useBoardTheme(t, "Test")) {
        state.SkipWithError("no tolvamo.dat in the program folder");
        return;
    }
    frmPractice board(t.services);
    auto *restart = board.findChild<QLabel *>(QStringLiteral("imgRestartBlank"));
    for (auto _ : state) {
        QTest::mousePress(restart, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseRelease(restart, Qt::LeftButton, {}, QPoint(20, 20));
        benchmark::DoNotOptimize(paintAll(board));
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_OpenBoard, Practice, "Practice")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenBoard, Test, "Test")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Restart)->Unit(benchmark::kMillisecond);
