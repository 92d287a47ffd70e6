#pragma once

#include "lab/options/commandline.h"
#include "lab/runs/runqueue.h"

#include <QString>
#include <QStringList>

#include <vector>

// The arguments ask to merge parts: they begin with merge (or --merge).
bool isMergeCommand(const QStringList& arguments);

// The parts of a sweep put together again: the options of the sweep with the merge's own
// outputs, and every run's outcome in the sweep's order.
struct MergedParts
{
    ParsedOptions parsed;
    std::vector<RunOutcome> outcomes;
    QString error; // what is missing, repeated or foreign, naming the file; empty when good
};

// Reads the arguments after merge: --csv FILE and --plot FILE as for a run, and the parts' files.
MergedParts mergeParts(const QStringList& arguments);
