#include "lab/options/options.h"

#include "gas/substeps.h"
#include "lab/measurement/distributions.h"
#include "lab/measurement/measurement.h"
#include "lab/options/gaschecks.h"
#include "lab/text/labtext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr long long maximumSteps = 1000000000;
constexpr int maximumSubsteps = 100000;
constexpr int maximumSweepPoints = 1000;
constexpr int maximumJobs = 1024;
// A given --substeps this many times coarser than the demonstration's is warned of.
constexpr int coarseStepWarning = 2;
// What one call runs and holds of its results: a few hours of runs, and a share of the memory
// that any machine it runs on has.
constexpr long long maximumRuns = 100000;
constexpr double maximumResultBytes = 1 << 30;
constexpr int maximumShards = 100000;

struct Reader
{
    const QStringList& arguments;
    int next = 0;
    QString error;

    bool fail(const QString& message)
    {
        if (error.isEmpty())
            error = message;
        return false;
    }

    // The value of an option, given as --name=value or as the next argument unless that is an
    // option itself.
    bool value(const QString& option, const QString& inlineValue, bool hasInline,
               const QString& accepted, QString& result)
    {
        if (hasInline) {
            result = inlineValue;
        } else if (next < arguments.size() && !arguments[next].startsWith(QLatin1String("--"))) {
            result = arguments[next++];
        } else {
            return fail(LabText::tr("%1: missing value (%2)").arg(option, accepted));
        }
        return true;
    }
};

QString wholeRange(long long minimum, long long maximum)
{
    return LabText::tr("a whole number from %1 to %2").arg(minimum).arg(maximum);
}

bool readWhole(const QString& text, long long minimum, long long maximum, long long& result)
{
    bool ok = false;
    const long long v = text.toLongLong(&ok);
    if (!ok || v < minimum || v > maximum)
        return false;
    result = v;
    return true;
}

bool readPositive(const QString& text, double& result)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v) || v <= 0)
        return false;
    result = v;
    return true;
}

QString badValue(const QString& option, const QString& accepted, const QString& text)
{
    return LabText::tr("%1: expected %2, got \"%3\"").arg(option, accepted, text);
}

// The frames that run the duration: a whole number of frames exactly, as written in decimals,
// though its quotient rounds off a little above; else the frames that reach past it.
double framesOf(double duration, double frame)
{
    const double quotient = duration / frame;
    const double nearest = std::round(quotient);
    return std::abs(quotient - nearest) <= 1e-9 * nearest ? nearest : std::ceil(quotient);
}

// Settings swept that are no setting of the point.
const char* const seedName = "seed";
const char* const stepName = "dt";

bool readStep(const QString& text, double& result)
{
    return readPositive(text, result);
}

// A bound of the sweep: whole numbers in the setting's range, or for the step any positive
// number of nanoseconds.
bool readBound(const Sweep& sweep, const QString& text, double minimum, double& result)
{
    if (sweep.name == QLatin1String(stepName))
        return readStep(text, result) && result >= minimum;
    const long long low = sweep.setting ? sweep.setting->minimum : 0;
    const long long high =
        sweep.setting ? sweep.setting->maximum : std::numeric_limits<unsigned int>::max();
    long long v = 0;
    if (!readWhole(text, std::max(low, static_cast<long long>(std::ceil(minimum))), high, v))
        return false;
    result = double(v);
    return true;
}

QString sweepRange(const Sweep& sweep)
{
    if (sweep.setting)
        return LabText::tr(" (%1 runs from %2 to %3)")
            .arg(sweep.name)
            .arg(sweep.setting->minimum)
            .arg(sweep.setting->maximum);
    if (sweep.name == QLatin1String(seedName))
        return LabText::tr(" (seed runs from 0 to %1)")
            .arg(std::numeric_limits<unsigned int>::max());
    return LabText::tr(" (dt is a number of nanoseconds above 0)");
}

