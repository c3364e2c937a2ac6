// The train game on the program's own vocabulary: one tick as the window
// runs it (the model's step, restoring the strip from the background, laying
// the frame over it and painting the strip on the window), and the drawing of
// a question's words and pictures, or of a face, into the four frames.
#include "train/frmtrain.h"
#include "train/trainrules.h"
#include "train/trainscene.h"

#include "programdatabase.h"

#include <benchmark/benchmark.h>

#include <QTest>
#include <QTimer>
#include <QVector>

using namespace trainrules;

namespace {

bool useFirstTheme(TestServices &t)
{
    if (!useProgramDatabase(t))
        return false;
    t.state.CurrentTheme = 1;
    t.state.PrimaryLanguage = QStringLiteral("EN");
    t.state.SecondaryLanguage = QStringLiteral("FR");
    t.settings->WriteSetting(QStringLiteral("ParSpeed"), QStringLiteral("0"));
    return true;
}

QFont wagonFont()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(9);
    font.setBold(true);
    return font;
}

// A tick of the shown window at the slowest speed, the strip painted at once.
void BM_Tick(benchmark::State &state)
{
    TestServices t;
    if (!useFirstTheme(t)) {
        state.SkipWithError("no tolvamo.dat in the program folder");
        return;
    }
    frmtrain window(t.services);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window is not shown");
        return;
    }
    window.Timer1()->stop();
    auto *view = window.findChild<QWidget *>(QStringLiteral("picBuf"));
    for (auto _ : state) {
        window.Timer1_Timer();
        const TrainGame &game = window.game();
        view->repaint(QRect(game.TrainLeft() - game.Step(), TrainTop, TrainWidth + game.Step(), TrainHeight));
    }
}

// The same tick without the window: the model and the scene's buffer only.
void BM_TickScene(benchmark::State &state)
{
    TrainScene scene(TrainScene::programPictures());
    int left = -TrainWidth;
    int frame = 0;
    for (auto _ : state) {
        left = left > WindowWidth ? -TrainWidth : left + 2;
        frame = (frame + 1) % Frames;
        benchmark::DoNotOptimize(scene.moveTrain(QPoint(left, TrainTop), frame));
    }
}

// A question's four words and pictures into the four frames, the pictures
// read and decoded from the store as the window does, or already decoded.
void BM_DrawQuestion(benchmark::State &state, bool decode)
{
    TestServices t;
    if (!useFirstTheme(t)) {
        state.SkipWithError("no tolvamo.dat in the program folder");
        return;
    }
    Recordset &rswrd = t.de.rswrd;
    if (De::requery(rswrd, queries::WordsOfTheme(1)) < Wagons) {
        state.SkipWithError("the first theme has fewer than four words");
        return;
    }
    QVector<QImage> pictures;
    QStringList words;
    for (int w = 0; w < Wagons; ++w) {
        rswrd.MoveFirst();
        rswrd.Move(w);
        pictures << LoadBlobPicture(rswrd, QStringLiteral("rasm")).toImage();
        words << rswrd.text(QStringLiteral("en"));
    }
    TrainScene scene(TrainScene::programPictures());
    const QFont font = wagonFont();
    for (auto _ : state) {
        scene.clearFrames();
        for (int w = 1; w <= Wagons; ++w) {
            if (decode) {
                rswrd.MoveFirst();
                rswrd.Move(w - 1);
                scene.drawWagon(w, LoadBlobPicture(rswrd, QStringLiteral("rasm")).toImage(), words.at(w - 1), font);
            } else {
                scene.drawWagon(w, pictures.at(w - 1), words.at(w - 1), font);
            }
        }
    }
}

void BM_DrawFace(benchmark::State &state)
{
    TrainScene scene(TrainScene::programPictures());
    bool smile = false;
    for (auto _ : state) {
        smile = !smile;
        scene.drawFace(2, smile);
    }
}

} // namespace

BENCHMARK(BM_Tick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickScene)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawQuestion, decodingPictures, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawQuestion, decodedPictures, false)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawFace)->Unit(benchmark::kMicrosecond);
