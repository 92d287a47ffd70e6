/*
 * Works out how many equal sub-steps a frame needs and hands them out as timer ticks arrive.
 * subStepsPerFrame takes the largest demand among the contact, pair-centre and free-path limits,
 * which the helpers before it supply from the species present. The FrameSchedule constructor fixes
 * the sub-step length and the tick budget from that count; afterwards subStepsForTick changes only
 * the carried time.
 */
#include "gas/substeps.h"

#include "gas/constants.h"
#include "gas/species.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

double smallestContact(const RunParameters& p)
{
    // Stays infinite when no species has discs.
    double smallest = std::numeric_limits<double>::infinity();
    for (const SpeciesParameters& s : speciesOf(p)) {
        if (s.count > 0)
            smallest = std::min(smallest, 2.0 * s.radius);
    }
    return smallest;
}

double pairCentreRate(const RunParameters& p, Species species)
{
    const std::array<SpeciesParameters, 2> all = speciesOf(p);
    const SpeciesParameters& own = all[indexOf(species)];
    if (own.count == 0)
        return 0;
    double rate = 0;
    double weighted = 0;
    for (const SpeciesParameters& partner : all) {
        if (partner.count == 0)
            continue;
        const double contact = own.radius + partner.radius;
        const double share =
            partner.count * contact * std::sqrt(1 + double(own.mass) / partner.mass);
        rate += share;
        // A pair's centre of mass moves like one disc of the summed mass, hence the settled speed
        // at that mass.
        weighted += share * settledSpeed(p, own.mass + partner.mass) / contact;
    }
    return weighted / rate;
}

double denseGasFactor(const RunPoint& point)
{
    return contactValue(std::min(0.5, packingFraction(point)));
}

int subStepsPerFrame(const RunPoint& point, double frameSeconds)
{
    const RunParameters& p = point.parameters;
    const Forecasts forecasts = computeForecasts(p, point.box);
    const double forecast[] = {forecasts.first, forecasts.second};
    const std::array<SpeciesParameters, 2> species = speciesOf(p);
    int lightest = std::numeric_limits<int>::max();
    int heaviest = 0;
    for (const SpeciesParameters& s : species) {
        if (s.count > 0) {
            lightest = std::min(lightest, s.mass);
            heaviest = std::max(heaviest, s.mass);
        }
    }
    if (heaviest == 0)
        return 1;
    // Sub-steps that one speed (m/s) needs to cover a frame in strides of the given length (nm).
    const auto stepsFor = [&](double speed, double stride) {
        return stride > 0 ? speed * metresToNanometres * frameSeconds / stride : 1.0;
    };
    // The lightest discs are the fastest once the energy is shared, so they alone decide the
    // contact limit.
    double steps = stepsFor(settledSpeed(p, lightest), contactReach * smallestContact(p));
    const double factor = denseGasFactor(point);
    for (Species which : bothSpecies) {
        const int k = indexOf(which);
        const SpeciesParameters& s = species[k];
        if (s.count == 0)
            continue;
        // A speed per nm of contact, so that the reach is the stride in nm of contact.
        steps = std::max(steps, stepsFor(pairCentreRate(p, which), pairCentreReach));
        const double reach = s.mass < heaviest ? lighterSpeciesPathReach : freePathReach;
        steps = std::max(steps, stepsFor(settledSpeed(p, s.mass), reach * forecast[k] / factor));
    }
    // A frame far too long for the gas asks for more sub-steps than an int counts.
    const double most = std::numeric_limits<int>::max();
    // Capped while still a double, because converting a value beyond int's range is undefined.
    return std::max(1, static_cast<int>(std::min(std::ceil(steps), most)));
}

FrameSchedule::FrameSchedule(const RunPoint& point, double frameSeconds)
    : perFrame(::subStepsPerFrame(point, frameSeconds)), subStep(frameSeconds / perFrame)
{
    const RunParameters& parameters = point.parameters;
    const long long discs = std::max(1, parameters.countFirst + parameters.countSecond);
    // With 1000 discs the budget is 100 sub-steps; at 50 per frame, three frames would be 150, so
    // 100 wins.
    const long long affordable = std::max(1LL, discStepsPerTick / discs);
    perTickAtMost = static_cast<int>(std::min<long long>(affordable, maxFramesPerTick * perFrame));
}

int FrameSchedule::subStepsForTick(double tickSeconds)
{
    // A default-constructed schedule has a zero sub-step and runs nothing.
    if (!(subStep > 0))
        return 0;
    const double due = carried + std::max(0.0, tickSeconds);
    // A tick of exactly a frame is the frame's sub-steps, whatever the rounding of the division.
    const double whole = std::floor(due / subStep * (1 + 1e-12));
    if (whole > perTickAtMost) {
        // The backlog goes too, or the next ticks would keep running at the limit to catch up.
        carried = 0;
        return perTickAtMost;
    }
    // The nudge above can round up past the time due, which would leave a tiny negative remainder.
    carried = std::max(0.0, due - whole * subStep);
    return static_cast<int>(whole);
}

double FrameSchedule::clockRate() const
{
    // With 100 sub-steps affordable and 250 needed, this gives 0.4.
    return std::min(1.0, double(perTickAtMost) / perFrame);
}
