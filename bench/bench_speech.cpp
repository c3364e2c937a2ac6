// How long SpeakWord keeps the caller waiting with the real character (the
// voice is made on its own thread), and how long espeak-ng takes to make one
// word of each speaking language.
#include "core/character/characterbuiltin.h"
#include "core/character/charactervoice.h"
#include "core/sound/speakword.h"
#include "fixture.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

struct Sample
{
    const char *code;
    int languageId;
    const char *stored;  // as the vocabulary keeps it
    const char *spoken;  // as the voice gets it
};

const Sample samples[] = {
    {"EN", 1033, "elephant", "Elephant"},     {"FR", 1036, "йlйphant", "Éléphant"},
    {"DE", 1031, "Elefant", "Elefant"},       {"SP", 3082, "elefante", "Elefante"},
    {"RU", 1049, "слон", "Слон"},             {"UZ", 1049, "fil", "Фил"},
};

void BM_SpeakWord(benchmark::State &state)
{
    const Sample &sample = samples[state.range(0)];
    TestServices t;
    BuiltinCharacter character;
    t.state.Character = &character;
    t.state.SecondaryLanguage = QString::fromLatin1(sample.code);
    character.show();
    const QString word = QString::fromUtf8(sample.stored);
    for (auto _ : state)
        SpeakWord(t.services, word);
    state.SetLabel(sample.code);
    character.stop();
    QCoreApplication::processEvents();
}

void BM_SynthesiseWord(benchmark::State &state)
{
    const Sample &sample = samples[state.range(0)];
    const QString word = QString::fromUtf8(sample.spoken);
    int milliseconds = 0;
    for (auto _ : state) {
        milliseconds = CharacterVoice::synthesise(word, sample.languageId, 120).milliseconds();
        benchmark::DoNotOptimize(milliseconds);
    }
    state.SetLabel(sample.code);
    state.counters["audio_ms"] = milliseconds;
}

} // namespace

BENCHMARK(BM_SpeakWord)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SynthesiseWord)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
