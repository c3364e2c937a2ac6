// The picture button's shape scan on pictures of the program's button sizes,
// a whole press and release, which scans the shape twice, and pointer moves
// over a button that shows its hover look already.
#include "kontura/cmdgrafbutton.h"
#include "kontura/shape.h"

#include <benchmark/benchmark.h>

#include <QPainter>
#include <QTest>
#include <QWindow>

namespace {

// A rounded button on a white ground, as the program's button pictures are.
QPixmap buttonPicture(QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 110, 190));
    const qreal radius = size.height() / 2.0;
    painter.drawRoundedRect(QRectF(QPointF(0, 0), size), radius, radius);
    return picture;
}

void BM_ShapeFromPicture(benchmark::State &state)
{
    const QSize size(int(state.range(0)), int(state.range(1)));
    const QImage image = buttonPicture(size).toImage().convertToFormat(QImage::Format_RGB32);
    int runs = 0;
    for (auto _ : state) {
        const QRegion shape = kontura::ShapeFromPicture(image);
        runs = shape.rectCount();
        benchmark::DoNotOptimize(runs);
    }
    state.counters["runs"] = runs;
}

// A shown host window with one button of the given size, the pointer over it.
struct HoveredButton
{
    QWidget host;
    kontura::cmdGrafButton *button = nullptr;
    QWindow *window = nullptr;
    QPoint centre;

    bool show(QSize size)
    {
        host.resize(300, 120);
        button = new kontura::cmdGrafButton(&host);
        button->move(10, 10);
        button->setPictureUp(buttonPicture(size));
        button->setPictureMove(buttonPicture(size));
        button->setPictureDown(buttonPicture(size));
        button->setCaption(QStringLiteral("Practice"));
        host.show();
        if (!QTest::qWaitForWindowExposed(&host))
            return false;
        window = host.windowHandle();
        centre = button->geometry().center();
        QTest::mouseMove(window, centre);
        return true;
    }
};

void BM_PressAndRelease(benchmark::State &state)
{
    HoveredButton b;
    if (!b.show(QSize(int(state.range(0)), int(state.range(1))))) {
        state.SkipWithError("host window not shown");
        return;
    }
    int ups = 0;
    QObject::connect(b.button, &kontura::cmdGrafButton::MouseUp, b.button, [&ups] { ++ups; });
    for (auto _ : state) {
        QTest::mousePress(b.window, Qt::LeftButton, {}, b.centre);
        QTest::mouseRelease(b.window, Qt::LeftButton, {}, b.centre);
    }
    state.counters["MouseUp"] = ups;
}

void BM_HoverMove(benchmark::State &state)
{
    HoveredButton b;
    if (!b.show(QSize(int(state.range(0)), int(state.range(1))))) {
        state.SkipWithError("host window not shown");
        return;
    }
    const QPoint beside = b.centre + QPoint(2, 1);
    bool there = false;
    for (auto _ : state) {
        there = !there;
        QTest::mouseMove(b.window, there ? beside : b.centre);
    }
}

} // namespace

BENCHMARK(BM_ShapeFromPicture)->Args({192, 46})->Args({45, 45})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PressAndRelease)->Args({192, 46})->Args({45, 45})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HoverMove)->Args({192, 46})->Args({45, 45})->Unit(benchmark::kMicrosecond);
