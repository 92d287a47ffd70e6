#include "gas/substeps.h"

#include "gas/constants.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

struct Species
{
    int count;
    int mass;
    int radius;
    double forecast; // nm
};

// The species present, red first.
std::vector<Species> speciesOf(const RunPoint& point)
{
    const RunParameters& p = point.parameters;
    const Forecasts forecasts = computeForecasts(p, point.box);
    std::vector<Species> present;
    if (p.countFirst > 0)
        present.push_back({p.countFirst, p.massFirst, p.radiusFirst, forecasts.first});
    if (p.countSecond > 0)
        present.push_back({p.countSecond, p.massSecond, p.radiusSecond, forecasts.second});
    return present;
}

} // namespace

double settledSpeed(const RunParameters& p, int mass)
{
    double energy = 0; // sum of m v², amu (nm/s)²
    int discs = 0;
    for (const Species& s : speciesOf(RunPoint{p, Box{1, 1}})) {
        energy += s.count * double(s.mass) * meanSquareSpeed(p, s.mass) * metresToNanometres *
                  metresToNanometres;
        discs += s.count;
    }
    return discs == 0 ? 0 : std::sqrt(energy / (double(discs) * mass));
}

double smallestContact(const RunParameters& p)
{
    double smallest = std::numeric_limits<double>::infinity();
    for (const Species& s : speciesOf(RunPoint{p, Box{1, 1}}))
        smallest = std::min(smallest, 2.0 * s.radius);
    return smallest;
}

double denseGasFactor(const RunPoint& point)
{
    return contactValue(std::min(0.5, packingFraction(point)));
}

int subStepsPerFrame(const RunPoint& point, double frameSeconds)
{
    const RunParameters& p = point.parameters;
    const std::vector<Species> present = speciesOf(point);
    if (present.empty())
        return 1;
    int lightest = present.front().mass;
    for (const Species& s : present)
        lightest = std::min(lightest, s.mass);
    // Sub-steps that one speed needs to cover a frame in strides of the given length.
    const auto stepsFor = [&](double speed, double stride) {
        return stride > 0 ? speed * frameSeconds / stride : 1.0;
    };
    double steps = stepsFor(settledSpeed(p, lightest), contactReach * smallestContact(p));
    int heaviest = present.front().mass;
    for (const Species& s : present)
        heaviest = std::max(heaviest, s.mass);
    const double factor = denseGasFactor(point);
    for (const Species& s : present) {
        const double reach = s.mass < heaviest ? lighterSpeciesPathReach : freePathReach;
        steps = std::max(steps, stepsFor(settledSpeed(p, s.mass), reach * s.forecast / factor));
    }
    // A frame far too long for the gas asks for more sub-steps than an int counts.
    const double most = std::numeric_limits<int>::max();
    return std::max(1, static_cast<int>(std::min(std::ceil(steps), most)));
}

FrameSchedule::FrameSchedule(const RunPoint& point, double frameSeconds)
    : perFrame(::subStepsPerFrame(point, frameSeconds)), subStep(frameSeconds / perFrame)
{
    const RunParameters& parameters = point.parameters;
    const long long discs = std::max(1, parameters.countFirst + parameters.countSecond);
    const long long affordable = std::max(1LL, discStepsPerTick / discs);
    perTickAtMost = static_cast<int>(std::min<long long>(affordable, maxFramesPerTick * perFrame));
}

int FrameSchedule::subStepsForTick(double tickSeconds)
{
    if (!(subStep > 0))
        return 0;
    const double due = carried + std::max(0.0, tickSeconds);
    // A tick of exactly a frame is the frame's sub-steps, whatever the rounding of the division.
    const double whole = std::floor(due / subStep * (1 + 1e-12));
    if (whole > perTickAtMost) {
        carried = 0;
        return perTickAtMost;
    }
    carried = std::max(0.0, due - whole * subStep);
    return static_cast<int>(whole);
}

double FrameSchedule::clockRate() const
{
    return std::min(1.0, double(perTickAtMost) / perFrame);
}
