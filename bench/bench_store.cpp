// The vocabulary store on the program's own database: the words of a theme of
// thirty words with every picture loaded through the scratch file, as the
// training windows do, and the Dictionary's search over every word.
#include "programdatabase.h"

#include <benchmark/benchmark.h>

namespace {

// The theme whose word count is nearest to thirty.
int themeOfThirty(TestServices &t)
{
    Recordset &counts = t.de.rswrd;
    De::requery(counts, QStringLiteral("select tema, abs(count(*) - 30) as d from wrd group by tema order by d"));
    counts.MoveFirst();
    return counts.integer(QStringLiteral("tema"));
}

void BM_WordsOfThemeWithPictures(benchmark::State &state)
{
    TestServices t;
    if (!useProgramDatabase(t)) {
        state.SkipWithError("no tolvamo.dat in the program folder");
        return;
    }
    const int theme = themeOfThirty(t);
    int words = 0;
    for (auto _ : state) {
        Recordset &set = t.de.rswrd;
        words = De::requery(set, queries::WordsOfTheme(theme));
        for (set.MoveFirst(); !set.atEnd(); set.MoveNext())
            benchmark::DoNotOptimize(LoadBlobPicture(set, QStringLiteral("rasm")));
    }
    state.counters["words"] = words;
}
BENCHMARK(BM_WordsOfThemeWithPictures)->Unit(benchmark::kMillisecond);

void BM_DictionarySearch(benchmark::State &state)
{
    TestServices t;
    if (!useProgramDatabase(t)) {
        state.SkipWithError("no tolvamo.dat in the program folder");
        return;
    }
    const QString code = state.range(0) == 0 ? QStringLiteral("EN") : QStringLiteral("RU");
    // A letter in the middle of words: "a" in English, the Cyrillic "а" in Russian.
    const QString typed = state.range(1) == 0 ? QString() : code == QLatin1String("EN") ? QStringLiteral("?a") : QStringLiteral("?а");
    const queries::Search search = queries::DictionarySearch(code, typed);
    int found = 0;
    for (auto _ : state)
        found = De::requery(t.de.rsdict, search.source, {search.pattern});
    state.counters["found"] = found;
    state.SetLabel((code + QStringLiteral(" \"") + typed + QLatin1Char('"')).toStdString());
}
BENCHMARK(BM_DictionarySearch)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace
