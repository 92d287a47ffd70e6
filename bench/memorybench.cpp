#include "app/about.h"
#include "app/mainwindow.h"
#include "demonstration/demonstration.h"
#include "gas/constants.h"
#include "residentmemory.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

constexpr int cycles = 200;
constexpr int stepsPerRun = 36;

// Opens a dialog with the menu's button and, inside its modal loop, runs whileOpen on it.
void openFromMenu(MainWindow& menu, const char* button,
                  const std::function<void(QDialog*)>& whileOpen)
{
    QTimer::singleShot(0, &menu, [&] {
        auto* dialog = menu.findChild<QDialog*>();
        whileOpen(dialog);
        dialog->close();
    });
    QTest::mouseClick(menu.findChild<QPushButton*>(button), Qt::LeftButton);
}

// Resident memory after the first and after the last of many dialogs, each closed and destroyed
// before the next opens; what stays is what the dialogs leave behind.
void dialogCycles(benchmark::State& state, const char* button,
                  const std::function<void(QDialog*)>& whileOpen)
{
    MainWindow menu;
    if (!QTest::qWaitForWindowExposed(&menu)) {
        state.SkipWithError("the menu window was not exposed");
        return;
    }
    for (auto _ : state) {
        openFromMenu(menu, button, whileOpen);
        const double first = residentBytes() / 1024.0;
        for (int cycle = 1; cycle < cycles; ++cycle)
            openFromMenu(menu, button, whileOpen);
        const double last = residentBytes() / 1024.0;
        state.counters["rss_first_KiB"] = first;
        state.counters["rss_last_KiB"] = last;
        state.counters["last_to_first"] = last / first;
    }
}

void demonstrationCycles(benchmark::State& state)
{
    dialogCycles(state, "btn_demonstration", [](QDialog* dialog) {
        auto* demonstration = static_cast<Demonstration*>(dialog);
        QTest::mouseClick(dialog->findChild<QPushButton*>("btn_start"), Qt::LeftButton);
        for (int step = 0; step < stepsPerRun; ++step)
            demonstration->advanceBy(frameTime);
    });
}
BENCHMARK(demonstrationCycles)->Iterations(1)->Unit(benchmark::kMillisecond);

void aboutCycles(benchmark::State& state)
{
    dialogCycles(state, "btn_about", [](QDialog*) {});
}
BENCHMARK(aboutCycles)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Start logs a line per run; two hundred of them would bury the figures.
    qputenv("QT_LOGGING_RULES", "default.debug=false");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
