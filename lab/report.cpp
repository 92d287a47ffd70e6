/*
 * Turns the options and measurements of a run into text: a heading and a fixed-width table for a
 * reader, and comma-separated rows for other programs. The table's numbers pass through fixed() or
 * whole() into cell(), which keeps the columns aligned, while csvText() writes its computed values
 * unpadded through exact(). speciesRows() hands both forms the two species in the same order, red
 * first. Nothing is kept between calls, so putting a header above its rows is up to the caller.
 */
#include "lab/report.h"

#include <QStringList>

#include <cmath>

namespace {

// A table cell of at least the given width, right-aligned; a value too wide for its column
// still keeps one blank before it.
QString cell(const QString& text, int width)
{
    // The blank is added apart from the padding, which leaves width - 1 for the text: "12.50" in a
    // column of 9 gets three blanks of padding and this one. rightJustified() does not cut a
    // longer text, so the row shifts rather than losing digits.
    return QLatin1Char(' ') + text.rightJustified(width - 1);
}

QString fixed(double v, int width, int decimals)
{
    // NaN marks a value that does not exist; the dash keeps its column filled, so the later ones
    // stay aligned.
    return cell(std::isnan(v) ? QStringLiteral("-") : QString::number(v, 'f', decimals), width);
}

QString whole(long long v, int width)
{
    return cell(QString::number(v), width);
}

QString exact(double v)
{
    // Ten significant digits say more than the table does, yet drop the last-bit noise of a
    // division.
    return std::isnan(v) ? QString() : QString::number(v, 'g', 10);
}

// Refers to a species' result inside a Measurement without copying it, so a row must not outlive
// the Measurement given to speciesRows().
struct SpeciesRow
{
    const char* name;
    const SpeciesMeasurement& result;
};

// The order matters: comparisonRows() pairs two such lists by index, and csvText() puts the first
// row under the columns ending in 1.
QVector<SpeciesRow> speciesRows(const Measurement& m)
{
    return {{"red", m.first}, {"blue", m.second}};
}

QString methodName(Method method)
{
    return method == Method::exact ? QStringLiteral("exact") : QStringLiteral("step");
}

// The ratio of two means with the error of independent runs.
QString ratioText(const PathStatistics& step, const PathStatistics& exact)
{
    const double ratio = step.mean / exact.mean;
    // The relative errors add in quadrature: 102 with error 1 over 100 with error 1 gives 1.02 *
    // hypot(0.0098, 0.01), shown as "1.0200 +- 0.0143".
    const double error =
        ratio * std::hypot(step.standardError / step.mean, exact.standardError / exact.mean);
    // A mean that is NaN, or two means of 0, makes the ratio NaN.
    if (std::isnan(ratio))
        return QStringLiteral("-");
    return QStringLiteral("%1 +- %2").arg(ratio, 0, 'f', 4).arg(error, 0, 'f', 4);
}

} // namespace

QString reportHeading(const LabOptions& o)
{
    const RunParameters& p = o.point.parameters;
    // Each arg() fills the lowest-numbered marker left, so the calls below must keep the order of
    // the numbers. The last marker, %16, becomes empty when the sub-steps differ from
    // policySubsteps().
    return QStringLiteral("Gas: T %1 K; red m %2 amu, r %3 nm, N %4; blue m %5 amu, r %6 nm, N %7; "
                          "box %8 x %9 nm\n"
                          "Run: %10 steps of %11 ns (%12 ns simulated), seed %13\n"
                          "     frames of %14 ns in %15 steps each%16\n"
                          "Travelled is the distance moved between collisions, wall bounces "
                          "included, as the graph measures it; straight is the chord.\n")
        .arg(p.temperature)
        .arg(p.massFirst)
        .arg(p.radiusFirst)
        .arg(p.countFirst)
        .arg(p.massSecond)
        .arg(p.radiusSecond)
        .arg(p.countSecond)
        .arg(o.point.box.width)
        .arg(o.point.box.height)
        .arg(o.steps)
        .arg(o.stepNanoseconds)
        .arg(double(o.steps) * o.stepNanoseconds)
        .arg(o.seed)
        .arg(o.frameNanoseconds)
        .arg(o.substeps)
        .arg(o.substeps == policySubsteps(o) ? QStringLiteral(", as the demonstration steps them")
                                             : QString());
}

QString methodLine(const LabOptions& o)
{
    // Tested before the method, because a comparison reports both engines whatever o.method holds.
    if (o.compare)
        return QStringLiteral("Method: step, beside the exact event-driven engine from the same "
                              "start\n");
    if (o.method == Method::exact)
        return QStringLiteral("Method: exact, event-driven over the same simulated time\n");
    return QStringLiteral("Method: step\n");
}

