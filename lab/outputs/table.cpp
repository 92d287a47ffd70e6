/*
 * Turns options, measurements and recorded distributions into the plain text of a report: a
 * heading, a method line, a table, step-to-exact ratios and a summary of a distribution. The
 * functions return strings and keep no state between calls, so the caller chooses which parts to
 * print and in what order. The table is built from cells padded to fixed widths; the header takes
 * its widths from a list of columns, while the rows repeat them as numbers, so the two must be
 * changed together. Missing values travel as NaN up to the formatting helpers, which show a dash.
 */
#include "lab/outputs/table.h"

#include "lab/measurement/distributionfit.h"
#include "lab/text/labtext.h"

#include <QStringList>

#include <cmath>

namespace {

// A table cell of at least the given width, right-aligned; a value too wide for its column
// still keeps one blank before it.
QString cell(const QString& text, int width)
{
    // The blank is added outside the justified part, so it survives when the text fills the
    // column. At width 7, "12.34" is padded to six characters and gets one blank before it; a text
    // of eight characters is not cut but makes the cell nine wide and pushes the rest of the row
    // to the right.
    return QLatin1Char(' ') + text.rightJustified(width - 1);
}

// NaN carries through a division, so a ratio computed from a missing mean or forecast also ends up
// here as a dash.
QString fixed(double v, int width, int decimals)
{
    return cell(std::isnan(v) ? QStringLiteral("-") : QString::number(v, 'f', decimals), width);
}

QString whole(long long v, int width)
{
    return cell(QString::number(v), width);
}

// Holds a reference into the measurement, not a copy, so a row must not outlive the Measurement it
// was made from.
struct SpeciesRow
{
    QString name;
    const SpeciesMeasurement& result;
};

// Red comes before blue for any measurement; comparisonRows relies on this order when it pairs the
// rows of two measurements by index.
QVector<SpeciesRow> speciesRows(const Measurement& m)
{
    return {{LabText::tr("red"), m.first}, {LabText::tr("blue"), m.second}};
}

// A column of the table: its title, the unit of its values and its width.
struct Column
{
    QString title;
    QString unit;
    int width;
};

// Built anew on each call, so that the titles and units are translated when the table is printed.
// The order and the widths must match the cells that tableRows writes: 8, 9, 10, 7, 7, 9, 7, 7, 9,
// 11, 8, 8, 10, together 110 characters.
QVector<Column> columns()
{
    const QString nm = LabText::tr("nm");
    return {{LabText::tr("species"), {}, 8},
            {LabText::tr("forecast"), nm, 9},
            {LabText::tr("travelled"), nm, 10},
            {LabText::tr("se"), nm, 7},
            {LabText::tr("ratio"), {}, 7},
            {LabText::tr("straight"), nm, 9},
            {LabText::tr("se"), nm, 7},
            {LabText::tr("ratio"), {}, 7},
            {LabText::tr("paths"), {}, 9},
            {LabText::tr("collisions"), {}, 11},
            {LabText::tr("tracked"), nm, 8},
            {LabText::tr("packing"), {}, 8},
            {LabText::tr("kinetic T"), LabText::tr("K"), 10}};
}

// Shared by tableHeader and tableRows, so the column of the swept setting lines up without an
// entry in columns().
constexpr int sweptWidth = 11;

// The unit of the swept setting, as its meaning ends: "box width, nm" gives nm.
QString sweptUnit(const LabOptions& o)
{
    const QString meaning = sweptMeaning(o.sweep);
    // The last comma counts, so a meaning with a comma earlier in its words still gives just its
    // ending. Without a comma there is no unit and the cell under the title stays blank.
    const int comma = meaning.lastIndexOf(QLatin1String(", "));
    return comma < 0 ? QString() : meaning.mid(comma + 2);
}

// How the heading gives a setting: its value, or the sweep's range where it is swept.
QString valueOrSweep(const LabOptions& o, const char* name, double value)
{
    // The name has to be spelled as the sweep spells it, such as "mass1"; with any other spelling
    // the heading would show the single set value during a sweep.
    if (!o.sweeping || o.sweep.name != QLatin1String(name))
        return settingText(value);
    return LabText::tr("%1 to %2 by %3 (swept)")
        .arg(settingText(o.sweep.first), settingText(o.sweep.last), settingText(o.sweep.stride));
}

// How the heading says what the speeds are.
QString speedsLine(SpeedDraw speeds)
{
    if (speeds == SpeedDraw::physical)
        return LabText::tr("Speeds: the 2-D Maxwell distribution at T, every species at T from the "
                           "start; kinetic T, from the mean energy kT per disc, stays at T\n");
    return LabText::tr("Speeds: as the demonstration draws them, a Maxwell speed of three "
                       "degrees of freedom scaled by (kT/m)^(1/4) taken as m/s; the gas is far "
                       "colder than T, as kinetic T, from the mean energy kT per disc, shows "
                       "(--speeds physical draws them at T)\n");
}

// The ratio of two means with the error of independent runs.
QString ratioText(const PathStatistics& step, const PathStatistics& exact)
{
    // The relative errors of the two means add in quadrature, and their sum scales with the ratio:
    // relative errors of 0.03 and 0.04 give 0.05, so a ratio of 1.02 has an error of 0.051.
    const double ratio = step.mean / exact.mean;
    const double error =
        ratio * std::hypot(step.standardError / step.mean, exact.standardError / exact.mean);
    // The ratio is tested before the error, because a NaN ratio makes the error NaN too and would
    // otherwise be reported as a number without an error.
    if (std::isnan(ratio))
        return QStringLiteral("-");
    // One path of a species has no spread to give an error.
    if (std::isnan(error))
        return LabText::tr("%1 (no error)").arg(ratio, 0, 'f', 4);
    return QStringLiteral("%1 +- %2").arg(ratio, 0, 'f', 4).arg(error, 0, 'f', 4);
}

// One sub-step a frame reads as such; Russian needs the count's plural form as well.
QString substepsLine(int substeps, const QString& length, const QString& policy)
{
    // The texts length and policy bring their own leading blank or comma, or are empty, so they
    // follow the sub-steps without a separator here.
    if (substeps == 1)
        return LabText::tr("     each frame in one sub-step%1%2\n").arg(length, policy);
    return LabText::tr("     each frame in %n sub-steps%1%2\n", nullptr, substeps)
        .arg(length, policy);
}

QString fitText(const FittedHistogram& h)
{
    // This test has to come before the division by the degrees of freedom below.
    if (!hasGoodnessOfFit(h))
        return noGoodnessOfFitText();
    return LabText::tr("chi-square %1 for %2 degrees of freedom (%3 per degree), "
                       "Kolmogorov distance %4")
        .arg(h.chiSquare, 0, 'f', 1)
        .arg(h.degreesOfFreedom)
        .arg(h.chiSquare / h.degreesOfFreedom, 0, 'f', 2)
        .arg(h.distance, 0, 'f', 4);
}

} // namespace

