#pragma once

#include "gas/runsetup.h"
#include "lab/measurement/measurement.h"
#include "lab/options/options.h"

#include <QPainter>
#include <QVector>

#include <functional>

// What the picture of a sweep shows: its points, each at the value of the swept setting it
// carries, and the forecast along the sweep.
struct SweepSeries
{
    Sweep sweep;
    std::function<RunPoint(double)> pointAt; // the gas at a value of the swept setting
    long long frames;
    int substeps;
    QVector<Measurement> measurements;
};

// The measured mean free paths of a sweep against its setting, with their standard errors as
// bars, over each species' forecast as a smooth curve, on a page of pictureWidth x
// pictureHeight. Needs a QGuiApplication for its fonts.
void drawSweepPlot(QPainter& painter, const SweepSeries& series);
