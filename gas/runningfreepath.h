#pragma once

// The running mean of one tracked disc's free paths: the finished paths, with the unfinished
// current path counted as one more, so that the mean exists from the first step on.
class RunningFreePath
{
public:
    // The distance covered since the last collision, replacing the one reported before.
    void setCurrentPath(double path) { currentPath = path; }
    // A collision closes the current path at that length and opens a new one.
    void registerCollision(double path)
    {
        currentPath = 0;
        collisionCount += 1;
        pathSum += path;
    }
    double mean() const { return (pathSum + currentPath) / (collisionCount + 1); }
    double collisions() const { return collisionCount; }

private:
    double collisionCount = 0; // held as a double, as the mean divides by it
    double pathSum = 0;        // nm
    double currentPath = 0;    // nm
};