bool readSweep(const QString& text, Sweep& sweep, QString& error)
{
    const QString accepted =
        LabText::tr("NAME=FIRST:LAST:STRIDE with a setting's name, seed or dt, FIRST <= LAST "
                    "in its range and STRIDE above 0, at most %1 points")
            .arg(maximumSweepPoints);
    const int equals = text.indexOf(QLatin1Char('='));
    const QString name = text.left(std::max(equals, 0));
    const QStringList bounds = text.mid(equals + 1).split(QLatin1Char(':'));
    Sweep read{name, findPointSetting(name), 0, 0, 0};
    const bool known = equals > 0 && (read.setting || name == QLatin1String(seedName) ||
                                      name == QLatin1String(stepName));
    if (!known || bounds.size() != 3 || !readBound(read, bounds[0], 0, read.first) ||
        !readBound(read, bounds[1], read.first, read.last) ||
        !readBound(read, bounds[2], read.setting || name == QLatin1String(seedName) ? 1 : 0,
                   read.stride) ||
        (read.last - read.first) / read.stride + 1 > maximumSweepPoints) {
        error = badValue(QStringLiteral("--sweep"), accepted, text);
        if (known)
            error += sweepRange(read);
        return false;
    }
    sweep = read;
    return true;
}

bool readSpeeds(const QString& text, SpeedDraw& speeds)
{
    for (const SpeedDraw draw : {SpeedDraw::demonstration, SpeedDraw::physical}) {
        if (text == speedDrawName(draw)) {
            speeds = draw;
            return true;
        }
    }
    return false;
}

// The options that say where the runs go and how, not what they are.
bool isOutputOption(const QString& name)
{
    return name == QLatin1String("shard") || name == QLatin1String("jobs") ||
           name == QLatin1String("csv") || name == QLatin1String("plot");
}

bool readHistogram(const QString& text, Histogram& histogram)
{
    const struct
    {
        const char* name;
        Histogram kind;
    } kinds[] = {
        {"speed", Histogram::speed}, {"path", Histogram::path}, {"energy", Histogram::energy}};
    for (const auto& kind : kinds) {
        if (text == QLatin1String(kind.name)) {
            histogram = kind.kind;
            return true;
        }
    }
    return false;
}

// About how many bytes the results of the runs take until they are written: each run's
// measurements, and with a histogram its distributions, a path for every free path that the
// forecast expects of its discs in the simulated time.
double resultBytes(const LabOptions& o, const QVector<RunSpec>& specs)
{
    double bytes = 0;
    for (const RunSpec& spec : specs) {
        bytes += 2.0 * sizeof(Measurement) + sizeof(Distributions);
        if (o.histogram == Histogram::none)
            continue;
        const RunParameters& p = spec.point.parameters;
        const Forecasts forecasts = computeForecasts(p, spec.point.box);
        const double time = double(o.frames) * spec.frameNanoseconds;
        const double paths =
            (p.countFirst > 0 ? p.countFirst * rmsSpeed(p, Species::first) * time / forecasts.first
                              : 0) +
            (p.countSecond > 0
                 ? p.countSecond * rmsSpeed(p, Species::second) * time / forecasts.second
                 : 0);
        bytes +=
            sizeof(double) * (double(p.countFirst) + p.countSecond + paths + 3 * energySamples);
    }
    return bytes;
}

QString runCountProblem(const LabOptions& o)
{
    const long long runs = (o.sweeping ? sweepValues(o.sweep).size() : 1) * (long long)o.seeds;
    if (runs > maximumRuns)
        return LabText::tr("--sweep, --seeds: %1 points of %2 seeds make %3 runs, more than the "
                           "%4 one call of the tool runs; use fewer points or seeds, or split "
                           "the sweep")
            .arg(runs / o.seeds)
            .arg(o.seeds)
            .arg(runs)
            .arg(maximumRuns);
    return {};
}

QString memoryProblem(const LabOptions& o, const QVector<RunSpec>& specs)
{
    const double bytes = resultBytes(o, specs);
    if (bytes <= maximumResultBytes)
        return {};
    return LabText::tr("--sweep, --seeds, --steps: the results of the %1 runs would take "
                       "about %2 MB until they are written, more than the %3 MB the tool "
                       "holds; use fewer runs or shorter ones")
        .arg(specs.size())
        .arg(bytes / (1 << 20), 0, 'f', 0)
        .arg(maximumResultBytes / (1 << 20), 0, 'f', 0);
}

