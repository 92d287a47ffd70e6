#pragma once

#include "lab/measurement/distributions.h"
#include "lab/measurement/measurement.h"
#include "lab/options/options.h"

#include <QString>
#include <QVector>

#include <atomic>
#include <functional>
#include <vector>

// A finished run: its measurement, the exact engine's from the same start when comparing, and
// when asked for, the distributions of its measurement.
struct RunOutcome
{
    Measurement measurement;
    bool compared = false;
    Measurement exact;
    Distributions distributions;
};

// The outcome as bytes, for a child process or a part of a sweep read by the same program, and
// back; false where the bytes are not a whole outcome.
std::vector<char> outcomeBytes(const RunOutcome& outcome);
bool outcomeFromBytes(const std::vector<char>& bytes, RunOutcome& outcome);

// How the runs of a queue go.
struct QueueSettings
{
    long long steps = 0;
    int jobs = 1; // runs at once; 1 runs them one after the other in this process
    Method method = Method::step;
    bool compare = false;       // the exact engine after the method's run
    bool distributions = false; // gather each run's distributions
    const std::atomic<bool>* interrupted = nullptr;
};

// How a queue ended.
struct QueueEnd
{
    bool complete = true;
    // Where a run in this process was interrupted; -1 when the runs were in child processes.
    int interruptedRun = -1;
    long long interruptedStep = 0;
    // A run that could not finish, in words: a child process that ended without its result,
    // or a gas that stalled the exact engine.
    QString failure;
    bool gasFault = false; // the failure is the gas's, not the machine's
};

// The number of cores this process may run on.
int availableCores();

// Runs every spec. With more than one job each run is a child process of its own, so that the
// set-up's process-wide random state is never shared between runs, and the result comes back
// through a pipe. finished is called in the order of the specs, each run as soon as it and
// every run before it are done; once the queue is interrupted, the runs finished out of that
// order follow, and the others are dropped. progress is told, in this process, the run and its
// step; with child processes, the number of runs done and 0, every so often while they run.
QueueEnd runQueue(const QVector<RunSpec>& specs, const QueueSettings& settings,
                  const std::function<void(int, const RunOutcome&)>& finished,
                  const std::function<void(int, long long)>& progress);
