#include "box.h"
#include "constants.h"
#include "particle.h"
#include "runsetup.h"
#include "timestep.h"

#include <benchmark/benchmark.h>

#include <memory>

// One time step of the model alone, at the form's defaults with the count split evenly.
static void timeStep(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const RunParameters parameters{1273, 2, 3, count / 2, 2, 2, count - count / 2};
    const Box box{1000, 800};
    const std::unique_ptr<Particle[]> particles(new Particle[count]);
    setUpParticles(particles.get(), parameters, box, 1273);
    const TrackedIndices tracked = trackedIndices(parameters);
    const double frameTime = 17 * timeScale / 1000;

    for (auto _ : state) {
        const StepCollisions collided =
            advanceParticles(particles.get(), count, box, frameTime, tracked);
        benchmark::DoNotOptimize(collided);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(timeStep)->Arg(200)->Arg(700)->Arg(1000)->Unit(benchmark::kMicrosecond);
