/*
 * Judges a gas before any run and answers in text: each check returns an empty string when it
 * finds nothing, otherwise a message that names the options to change. pointProblem chains the
 * private helpers and stops at the first message, and some helpers rely on what the earlier ones
 * have already ruled out. The checks for the exact engine, for the disc count of the time step and
 * for the mere warning stand apart, so a caller asks for those it needs. pairTestsPerStep and
 * rmsSpeed supply the estimates that the search and step checks compare with their limits.
 */
#include "lab/options/gaschecks.h"

#include "gas/pairgrid.h"
#include "gas/species.h"
#include "lab/text/labtext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// Checks one side at a time so that the message can name the option at fault. A side equal to the
// diameter passes here: radius 5 accepts a side of 10 and refuses 9.
QString diameterProblem(const char* option, int side, int radius, Species species)
{
    if (side >= 2 * radius)
        return {};
    return LabText::tr("--%1: the box side %2 nm is smaller than the diameter %3 nm of a %4 disc")
        .arg(QLatin1String(option))
        .arg(side)
        .arg(2 * radius)
        .arg(speciesName(species));
}

// A box side of one diameter holds the disc but leaves it nowhere to go.
QString roomProblem(const RunPoint& point, int radius, Species species)
{
    // Runs after diameterProblem has accepted both sides, so a failure here can only mean
    // equality. That is why the message gives 2 * radius as the length of the shorter side.
    if (std::min(point.box.width, point.box.height) > 2 * radius)
        return {};
    return LabText::tr("--width, --height: the box's shorter side, %1 nm, is the diameter of "
                       "a %2 disc and leaves it no room to move; use a larger box")
        .arg(2 * radius)
        .arg(speciesName(species));
}

// The radius of the largest disc in the box.
int largestRadius(const RunParameters& p)
{
    // A species without discs counts as radius 0, so a large radius left set for it doesn't widen
    // the search estimate.
    return std::max(p.countFirst > 0 ? p.radiusFirst : 0, p.countSecond > 0 ? p.radiusSecond : 0);
}

// A number for a message: at most three significant digits, never above the value.
QString roundedDown(double v)
{
    // The decimals that keep three digits, negative for large numbers: 0.01234 gives 4 and becomes
    // 0.0123, 1234 gives -1 and becomes 1230. The logarithm needs v above zero.
    const int decimals = 2 - int(std::floor(std::log10(v)));
    const double unit = std::pow(10.0, -decimals);
    // Flooring matters for the step length that stepProblem recommends: rounded to nearest, it
    // could exceed the limit and be refused when the user types it in.
    return QString::number(std::floor(v / unit) * unit, 'f', std::max(decimals, 0));
}

QString packingProblem(const RunPoint& point)
{
    // A packing above closePacking but not above maximumPacking passes here and is left to
    // pointWarning.
    const double packing = packingFraction(point);
    if (packing <= maximumPacking)
        return {};
    return LabText::tr("--count1, --count2, --radius1, --radius2: the discs would cover the "
                       "box %1 times over (packing %1), but hard discs fit into at most %2 of "
                       "it; above %3 they lie on one another, several deep, and that is no "
                       "gas; use fewer or smaller discs, or a larger box")
        .arg(packing < 1000 ? QString::number(packing, 'g', 3) : QString::number(packing, 'f', 0))
        .arg(closePacking, 0, 'f', 3)
        .arg(maximumPacking);
}

QString searchProblem(const RunPoint& point)
{
    // The estimate grows with the square of the disc count and with the largest radius in use, so
    // a few large discs among many small ones can fail here at a modest packing.
    const double tests = pairTestsPerStep(point);
    if (tests <= maximumPairTests)
        return {};
    const RunParameters& p = point.parameters;
    return LabText::tr("--count1, --count2, --radius1, --radius2: one step would test about "
                       "%1 pairs of discs for a collision, where at most %2 are run, a fraction "
                       "of a second's work: every disc is compared with all the discs within "
                       "reach of the largest one (radius %3 nm), and %4 discs crowd a %5 x %6 "
                       "nm box at that reach; use closer radii, fewer discs or a larger box")
        .arg(tests, 0, 'g', 2)
        .arg(maximumPairTests, 0, 'g', 2)
        .arg(largestRadius(p))
        .arg(p.countFirst + p.countSecond)
        .arg(point.box.width)
        .arg(point.box.height);
}