// A message about one run, which in a sweep names the setting's value there.
QString runMessage(const LabOptions& o, const RunSpec& spec, const QString& message)
{
    if (!o.sweeping)
        return message;
    return QStringLiteral("--sweep %1=%2: %3")
        .arg(o.sweep.name)
        .arg(settingText(spec.setting.swept))
        .arg(message);
}

} // namespace

ParsedOptions parseOptions(const QStringList& arguments)
{
    ParsedOptions parsed;
    LabOptions& o = parsed.options;
    Reader reader{arguments, 0, {}};
    bool stepsGiven = false;
    double duration = 0;

    while (reader.error.isEmpty() && reader.next < arguments.size()) {
        const int start = reader.next;
        const QString argument = arguments[reader.next++];
        const int equals = argument.indexOf(QLatin1Char('='));
        const bool hasInline = argument.startsWith(QLatin1String("--")) && equals > 2;
        const QString option = hasInline ? argument.left(equals) : argument;
        const QString inlineValue = hasInline ? argument.mid(equals + 1) : QString();
        const QString name = option.mid(2);
        QString text;

        if (option == QLatin1String("--help") || option == QLatin1String("-h")) {
            o.help = true;
            if (hasInline)
                reader.fail(LabText::tr("--help: takes no value"));
        } else if (option == QLatin1String("--version")) {
            o.version = true;
            if (hasInline)
                reader.fail(LabText::tr("--version: takes no value"));
        } else if (!option.startsWith(QLatin1String("--"))) {
            reader.fail(LabText::tr("%1: unknown option (see --help)").arg(argument));
        } else if (const PointSetting* setting = findPointSetting(name)) {
            const QString accepted = wholeRange(setting->minimum, setting->maximum);
            long long v = 0;
            if (reader.value(option, inlineValue, hasInline, accepted, text)) {
                if (readWhole(text, setting->minimum, setting->maximum, v))
                    setting->field(o.point) = int(v);
                else
                    reader.fail(badValue(option, accepted, text));
            }
        } else if (name == QLatin1String("frames") || name == QLatin1String("steps")) {
            const QString accepted = wholeRange(1, maximumSteps);
            if (reader.value(option, inlineValue, hasInline, accepted, text) &&
                !readWhole(text, 1, maximumSteps, o.frames))
                reader.fail(badValue(option, accepted, text));
            stepsGiven = true;
        } else if (name == QLatin1String("substeps")) {
            const QString accepted = wholeRange(1, maximumSubsteps);
            long long v = 0;
            if (reader.value(option, inlineValue, hasInline, accepted, text)) {
                if (readWhole(text, 1, maximumSubsteps, v))
                    o.substeps = int(v);
                else
                    reader.fail(badValue(option, accepted, text));
            }
        } else if (name == QLatin1String("time") || name == QLatin1String("dt")) {
            const QString accepted = LabText::tr("a number of nanoseconds above 0");
            double& target = name == QLatin1String("time") ? duration : o.frameNanoseconds;
            if (reader.value(option, inlineValue, hasInline, accepted, text) &&
                !readPositive(text, target))
                reader.fail(badValue(option, accepted, text));
        } else if (name == QLatin1String("seed")) {
            const QString accepted = wholeRange(0, std::numeric_limits<unsigned int>::max());
            long long v = 0;
            if (reader.value(option, inlineValue, hasInline, accepted, text)) {
                if (readWhole(text, 0, std::numeric_limits<unsigned int>::max(), v))
                    o.seed = static_cast<unsigned int>(v);
                else
                    reader.fail(badValue(option, accepted, text));
            }
        } else if (name == QLatin1String("method")) {
            const QString accepted = LabText::tr("step or exact");
            if (reader.value(option, inlineValue, hasInline, accepted, text)) {
                if (text == QLatin1String("step") || text == QLatin1String("exact"))
                    o.method = text == QLatin1String("exact") ? Method::exact : Method::step;
                else
                    reader.fail(badValue(option, accepted, text));
            }
        } else if (name == QLatin1String("compare")) {
            o.compare = true;
            if (hasInline)
                reader.fail(LabText::tr("--compare: takes no value"));
        } else if (name == QLatin1String("sweep")) {
            if (reader.value(option, inlineValue, hasInline,
                             QStringLiteral("NAME=FIRST:LAST:STRIDE"), text)) {
                QString error;
                o.sweeping = readSweep(text, o.sweep, error);
                if (!o.sweeping)
                    reader.fail(error);
            }
        } else if (name == QLatin1String("seeds") || name == QLatin1String("jobs")) {
            const bool seeds = name == QLatin1String("seeds");
            const long long maximum = seeds ? maximumSweepPoints : maximumJobs;
            const QString accepted = wholeRange(1, maximum);
            long long v = 0;
            if (reader.value(option, inlineValue, hasInline, accepted, text)) {
                if (readWhole(text, 1, maximum, v))
                    (seeds ? o.seeds : o.jobs) = int(v);
                else
                    reader.fail(badValue(option, accepted, text));
            }
        } else if (name == QLatin1String("speeds")) {
            const QString accepted = LabText::tr("demonstration or physical");
            if (reader.value(option, inlineValue, hasInline, accepted, text) &&
                !readSpeeds(text, o.point.parameters.speeds))
                reader.fail(badValue(option, accepted, text));
        } else if (name == QLatin1String("histogram")) {
            const QString accepted = LabText::tr("speed, path or energy");
            if (reader.value(option, inlineValue, hasInline, accepted, text) &&
                !readHistogram(text, o.histogram))
                reader.fail(badValue(option, accepted, text));
        } else if (name == QLatin1String("csv") || name == QLatin1String("plot")) {
            QString& target = name == QLatin1String("csv") ? o.csvPath : o.plotPath;
            const QString accepted = name == QLatin1String("csv")
                                         ? LabText::tr("a file name")
                                         : LabText::tr("a file name ending in .png or .svg");
            if (reader.value(option, inlineValue, hasInline, accepted, text)) {
                if (text.isEmpty() || (name == QLatin1String("plot") && !isPictureName(text)))
                    reader.fail(badValue(option, accepted, text));
                else
                    target = text;
            }
        } else if (name == QLatin1String("shard")) {
            const QString accepted =
                LabText::tr("K/N, part K of N parts, N from 1 to %1").arg(maximumShards);
            if (reader.value(option, inlineValue, hasInline, accepted, text) &&
                !readShard(text, o.shard))
                reader.fail(badValue(option, accepted, text));
        } else {
            reader.fail(LabText::tr("%1: unknown option (see --help)").arg(option));
        }
        // One form for each option, so that --count1 30 and --count1=30 name the same sweep.
        if (!isOutputOption(name))
            o.runArguments << (reader.next - start > 1 || hasInline
                                   ? option + QLatin1Char('=') + text
                                   : option);
    }

    if (reader.error.isEmpty() && duration > 0) {
        const double steps = framesOf(duration, o.frameNanoseconds);
        if (stepsGiven)
            reader.fail(LabText::tr("--time: give either --frames or --time, not both"));
        else if (steps > maximumSteps)
            reader.fail(LabText::tr("--time: %1 ns is more than %2 frames of %3 ns")
                            .arg(duration)
                            .arg(maximumSteps)
                            .arg(o.frameNanoseconds));
        else
            o.frames = static_cast<long long>(steps);
    }
    const bool running = !o.help && !o.version;
    if (reader.error.isEmpty() && o.compare && o.method == Method::exact)
        reader.fail(LabText::tr("--compare: compares the step with the exact engine; leave out "
                                "--method exact"));
    if (reader.error.isEmpty() && running && o.sweeping && o.seeds > 1 &&
        o.sweep.name == QLatin1String(seedName))
        reader.fail(LabText::tr("--seeds: a sweep over the seed runs its seeds already"));
    if (reader.error.isEmpty() && running && o.histogram != Histogram::none && o.sweeping &&
        o.sweep.name != QLatin1String(seedName))
        reader.fail(LabText::tr("--histogram: pools the runs of one gas; sweep only the seed, "
                                "or give --seeds"));
    if (reader.error.isEmpty() && running && o.histogram != Histogram::none && o.compare)
        reader.fail(LabText::tr("--histogram: draws the runs of one method; leave out "
                                "--compare"));
    if (reader.error.isEmpty() && running && !o.plotPath.isEmpty() && !o.sweeping &&
        o.histogram == Histogram::none)
        reader.fail(
            LabText::tr("--plot: a plot needs a series; give --sweep or --histogram as well"));
    if (reader.error.isEmpty() && running && o.shard.parts > 0 && !o.plotPath.isEmpty())
        reader.fail(LabText::tr("--plot: a part has no picture of its own; give --plot to merge"));
    if (reader.error.isEmpty() && running && o.shard.parts > 0 && o.csvPath.isEmpty())
        reader.fail(LabText::tr("--shard: give --csv FILE for the part, which merge reads"));
    // The policy's sub-steps, within what a frame may take; a gas that needs more is refused
    // below, once the checks of the gas itself have had their say.
    if (reader.error.isEmpty() && running)
        reader.fail(runCountProblem(o));
    int policy = 0;
    const bool substepsGiven = o.substeps > 0;
    if (reader.error.isEmpty() && running) {
        policy = policySubsteps(o);
        if (o.substeps == 0)
            o.substeps = std::min(policy, maximumSubsteps);
        else if (policy >= coarseStepWarning * o.substeps)
            parsed.warnings << LabText::tr(
                                   "--substeps %1 steps each frame %2 times as coarsely as the "
                                   "demonstration, which splits it into %3 sub-steps for this "
                                   "gas: a step that coarse misses collisions and finds others "
                                   "late, so that the paths come out too long")
                                   .arg(o.substeps)
                                   .arg(double(policy) / o.substeps, 0, 'g', 3)
                                   .arg(policy);
        o.steps = o.frames * o.substeps;
        o.stepNanoseconds = o.frameNanoseconds / o.substeps;
    }
    if (reader.error.isEmpty() && running) {
        const QVector<RunSpec> specs = runSpecs(o);
        reader.fail(memoryProblem(o, specs));
        const bool exact = o.method == Method::exact || o.compare;
        for (const RunSpec& spec : specs) {
            QString problem = pointProblem(spec.point, spec.stepNanoseconds);
            if (problem.isEmpty() && exact)
                problem = exactProblem(spec.point);
            if (problem.isEmpty() && (o.method == Method::step || o.compare))
                problem = stepCountProblem(spec.point);
            if (!problem.isEmpty()) {
                reader.fail(runMessage(o, spec, problem));
                break;
            }
        }
        const auto densest =
            std::max_element(specs.begin(), specs.end(), [](const RunSpec& a, const RunSpec& b) {
                return packingFraction(a.point) < packingFraction(b.point);
            });
        const QString warning = pointWarning(densest->point);
        if (reader.error.isEmpty() && !warning.isEmpty())
            parsed.warnings << runMessage(o, *densest, warning);
    }
    if (reader.error.isEmpty() && policy > maximumSubsteps && !substepsGiven)
        reader.fail(LabText::tr("--dt: a frame of %1 ns needs %2 sub-steps as the "
                                "demonstration splits it, more than the %3 a frame may take; "
                                "give a shorter --dt, or --substeps")
                        .arg(finestRun(o).frameNanoseconds, 0, 'g', 6)
                        .arg(policy)
                        .arg(maximumSubsteps));
    parsed.error = reader.error;
    return parsed;
}

