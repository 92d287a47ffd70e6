/*
 * Expands the options into the list of runs to carry out: sweepValues lists the swept values,
 * runSpecAt applies one value and seed to a copy of the settings, and runSpecs combines them.
 * finestRun and policySubsteps search that list for the run needing the most sub-steps. The rest
 * puts names and numbers into text or tests a file name.
 */
#include "lab/options/options.h"

#include "gas/substeps.h"
#include "lab/measurement/distributions.h"
#include "lab/measurement/measurement.h"
#include "lab/options/gaschecks.h"
#include "lab/text/labtext.h"

#include <algorithm>
#include <cmath>
#include <limits>

QString speedDrawName(SpeedDraw speeds)
{
    return speeds == SpeedDraw::physical ? QStringLiteral("physical")
                                         : QStringLiteral("demonstration");
}

bool sweepsSeed(const LabOptions& o)
{
    return o.sweeping && o.sweep.name == QLatin1String(seedSweepName);
}

QVector<double> sweepValues(const Sweep& sweep)
{
    // The floor counts strides, so there is one value more: 0 to 0.3 by 0.1 divides to just under
    // 3, and the slack restores the fourth value. The stride must not be zero.
    QVector<double> values;
    // Strides of the step are fractions; a last value within rounding of a stride is run.
    const long long count = static_cast<long long>(
        std::floor((sweep.last - sweep.first) / sweep.stride * (1 + 1e-12) + 1e-9));
    // Each value is the number its twelve significant digits name, as if given on its own:
    // 0.05 + 0.01 is the 0.06 of --dt 0.06.
    for (long long i = 0; i <= count; ++i)
        values.append(QString::number(sweep.first + double(i) * sweep.stride, 'g', 12).toDouble());
    return values;
}

RunSpec runSpecAt(const LabOptions& o, double value, unsigned int seed)
{
    RunSpec spec{
        o.point, o.frameNanoseconds, o.stepNanoseconds, seed, {0, std::max(1, o.substeps)}};
    if (!o.sweeping)
        return spec;
    spec.setting.swept = value;
    if (o.sweep.setting) {
        // Writes into the copied point, so the options stay unchanged for the next run.
        o.sweep.setting->field(spec.point) = int(value);
    } else if (o.sweep.name == QLatin1String(seedSweepName)) {
        // The swept value replaces the seed passed in.
        spec.seed = static_cast<unsigned int>(value);
    } else {
        spec.frameNanoseconds = value;
        // The step follows the frame: 0.06 ns with 3 sub-steps gives 0.02 ns.
        spec.stepNanoseconds = value / std::max(1, o.substeps);
    }
    return spec;
}

QString settingText(double value)
{
    return QString::number(value, 'g', 12);
}

QVector<RunSpec> runSpecs(const LabOptions& o)
{
    // Without a sweep the single 0 only makes the loop run once; runSpecAt ignores it.
    const QVector<double> values = o.sweeping ? sweepValues(o.sweep) : QVector<double>{0};
    QVector<RunSpec> specs;
    for (double value : values) {
        for (int i = 0; i < o.seeds; ++i)
            specs.append(runSpecAt(o, value, o.seed + static_cast<unsigned int>(i)));
    }
    return specs;
}

QString sweptMeaning(const Sweep& sweep)
{
    if (sweep.setting)
        return LabText::tr(sweep.setting->meaning);
    if (sweep.name == QLatin1String(seedSweepName))
        return LabText::tr("seed");
    return LabText::tr("frame dt, ns");
}

bool isPictureName(const QString& name)
{
    return name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}

RunSpec finestRun(const LabOptions& options)
{
    const QVector<RunSpec> specs = runSpecs(options);
    int most = 0;
    // Needs at least one run in the list. Ties keep the earliest, as the comparison below is
    // strict.
    RunSpec finest = specs.front();
    for (const RunSpec& spec : specs) {
        const int substeps = subStepsPerFrame(spec.point, spec.frameNanoseconds * nanometre);
        if (substeps > most) {
            most = substeps;
            finest = spec;
        }
    }
    return finest;
}

int policySubsteps(const LabOptions& options)
{
    const RunSpec finest = finestRun(options);
    return std::max(1, subStepsPerFrame(finest.point, finest.frameNanoseconds * nanometre));
}
