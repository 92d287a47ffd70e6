#include "demonstration/pathlabel.h"

#include <QCoreApplication>

#include <cmath>

QString pathLabelText(double nanometres)
{
    return QCoreApplication::translate("Demonstration", "%1")
        .arg(std::floor(nanometres * 100) / 100, 0, 'g', -1, QLatin1Char(' '));
}
