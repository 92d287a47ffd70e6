#include "demonstration/demonstration.h"
#include "gas/constants.h"
#include "paintcounter.h"
#include "plot/viewport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

void useViewport(const benchmark::State& state)
{
    setViewportKind(state.range(0) == 0 ? ViewportKind::Raster : ViewportKind::OpenGL);
}

// Shows the dialog at its own size, or with argument 1 set over the whole screen as a window
// manager shows it full screen, and counts its view's paints. Returns the view, or null when the
// dialog was never exposed.
QGraphicsView* showCountingPaints(Demonstration& dialog, PaintCounter& counter,
                                  benchmark::State& state)
{
    if (state.range(1) == 1) {
        dialog.showNormal();
        dialog.setGeometry(QGuiApplication::primaryScreen()->geometry());
    }
    if (!QTest::qWaitForWindowExposed(&dialog)) {
        state.SkipWithError("the dialog was never exposed");
        return nullptr;
    }
    auto* view = dialog.findChild<QGraphicsView*>("view");
    view->viewport()->installEventFilter(&counter);
    return view;
}

} // namespace

// One frame of the running demonstration: the step and the repaint of the box's view, through
// the event loop as the timer drives it. Argument 0 is the raster viewport, 1 OpenGL.
static void frame(benchmark::State& state)
{
    useViewport(state);
    Demonstration dialog(nullptr);
    PaintCounter counter;
    QGraphicsView* view = showCountingPaints(dialog, counter, state);
    if (!view)
        return;
    dialog.findChild<QPushButton*>("btn_start")->click();
    dialog.findChild<QPushButton*>("btn_stop")->click();
    view->viewport()->update();
    waitForPaint(counter);

    for (auto _ : state) {
        dialog.advanceBy(frameTime);
        waitForPaint(counter);
    }
    state.counters["discs"] = dialog.runParticleCount();
    state.counters["view_pixels"] = view->width() * view->height();
}
BENCHMARK(frame)
    ->ArgNames({"opengl", "fullscreen"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The frames the running demonstration shows in a second of its own timer, against the timer's
// rate of one frame in 17 ms.
static void timerRate(benchmark::State& state)
{
    useViewport(state);
    Demonstration dialog(nullptr);
    PaintCounter counter;
    QGraphicsView* view = showCountingPaints(dialog, counter, state);
    if (!view)
        return;
    dialog.findChild<QPushButton*>("btn_start")->click();
    QTest::qWait(500);

    double frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        const int before = counter.paints;
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(2000);
        frames += counter.paints - before;
        seconds += clock.nsecsElapsed() / 1e9;
    }
    state.counters["frames_per_second"] = frames / seconds;
    state.counters["of_timer"] = frames / seconds / (1000.0 / frameMilliseconds);
}
BENCHMARK(timerRate)
    ->ArgNames({"opengl", "fullscreen"})
    ->Args({0, 1})
    ->Iterations(2)
    ->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
