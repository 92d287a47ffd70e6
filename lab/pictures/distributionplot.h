#pragma once

#include "lab/measurement/distributions.h"
#include "lab/options/options.h"

#include <QByteArray>
#include <QPainter>
#include <QString>

#include <vector>

// The pictures, tables and fit lines of --histogram, from the runs of one gas.

// The distribution against its theory, both species, on a page of pictureWidth x
// pictureHeight. Needs a QGuiApplication for its fonts.
void drawDistributionPlot(QPainter& painter, Histogram kind, const LabOptions& options,
                          const std::vector<const Distributions*>& runs);

// The histogram's bins with their counts and the theory's expected numbers, or the energies
// against time, as comma-separated values with English column names.
QByteArray distributionCsv(Histogram kind, const std::vector<const Distributions*>& runs);

// A few lines for the table's end: the theory's parameter and the goodness of fit.
QString distributionSummary(Histogram kind, const std::vector<const Distributions*>& runs);
