// Texts far longer than any word, as a damaged or crafted database holds
// them: the program's own database with a few words made megabytes long,
// written once into the build folder's bench/ and kept. Timed: the
// Dictionary's first opening with three English words of 8 MB, and a long
// pasted search against a word of 2 MB. For peak memory each window opens
// on words whose six texts are 20 MB each, one benchmark a process:
//
//     /usr/bin/time -v build/bench/bench_longtexts --benchmark_filter=Memory/Typing
//
// and "Maximum resident set size" is the figure.
#include "programdatabase.h"

#include "dictionary/frmdict.h"
#include "dictionary/wordlistmodel.h"
#include "train/frmtrain.h"
#include "typing/frmtype.h"

#include "kontura/cmdgrafbutton.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>

#include <benchmark/benchmark.h>

namespace {

// SQL for a text of `megabytes` MB of "abab…".
QString longText(int megabytes)
{
    return QStringLiteral("replace(hex(zeroblob(%1)), '00', 'ab')").arg(megabytes * 512 * 1024);
}

struct LongTexts
{
    const char *name;
    QString change; // SQL run on a copy of the program's database
};

// Three English words of 8 MB, first in stored order: on the first page of
// the Dictionary's list at its first opening.
const LongTexts EightMegabyteWords = {
    "words-8mb", QStringLiteral("update wrd set en = %1 where wid in (select wid from wrd order by wid limit 3)")
                     .arg(longText(8))};

// One word of 2 MB in every language, the last row.
const LongTexts TwoMegabyteWord = {
    "word-2mb",
    QStringLiteral("insert into wrd (wid, tema, rasm, en, ru, uz, fr, De, sp)"
                   " select max(wid) + 1, 1, (select rasm from wrd limit 1), %1, %1, %1, %1, %1, %1 from wrd")
        .arg(longText(2))};

// Every text of the first theme's first three words 20 MB long.
const LongTexts TwentyMegabyteTexts = {
    "texts-20mb", QStringLiteral("update wrd set en = %1, ru = %1, uz = %1, fr = %1, De = %1, sp = %1"
                                 " where wid in (select wid from wrd where tema = 1 order by wid limit 3)")
                      .arg(longText(20))};

// Points the services at the database with these long texts, written first
// unless it is there already; false when it cannot be.
bool useLongTexts(TestServices &t, const LongTexts &texts)
{
    const QString program = QStringLiteral(TOLVAMO_PROGRAM_DIR "/tolvamo.dat");
    const QString path = QStringLiteral(TOLVAMO_PROGRAM_DIR "/bench/long-%1.dat").arg(QLatin1String(texts.name));
    if (!QFileInfo::exists(path)) {
        const QString building = path + QStringLiteral(".new");
        QFile::remove(building);
        if (!QFile::copy(program, building) || !QFile::setPermissions(building, QFile::ReadOwner | QFile::WriteOwner)
            || !runOnDatabase(building, texts.change) || !QFile::rename(building, path))
            return false;
    }
    t.de.Connection1.ConnectionString = connectionStringFor(path);
    t.state.CurrentTheme = 1;
    t.state.MenuStarted = true;
    t.state.PrimaryLanguage = QStringLiteral("EN");
    t.state.SecondaryLanguage = QStringLiteral("DE");
    t.settings->WriteSetting(QStringLiteral("Primary Language"), QStringLiteral("EN"));
    t.settings->WriteSetting(QStringLiteral("Secondary Language"), QStringLiteral("DE"));
    return t.de.Connection1.check();
}

// The first opening in a run: the window made, shown and painted with its
// list's first page, the three long words among it.
void BM_DictionaryOpening8MBWords(benchmark::State &state)
{
    TestServices t;
    if (!useLongTexts(t, EightMegabyteWords)) {
        state.SkipWithError("no database with long words");
        return;
    }
    for (auto _ : state) {
        t.de.rsdict.Close();
        frmDict window(t.services);
        window.show();
        window.repaint();
        QApplication::processEvents(QEventLoop::X11ExcludeTimers);
    }
    state.counters["listed"] = t.de.rsdict.RecordCount();
}
BENCHMARK(BM_DictionaryOpening8MBWords)->Unit(benchmark::kMillisecond);

// A pasted search "?" + "ab" × n + "c" against every English word, the 2 MB
// word among them: the search, the list and the first translation painted.
void BM_LongSearch(benchmark::State &state)
{
    TestServices t;
    if (!useLongTexts(t, TwoMegabyteWord)) {
        state.SkipWithError("no database with a long word");
        return;
    }
    frmDict window(t.services);
    window.show();
    auto *box = window.findChild<QLineEdit *>(QStringLiteral("Text1"));
    box->setMaxLength(1 << 30); // pasted text of any length
    const QString search = QLatin1Char('?') + QStringLiteral("ab").repeated(int(state.range(0))) + QLatin1Char('c');
    for (auto _ : state) {
        box->setText(search);
        QApplication::processEvents(QEventLoop::X11ExcludeTimers);
        state.PauseTiming();
        box->setText(QStringLiteral("a"));
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LongSearch)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond);

// Each window on words whose texts are 20 MB, as far as it goes with them:
// the Dictionary opened on its first page and searched, a drill started, a
// game opened. Run one a process for the peak memory.
void BM_Memory(benchmark::State &state, int window)
{
    TestServices t;
    if (!useLongTexts(t, TwentyMegabyteTexts)) {
        state.SkipWithError("no database with long texts");
        return;
    }
    for (auto _ : state) {
        switch (window) {
        case 0: {
            t.de.rsdict.Close();
            frmDict dictionary(t.services);
            dictionary.show();
            dictionary.repaint();
            dictionary.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("?b"));
            auto *list = dictionary.findChild<QListView *>(QStringLiteral("DataList1"));
            while (!qobject_cast<WordListModel *>(list->model())->complete())
                QApplication::processEvents();
            dictionary.repaint();
            break;
        }
        case 1: {
            frmType typing(t.services);
            typing.show();
            auto *start = typing.findChild<kontura::cmdGrafButton *>(QStringLiteral("cmdStart"));
            qint16 button = 1, shift = 0;
            float x = 10, y = 10;
            emit start->MouseUp(button, shift, x, y);
            typing.repaint();
            emit start->MouseUp(button, shift, x, y);
            break;
        }
        default:
            if (const std::unique_ptr<frmtrain> game = LoadTrain(t.services, nullptr)) {
                game->show();
                game->repaint();
            }
            break;
        }
        QApplication::processEvents(QEventLoop::X11ExcludeTimers);
    }
}
BENCHMARK_CAPTURE(BM_Memory, Dictionary, 0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Memory, Typing, 1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Memory, Game, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
