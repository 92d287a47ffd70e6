#pragma once

#include "lab/measurement/measurement.h"
#include "lab/options/options.h"

#include <QPainter>
#include <QVector>

// The measured mean free paths of a sweep against its setting, with their standard errors as
// bars, over each species' forecast as a smooth curve, on a page of pictureWidth x
// pictureHeight. Needs a QGuiApplication for its fonts.
void drawSweepPlot(QPainter& painter, const LabOptions& options,
                   const QVector<Measurement>& measurements);
