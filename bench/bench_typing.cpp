// The typing drill on the program's own vocabulary, on its largest theme:
// opening the window up to its first paint (description, art, settings), and
// Start up to the first question painted (the words query, the shuffle, the
// first picture decoded, the window painted again).
#include "typing/frmtype.h"

#include "programdatabase.h"

#include "kontura/cmdgrafbutton.h"

#include <benchmark/benchmark.h>

#include <QLabel>
#include <QPixmap>

namespace {

// The drill on the program's largest theme, with the time limit on; false without a database.
bool useTypingTheme(TestServices &t)
{
    if (!useLargestTheme(t))
        return false;
    t.state.PrimaryLanguage = QStringLiteral("EN");
    t.state.SecondaryLanguage = QStringLiteral("FR");
    // The slider and the countdown bar are part of what is painted.
    t.settings->WriteSetting(QStringLiteral("TimeLimit"), QStringLiteral("1"));
    t.settings->WriteSetting(QStringLiteral("TimeKol"), QStringLiteral("1000"));
    return true;
}

void BM_OpenTyping(benchmark::State &state)
{
    TestServices t;
    if (!useTypingTheme(t)) {
        state.SkipWithError("no tolvamo.dat in the program folder");
        return;
    }
    for (auto _ : state) {
        frmType window(t.services);
        benchmark::DoNotOptimize(window.grab().cacheKey());
    }
}

void BM_StartToFirstQuestion(benchmark::State &state)
{
    TestServices t;
    if (!useTypingTheme(t)) {
        state.SkipWithError("no tolvamo.dat in the program folder");
        return;
    }
    frmType window(t.services);
    auto *start = window.findChild<kontura::cmdGrafButton *>(QStringLiteral("cmdStart"));
    qint16 button = 1, shift = 0;
    float x = 10, y = 10;
    int words = 0;
    for (auto _ : state) {
        emit start->MouseUp(button, shift, x, y); // Start
        benchmark::DoNotOptimize(window.grab().cacheKey());
        state.PauseTiming();
        words = window.findChild<QLabel *>(QStringLiteral("lblQNum"))->text().section(QLatin1Char('/'), 1).toInt();
        emit start->MouseUp(button, shift, x, y); // Stop
        state.ResumeTiming();
    }
    state.counters["words"] = words;
}

} // namespace

BENCHMARK(BM_OpenTyping)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToFirstQuestion)->Unit(benchmark::kMillisecond);
