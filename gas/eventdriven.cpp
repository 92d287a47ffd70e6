#include "gas/eventdriven.h"

#include "gas/collision.h"
#include "gas/walls.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

constexpr double never = std::numeric_limits<double>::infinity();

// The side of a cell is chosen for the least cost per collision: the pair tests of a prediction
// grow with a cell's area, the crossings of a free path fall with its side. With a crossing
// costing some fifteen pair tests the best side is near the cube root of half the free path
// over the number density, as measured at the defaults and at a packing of 0.4.
constexpr double cellCostFactor = 0.5;

// A cell is wider than any two radii by this part of them, far above the round-off of a
// centre, so that discs in contact always lie in neighbouring cells.
constexpr double cellMargin = 1e-9;

// The discs are stored anew in the order of their cells after this many events a disc, so that
// the discs near one another stay near one another in memory as they wander.
constexpr long long reorderingEvents = 16;

// A coordinate held inside [0, limit]; a side too short for the disc leaves it at 0.
double inside(double coordinate, double limit)
{
    return std::min(std::max(coordinate, 0.0), std::max(limit, 0.0));
}

// The time to the next boundary along one axis, from a position in the cell starting at
// cellStart; never if the motion leaves the grid there or does not move along the axis.
double delayToBoundary(double position, double velocity, double cellStart, double cellSize,
                       int cell, int cellCount, int& step)
{
    step = 0;
    if (velocity > 0 && cell < cellCount - 1) {
        step = 1;
        return std::max(0.0, (cellStart + cellSize - position) / velocity);
    }
    if (velocity < 0 && cell > 0) {
        step = -1;
        return std::max(0.0, (position - cellStart) / -velocity);
    }
    return never;
}

// One of two values by a mask, where a branch on a condition that is a toss of a coin would
// be mispredicted half of the time.
double selected(bool condition, double ifTrue, double ifFalse)
{
    std::uint64_t a;
    std::uint64_t b;
    std::memcpy(&a, &ifTrue, sizeof a);
    std::memcpy(&b, &ifFalse, sizeof b);
    const std::uint64_t mask = -std::uint64_t(condition);
    const std::uint64_t bits = (a & mask) | (b & ~mask);
    double result;
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

// The time until a corner in [0, limit] reaches the side it moves towards; 0 when it is
// already past that side.
double delayToWall(double corner, double velocity, double limit)
{
    if (velocity > 0)
        return std::max(0.0, (limit - corner) / velocity);
    if (velocity < 0)
        return std::max(0.0, corner / -velocity);
    return never;
}

} // namespace

EventDrivenGas::EventDrivenGas(const std::vector<Disc>& discs, const Box& box)
    : box(box), originals(discs)
{
    const int count = int(discs.size());
    bodies.resize(count);
    for (int i = 0; i < count; ++i) {
        Disc d = discs[i];
        reflectAtWalls(d, box);
        d.x = inside(d.x, box.width - d.width);
        d.y = inside(d.y, box.height - d.height);
        bodies[i] = Body{d.x + d.radius, d.y + d.radius, d.vx, d.vy, 0, d.radius, 0};
    }
    pending.assign(count, Pending{{never, Kind::none, -1, 0}, {never, 0, 0}, -1, 0, {0, 0}});
    callerIndex.resize(count);
    for (int i = 0; i < count; ++i)
        callerIndex[i] = i;
    storedIndex = callerIndex;
    setUpGrid();
    queue = EventQueue(count);
    storeInCellOrder();
    for (int i = 0; i < count; ++i)
        predict(i);
}

double EventDrivenGas::cellSide(double largestRadius, double radiusSum, int count, const Box& box)
{
    if (radiusSum <= 0 || count <= 0)
        return std::max(box.width, box.height);
    const double density = count / (double(box.width) * box.height);
    // The free path of a dilute gas of the discs' mean diameter, 2 radiusSum / count.
    const double freePath = 1 / (2 * std::sqrt(2.0) * density * 2 * radiusSum / count);
    const double smallest = 2 * largestRadius * (1 + cellMargin);
    return std::max(smallest, std::cbrt(cellCostFactor * freePath / density));
}

void EventDrivenGas::setUpGrid()
{
    const int count = int(bodies.size());
    double largestRadius = 0;
    double radiusSum = 0;
    for (const Body& b : bodies) {
        largestRadius = std::max(largestRadius, b.radius);
        radiusSum += b.radius;
    }
    const double wanted = cellSide(largestRadius, radiusSum, count, box);
    columns = std::max(1, static_cast<int>(box.width / wanted));
    rows = std::max(1, static_cast<int>(box.height / wanted));
    cellWidth = double(box.width) / columns;
    cellHeight = double(box.height) / rows;

    lists.reset(columns * rows, count);
    for (int i = 0; i < count; ++i) {
        Place& place = pending[i].place;
        place = Place{clampedCell(bodies[i].x / cellWidth, columns),
                      clampedCell(bodies[i].y / cellHeight, rows)};
        lists.insert(i, place.row * columns + place.column);
    }
}

