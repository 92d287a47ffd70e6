#pragma once

#include "lab/measurement.h"
#include "lab/options.h"

#include <QImage>
#include <QVector>

// The measured mean free paths of a sweep against its setting, with their standard errors as
// bars, over each species' forecast as a curve. Needs a QGuiApplication for its fonts.
QImage drawSweepPlot(const LabOptions& options, const QVector<Measurement>& measurements);