QString reportHeading(const LabOptions& o)
{
    const RunParameters& p = o.point.parameters;
    QString seeds = valueOrSweep(o, seedSweepName, o.seed);
    // The seeds are consecutive and the range includes its last one: seed 5 with 3 seeds reads "5
    // to 7 (averaged)". This text replaces whatever valueOrSweep gave.
    if (o.seeds > 1)
        seeds = LabText::tr("%1 to %2 (averaged)").arg(o.seed).arg(o.seed + unsigned(o.seeds - 1));
    // When the frame length is swept, the sub-step length and the simulated time change from row
    // to row, so one value in the heading would be wrong for the others; both are left out.
    const bool framesSwept = o.sweeping && o.sweep.name == QLatin1String(frameSweepName);
    const QString substep =
        framesSwept ? QString() : LabText::tr(" of %1 ns").arg(o.stepNanoseconds);
    const QString simulated =
        framesSwept ? QString()
                    : LabText::tr(" (%1 ns simulated)").arg(double(o.steps) * o.stepNanoseconds);
    // The remark appears just when the number of sub-steps equals what policySubsteps gives for
    // these options, whether or not the user set it by hand.
    const QString policy = o.substeps == policySubsteps(o)
                               ? LabText::tr(", as the demonstration steps them")
                               : QString();
    return LabText::tr("Gas: T %1 K; red m %2 amu, r %3 nm, N %4; blue m %5 amu, r %6 nm, N %7; "
                       "box %8 x %9 nm\n")
               .arg(valueOrSweep(o, "temperature", p.temperature),
                    valueOrSweep(o, "mass1", p.massFirst),
                    valueOrSweep(o, "radius1", p.radiusFirst),
                    valueOrSweep(o, "count1", p.countFirst), valueOrSweep(o, "mass2", p.massSecond),
                    valueOrSweep(o, "radius2", p.radiusSecond),
                    valueOrSweep(o, "count2", p.countSecond),
                    valueOrSweep(o, "width", o.point.box.width),
                    valueOrSweep(o, "height", o.point.box.height)) +
           speedsLine(p.speeds) +
           LabText::tr("Run: %n frames of %1 ns%2, seed %3\n", nullptr, o.frames)
               .arg(valueOrSweep(o, frameSweepName, o.frameNanoseconds), simulated, seeds) +
           substepsLine(o.substeps, substep, policy) +
           LabText::tr("Travelled is the distance moved between collisions, wall bounces "
                       "included, as the graph measures it; straight is the chord.\n");
}

QString methodLine(const LabOptions& o)
{
    // A comparison is tested first, since it names both engines whatever o.method holds.
    if (o.compare)
        return LabText::tr("Method: step, beside the exact event-driven engine from the same "
                           "start\n");
    if (o.method == Method::exact)
        return LabText::tr("Method: exact, event-driven over the same simulated time\n");
    return LabText::tr("Method: step\n");
}

