#pragma once

#include "gas/constants.h"
#include "lab/measurement/histogram.h"
#include "lab/measurement/method.h"
#include "lab/measurement/runsetting.h"
#include "lab/options/pointsettings.h"

#include <QString>
#include <QStringList>
#include <QVector>

// A series of runs over one setting, from first to last in strides: a setting of the point, the
// seed or the frame.
struct Sweep
{
    QString name;                // as the sweep names it
    const PointSetting* setting; // the point's setting; null for the seed and the frame
    double first;
    double last;
    double stride;
};

// The names of the settings a sweep runs over that are no setting of the point.
constexpr const char* seedSweepName = "seed";
constexpr const char* frameSweepName = "dt";

// One of the parts that a sweep's runs are dealt into, to be run apart and merged.
struct Shard
{
    int part = 0;  // 1 to parts
    int parts = 0; // 0 when the whole sweep is run
};

// One run of the tool: a gas, its frame, the step the frame is split into and its seed, and
// where it stands in the sweep.
struct RunSpec
{
    RunPoint point;
    double frameNanoseconds;
    double stepNanoseconds;
    unsigned int seed;
    RunSetting setting;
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
    Sweep sweep{{}, nullptr, 0, 0, 1};
    int seeds = 1; // each point is run from seed, seed + 1, ... and averaged
    int jobs = 0;  // points run at once; 0 for one per core
    Histogram histogram = Histogram::none;
    QString csvPath;
    QString plotPath;
    Shard shard; // with --shard, csvPath names the part's file
    // The arguments that make the runs, each as --name or --name=value: all but --shard, --jobs,
    // --csv and --plot, with which a part names its sweep.
    QStringList runArguments;
    bool help = false;
    bool version = false;
};

// The name of the speed draw as --speeds and the CSV give it.
QString speedDrawName(SpeedDraw speeds);

// The options sweep the seed.
bool sweepsSeed(const LabOptions& options);

// The values of the sweep, first to last.
QVector<double> sweepValues(const Sweep& sweep);

// The run of the options with the swept setting at value, from the given seed.
RunSpec runSpecAt(const LabOptions& options, double value, unsigned int seed);

// A setting's value as the table and the messages write it: whole numbers in full (a million
// discs, not 1e+06), others to twelve significant digits.
QString settingText(double value);

// The runs the tool goes through in order: for each value of the sweep (or for the one point)
// each of the seeds.
QVector<RunSpec> runSpecs(const LabOptions& options);

// The swept setting's meaning with its unit, as an axis title.
QString sweptMeaning(const Sweep& sweep);

// The name is that of a picture the tool can write: it ends in .png or .svg, in any case.
bool isPictureName(const QString& fileName);

// The sub-steps of the demonstration's policy for the options' frame: for a sweep, the most
// that any of its points (or frames) needs, so that every point is stepped at least as finely.
int policySubsteps(const LabOptions& options);

// The run whose frame needs the most sub-steps as the demonstration splits it.
RunSpec finestRun(const LabOptions& options);
