#pragma once

#include "plot/curveitem.h"

#include <QGraphicsLineItem>

// The items the graph draws for the measurement over every disc and the dense gas's forecast.
// Each has a type of its own, so that the forecast's line and the blended curve stay the only
// plain line and path items of the graph.
class DenseForecastLine : public QGraphicsLineItem
{
public:
    enum
    {
        Type = UserType + 1
    };
    int type() const override { return Type; }
};

class MeasuredCurveItem : public CurveItem
{
public:
    enum
    {
        Type = UserType + 2
    };
    int type() const override { return Type; }
};
