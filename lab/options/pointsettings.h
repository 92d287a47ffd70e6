#pragma once

#include "gas/runsetup.h"

#include <QString>
#include <QVector>

// A whole-number setting of a run point that an option sets and a sweep can run over.
struct PointSetting
{
    const char* name; // the option without its dashes, and the sweep's name for it
    const char* meaning;
    int minimum;
    int maximum;
    int& (*field)(RunPoint&);
};

// The setting's value in the point.
int settingValue(const PointSetting& setting, RunPoint point);

// Every setting, in the order of the usage text.
const QVector<PointSetting>& pointSettings();

// The setting of that name, or null.
const PointSetting* findPointSetting(const QString& name);
