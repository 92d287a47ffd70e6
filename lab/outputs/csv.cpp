/*
 * Builds comma-separated text in memory and returns it as UTF-8 bytes, leaving the writing to the
 * caller. csvText gives a row for each measurement, while distributionCsv hands its runs to either
 * the energy series or the histogram bins. Values are matched to columns by position alone, so a
 * header and its rows must change together. No field is quoted: a text with a comma in it would
 * shift the columns after it.
 */
#include "lab/outputs/csv.h"

#include "lab/measurement/distributionfit.h"
#include "lab/options/options.h"

#include <QStringList>

#include <cmath>

namespace {

// A value as the file gives it, to ten significant digits.
QString number(double v)
{
    // The C locale's decimal point is used whatever the user's locale, so a number never brings in
    // a comma. From eleven whole digits on the form turns to an exponent: 12345678901 becomes
    // 1.23456789e+10.
    return QString::number(v, 'g', 10);
}

// The same, or an empty field where the value does not exist.
QString exact(double v)
{
    // NaN stands for a value that does not exist; an infinite one is not caught here and would be
    // written as inf.
    return std::isnan(v) ? QString() : number(v);
}

QByteArray histogramCsv(Histogram kind, const std::vector<const Distributions*>& runs)
{
    // Any kind but speed gets the length columns; energy does not come here, as distributionCsv
    // sends it to energyCsv.
    const bool speed = kind == Histogram::speed;
    QString text = speed ? QStringLiteral("species,low_m_per_s,high_m_per_s,count,expected\n")
                         : QStringLiteral("species,low_nm,high_nm,count,expected\n");
    // Only the bin edges are divided by the unit, to match the header; counts and expected numbers
    // have none.
    const double unit = histogramUnit(kind);
    for (Species species : bothSpecies) {
        const FittedHistogram h = fittedHistogram(kind, runs, species);
        // A species without samples adds no rows, so with neither sampled the header stands alone.
        if (h.samples == 0)
            continue;
        // A bin open towards high values has an infinite upper edge, which becomes an empty field:
        // with a unit of 1, a red bin from 900 up with 3 counted and 2.5 expected gives
        // "red,900,,3,2.5".
        for (const HistogramBin& bin : h.bins)
            text +=
                QStringLiteral("%1,%2,%3,%4,%5\n")
                    .arg(species == Species::first ? QStringLiteral("red") : QStringLiteral("blue"))
                    .arg(number(bin.low / unit))
                    .arg(std::isinf(bin.high) ? QString() : number(bin.high / unit))
                    .arg(bin.count)
                    .arg(number(bin.expected));
    }
    return text.toUtf8();
}

QByteArray energyCsv(const std::vector<const Distributions*>& runs)
{
    const EnergySeries e = energySeries(runs);
    QString text = QStringLiteral("time_ns,energy1_yJ,energy2_yJ,even_share_yJ\n");
    // The series run in parallel, so first and second need an entry for each time. The even share
    // is one number, repeated in every row to be plotted as a level line.
    for (std::size_t i = 0; i < e.times.size(); ++i)
        text += QStringLiteral("%1,%2,%3,%4\n")
                    .arg(number(e.times[i]), exact(e.first[i]), exact(e.second[i]),
                         number(e.evenShare));
    return text.toUtf8();
}

} // namespace

QByteArray csvText(const QVector<Measurement>& measurements)
{
    // These 19 columns are filled in the same order by the first 19 fields of each row below.
    QStringList header{QStringLiteral("temperature_K"), QStringLiteral("mass1_amu"),
                       QStringLiteral("radius1_nm"),    QStringLiteral("count1"),
                       QStringLiteral("mass2_amu"),     QStringLiteral("radius2_nm"),
                       QStringLiteral("count2"),        QStringLiteral("width_nm"),
                       QStringLiteral("height_nm"),     QStringLiteral("frame_ns"),
                       QStringLiteral("frames"),        QStringLiteral("substeps"),
                       QStringLiteral("substep_ns"),    QStringLiteral("substeps_done"),
                       QStringLiteral("seed"),          QStringLiteral("seeds"),
                       QStringLiteral("packing"),       QStringLiteral("kinetic_temperature_K"),
                       QStringLiteral("speeds")};
    for (const char* suffix : {"1", "2"}) {
        // The suffix goes into the middle of the name: forecast%1_nm gives forecast1_nm, then
        // forecast2_nm. All eight columns of one species come before those of the other.
        for (const char* column :
             {"forecast%1_nm", "travelled%1_nm", "travelled_se%1_nm", "straight%1_nm",
              "straight_se%1_nm", "paths%1", "collisions%1", "tracked%1_nm"})
            header << QString::fromLatin1(column).arg(QLatin1String(suffix));
    }
    header << QStringLiteral("method");
    QString text = header.join(QLatin1Char(',')) + QLatin1Char('\n');
    for (const Measurement& m : measurements) {
        const RunParameters& p = m.point.parameters;
        // Divides the steps done to give the frames, so it must not be 0: 40000 steps at 4 to a
        // frame are 10000 frames. The nanometre factor below also serves to turn seconds into
        // nanoseconds.
        const int substeps = m.setting.substeps;
        QStringList fields{QString::number(p.temperature),
                           QString::number(p.massFirst),
                           QString::number(p.radiusFirst),
                           QString::number(p.countFirst),
                           QString::number(p.massSecond),
                           QString::number(p.radiusSecond),
                           QString::number(p.countSecond),
                           QString::number(m.point.box.width),
                           QString::number(m.point.box.height),
                           exact(m.stepSeconds * substeps / nanometre),
                           QString::number(m.stepsDone / substeps),
                           QString::number(substeps),
                           exact(m.stepSeconds / nanometre),
                           QString::number(m.stepsDone),
                           QString::number(m.seed),
                           QString::number(m.seeds),
                           exact(packingFraction(m.point)),
                           exact(m.kineticTemperature),
                           speedDrawName(p.speeds)};
        // First, then second, as the suffixes 1 and 2 in the header. Means and errors may be left
        // empty, but the path and collision counts are written even when 0.
        for (const SpeciesMeasurement* species : {&m.first, &m.second}) {
            const SpeciesMeasurement& s = *species;
            fields << exact(s.forecast) << exact(s.travelled.mean)
                   << exact(s.travelled.standardError) << exact(s.straight.mean)
                   << exact(s.straight.standardError) << QString::number(s.travelled.samples)
                   << QString::number(s.collisions) << exact(s.trackedMean);
        }
        fields << QLatin1String(methodName(m.method));
        text += fields.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return text.toUtf8();
}

QByteArray distributionCsv(Histogram kind, const std::vector<const Distributions*>& runs)
{
    return kind == Histogram::energy ? energyCsv(runs) : histogramCsv(kind, runs);
}
