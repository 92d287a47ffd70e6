#include "demonstration/demonstration.h"
#include "gas/constants.h"
#include "gas/runsetup.h"
#include "gas/substeps.h"
#include "paintcounter.h"
#include "plot/plot.h"
#include "plot/viewport.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

namespace {

// Shows the dialog at its own size, or with fullscreen set over the whole screen as a window
// manager shows it full screen, and counts its view's paints. Returns the view, or null when the
// dialog was never exposed.
QGraphicsView* showCountingPaints(Demonstration& dialog, PaintCounter& counter, bool fullscreen,
                                  benchmark::State& state)
{
    if (fullscreen) {
        dialog.showNormal();
        dialog.setGeometry(QGuiApplication::primaryScreen()->geometry());
    }
    if (!QTest::qWaitForWindowExposed(&dialog)) {
        state.SkipWithError("the dialog was never exposed");
        return nullptr;
    }
    // A window manager may apply the geometry after the window is exposed; the box is sized to
    // the view at Start.
    if (fullscreen) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        if (!QTest::qWaitFor([&dialog, screen] { return dialog.geometry() == screen; }))
            state.SkipWithError("the dialog never covered the screen");
        QTest::qWait(100);
    }
    auto* view = dialog.findChild<QGraphicsView*>("view");
    view->viewport()->installEventFilter(&counter);
    return view;
}

// Gas 0 is the form's defaults; gas 1 the most discs at the largest radius, 500 + 500 of 10 nm;
// gas 2 the densest gas of radius 10 below close packing in the dialog's box, as many discs of
// each species as the form's steps of 10 allow.
void chooseGas(Demonstration& dialog, int gas)
{
    if (gas == 0)
        return;
    int count = 500;
    if (gas == 2) {
        const auto* view = dialog.findChild<QGraphicsView*>("view");
        const Box box = boxForView(view->width(), view->height());
        const RunParameters densest{1273, 2, 10, 0, 2, 10, 0};
        const auto packing = [&](int n) {
            RunParameters p = densest;
            p.countFirst = p.countSecond = n;
            return packingFraction(RunPoint{p, box});
        };
        while (count > 10 && packing(count) >= closePacking)
            count -= 10;
    }
    for (const char* name : {"num_particles_type_1", "num_particles_type_2"})
        dialog.findChild<QSpinBox*>(name)->setValue(count);
    for (const char* name : {"radius_type_1", "radius_type_2"})
        dialog.findChild<QSpinBox*>(name)->setValue(10);
}

// Mode 0 moves the gas by the sub-stepped step, mode 1 by the exact engine.
void chooseMode(Demonstration& dialog, int mode)
{
    dialog.findChild<QCheckBox*>("exact_mode")->setChecked(mode == 1);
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

// The CPU time of the whole process so far, all its threads, s.
double processCpuSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return double(time.tv_sec) + time.tv_nsec / 1e9;
}

void countRun(benchmark::State& state, const Demonstration& dialog, const QGraphicsView& view)
{
    state.counters["discs"] = dialog.runParticleCount();
    state.counters["substeps"] = dialog.runSchedule().subStepsPerFrame();
    state.counters["exact"] = dialog.exactRunning() ? 1 : 0;
    state.counters["view_pixels"] = view.width() * view.height();
}

} // namespace

// One frame of the running demonstration: the frame's sub-steps (or the exact engine's events)
// with the tally over every disc, and the repaint of the box's view, through the event loop as
// the timer drives it. Arguments: the viewport, 0 raster and 1 OpenGL; 0 the dialog at its own
// size, 1 over the whole screen; the gas, as chooseGas numbers them; the mode, as chooseMode
// does.
static void frame(benchmark::State& state)
{
    setViewportKind(state.range(0) == 0 ? ViewportKind::Raster : ViewportKind::OpenGL);
    Demonstration dialog(nullptr);
    PaintCounter counter;
    QGraphicsView* view = showCountingPaints(dialog, counter, state.range(1) == 1, state);
    if (!view)
        return;
    chooseGas(dialog, int(state.range(2)));
    chooseMode(dialog, int(state.range(3)));
    dialog.findChild<QPushButton*>("btn_start")->click();
    dialog.findChild<QPushButton*>("btn_stop")->click();
    view->viewport()->update();
    waitForPaint(counter);

    for (auto _ : state) {
        dialog.advanceBy(frameTime);
        waitForPaint(counter);
    }
    countRun(state, dialog, *view);
}
BENCHMARK(frame)
    ->ArgNames({"opengl", "fullscreen", "gas", "exact"})
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The dialog as a lecturer runs it: over the whole screen on the raster viewport, stepped by its
// own timer for ten seconds of wall time. The steps a second are counted from the red graph,
// which gains one point a step, the frames from the view's paints; the timer's 17 ms allow
// 58.8. The model's clock against the wall's is 1 where the gas keeps up. Where the steps keep
// up with the timer, the CPU time a step takes says how much room is left. Arguments: the gas,
// as chooseGas numbers them; the mode, as chooseMode does.
static void timerRate(benchmark::State& state)
{
    setViewportKind(ViewportKind::Raster);
    Demonstration dialog(nullptr);
    PaintCounter counter;
    QGraphicsView* view = showCountingPaints(dialog, counter, true, state);
    if (!view)
        return;
    chooseGas(dialog, int(state.range(0)));
    chooseMode(dialog, int(state.range(1)));
    for (auto _ : state) {
        QElapsedTimer clock;
        dialog.findChild<QPushButton*>("btn_start")->click();
        const int paintsBefore = counter.paints;
        const double cpuBefore = processCpuSeconds();
        clock.start();
        QTest::qWait(10000);
        dialog.findChild<QPushButton*>("btn_stop")->click();
        const double seconds = clock.elapsed() / 1e3;
        const int steps = curvePoints(dialog) - 1;
        state.counters["steps_per_second"] = steps / seconds;
        state.counters["cpu_ms_per_step"] = 1e3 * (processCpuSeconds() - cpuBefore) / steps;
        state.counters["frames_per_second"] = (counter.paints - paintsBefore) / seconds;
        state.counters["of_timer"] =
            state.counters["steps_per_second"] / (1000.0 / frameMilliseconds);
        state.counters["model_clock_rate"] = dialog.modelTime() / (seconds * timeScale);
        countRun(state, dialog, *view);
    }
}
BENCHMARK(timerRate)
    ->ArgNames({"gas", "exact"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
