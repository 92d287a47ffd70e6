#include "demonstration/demonstration.h"
#include "densestgas.h"
#include "gas/constants.h"
#include "paintcounter.h"
#include "plot/plot.h"
#include "plot/viewport.h"
#include "residentmemory.h"

#include <QElapsedTimer>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr long oneMinute = 3600;
constexpr long ninetyMinutes = 324000;

// One run of the dialog in one half of the screen, played frame by frame with fixed 17 ms
// frames and no waiting: the model steps by 17 ms of wall time, and both graphs' clocks with
// it. Dense, the run's gas is the densest the form allows below close packing in its box.
class LongRun
{
public:
    LongRun(int half, bool dense)
    {
        dialog = std::make_unique<Demonstration>(nullptr);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        dialog->showNormal();
        dialog->setGeometry(screen.x() + half * screen.width() / 2, screen.y(), screen.width() / 2,
                            screen.height());
        exposed = QTest::qWaitForWindowExposed(dialog.get());
        view = dialog->findChild<QGraphicsView*>("view");
        plots[0] = dialog->findChild<Plot*>("plot_first");
        plots[1] = dialog->findChild<Plot*>("plot_second");
        view->viewport()->installEventFilter(&counter);
        if (dense)
            setDenseGas(dialog.get(), densestBelowClosePacking(
                                          dialog.get(), boxForView(view->width(), view->height())));
        dialog->findChild<QPushButton*>("btn_start")->click();
        dialog->findChild<QPushButton*>("btn_stop")->click();
        view->viewport()->update();
        waitForPaint(counter);
    }

    void step()
    {
        dialog->advanceBy(frameTime);
        ++frames;
    }

    // Plays on, painting once in a thousand frames, as a window mostly hidden would.
    void playTo(long target)
    {
        while (frames < target) {
            step();
            if (frames % 1000 == 0)
                QCoreApplication::processEvents();
        }
        view->viewport()->update();
        waitForPaint(counter);
    }

    // One whole frame through the event loop, in seconds.
    double frame()
    {
        QElapsedTimer clock;
        clock.start();
        step();
        waitForPaint(counter);
        return clock.nsecsElapsed() / 1e9;
    }

    // Elements of both trajectories and both curves together.
    int pathElements() const
    {
        int elements = 0;
        for (QGraphicsItem* item : view->scene()->items()) {
            if (auto* path = qgraphicsitem_cast<QGraphicsPathItem*>(item))
                elements += path->path().elementCount();
        }
        for (const Plot* plot : plots) {
            for (QGraphicsItem* item : plot->findChild<QGraphicsView*>()->scene()->items()) {
                if (auto* path = qgraphicsitem_cast<QGraphicsPathItem*>(item))
                    elements += path->path().elementCount();
            }
        }
        return elements;
    }

    std::unique_ptr<Demonstration> dialog;
    QGraphicsView* view = nullptr;
    Plot* plots[2] = {nullptr, nullptr};
    PaintCounter counter;
    bool exposed = false;
    long frames = 0;
};

} // namespace

// A frame one minute into a run against a frame ninety minutes into another, side by side on
// the screen and measured in turns, so that the load of a shared machine weighs on both alike.
// A frame is the step, both graphs and the repaint, driven through update() and the event loop;
// after F frames each path holds F segments, up to the most a path keeps. The first argument is
// the viewport, 0 raster and 1 OpenGL; the second the gas, 0 the form's defaults and 1 the
// densest below close packing. The resident memory is taken as the long run passes one minute
// and at its end.
static void longRunFrame(benchmark::State& state)
{
    setViewportKind(state.range(0) == 0 ? ViewportKind::Raster : ViewportKind::OpenGL);
    const bool dense = state.range(1) == 1;
    LongRun minute(0, dense);
    LongRun ninety(1, dense);
    if (!minute.exposed || !ninety.exposed) {
        state.SkipWithError("a dialog was never exposed");
        return;
    }
    minute.playTo(oneMinute);
    ninety.playTo(oneMinute);
    const double residentAtAMinute = residentBytes() / (1024.0 * 1024.0);
    ninety.playTo(ninetyMinutes);
    const double residentAtNinety = residentBytes() / (1024.0 * 1024.0);

    double minuteSeconds = 0;
    double ninetySeconds = 0;
    for (auto _ : state) {
        const double a = minute.frame();
        const double b = ninety.frame();
        minuteSeconds += a;
        ninetySeconds += b;
        state.SetIterationTime(a + b);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["minute_ms"] = 1000 * minuteSeconds / frames;
    state.counters["ninety_ms"] = 1000 * ninetySeconds / frames;
    state.counters["ratio"] = ninetySeconds / minuteSeconds;
    state.counters["growth_MiB"] = residentAtNinety - residentAtAMinute;
    state.counters["resident_MiB"] = residentAtNinety;
    state.counters["path_elements"] = ninety.pathElements();
    state.counters["discs"] = ninety.dialog->runParticleCount();
}
BENCHMARK(longRunFrame)
    ->ArgNames({"opengl", "gas"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(longRunFrame)
    ->ArgNames({"opengl", "gas"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
