#pragma once

#include "gas/constants.h"
#include "lab/measurement.h"
#include "lab/runpoint.h"

#include <QString>
#include <QStringList>
#include <QVector>

// A series of runs over one setting of the point, from first to last in strides.
struct Sweep
{
    const PointSetting* setting;
    int first;
    int last;
    int stride;
};

// Everything the command line sets. The defaults are the form's initial values in the box of a
// 1002 x 802 view, with the demonstration's frame of 17 ms turned into simulated time and split
// into sub-steps as the demonstration splits it.
struct LabOptions
{
    RunPoint point{{1273, 2, 3, 350, 2, 2, 350}, {1000, 800}};
    long long frames = 20000;
    double frameNanoseconds = frameTime / nanometre;
    // Sub-steps of a frame; 0 for the demonstration's policy, which parseOptions resolves.
    int substeps = 0;
    // What the run steps, set by parseOptions: frames times substeps steps of a frame's share.
    long long steps = frames;
    double stepNanoseconds = frameNanoseconds;
    unsigned int seed = 1;
    Method method = Method::step;
    bool compare = false; // the exact engine's run beside the step's, with their ratios
    bool sweeping = false;
    Sweep sweep{nullptr, 0, 0, 1};
    QString csvPath;
    QString plotPath;
    bool help = false;
};

struct ParsedOptions
{
    LabOptions options;
    QString error;   // names the option and what it accepts; empty when the line is good
    QString warning; // what is unphysical about the densest gas of a good line; may be empty
};

// Reads the arguments that follow the program's name.
ParsedOptions parseOptions(const QStringList& arguments);

// The points a run goes through: the sweep's, or the one point.
QVector<RunPoint> runPoints(const LabOptions& options);

// The sub-steps of the demonstration's policy for the options' frame: for a sweep, the most
// that any of its points needs, so that every point is stepped at least as finely.
int policySubsteps(const LabOptions& options);

QString usageText();
