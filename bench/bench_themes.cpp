// Opening the theme window on the program's own vocabulary, up to the grid
// painted: the theme query, every theme's picture and name, the layout.
#include "themes/frmtheme.h"

#include "programdatabase.h"

#include <benchmark/benchmark.h>

#include <QPixmap>

namespace {

void BM_OpenThemeWindow(benchmark::State &state, const char *primary)
{
    TestServices t;
    if (!useProgramDatabase(t)) {
        state.SkipWithError("no tolvamo.dat in the program folder");
        return;
    }
    t.state.PrimaryLanguage = QString::fromLatin1(primary);
    int themes = 0;
    for (auto _ : state) {
        frmTheme window(t.services);
        const QPixmap painted = window.grab();
        benchmark::DoNotOptimize(painted.cacheKey());
        themes = window.themeCount();
    }
    state.counters["themes"] = themes;
}

} // namespace

BENCHMARK_CAPTURE(BM_OpenThemeWindow, English, "EN")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenThemeWindow, Russian, "RU")->Unit(benchmark::kMillisecond);
