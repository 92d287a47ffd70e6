#pragma once

#include "lab/options/options.h"

#include <QVector>

// A sweep dealt into parts that run apart, on one machine or on several, and are merged again
// into the outputs of the whole sweep.

// The runs of the options' part, as places in specs (the sweep's runs in order), ascending: every
// part gets about the same cost. All of them when the options name no part.
QVector<int> shardRuns(const LabOptions& options, const QVector<RunSpec>& specs);

// About how long a run takes, in steps of one disc: what the deal evens out.
double runCost(const LabOptions& options, const RunSpec& spec);