QString tableHeader(const LabOptions& o)
{
    // 11 is also the width tableRows() gives the swept value; "temperature" fills it exactly. The
    // setting is dereferenced, so it must not be null in a sweep.
    const QString swept =
        o.sweeping ? QString::fromLatin1(o.sweep.setting->name).rightJustified(11) : QString();
    // Each title, with its leading blanks, is as wide as its cell in tableRows(): 8 for the
    // species, 9 for the forecast, 10 for travelled and so on. Change a width in both places.
    return swept + QStringLiteral(" species forecast travelled     se  ratio straight     se  "
                                  "ratio    paths collisions tracked packing\n");
}

QString tableRows(const LabOptions& o, const Measurement& m)
{
    QString text;
    for (const SpeciesRow& row : speciesRows(m)) {
        const SpeciesMeasurement& s = row.result;
        if (o.sweeping)
            text += whole(settingValue(*o.sweep.setting, m.point), 11);
        // Both ratio columns divide a measured mean by the species' forecast, so 1.000 is full
        // agreement; if either is NaN, the ratio shows as a dash too.
        text += QString::fromLatin1(row.name).rightJustified(8) + fixed(s.forecast, 9, 2) +
                fixed(s.travelled.mean, 10, 2) + fixed(s.travelled.standardError, 7, 2) +
                fixed(s.travelled.mean / s.forecast, 7, 3) + fixed(s.straight.mean, 9, 2) +
                fixed(s.straight.standardError, 7, 2) + fixed(s.straight.mean / s.forecast, 7, 3) +
                whole(s.travelled.samples, 9) + whole(s.collisions, 11) +
                fixed(s.trackedMean, 8, 2) + fixed(packingFraction(m.point), 8, 4) +
                QLatin1Char('\n');
    }
    return text;
}

QString comparisonRows(const Measurement& step, const Measurement& exact)
{
    const QVector<SpeciesRow> steps = speciesRows(step);
    const QVector<SpeciesRow> exacts = speciesRows(exact);
    QString text;
    // Index i is the same species in both lists, as speciesRows() builds them alike.
    for (int i = 0; i < steps.size(); ++i) {
        text += QStringLiteral("%1 step/exact: travelled %2, straight %3\n")
                    .arg(QString::fromLatin1(steps[i].name).rightJustified(8))
                    .arg(ratioText(steps[i].result.travelled, exacts[i].result.travelled))
                    .arg(ratioText(steps[i].result.straight, exacts[i].result.straight));
    }
    return text;
}

QByteArray csvText(const QVector<Measurement>& measurements)
{
    // These names must stay in step with the fields filled below: 13 for the run, 8 for each
    // species and the method last, 30 in all.
    QStringList header{
        QStringLiteral("temperature"), QStringLiteral("mass1"), QStringLiteral("radius1"),
        QStringLiteral("count1"),      QStringLiteral("mass2"), QStringLiteral("radius2"),
        QStringLiteral("count2"),      QStringLiteral("width"), QStringLiteral("height"),
        QStringLiteral("dt_ns"),       QStringLiteral("steps"), QStringLiteral("seed"),
        QStringLiteral("packing")};
    for (const char* suffix : {"1", "2"}) {
        for (const char* column : {"forecast", "travelled", "travelled_se", "straight",
                                   "straight_se", "paths", "collisions", "tracked"})
            header << QLatin1String(column) + QLatin1String(suffix);
    }
    header << QStringLiteral("method");
    QString text = header.join(QLatin1Char(',')) + QLatin1Char('\n');
    for (const Measurement& m : measurements) {
        const RunParameters& p = m.point.parameters;
        // The step is kept in seconds; dividing by the length constant gives nanoseconds, since
        // nano is the same factor for both units.
        QStringList fields{QString::number(p.temperature),      QString::number(p.massFirst),
                           QString::number(p.radiusFirst),      QString::number(p.countFirst),
                           QString::number(p.massSecond),       QString::number(p.radiusSecond),
                           QString::number(p.countSecond),      QString::number(m.point.box.width),
                           QString::number(m.point.box.height), exact(m.stepSeconds / nanometre),
                           QString::number(m.stepsDone),        QString::number(m.seed),
                           exact(packingFraction(m.point))};
        for (const SpeciesRow& row : speciesRows(m)) {
            const SpeciesMeasurement& s = row.result;
            fields << exact(s.forecast) << exact(s.travelled.mean)
                   << exact(s.travelled.standardError) << exact(s.straight.mean)
                   << exact(s.straight.standardError) << QString::number(s.travelled.samples)
                   << QString::number(s.collisions) << exact(s.trackedMean);
        }
        fields << methodName(m.method);
        // No quoting is needed: the fields are numbers, empty, or a method name without a comma,
        // and QString::number() writes a decimal point whatever the locale.
        text += fields.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return text.toUtf8();
}
