// The Dictionary's keystroke: a change of the search box's text runs the
// search over every word, refills the word list (laid out and painted) and
// shows the first word's translation with its picture. Timed on the program's
// own database and on a generated one of 100 000 words with pictures, which
// is written once into the build folder's bench/ and kept.
#include "programdatabase.h"

#include "dictionary/frmdict.h"
#include "dictionary/wordlistmodel.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>

#include <benchmark/benchmark.h>

namespace {

constexpr int GeneratedWords = 100000;

// Endings that make new words from the program's own: every word comes back
// with one ending after another, so the words keep the starts, the letters and
// the lengths of real ones.
const QStringList WesternEndings = {"ka", "lo", "mi", "ne", "ru", "so", "ta", "vi", "zu", "be", "do", "fe", "gi"};
const QStringList CyrillicEndings = {"ка", "ло", "ми", "не", "ру", "со", "та", "ви", "зу", "бе", "до", "фе", "ги"};

QString ending(const QStringList &endings, int variant)
{
    if (variant == 0)
        return {};
    const auto count = int(endings.size());
    return QLatin1Char(' ') + endings.at(variant % count) + endings.at(variant / count % count);
}

QString generatedDatabasePath()
{
    return QStringLiteral(TOLVAMO_PROGRAM_DIR "/bench/dictionary-%1.dat").arg(GeneratedWords);
}

// Writes the generated database from the program's own words and pictures
// unless it is there already; false when it cannot.
bool writeGeneratedDatabase(TestServices &t)
{
    const QString path = generatedDatabasePath();
    if (QFileInfo::exists(path))
        return true;
    if (!useProgramDatabase(t))
        return false;
    QVector<FixtureTheme> themes;
    Recordset &rows = t.de.rstema;
    De::requery(rows, queries::AllThemes);
    static const QStringList columns = {"en", "ru", "uz", "fr", "De", "sp"};
    for (rows.MoveFirst(); !rows.atEnd(); rows.MoveNext()) {
        FixtureTheme theme{{}, rows.blob(QStringLiteral("pic"))};
        for (const QString &column : columns)
            theme.texts << rows.text(column);
        themes << theme;
    }
    QVector<FixtureWord> base;
    Recordset &words = t.de.rswrd;
    De::requery(words, QStringLiteral("select * from wrd"));
    for (words.MoveFirst(); !words.atEnd(); words.MoveNext()) {
        FixtureWord word{words.integer(QStringLiteral("tema")), {}, words.blob(QStringLiteral("rasm"))};
        for (const QString &column : columns)
            word.texts << words.text(column);
        base << word;
    }
    if (base.isEmpty())
        return false;
    QVector<FixtureWord> generated;
    generated.reserve(GeneratedWords);
    for (int i = 0; i < GeneratedWords; ++i) {
        FixtureWord word = base.at(i % base.size());
        const int variant = i / int(base.size());
        for (int c = 0; c < word.texts.size(); ++c)
            word.texts[c] += ending(c == 1 ? CyrillicEndings : WesternEndings, variant);
        generated << word;
    }
    const QString building = path + QStringLiteral(".new");
    if (!writeFixtureDatabase(building, themes, generated))
        return false;
    return QFile::rename(building, path);
}

bool useDatabase(TestServices &t, int which)
{
    if (which == 0)
        return useProgramDatabase(t);
    if (!writeGeneratedDatabase(t))
        return false;
    t.de.Connection1.ConnectionString = connectionStringFor(generatedDatabasePath());
    return t.de.Connection1.check();
}

struct Keystroke
{
    const char *label;
    QString source; // the source language picked
    QString before; // the text the keystroke changes
    QString after;  // and the text it leaves
};

const Keystroke Keystrokes[] = {
    {"EN c<->ca", QStringLiteral("EN"), QStringLiteral("c"), QStringLiteral("ca")},
    {"RU к<->ко", QStringLiteral("RU"), QStringLiteral("к"), QStringLiteral("ко")},
    {"FR ?é<->?ét", QStringLiteral("FR"), QStringLiteral("?é"), QStringLiteral("?ét")},
    {"EN every word ?<->(empty)", QStringLiteral("EN"), QStringLiteral("?"), QString()},
    {"EN no match zq<->zqx", QStringLiteral("EN"), QStringLiteral("zq"), QStringLiteral("zqx")},
};

// The list model reads a long result in turns while the user is idle; a
// user who stops typing gets every row.
void readWholeList(QListView *list)
{
    auto *model = qobject_cast<WordListModel *>(list->model());
    while (!model->complete())
        QApplication::processEvents();
}

// Each iteration is one keystroke: a letter typed, then taken back. What is
// timed is what the user waits for: the search, the list's first page and
// the translation with its picture, laid out and painted. With `whole`, the
// rest of the list as well, read in the turns that let keystrokes in.
void BM_DictionaryKeystroke(benchmark::State &state)
{
    TestServices t;
    if (!useDatabase(t, int(state.range(0)))) {
        state.SkipWithError("no database to search");
        return;
    }
    const Keystroke &keystroke = Keystrokes[state.range(1)];
    const bool whole = state.range(2) != 0;
    t.state.MenuStarted = true;
    t.settings->WriteSetting(QStringLiteral("Primary Language"), keystroke.source);
    t.settings->WriteSetting(QStringLiteral("Secondary Language"), QStringLiteral("FR"));
    frmDict window(t.services);
    window.show();
    auto *box = window.findChild<QLineEdit *>(QStringLiteral("Text1"));
    auto *list = window.findChild<QListView *>(QStringLiteral("DataList1"));
    box->setText(keystroke.before);
    readWholeList(list);
    QApplication::processEvents();
    bool typed = false;
    for (auto _ : state) {
        typed = !typed;
        box->setText(typed ? keystroke.after : keystroke.before);
        if (whole)
            readWholeList(list);
        // What changed is laid out and painted; the turns that read the rest
        // of the list run on timers, which wait.
        QApplication::processEvents(QEventLoop::X11ExcludeTimers);
        // The user typed the next letter after the list was whole.
        state.PauseTiming();
        readWholeList(list);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["listed"] = list->model()->rowCount();
    state.SetLabel(std::string(state.range(0) == 0 ? "shipped " : "100000 words ") + keystroke.label
                   + (whole ? ", whole list" : ""));
}
BENCHMARK(BM_DictionaryKeystroke)
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The first opening in a run: the window made and shown with every word in
// stored order, which the search's indexes cannot give: the rows are read.
void BM_DictionaryFirstOpening(benchmark::State &state)
{
    TestServices t;
    if (!useDatabase(t, int(state.range(0)))) {
        state.SkipWithError("no database to search");
        return;
    }
    t.state.MenuStarted = true;
    for (auto _ : state) {
        t.de.rsdict.Close();
        frmDict window(t.services);
        window.show();
        window.repaint();
    }
    state.counters["listed"] = t.de.rsdict.RecordCount();
    state.SetLabel(state.range(0) == 0 ? "shipped" : "100000 words");
}
BENCHMARK(BM_DictionaryFirstOpening)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