// A disc moving further in one step than the room it has between two walls is mirrored back
// past the other wall and ends outside the box.
QString stepProblem(const RunPoint& point, double stepNanoseconds)
{
    for (Species species : bothSpecies) {
        const SpeciesParameters s = speciesOf(point.parameters)[indexOf(species)];
        if (s.count == 0)
            continue;
        // The centre of a disc can travel only the shorter side less one diameter. It is above
        // zero here because pointProblem has run roomProblem first; the division and roundedDown
        // below depend on that.
        const double room = std::min(point.box.width, point.box.height) - 2.0 * s.radius;
        // With a shorter side of 100 nm, radius 5 and a root-mean-square speed of 0.5 nm/ns, the
        // room is 90 nm and the fast speed 2 nm/ns, so steps up to 45 ns pass.
        const double fast = fastSpeedInRms * rmsSpeed(point.parameters, species);
        if (fast * stepNanoseconds <= room)
            continue;
        // Only the first species that fails is reported; the other may still ask for a shorter
        // step once this one is satisfied.
        return LabText::tr("--dt: a step of %1 ns is longer than a %2 disc can travel inside "
                           "the box: at %3 nm/ns (%4 times the root-mean-square speed) it "
                           "crosses the %5 nm between the walls (the box's shorter side less "
                           "its diameter) in %6 ns; use steps of %6 ns or less (--dt over "
                           "--substeps), or a "
                           "larger box")
            .arg(stepNanoseconds, 0, 'g', 3)
            .arg(speciesName(species))
            .arg(roundedDown(fast))
            .arg(fastSpeedInRms)
            .arg(room)
            .arg(roundedDown(room / fast));
    }
    return {};
}

} // namespace

// The order of the checks is part of the contract: no discs at all, then the fit of each species,
// then packing, search cost and step length. Moving the step check forward would let it meet a box
// without room.
QString pointProblem(const RunPoint& point, double stepNanoseconds)
{
    const RunParameters& p = point.parameters;
    if (p.countFirst == 0 && p.countSecond == 0)
        return LabText::tr("--count1, --count2: both counts are 0; at least one species needs a "
                           "disc (with none there is no forecast)");
    for (Species species : bothSpecies) {
        const SpeciesParameters s = speciesOf(p)[indexOf(species)];
        // An unused species may keep a radius too big for the box without blocking the run.
        if (s.count == 0)
            continue;
        QString problem = diameterProblem("width", point.box.width, s.radius, species);
        if (problem.isEmpty())
            problem = diameterProblem("height", point.box.height, s.radius, species);
        if (problem.isEmpty())
            problem = roomProblem(point, s.radius, species);
        if (!problem.isEmpty())
            return problem;
    }
    QString problem = packingProblem(point);
    if (problem.isEmpty())
        problem = searchProblem(point);
    if (problem.isEmpty())
        problem = stepProblem(point, stepNanoseconds);
    return problem;
}