EventDrivenGas::Advance EventDrivenGas::advanceTo(double time, EventObserver* observer,
                                                  long long maxEvents)
{
    // Pairs that overlap at the set-up all part at its first instant, each a few times at most;
    // a run of events at one instant far longer than that is a cascade without end.
    const long long stallEvents = 100LL * size() + 1000;
    for (long long done = 0; queue.earliestTime() <= time; ++done) {
        if (eventsAtNow > stallEvents)
            return Advance::stalled;
        if (done == maxEvents)
            return Advance::budgetSpent;
        eventsAtNow = queue.earliestTime() > now ? 0 : eventsAtNow + 1;
        handleNextEvent(observer);
        if (++eventsSinceOrdered > reorderingEvents * size())
            storeInCellOrder();
    }
    // The discs are not moved: how often the gas is looked at leaves its round-off unchanged.
    now = std::max(now, time);
    return Advance::reached;
}

Disc EventDrivenGas::disc(int i) const
{
    Disc d = originals[i];
    const Body& b = bodies[storedIndex[i]];
    const double elapsed = now - b.time;
    d.x = inside(b.x + b.vx * elapsed - b.radius, box.width - d.width);
    d.y = inside(b.y + b.vy * elapsed - b.radius, box.height - d.height);
    d.vx = b.vx;
    d.vy = b.vy;
    return d;
}

void EventDrivenGas::handleNextEvent(EventObserver* observer)
{
    const int i = queue.earliest();
    now = queue.earliestTime();
    const Pending& next = pending[i];
    const Contact& contact = next.contact;
    if (next.crossing.time <= contact.time)
        cross(i);
    else if (contact.kind != Kind::pair)
        bounce(i, contact.kind, observer);
    else if (bodies[contact.partner].changes == contact.partnerChanges)
        collide(i, contact.partner, observer);
    else
        predict(i);
}

void EventDrivenGas::collide(int p, int q, EventObserver* observer)
{
    bringUpToDate(p);
    bringUpToDate(q);
    Disc first = disc(callerIndex[p]);
    Disc second = disc(callerIndex[q]);
    ::collide(first, second);
    bodies[p].vx = first.vx;
    bodies[p].vy = first.vy;
    bodies[q].vx = second.vx;
    bodies[q].vy = second.vy;
    ++bodies[p].changes;
    ++bodies[q].changes;
    // Receding now in straight lines, the pair cannot meet again before one of them changes.
    pending[p].lastPartner = q;
    pending[p].lastPartnerChanges = bodies[q].changes;
    pending[q].lastPartner = p;
    pending[q].lastPartnerChanges = bodies[p].changes;
    ++collisionCount;
    if (observer)
        observer->collided(callerIndex[p], callerIndex[q], now);
    predict(p);
    predict(q);
}

void EventDrivenGas::bounce(int i, Kind wall, EventObserver* observer)
{
    bringUpToDate(i);
    Body& b = bodies[i];
    // Exactly on the wall, so that round-off never leaves the disc past it.
    if (wall == Kind::wallX) {
        b.x = b.vx > 0 ? box.width - b.radius : b.radius;
        b.vx = -b.vx;
    } else {
        b.y = b.vy > 0 ? box.height - b.radius : b.radius;
        b.vy = -b.vy;
    }
    ++b.changes;
    pending[i].lastPartner = -1;
    ++bounceCount;
    if (observer)
        observer->bounced(callerIndex[i], now);
    predict(i);
}

void EventDrivenGas::cross(int i)
{
    bringUpToDate(i);
    const Crossing crossing = pending[i].crossing;
    const int column = pending[i].place.column + crossing.columnStep;
    const int row = pending[i].place.row + crossing.rowStep;
    file(i, column, row);
    // Only the line of cells that has just come within reach is new to the disc.
    if (crossing.columnStep != 0) {
        const int reached = column + crossing.columnStep;
        predictAgainstCells(i, reached, reached, row - 1, row + 1);
    } else {
        const int reached = row + crossing.rowStep;
        predictAgainstCells(i, column - 1, column + 1, reached, reached);
    }
    pending[i].crossing = nextCrossing(i);
    schedule(i);
}

void EventDrivenGas::bringUpToDate(int i)
{
    Body& b = bodies[i];
    const double elapsed = now - b.time;
    b.x = inside(b.x + b.vx * elapsed - b.radius, box.width - 2 * b.radius) + b.radius;
    b.y = inside(b.y + b.vy * elapsed - b.radius, box.height - 2 * b.radius) + b.radius;
    b.time = now;
}

void EventDrivenGas::predict(int i)
{
    bringUpToDate(i);
    pending[i].contact = wallContact(i);
    const Place place = pending[i].place;
    predictAgainstCells(i, place.column - 1, place.column + 1, place.row - 1, place.row + 1);
    pending[i].crossing = nextCrossing(i);
    schedule(i);
}

