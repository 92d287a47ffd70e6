#pragma once

#include "gas/runsetup.h"
#include "lab/measurement/distributions.h"
#include "lab/measurement/histogram.h"

#include <QPainter>

#include <vector>

// What the picture of --histogram shows: a distribution of the runs of one gas.
struct DistributionSeries
{
    Histogram kind;
    RunParameters parameters; // the gas's
    double nanoseconds;       // the simulated time of each run
    std::vector<const Distributions*> runs;
};

// The distribution against its theory, both species, on a page of pictureWidth x
// pictureHeight. Needs a QGuiApplication for its fonts.
void drawDistributionPlot(QPainter& painter, const DistributionSeries& series);
