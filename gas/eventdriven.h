#pragma once

#include "gas/box.h"
#include "gas/celllists.h"
#include "gas/disc.h"
#include "gas/eventqueue.h"

#include <vector>

// Told of every contact as it is resolved. The discs involved are up to date at its time.
class EventObserver
{
public:
    virtual ~EventObserver() = default;
    // Discs p and q have just exchanged momentum along their line of centres.
    virtual void collided(int p, int q, double time) = 0;
    // The disc has just been turned back by a wall.
    virtual void bounced(int disc, double time) = 0;
};

// The hard discs of the time step in the same box, moved from one contact to the next in order
// of time: the collisions happen in exact contact instead of at the end of a step.
//
// Every disc holds its own earliest predicted event (a contact with a neighbour or a wall, or
// its centre crossing into the next cell of a grid), and the event queue gives the earliest of
// all. A disc's position is kept at the time of its own last event and is
// brought forward only when it is needed. A disc's count of velocity changes tells when a
// prediction made against it has gone stale.
//
// Round-off never moves a pair into the past or leaves it overlapping and approaching: a pair
// that overlaps and approaches collides at once, one that overlaps and recedes is left to
// separate, and a disc over a wall and moving out is turned back at once.
class EventDrivenGas
{
public:
    // Starts at time 0 from the discs as given; a disc that reaches past a wall is mirrored in
    // first, as the step's wall rule does. Each side of the box must be at least the largest
    // diameter.
    EventDrivenGas(const std::vector<Disc>& discs, const Box& box);

    // How a call of advanceTo ended.
    enum class Advance
    {
        reached,     // every event up to the time is resolved
        budgetSpent, // the events allowed ran out first; a later call goes on from here
        stalled      // discs kept meeting at one instant, so the gas's time cannot advance
    };
    static constexpr long long unlimited = -1;

    // Resolves the events up to the given time (s) in order of time, telling the observer, at
    // most maxEvents of them (contacts, bounces and cell crossings) unless it is unlimited.
    // When the time is reached, disc() gives every disc at that time; otherwise at the time of
    // the last event resolved. A time before now changes nothing. A stalled gas stays stalled:
    // its set-up holds discs that cannot be parted, such as a pair pressed between two walls.
    Advance advanceTo(double time, EventObserver* observer = nullptr,
                      long long maxEvents = unlimited);

    // The side the engine's cells are given at least, for discs of these radii in this box: a
    // cost estimate counts its crossings by it.
    static double cellSide(double largestRadius, double radiusSum, int count, const Box& box);

    double time() const { return now; }
    int size() const { return int(bodies.size()); }
    // The disc as it is now.
    Disc disc(int i) const;
    long long collisions() const { return collisionCount; }
    long long bounces() const { return bounceCount; }

private:
    // A disc's motion since its own last event, by its centre, and its count of velocity
    // changes, which tells when a prediction made against it has gone stale.
    struct Body
    {
        double x;
        double y;
        double vx;
        double vy;
        double time;
        double radius;
        unsigned changes;
    };
    enum class Kind : unsigned char
    {
        none,
        pair,
        wallX,
        wallY
    };
    // A disc's earliest predicted contact, with a partner or a wall.
    struct Contact
    {
        double time;
        Kind kind;
        int partner;
        unsigned partnerChanges; // the partner's count of velocity changes when it was predicted
    };
    // The disc's centre leaving its cell across one side.
    struct Crossing
    {
        double time;
        int columnStep;
        int rowStep;
    };
    struct Place
    {
        int column;
        int row;
    };
    // What is pending for a disc: its earliest contact found so far and its next crossing, the
    // earlier of them in the queue; and the partner it has just left, which it cannot meet
    // again before one of them changes.
    struct Pending
    {
        Contact contact;
        Crossing crossing;
        int lastPartner; // -1 after a wall
        unsigned lastPartnerChanges;
        Place place; // its cell
    };

    void setUpGrid();
    void storeInCellOrder();
    void handleNextEvent(EventObserver* observer);
    void collide(int p, int q, EventObserver* observer);
    void bounce(int i, Kind wall, EventObserver* observer);
    void cross(int i);

    void bringUpToDate(int i);
    void predict(int i);
    void predictAgainstCells(int i, int firstColumn, int lastColumn, int firstRow, int lastRow);
    static double contactDelay(const Body& p, const Body& q, double now);
    Contact wallContact(int i) const;
    Crossing nextCrossing(int i) const;
    void schedule(int i);

    // Files disc i under the cell of that column and row.
    void file(int i, int column, int row);

    Box box;
    std::vector<Disc> originals; // the fields that do not change: radius, mass, sizes
    std::vector<Body> bodies;
    std::vector<Pending> pending;
    // The discs are stored in the order of their cells, renumbered as they move; the observer
    // and disc() speak of them in the caller's order.
    std::vector<int> callerIndex; // each stored disc's index in the caller's order
    std::vector<int> storedIndex; // where each of the caller's discs is stored
    long long eventsSinceOrdered = 0;
    double now = 0;
    long long eventsAtNow = 0; // events in a row resolved at the time now
    long long collisionCount = 0;
    long long bounceCount = 0;

    // The grid of centres over the box, each cell at least as wide as any two radii.
    int columns = 1;
    int rows = 1;
    double cellWidth = 1;
    double cellHeight = 1;
    CellLists lists;

    EventQueue queue;
};
