/*
 * Keeps each disc's open path with the time it opened, and works out its length only when a
 * collision closes it or a reader asks. closePath() files the ended length in the species' book
 * and opens the next path; the step and the event-driven observer both feed it. Times given for a
 * disc must not run backwards, as length is speed times elapsed time.
 */
#include "gas/gastally.h"

#include <limits>

namespace {

constexpr double none = std::numeric_limits<double>::quiet_NaN();

} // namespace

// The second species' discs follow the first's: with 3 and 2 discs, disc 3 is entry 0 of the
// second book.
GasTally::GasTally(const RunParameters& parameters, const DiscSpan& discs)
    : paths(discs.size()), books{Book(0, parameters.countFirst, trackedIndices(parameters).first),
                                 Book(parameters.countFirst, parameters.countSecond,
                                      trackedIndices(parameters).second)}
{
    for (int i = 0; i < discs.size(); ++i)
        paths[i].path = FreePath(discs[i]);
}

double GasTally::closePath(int i, const Disc& disc, double time)
{
    OpenPath& open = paths[i];
    open.path.advance(time - open.openedAt);
    const Species s = speciesOf(i);
    Book& book = books[indexOf(s)];
    const double length = open.path.travelled();
    // False only for the path opened by the constructor, which the tracked mean below still takes
    // in.
    if (open.sampling) {
        book.travelled.addCompleted(i - book.offset, length);
        book.straight.addCompleted(i - book.offset, open.path.straight(disc));
        if (pathClosed)
            pathClosed(s, length);
    }
    if (i == book.tracked)
        book.trackedPaths.registerCollision(length);
    // Comes after the straight line is read, since it moves the path's start to the disc's present
    // corner.
    open.path.close(disc);
    open.openedAt = time;
    open.sampling = true;
    open.lastClosed = length;
    ++book.collisions;
    return length;
}

double GasTally::openPath(int i, double time) const
{
    FreePath path = paths[i].path;
    path.advance(time - paths[i].openedAt);
    return path.travelled();
}

PathStatistics GasTally::travelled(Species s, double time)
{
    Book& book = books[indexOf(s)];
    for (int i = book.offset; i < book.offset + book.count; ++i) {
        // A disc that has not collided yet adds neither length nor a contributing disc.
        if (paths[i].sampling)
            book.travelled.setUnfinished(i - book.offset, openPath(i, time));
    }
    return book.travelled.statistics();
}

PathStatistics GasTally::straight(Species s, const DiscSpan& discs)
{
    Book& book = books[indexOf(s)];
    for (int i = book.offset; i < book.offset + book.count; ++i) {
        if (paths[i].sampling)
            book.straight.setUnfinished(i - book.offset, paths[i].path.straight(discs[i]));
    }
    return book.straight.statistics();
}

double GasTally::trackedMean(Species s, double time) const
{
    const Book& book = books[indexOf(s)];
    if (book.tracked < 0)
        return none;
    // A copy, so that the open length stays out of the book: closed paths 4 and 6 with 2 open give
    // 12 / 3 = 4.
    RunningFreePath gathered = book.trackedPaths;
    gathered.setCurrentPath(openPath(book.tracked, time));
    return gathered.mean();
}

StepCollisions stepAndTally(PairGrid& grid, const DiscSpan& discs, const Box& box, double dt,
                            double timeAfter, const TrackedIndices& tracked, bool* collidedScratch,
                            GasTally& tally)
{
    const StepCollisions collided = advanceDiscs(grid, discs, box, dt, tracked, collidedScratch);
    for (int i = 0; i < discs.size(); ++i) {
        if (!collidedScratch[i])
            continue;
        collidedScratch[i] = false;
        // Flags are read once the whole step is done, so a disc closes one path a step however
        // often it was struck.
        tally.closePath(i, discs[i], timeAfter);
    }
    return collided;
}

void TallyObserver::collided(int p, int q, double time)
{
    tally.closePath(p, gas.disc(p), origin + time);
    tally.closePath(q, gas.disc(q), origin + time);
}