QString speedDrawName(SpeedDraw speeds)
{
    return speeds == SpeedDraw::physical ? QStringLiteral("physical")
                                         : QStringLiteral("demonstration");
}

QVector<double> sweepValues(const Sweep& sweep)
{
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
        o.sweep.setting->field(spec.point) = int(value);
    } else if (o.sweep.name == QLatin1String(seedName)) {
        spec.seed = static_cast<unsigned int>(value);
    } else {
        spec.frameNanoseconds = value;
        spec.stepNanoseconds = value / std::max(1, o.substeps);
    }
    return spec;
}

bool readShard(const QString& text, Shard& shard)
{
    const QStringList numbers = text.split(QLatin1Char('/'));
    long long part = 0;
    long long parts = 0;
    if (numbers.size() != 2 || !readWhole(numbers[1], 1, maximumShards, parts) ||
        !readWhole(numbers[0], 1, parts, part))
        return false;
    shard = {int(part), int(parts)};
    return true;
}

QString settingText(double value)
{
    return QString::number(value, 'g', 12);
}

QVector<RunSpec> runSpecs(const LabOptions& o)
{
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
    if (sweep.name == QLatin1String(seedName))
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

QString usageText()
{
    QString text = LabText::tr(
        "Usage: mean-free-path-lab [OPTION]...\n"
        "Runs the demonstration's gas without a window and measures the mean free path of\n"
        "every disc of each species beside the kinetic-theory forecast.\n\n"
        "The gas (whole numbers; defaults are the demonstration form's):\n");
    const LabOptions defaults;
    for (const PointSetting& s : pointSettings())
        text += LabText::tr("  --%1 N  %2, %3 to %4 (default %5)\n")
                    .arg(QLatin1String(s.name), -11)
                    .arg(LabText::tr(s.meaning))
                    .arg(s.minimum)
                    .arg(s.maximum)
                    .arg(settingValue(s, defaults.point));
    text += LabText::tr("  (a count above %1 with --method exact only)\n").arg(maximumStepCount);
    text += LabText::tr(
                "\nThe run:\n"
                "  --frames N       number of frames, 1 to %4 (default %1);\n"
                "                   --steps N is its older name\n"
                "  --time NS        or the simulated time in nanoseconds\n"
                "  --dt NS          simulated time of one frame (default %2, the 17 ms frame)\n"
                "  --substeps N     sub-steps a frame is split into, 1 to %5 (default: as the\n"
                "                   demonstration splits it for the gas, for a sweep the most\n"
                "                   any of its points needs; --substeps 1 steps each frame\n"
                "                   whole)\n"
                "  --speeds S       demonstration (default), the speeds the demonstration\n"
                "                   draws, scaled by (kT/m)^(1/4) and far colder than T, or\n"
                "                   physical, the 2-D Maxwell distribution at T for every\n"
                "                   species\n"
                "  --seed N         seed of the set-up's random draws, 0 to 4294967295 "
                "(default %3)\n"
                "  --method M       step (default), the demonstration's time step, or exact,\n"
                "                   the event-driven engine over the same simulated time\n"
                "  --compare        the exact engine beside the step from the same start, with\n"
                "                   the step's ratio to it\n"
                "  --sweep NAME=FIRST:LAST:STRIDE\n"
                "                   one run per value of a setting above, of the seed or of\n"
                "                   the frame dt, e.g. count1=100:500:50, seed=1:20:1 or\n"
                "                   dt=0.01:0.07:0.02; a row is the single run with the same\n"
                "                   setting, seed and --substeps\n"
                "  --seeds N        run each point from N seeds, seed to seed + N - 1, and\n"
                "                   average them; the errors then come from the spread between\n"
                "                   the seeds (default 1)\n"
                "  --jobs N         runs at once, each in a process of its own (default: one\n"
                "                   per core); the output is the same for any N\n")
                .arg(defaults.frames)
                .arg(defaults.frameNanoseconds)
                .arg(defaults.seed)
                .arg(maximumSteps)
                .arg(maximumSubsteps);
    text += LabText::tr(
        "  --shard K/N      only part K of the N parts that the runs are dealt into, each\n"
        "                   about as long, into the file that --csv names; the command\n"
        "                   mean-free-path-lab merge [--csv FILE] [--plot FILE] PART...\n"
        "                   then writes the table and the files of the whole sweep\n");
    text +=
        LabText::tr("\nOutput (a table on standard output in any case):\n"
                    "  --csv FILE       one row per run as comma-separated values; - for standard\n"
                    "                   output, the table then going to standard error\n"
                    "  --plot FILE      a picture, PNG or SVG by the name's ending (.png, .svg):\n"
                    "                   with --sweep the measured paths and forecasts against the\n"
                    "                   setting, with --histogram the distribution\n"
                    "  --histogram KIND speed, path or energy: --plot draws and --csv writes that\n"
                    "                   distribution of the runs against its theory instead:\n"
                    "                   speed, the speeds at the end against the 2-D Maxwell\n"
                    "                   distribution of the gas's energy shared evenly; path, the\n"
                    "                   distances travelled between collisions against the\n"
                    "                   exponential of their measured mean; energy, each species'\n"
                    "                   mean kinetic energy against time beside the even share\n"
                    "  --version        the version\n"
                    "  --help           this text\n");
    text += LabText::tr(
        "\nColumns: the forecast of kinetic theory; travelled, the mean distance moved\n"
        "between collisions (wall bounces included), which the forecast predicts and the\n"
        "demonstration's graph measures, and straight, the mean straight line from one\n"
        "collision point to the next, which a wall bounce shortens, each over every disc\n"
        "of the species from its first collision on, with its standard error and its\n"
        "ratio to the forecast; paths completed; collisions; tracked, the tracked\n"
        "disc's mean distance travelled as the demonstration's graph gathers it;\n"
        "packing, the fraction of the box the discs cover; kinetic T, the gas's\n"
        "temperature from its mean kinetic energy, kT per disc. The method exact counts\n"
        "each collision at its instant; the file names the method of each row.\n"
        "Lengths are in nm.\n");
    text += LabText::tr(
                "\nGases refused before the run:\n"
                "  - a step in which a fast disc, at %1 times the root-mean-square speed of its\n"
                "    species (or of the speed that collisions bring it to by sharing the energy\n"
                "    evenly), would move further than the box's shorter side less its diameter:\n"
                "    it would end outside the box;\n"
                "  - a packing above %2 (hard discs pack at most %3);\n"
                "  - more than %4 pairs of discs to test for a collision in one step, which\n"
                "    would make each step, and an interrupt waiting for it, last long;\n"
                "  - for --method exact and --compare, a packing above %5, or a box whose\n"
                "    shorter side leaves its two largest discs no room to pass;\n"
                "  - more than %6 runs in one call, or results of more than %7 MB.\n"
                "A packing above close packing runs, with a warning. A gas whose discs keep\n"
                "meeting at one instant stops the exact engine with a message.\n")
                .arg(fastSpeedInRms)
                .arg(maximumPacking)
                .arg(closePacking, 0, 'f', 3)
                .arg(maximumPairTests, 0, 'f', 0)
                .arg(maximumExactPacking)
                .arg(maximumRuns)
                .arg(maximumResultBytes / (1 << 20), 0, 'f', 0);
    text += LabText::tr(
        "\nFiles: a file is replaced only by a complete new one, and the CSV and the plot\n"
        "are written together or not at all; a device or a FIFO is written into, a FIFO\n"
        "once it has a reader. A picture never goes to standard output.\n"
        "SIGINT (Ctrl-C), SIGTERM, SIGHUP and SIGPIPE stop the run at the next step and\n"
        "write the points finished so far; with none finished, no file is touched. One\n"
        "that the tool starts with ignored (SIGHUP under nohup) stays ignored. A closed\n"
        "reader or a failed write of standard output stops the run the same way.\n"
        "Statuses: 0 done, 1 an output could not be written, 2 bad options or a gas\n"
        "refused, 128 + the signal's number when interrupted (130 for Ctrl-C, 141 for a\n"
        "closed reader of standard output).\n");
    return text;
}
