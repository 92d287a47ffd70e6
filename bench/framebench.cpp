#include "demonstration/demonstration.h"
#include "gas/constants.h"
#include "paintcounter.h"
#include "plot/plot.h"
#include "plot/viewport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// Gas 0 is the form's defaults; gas 1 the most discs at the largest radius, 500 + 500 of 10 nm.
void chooseGas(Demonstration& dialog, int gas)
{
    if (gas == 0)
        return;
    for (const char* name : {"num_particles_type_1", "num_particles_type_2"})
        dialog.findChild<QSpinBox*>(name)->setValue(500);
    for (const char* name : {"radius_type_1", "radius_type_2"})
        dialog.findChild<QSpinBox*>(name)->setValue(10);
}

// The points of the red graph's curve, one for every step of the run.
int curvePoints(const Demonstration& dialog)
{
    const QGraphicsScene* scene =
        dialog.findChild<Plot*>("plot_first")->findChild<QGraphicsView*>()->scene();
    int points = 0;
    for (const QGraphicsItem* item : scene->items()) {
        if (const auto* curve = qgraphicsitem_cast<const QGraphicsPathItem*>(item))
            points = std::max(points, curve->path().elementCount());
    }
    return points;
}

void countSchedule(benchmark::State& state, const Demonstration& dialog)
{
    state.counters["discs"] = dialog.runParticleCount();
    state.counters["substeps"] = dialog.runSchedule().subStepsPerFrame();
    state.counters["clock_rate"] = dialog.runSchedule().clockRate();
}

} // namespace

// One frame of the running demonstration: the frame's sub-steps and the repaint of the box's
// view, through the event loop as the timer drives it. Arguments: the viewport, 0 raster and
// 1 OpenGL; the gas, as chooseGas numbers them.
static void frame(benchmark::State& state)
{
    setViewportKind(state.range(0) == 0 ? ViewportKind::Raster : ViewportKind::OpenGL);
    Demonstration dialog(nullptr);
    if (!QTest::qWaitForWindowExposed(&dialog)) {
        state.SkipWithError("the dialog was never exposed");
        return;
    }
    chooseGas(dialog, int(state.range(1)));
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
    countSchedule(state, dialog);
}
BENCHMARK(frame)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"viewport", "gas"})
    ->Unit(benchmark::kMillisecond);

// The dialog as a lecturer runs it: full screen on the raster viewport, stepped by its own
// timer for ten seconds of wall time. The steps a second are counted from the red graph, which
// gains one point a step; the timer's 17 ms allow 58.8. Argument: the gas, as chooseGas numbers
// them.
static void timerRate(benchmark::State& state)
{
    setViewportKind(ViewportKind::Raster);
    Demonstration dialog(nullptr);
    if (!QTest::qWaitForWindowExposed(&dialog)) {
        state.SkipWithError("the dialog was never exposed");
        return;
    }
    chooseGas(dialog, int(state.range(0)));
    for (auto _ : state) {
        QElapsedTimer clock;
        dialog.findChild<QPushButton*>("btn_start")->click();
        clock.start();
        QTest::qWait(10000);
        dialog.findChild<QPushButton*>("btn_stop")->click();
        state.counters["steps_per_second"] = (curvePoints(dialog) - 1) / (clock.elapsed() / 1e3);
    }
    countSchedule(state, dialog);
}
BENCHMARK(timerRate)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
