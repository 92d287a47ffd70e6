#include "lab/runs/shards.h"

#include "lab/options/gaschecks.h"

#include "gas/eventdriven.h"

#include <algorithm>
#include <numeric>

namespace {

double discCount(const RunParameters& p)
{
    return double(p.countFirst) + p.countSecond;
}

// The exact engine's events over a run: a disc meets another about once a free path and
// crosses into the next cell about once a cell's width.
double exactEvents(const LabOptions& o, const RunSpec& spec)
{
    const RunParameters& p = spec.point.parameters;
    const Forecasts forecasts = computeForecasts(p, spec.point.box);
    const double nanoseconds = double(o.steps) * spec.stepNanoseconds;
    const double cell = EventDrivenGas::cellSide(std::max(p.radiusFirst, p.radiusSecond),
                                                 double(p.countFirst) * p.radiusFirst +
                                                     double(p.countSecond) * p.radiusSecond,
                                                 p.countFirst + p.countSecond, spec.point.box);
    const auto events = [&](int count, double forecast, Species species) {
        if (count == 0)
            return 0.0;
        return count * rmsSpeed(p, species) * nanoseconds * (1 / forecast + 1 / cell);
    };
    return events(p.countFirst, forecasts.first, Species::first) +
           events(p.countSecond, forecasts.second, Species::second);
}

} // namespace

double runCost(const LabOptions& o, const RunSpec& spec)
{
    const double stepCost =
        double(o.steps) * (discCount(spec.point.parameters) + pairTestsPerStep(spec.point));
    const double exactCost = double(o.steps) + exactEvents(o, spec);
    if (o.compare)
        return stepCost + exactCost;
    return o.method == Method::exact ? exactCost : stepCost;
}

QVector<int> shardRuns(const LabOptions& o, const QVector<RunSpec>& specs)
{
    QVector<int> order(specs.size());
    std::iota(order.begin(), order.end(), 0);
    if (o.shard.parts == 0)
        return order;
    // The costliest runs first, each to the part with the least so far: within a third of the
    // best deal, and the same in every part's process.
    QVector<double> costs;
    for (const RunSpec& spec : specs)
        costs.append(runCost(o, spec));
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return costs[a] > costs[b]; });
    std::vector<double> load(std::size_t(o.shard.parts), 0.0);
    QVector<int> runs;
    for (int run : order) {
        const auto lightest = std::min_element(load.begin(), load.end());
        *lightest += costs[run];
        if (lightest - load.begin() == o.shard.part - 1)
            runs.append(run);
    }
    std::sort(runs.begin(), runs.end());
    return runs;
}
