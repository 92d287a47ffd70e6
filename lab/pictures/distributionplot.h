#pragma once

#include "lab/measurement/distributions.h"
#include "lab/options/options.h"

#include <QPainter>

#include <vector>

// The picture of --histogram, from the runs of one gas.

// The distribution against its theory, both species, on a page of pictureWidth x
// pictureHeight. Needs a QGuiApplication for its fonts.
void drawDistributionPlot(QPainter& painter, Histogram kind, const LabOptions& options,
                          const std::vector<const Distributions*>& runs);
