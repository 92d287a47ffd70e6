#pragma once

#include "lab/measurement/measurement.h"
#include "lab/options/options.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// The lines above the table: the gas, the run length and the seed.
QString reportHeading(const LabOptions& options);

// The line that names the method of the runs.
QString methodLine(const LabOptions& options);

// The table's column titles; a sweep puts its setting in the first column.
QString tableHeader(const LabOptions& options);

// One line per species of the measurement, under tableHeader.
QString tableRows(const LabOptions& options, const Measurement& measurement);

// One line per species: the step's travelled and straight means over the exact engine's for the
// same start, with their errors.
QString comparisonRows(const Measurement& step, const Measurement& exact);

// A header line and one row per measurement, each run in frames of the given sub-steps; a value
// that does not exist is an empty field. The columns frame_ns and frames give the frames,
// substep_ns and substeps_done the sub-steps.
QByteArray csvText(const QVector<Measurement>& measurements, int substeps);
