#pragma once

#include "lab/measurement/distributions.h"
#include "lab/measurement/histogram.h"
#include "lab/measurement/measurement.h"

#include <QByteArray>
#include <QVector>

#include <vector>

// The tool's comma-separated files, with English column names.

// A header line and one row per measurement, each run in frames of its sub-steps; a value
// that does not exist is an empty field. The columns frame_ns and frames give the frames,
// substep_ns and substeps_done the sub-steps.
QByteArray csvText(const QVector<Measurement>& measurements);

// The histogram's bins with their counts and the theory's expected numbers, or the energies
// against time, a species without discs with empty fields.
QByteArray distributionCsv(Histogram kind, const std::vector<const Distributions*>& runs);