QString tableHeader(const LabOptions& o)
{
    // Titles and units grow side by side with the same cell widths, so a unit stands right under
    // its title. The swept column is put in front under the same condition for both lines.
    QString titles = o.sweeping ? cell(o.sweep.name, sweptWidth) : QString();
    QString units = o.sweeping ? cell(sweptUnit(o), sweptWidth) : QString();
    for (const Column& c : columns()) {
        titles += cell(c.title, c.width);
        units += cell(c.unit, c.width);
    }
    while (units.endsWith(QLatin1Char(' ')))
        units.chop(1);
    return titles + QLatin1Char('\n') + units + QLatin1Char('\n');
}

QString tableRows(const Measurement& m, SweptCell swept)
{
    // The cell is the same for both species. The caller must pass none exactly when tableHeader is
    // called without a sweep, or the rows shift against the titles by the 11 characters of this
    // column.
    const QString first =
        swept == SweptCell::none
            ? QString()
            : cell(swept == SweptCell::mean ? LabText::tr("mean") : settingText(m.setting.swept),
                   sweptWidth);
    QString text;
    for (const SpeciesRow& row : speciesRows(m)) {
        const SpeciesMeasurement& s = row.result;
        // Both ratios are taken against the forecast of the same species. The packing fraction and
        // the kinetic temperature belong to the whole gas, so they repeat in the red and the blue
        // row.
        text += first + cell(row.name, 8) + fixed(s.forecast, 9, 2) +
                fixed(s.travelled.mean, 10, 2) + fixed(s.travelled.standardError, 7, 2) +
                fixed(s.travelled.mean / s.forecast, 7, 3) + fixed(s.straight.mean, 9, 2) +
                fixed(s.straight.standardError, 7, 2) + fixed(s.straight.mean / s.forecast, 7, 3) +
                whole(s.travelled.samples, 9) + whole(s.collisions, 11) +
                fixed(s.trackedMean, 8, 2) + fixed(packingFraction(m.point), 8, 4) +
                fixed(m.kineticTemperature, 10, 2) + QLatin1Char('\n');
    }
    return text;
}

QString comparisonRows(const Measurement& step, const Measurement& exact)
{
    const QVector<SpeciesRow> steps = speciesRows(step);
    const QVector<SpeciesRow> exacts = speciesRows(exact);
    QString text;
    // Index i means the same species in both lists, as speciesRows gives them in one fixed order.
    for (int i = 0; i < steps.size(); ++i) {
        text += LabText::tr("%1 step/exact: travelled %2, straight %3\n")
                    .arg(steps[i].name.rightJustified(8))
                    .arg(ratioText(steps[i].result.travelled, exacts[i].result.travelled))
                    .arg(ratioText(steps[i].result.straight, exacts[i].result.straight));
    }
    return text;
}

QString distributionSummary(Histogram kind, const std::vector<const Distributions*>& runs)
{
    QString text;
    // The energies of both species share one line, because they are judged against each other; the
    // other kinds get a line per species, each with its own fit.
    if (kind == Histogram::energy) {
        const EnergySeries e = energySeries(runs);
        // Without recorded times there is no first or last value, and front() and back() below
        // need at least one.
        if (e.times.empty())
            return text;
        // A species without energy, as one without discs, leaves no ratio.
        const auto ratio = [](double first, double second) {
            return first > 0 && second > 0 ? QString::number(first / second, 'f', 2)
                                           : QStringLiteral("-");
        };
        // Nor a share: a species without discs has none.
        const auto share = [](double v) {
            return std::isnan(v) ? QStringLiteral("-") : QString::number(v, 'f', 3);
        };
        // The first arg fills %1; the one with four texts then fills %2 to %5 in order.
        return LabText::tr("Energies: even share %1 yJ per disc; over the last quarter red has "
                           "%2 and blue %3 of it; red over blue %4 at the start, %5 at the end\n")
            .arg(e.evenShare, 0, 'f', 4)
            .arg(share(e.shareFirst), share(e.shareSecond),
                 ratio(e.first.front(), e.second.front()), ratio(e.first.back(), e.second.back()));
    }
    // A species without samples adds no line, so the text is empty when neither has any.
    for (Species species : bothSpecies) {
        const FittedHistogram h = fittedHistogram(kind, runs, species);
        if (h.samples == 0)
            continue;
        // The translation call fills %n from the sample count and picks the plural form; the args
        // then fill the numbered places. The speed scale is converted to m/s, while the path scale
        // is already in nm.
        text += kind == Histogram::speed
                    ? LabText::tr("Speeds, %1: %n discs against the 2-D Maxwell distribution with "
                                  "sigma %2 m/s from the energy shared evenly; %3\n",
                                  nullptr, h.samples)
                          .arg(speciesName(species))
                          .arg(h.scale / metresPerSecond, 0, 'f', 3)
                          .arg(fitText(h))
                    : LabText::tr("Paths, %1: %n paths against the exponential distribution with "
                                  "the measured mean %2 nm; %3\n",
                                  nullptr, h.samples)
                          .arg(speciesName(species))
                          .arg(h.scale, 0, 'f', 2)
                          .arg(fitText(h));
    }
    return text;
}
