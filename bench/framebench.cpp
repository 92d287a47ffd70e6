#include "demonstration/demonstration.h"
#include "gas/constants.h"
#include "paintcounter.h"
#include "plot/viewport.h"

#include <QApplication>
#include <QGraphicsView>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <benchmark/benchmark.h>

// One frame of the running demonstration: the step and the repaint of the box's view, through
// the event loop as the timer drives it. Argument 0 is the raster viewport, 1 OpenGL.
static void frame(benchmark::State& state)
{
    setViewportKind(state.range(0) == 0 ? ViewportKind::Raster : ViewportKind::OpenGL);
    Demonstration dialog(nullptr);
    if (!QTest::qWaitForWindowExposed(&dialog)) {
        state.SkipWithError("the dialog was never exposed");
        return;
    }
    auto* view = dialog.findChild<QGraphicsView*>("view");
    PaintCounter counter;
    view->viewport()->installEventFilter(&counter);
    dialog.findChild<QPushButton*>("btn_start")->click();
    dialog.findChild<QPushButton*>("btn_stop")->click();
    view->viewport()->update();
    waitForPaint(counter);

    for (auto _ : state) {
        dialog.advanceBy(frameTime);
        waitForPaint(counter);
    }
    state.counters["discs"] = dialog.runParticleCount();
}
BENCHMARK(frame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
