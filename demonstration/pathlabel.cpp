/*
 * Formats lengths for the labels, flooring hundredths so that 12.349 gives 12.34.
 */
#include "demonstration/pathlabel.h"

#include <QCoreApplication>

#include <cmath>

namespace {

double cutToHundredths(double nanometres)
{
    return std::floor(nanometres * 100) / 100;
}

} // namespace

QString pathLabelText(double nanometres)
{
    // Precision -1 asks for the shortest exact form, so 12.5 stays 12.5.
    return QCoreApplication::translate("Demonstration", "%1")
        .arg(cutToHundredths(nanometres), 0, 'g', -1, QLatin1Char(' '));
}

QString measuredPathText(double mean, double standardError)
{
    const auto hundredths = [](double nanometres) {
        // Fixed notation keeps both decimals, so 12.5 becomes 12.50.
        return QString::number(cutToHundredths(nanometres), 'f', 2);
    };
    return QCoreApplication::translate("Demonstration", "%1 ± %2")
        .arg(hundredths(mean), hundredths(standardError));
}
