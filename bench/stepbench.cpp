#include "box.h"
#include "constants.h"
#include "pairgrid.h"
#include "particle.h"
#include "runsetup.h"
#include "timestep.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// One step as the index-order scan makes it, testing every pair: the reference the grid of
// advanceParticles has to match.
StepCollisions referenceStep(Particle* particles, int count, const Box& box, double dt,
                             const TrackedIndices& tracked)
{
    StepCollisions collided;
    for (int i = 0; i < count; ++i) {
        moveParticle(particles[i], dt);
        const int k = findPartner(particles, count, i);
        if (k >= 0) {
            collide(particles[i], particles[k]);
            collided.first = collided.first || i == tracked.first || k == tracked.first;
            collided.second = collided.second || i == tracked.second || k == tracked.second;
        }
        reflectAtWalls(particles[i], box);
    }
    return collided;
}

// One time step of the model alone, at the form's defaults with the count split evenly.
template <typename Step> void timeStepWith(benchmark::State& state, Step step)
{
    const int count = static_cast<int>(state.range(0));
    const RunParameters parameters{1273, 2, 3, count / 2, 2, 2, count - count / 2};
    const Box box{1000, 800};
    const std::unique_ptr<Particle[]> particles(new Particle[count]);
    setUpParticles(particles.get(), parameters, box, 1273);
    const TrackedIndices tracked = trackedIndices(parameters);

    for (auto _ : state) {
        const StepCollisions collided = step(particles.get(), count, box, frameTime, tracked);
        benchmark::DoNotOptimize(collided);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

} // namespace

// The step as the program runs it.
static void timeStep(benchmark::State& state)
{
    PairGrid grid;
    timeStepWith(state, [&grid](Particle* particles, int count, const Box& box, double dt,
                                const TrackedIndices& tracked) {
        return advanceParticles(grid, particles, count, box, dt, tracked);
    });
}
BENCHMARK(timeStep)->Arg(200)->Arg(700)->Arg(1000)->Unit(benchmark::kMicrosecond);

static void timeStepIndexOrderScan(benchmark::State& state)
{
    timeStepWith(state, referenceStep);
}
BENCHMARK(timeStepIndexOrderScan)->Arg(200)->Arg(700)->Arg(1000)->Unit(benchmark::kMicrosecond);
