#pragma once

#include "lab/measurement/distributions.h"
#include "lab/measurement/histogram.h"
#include "lab/measurement/measurement.h"
#include "lab/options/options.h"

#include <QString>
#include <QVector>

#include <vector>

// The lines above the table: the gas, the run length and the seed.
QString reportHeading(const LabOptions& options);

// The line that names the method of the runs.
QString methodLine(const LabOptions& options);

// The table's column titles; a sweep puts its setting in the first column.
QString tableHeader(const LabOptions& options);

// What the first column of a sweep's table shows for a row: nothing without a sweep, the
// value of the swept setting, or for the seeds of a sweep over the seed, their mean.
enum class SweptCell
{
    none,
    value,
    mean
};

// One line per species of the measurement, under tableHeader.
QString tableRows(const Measurement& measurement, SweptCell swept);

// One line per species: the step's travelled and straight means over the exact engine's for the
// same start, with their errors.
QString comparisonRows(const Measurement& step, const Measurement& exact);

// A few lines for the table's end: the theory's parameter and the goodness of fit of the
// distribution of --histogram.
QString distributionSummary(Histogram kind, const std::vector<const Distributions*>& runs);