void EventDrivenGas::predictAgainstCells(int i, int firstColumn, int lastColumn, int firstRow,
                                         int lastRow)
{
    Contact best = pending[i].contact;
    const Body p = bodies[i];
    const int last = pending[i].lastPartner;
    const int excluded =
        last >= 0 && bodies[last].changes == pending[i].lastPartnerChanges ? last : -1;
    for (int r = std::max(firstRow, 0); r <= std::min(lastRow, rows - 1); ++r) {
        for (int c = std::max(firstColumn, 0); c <= std::min(lastColumn, columns - 1); ++c) {
            for (int k = lists.first(r * columns + c); k >= 0; k = lists.after(k)) {
                if (k == i || k == excluded)
                    continue;
                const double time = now + contactDelay(p, bodies[k], now);
                if (time < best.time)
                    best = Contact{time, Kind::pair, k, bodies[k].changes};
            }
        }
    }
    pending[i].contact = best;
}

// The delay from now until p, which is up to date, touches q: 0 if they overlap or touch and
// approach, never if they recede or miss. The root is taken in the form that does
// not cancel, the product of the two roots over the larger one, so that a grazing or nearly
// touching pair gets a sound delay.
double EventDrivenGas::contactDelay(const Body& p, const Body& q, double now)
{
    const double elapsed = now - q.time;
    const double dx = q.x + q.vx * elapsed - p.x;
    const double dy = q.y + q.vy * elapsed - p.y;
    const double vx = q.vx - p.vx;
    const double vy = q.vy - p.vy;
    const double b = dx * vx + dy * vy;
    const double reach = p.radius + q.radius;
    const double c = dx * dx + dy * dy - reach * reach;
    const double a = vx * vx + vy * vy;
    const double discriminant = b * b - a * c;
    // Every part is computed and the answer selected, with no branch to mispredict: whether a
    // neighbour approaches or misses is a toss of a coin. The root of a pair that does not meet
    // is not used.
    const bool meets = (b < 0) & (discriminant >= 0);
    const double root = c / (-b + std::sqrt(selected(meets, discriminant, 0.0)));
    return selected(meets, selected(c > 0, root, 0.0), never);
}

EventDrivenGas::Contact EventDrivenGas::wallContact(int i) const
{
    const Body& b = bodies[i];
    const double x = now + delayToWall(b.x - b.radius, b.vx, box.width - 2 * b.radius);
    const double y = now + delayToWall(b.y - b.radius, b.vy, box.height - 2 * b.radius);
    if (x <= y)
        return Contact{x, x < never ? Kind::wallX : Kind::none, -1, 0};
    return Contact{y, Kind::wallY, -1, 0};
}

EventDrivenGas::Crossing EventDrivenGas::nextCrossing(int i) const
{
    const Body& b = bodies[i];
    const Place place = pending[i].place;
    int columnStep = 0;
    int rowStep = 0;
    const double x = delayToBoundary(b.x, b.vx, place.column * cellWidth, cellWidth, place.column,
                                     columns, columnStep);
    const double y =
        delayToBoundary(b.y, b.vy, place.row * cellHeight, cellHeight, place.row, rows, rowStep);
    if (x <= y)
        return Crossing{now + x, columnStep, 0};
    return Crossing{now + y, 0, rowStep};
}

void EventDrivenGas::schedule(int i)
{
    queue.set(i, std::min(pending[i].contact.time, pending[i].crossing.time));
}

void EventDrivenGas::file(int i, int column, int row)
{
    pending[i].place = Place{column, row};
    lists.move(i, row * columns + column);
}

void EventDrivenGas::storeInCellOrder()
{
    const int count = size();
    // A counting sort by cell, in row order; within a cell the discs keep their order.
    std::vector<int> cellStart(std::size_t(columns) * rows + 1, 0);
    for (const Pending& p : pending)
        ++cellStart[std::size_t(p.place.row) * columns + p.place.column + 1];
    for (std::size_t c = 1; c < cellStart.size(); ++c)
        cellStart[c] += cellStart[c - 1];
    std::vector<int> moved(count);
    for (int i = 0; i < count; ++i)
        moved[i] =
            cellStart[std::size_t(pending[i].place.row) * columns + pending[i].place.column]++;

    std::vector<Body> movedBodies(count);
    std::vector<Pending> movedPending(count);
    std::vector<int> movedCallerIndex(count);
    for (int i = 0; i < count; ++i) {
        const int k = moved[i];
        movedBodies[k] = bodies[i];
        Pending p = pending[i];
        if (p.contact.kind == Kind::pair)
            p.contact.partner = moved[p.contact.partner];
        if (p.lastPartner >= 0)
            p.lastPartner = moved[p.lastPartner];
        movedPending[k] = p;
        movedCallerIndex[k] = callerIndex[i];
        storedIndex[callerIndex[i]] = k;
    }
    bodies.swap(movedBodies);
    pending.swap(movedPending);
    callerIndex.swap(movedCallerIndex);

    // Filed from the last, each cell's list runs in the new order.
    lists.reset(columns * rows, count);
    for (int i = count - 1; i >= 0; --i)
        lists.insert(i, pending[i].place.row * columns + pending[i].place.column);
    for (int i = 0; i < count; ++i)
        schedule(i);
    eventsSinceOrdered = 0;
}