// Tests two separate conditions, the packing first and then whether the two largest discs present
// can pass one another across the shorter side.
QString exactProblem(const RunPoint& point)
{
    const double packing = packingFraction(point);
    if (packing > maximumExactPacking)
        return LabText::tr("--method exact, --compare: the discs cover %1 of the box, more "
                           "than the %2 the exact engine is run at: near close packing (%3) "
                           "the randomly placed discs jam, and their collisions crowd into one "
                           "instant without end; use fewer or smaller discs, a larger box, or "
                           "the step alone")
            .arg(packing, 0, 'f', 3)
            .arg(maximumExactPacking)
            .arg(closePacking, 0, 'f', 3);
    // The two largest discs, the largest species counted twice where it has two discs.
    const std::array<SpeciesParameters, 2> species = speciesOf(point.parameters);
    // Equal radii leave the first species as the largest, and a species without discs can't be
    // chosen while the other has some.
    const bool blueLarger =
        species[1].count > 0 && (species[0].count == 0 || species[1].radius > species[0].radius);
    const Species largest = blueLarger ? Species::second : Species::first;
    const Species other = blueLarger ? Species::first : Species::second;
    // The second disc of the pair comes from the same species if that has two discs or the other
    // has none; otherwise it is one of the smaller species.
    const Species next =
        species[indexOf(largest)].count > 1 || species[indexOf(other)].count == 0 ? largest : other;
    // The sum of both diameters. Radii 5 and 3 give 16 nm with a single large disc and 20 nm with
    // two; a shorter side of exactly that length is still refused.
    const int passing = 2 * (species[indexOf(largest)].radius + species[indexOf(next)].radius);
    // A lone disc has no partner to be stuck against, so it passes in a box of any width.
    if (species[indexOf(largest)].count + (next == largest ? 0 : species[indexOf(next)].count) <
            2 ||
        std::min(point.box.width, point.box.height) > passing)
        return {};
    const QString pair =
        next == largest
            ? LabText::tr("two %1 discs").arg(speciesName(largest))
            : LabText::tr("a %1 and a %2 disc").arg(speciesName(largest), speciesName(next));
    return LabText::tr("--method exact, --compare: the box's shorter side, %1 nm, leaves %2 "
                       "no room to pass one another (they need more than %3 nm); two that "
                       "overlap at the start, each against the opposite wall, would collide "
                       "at one instant without end; use a box wider than %3 nm, or the step "
                       "alone")
        .arg(std::min(point.box.width, point.box.height))
        .arg(pair)
        .arg(passing);
}

QString stepCountProblem(const RunPoint& point)
{
    const RunParameters& p = point.parameters;
    // Each species is held to the limit by itself, not their sum: exactly maximumStepCount discs
    // of both pass.
    for (const auto& [option, count] :
         {std::pair("--count1", p.countFirst), std::pair("--count2", p.countSecond)}) {
        if (count > maximumStepCount)
            return LabText::tr("%1: %2 discs are for --method exact; the time step runs at most "
                               "%3 of a species")
                .arg(QLatin1String(option))
                .arg(count)
                .arg(maximumStepCount);
    }
    return {};
}

QString pointWarning(const RunPoint& point)
{
    // The run goes ahead with this text, unlike the refusals above, and a packing equal to
    // closePacking gives none.
    const double packing = packingFraction(point);
    if (packing <= closePacking)
        return {};
    return LabText::tr("the discs cover %1 of the box, more than the %2 that hard "
                       "discs can fill: they overlap from the start and stay tangled, and "
                       "the kinetic-theory forecast, made for a dilute gas, does not hold")
        .arg(packing, 0, 'f', 3)
        .arg(closePacking, 0, 'f', 3);
}

double pairTestsPerStep(const RunPoint& point)
{
    const RunParameters& p = point.parameters;
    // Adding and squaring as double keeps large counts from overflowing an int.
    const double count = double(p.countFirst) + p.countSecond;
    const double reach = 3.0 * PairGrid::cellSize(largestRadius(p), int(count), point.box);
    const double width = point.box.width;
    const double height = point.box.height;
    // The share of the box that the search square covers, each side capped at the box so that it
    // can't exceed 1. With 1000 discs in a 100 x 100 nm box and cells of 5 nm, the reach is 15 nm,
    // the share 0.0225 and the result 22500.
    const double searched = std::min(width, reach) * std::min(height, reach) / (width * height);
    return count * count * searched;
}

double rmsSpeed(const RunParameters& parameters, Species species)
{
    const int mass = speciesOf(parameters)[indexOf(species)].mass;
    // Taking the higher of the two keeps stepProblem valid for the whole run: a species that
    // starts slow may speed up as collisions share out the energy.
    return std::max(std::sqrt(meanSquareSpeed(parameters, mass)), settledSpeed(parameters, mass));
}
