// The picture button's shape scan on pictures of the program's button sizes,
// and a whole press and release, which scans the shape twice.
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

void BM_PressAndRelease(benchmark::State &state)
{
    QWidget host;
    host.resize(300, 120);
    auto *button = new kontura::cmdGrafButton(&host);
    button->move(10, 10);
    const QSize size(int(state.range(0)), int(state.range(1)));
    button->setPictureUp(buttonPicture(size));
    button->setPictureMove(buttonPicture(size));
    button->setPictureDown(buttonPicture(size));
    button->setCaption(QStringLiteral("Practice"));
    host.show();
    if (!QTest::qWaitForWindowExposed(&host)) {
        state.SkipWithError("host window not shown");
        return;
    }
    QWindow *window = host.windowHandle();
    const QPoint centre = button->geometry().center();
    QTest::mouseMove(window, centre);
    int ups = 0;
    QObject::connect(button, &kontura::cmdGrafButton::MouseUp, button, [&ups] { ++ups; });
    for (auto _ : state) {
        QTest::mousePress(window, Qt::LeftButton, {}, centre);
        QTest::mouseRelease(window, Qt::LeftButton, {}, centre);
    }
    state.counters["MouseUp"] = ups;
}

} // namespace

BENCHMARK(BM_ShapeFromPicture)->Args({192, 46})->Args({45, 45})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PressAndRelease)->Args({192, 46})->Args({45, 45})->Unit(benchmark::kMicrosecond);
