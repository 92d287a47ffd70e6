#pragma once

#include "lab/measurement.h"
#include "lab/options.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// The lines above the table: the gas, the run length and the seed.
QString reportHeading(const LabOptions& options);

// The table's column titles; a sweep puts its setting in the first column.
QString tableHeader(const LabOptions& options);

// One line per species of the measurement, under tableHeader.
QString tableRows(const LabOptions& options, const Measurement& measurement);

// A header line and one row per measurement; a value that does not exist is an empty field.
QByteArray csvText(const QVector<Measurement>& measurements);
