/*
 * Turns the command line into LabOptions or one error message, and writes the help text.
 * parseOptions reads the arguments in a single pass through Reader, then settles what depends on
 * several options together: the frames from --time, the sub-steps, the total steps and their
 * length, and last the checks of the gas at each point. runPoints spreads a sweep into its points
 * for those checks and for policySubsteps, so both see the same gases. The limits are constants or
 * belong to the settings, and the error messages and the help take their numbers from there.
 */
#include "lab/options.h"

#include "gas/substeps.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr long long maximumSteps = 1000000000;
constexpr int maximumSubsteps = 100000;
constexpr int maximumSweepPoints = 1000;

// The position in the argument list and the first error met. next is the index of the first
// argument not yet consumed; value moves it on when it takes a separate argument, so the main loop
// does not see that argument as an option.
struct Reader
{
    // Held by reference, so the list has to outlive the reader.
    const QStringList& arguments;
    int next = 0;
    QString error;

    // Keeps the first message and drops later ones, so the checks after the loop can run in order
    // without hiding an earlier cause. It returns false so that a caller can fail and return in
    // one statement.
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
        // An inline value is taken as it stands, even when empty or starting with two dashes. A
        // separate one may start with a single dash, which lets --csv take - and leaves a negative
        // number to the option's own range check.
        if (hasInline) {
            result = inlineValue;
        } else if (next < arguments.size() && !arguments[next].startsWith(QLatin1String("--"))) {
            result = arguments[next++];
        } else {
            return fail(QStringLiteral("%1: missing value (%2)").arg(option, accepted));
        }
        return true;
    }
};

QString wholeRange(long long minimum, long long maximum)
{
    return QStringLiteral("a whole number from %1 to %2").arg(minimum).arg(maximum);
}

// Leaves result untouched on failure, so a default in it survives. Text beyond the range of long
// long already fails in toLongLong, before the limits are compared.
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
    return QStringLiteral("%1: expected %2, got \"%3\"").arg(option, accepted, text);
}

// Writes sweep only when the whole text is good, and error only when it is not. The setting's own
// range is added to the message once its name is known.
bool readSweep(const QString& text, Sweep& sweep, QString& error)
{
    const QString accepted =
        QStringLiteral("NAME=FIRST:LAST:STRIDE with a setting's name, FIRST <= LAST in its "
                       "range and STRIDE >= 1, at most %1 points")
            .arg(maximumSweepPoints);
    const int equals = text.indexOf(QLatin1Char('='));
    const QStringList bounds = text.mid(equals + 1).split(QLatin1Char(':'));
    // Without an equals sign the index is -1, and with an empty name it is 0; both leave the
    // setting null, which the check below refuses.
    const PointSetting* setting = equals > 0 ? findPointSetting(text.left(equals)) : nullptr;
    long long first = 0;
    long long last = 0;
    long long stride = 0;
    // The order matters: bounds is indexed only after its size is known, first serves as the lower
    // limit for last, and the stride is at least 1 before it divides. Both ends count, so
    // 100:500:50 makes 400 / 50 + 1 = 9 points.
    if (!setting || bounds.size() != 3 ||
        !readWhole(bounds[0], setting->minimum, setting->maximum, first) ||
        !readWhole(bounds[1], first, setting->maximum, last) ||
        !readWhole(bounds[2], 1, setting->maximum, stride) ||
        (last - first) / stride + 1 > maximumSweepPoints) {
        error = badValue(QStringLiteral("--sweep"), accepted, text);
        if (setting)
            error += QStringLiteral(" (%1 runs from %2 to %3)")
                         .arg(QLatin1String(setting->name))
                         .arg(setting->minimum)
                         .arg(setting->maximum);
        return false;
    }
    // The values lie within the setting's limits, so the casts lose nothing as long as those
    // limits fit an int.
    sweep = Sweep{setting, int(first), int(last), int(stride)};
    return true;
}

// A message about one point, which in a sweep names the setting's value there.
QString pointMessage(const LabOptions& o, const RunPoint& point, const QString& message)
{
    if (!o.sweeping)
        return message;
    return QStringLiteral("--sweep %1=%2: %3")
        .arg(QLatin1String(o.sweep.setting->name))
        .arg(settingValue(*o.sweep.setting, point))
        .arg(message);
}

} // namespace

// Reads the arguments first and checks combinations afterwards, so the order of the options does
// not matter. On an error the options may be only partly filled in, so parsed.error has to be
// looked at before them. When an option is repeated, the last value stands.
ParsedOptions parseOptions(const QStringList& arguments)
{
    ParsedOptions parsed;
    LabOptions& o = parsed.options;
    Reader reader{arguments, 0, {}};
    bool stepsGiven = false;
    double duration = 0;

    // fail sets the error, which ends the loop at the first bad argument.
    while (reader.error.isEmpty() && reader.next < arguments.size()) {
        const QString argument = arguments[reader.next++];
        const int equals = argument.indexOf(QLatin1Char('='));
        // Requires a character between the dashes and the equals sign, so --=5 is not split. Only
        // the first equals sign divides: --sweep=count1=100:500:50 gives the option --sweep and
        // the value count1=100:500:50.
        const bool hasInline = argument.startsWith(QLatin1String("--")) && equals > 2;
        const QString option = hasInline ? argument.left(equals) : argument;
        const QString inlineValue = hasInline ? argument.mid(equals + 1) : QString();
        const QString name = option.mid(2);
        QString text;

        if (option == QLatin1String("--help") || option == QLatin1String("-h")) {
            // Reading goes on after --help, so a bad argument later in the line is still an error.
            o.help = true;
        } else if (!option.startsWith(QLatin1String("--"))) {
            reader.fail(QStringLiteral("%1: unknown option (see --help)").arg(argument));
        } else if (const PointSetting* setting = findPointSetting(name)) {
            // Settings of the gas are looked up by name, so one that findPointSetting knows needs
            // no branch of its own here. The lookup comes before the named options below and would
            // win over one of the same name.
            const QString accepted = wholeRange(setting->minimum, setting->maximum);
            long long v = 0;
            if (reader.value(option, inlineValue, hasInline, accepted, text)) {
                // field gives access to the setting's member of the point, so the assignment
                // writes straight into o.point.
                if (readWhole(text, setting->minimum, setting->maximum, v))
                    setting->field(o.point) = int(v);
                else
                    reader.fail(badValue(option, accepted, text));
            }
        } else if (name == QLatin1String("steps")) {
            // This option counts frames, not sub-steps; the number of steps actually run is worked
            // out after the loop.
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
            const QString accepted = QStringLiteral("a number of nanoseconds above 0");
            // The two options differ only in where the number goes. readPositive never stores 0,
            // so a duration still at 0 means that --time was not given.
            double& target = name == QLatin1String("time") ? duration : o.frameNanoseconds;
            if (reader.value(option, inlineValue, hasInline, accepted, text) &&
                !readPositive(text, target))
                reader.fail(badValue(option, accepted, text));
        } else if (name == QLatin1String("seed")) {
            const QString accepted = wholeRange(0, std::numeric_limits<unsigned int>::max());
            // Read as long long because the largest seed, 4294967295, does not fit an int.
            long long v = 0;
            if (reader.value(option, inlineValue, hasInline, accepted, text)) {
                if (readWhole(text, 0, std::numeric_limits<unsigned int>::max(), v))
                    o.seed = static_cast<unsigned int>(v);
                else
                    reader.fail(badValue(option, accepted, text));
            }
        } else if (name == QLatin1String("method")) {
            const QString accepted = QStringLiteral("step or exact");
            if (reader.value(option, inlineValue, hasInline, accepted, text)) {
                if (text == QLatin1String("step") || text == QLatin1String("exact"))
                    o.method = text == QLatin1String("exact") ? Method::exact : Method::step;
                else
                    reader.fail(badValue(option, accepted, text));
            }
        } else if (name == QLatin1String("compare")) {
            o.compare = true;
            if (hasInline)
                reader.fail(QStringLiteral("--compare: takes no value"));
        } else if (name == QLatin1String("sweep")) {
            if (reader.value(option, inlineValue, hasInline,
                             QStringLiteral("NAME=FIRST:LAST:STRIDE"), text)) {
                QString error;
                // A failed sweep also clears the flag, so o.sweep.setting is used only after a
                // sweep that was read in full.
                o.sweeping = readSweep(text, o.sweep, error);
                if (!o.sweeping)
                    reader.fail(error);
            }
        } else if (name == QLatin1String("csv") || name == QLatin1String("plot")) {
            QString& target = name == QLatin1String("csv") ? o.csvPath : o.plotPath;
            const QString accepted = name == QLatin1String("csv")
                                         ? QStringLiteral("a file name")
                                         : QStringLiteral("a file name ending in .png");
            if (reader.value(option, inlineValue, hasInline, accepted, text)) {
                // An empty name is refused for both files, which lets an empty plotPath mean that
                // no plot was asked for.
                if (text.isEmpty() || (name == QLatin1String("plot") &&
                                       !text.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)))
                    reader.fail(badValue(option, accepted, text));
                else
                    target = text;
            }
        } else {
            reader.fail(QStringLiteral("%1: unknown option (see --help)").arg(option));
        }
    }

    // Done after the loop because the frame length may come later in the line than --time.
    // Rounding up makes the run cover at least the time asked for: 1 ns in frames of 0.3 ns is
    // 3.33, so 4 frames.
    if (reader.error.isEmpty() && duration > 0) {
        const double steps = std::ceil(duration / o.frameNanoseconds);
        if (stepsGiven)
            reader.fail(QStringLiteral("--time: give either --steps or --time, not both"));
        else if (steps > maximumSteps)
            reader.fail(QStringLiteral("--time: %1 ns is more than %2 steps of %3 ns")
                            .arg(duration)
                            .arg(maximumSteps)
                            .arg(o.frameNanoseconds));
        else
            o.frames = static_cast<long long>(steps);
    }
    if (reader.error.isEmpty() && o.compare && o.method == Method::exact)
        reader.fail(QStringLiteral("--compare: compares the step with the exact engine; leave out "
                                   "--method exact"));
    // Passed over with --help, which needs no complete set of options.
    if (reader.error.isEmpty() && !o.help && !o.plotPath.isEmpty() && !o.sweeping)
        reader.fail(QStringLiteral("--plot: a plot needs a series; give --sweep as well"));
    // The policy's sub-steps, within what a frame may take; a gas that needs more is refused
    // below, once the checks of the gas itself have had their say.
    int policy = 0;
    if (reader.error.isEmpty() && !o.help) {
        // --substeps accepts nothing below 1, so 0 means that it was not given.
        if (o.substeps == 0) {
            policy = policySubsteps(o);
            // policy keeps the uncapped number for the refusal further down, while the capped one
            // gives the checks of the gas a step to work with.
            o.substeps = std::min(policy, maximumSubsteps);
        }
        // At the two upper limits the product is 1e14, well within long long. Total steps and step
        // length are derived together, so the simulated time stays frames times frame length: 10
        // frames split in 4 are 40 steps of a quarter frame.
        o.steps = o.frames * o.substeps;
        o.stepNanoseconds = o.frameNanoseconds / o.substeps;
    }
    if (reader.error.isEmpty() && !o.help) {
        // A sweep is refused as a whole if one of its points is, with the first such point named.
        // This needs the step length from above, since the checks depend on how far a disc moves
        // in one step.
        const QVector<RunPoint> points = runPoints(o);
        for (const RunPoint& point : points) {
            const QString problem = pointProblem(point, o.stepNanoseconds);
            if (!problem.isEmpty()) {
                reader.fail(pointMessage(o, point, problem));
                break;
            }
        }
        // Only the densest point is asked for a warning, so a sweep gives at most one. The list is
        // never empty, as a sweep has FIRST <= LAST and otherwise it holds the single point, so
        // the iterator can be dereferenced.
        const auto densest = std::max_element(points.begin(), points.end(),
                                              [](const RunPoint& a, const RunPoint& b) {
                                                  return packingFraction(a) < packingFraction(b);
                                              });
        const QString warning = pointWarning(*densest);
        if (reader.error.isEmpty() && !warning.isEmpty())
            parsed.warning = pointMessage(o, *densest, warning);
    }
    // With --substeps given, policy is still 0 and this cannot apply.
    if (reader.error.isEmpty() && policy > maximumSubsteps)
        reader.fail(QStringLiteral("--dt: a frame of %1 ns needs %2 steps as the demonstration "
                                   "splits it, more than the %3 a frame may take; give a shorter "
                                   "--dt, or --substeps")
                        .arg(o.frameNanoseconds, 0, 'g', 3)
                        .arg(policy)
                        .arg(maximumSubsteps));
    parsed.error = reader.error;
    return parsed;
}

// The gases to run, in the order of the sweep, each a copy of the base point with only the swept
// setting changed. Without a sweep it is the base point alone.
QVector<RunPoint> runPoints(const LabOptions& options)
{
    if (!options.sweeping)
        return {options.point};
    QVector<RunPoint> points;
    // LAST is included only where the stride lands on it: 100:500:150 gives 100, 250 and 400.
    for (int v = options.sweep.first; v <= options.sweep.last; v += options.sweep.stride) {
        RunPoint point = options.point;
        options.sweep.setting->field(point) = v;
        points.append(point);
    }
    return points;
}

// One number for the whole series, the largest that any point needs, so that its points share one
// step length. Points needing 3, 7 and 5 sub-steps all run with 7.
int policySubsteps(const LabOptions& options)
{
    int most = 1;
    // The nanometre constant serves here as the factor from ns to s.
    for (const RunPoint& point : runPoints(options))
        most = std::max(most, subStepsPerFrame(point, options.frameNanoseconds * nanometre));
    return most;
}

// Builds the help from the same constants and defaults that the parser uses, so a changed limit
// shows up in it by itself.
QString usageText()
{
    QString text = QStringLiteral(
        "Usage: mean-free-path-lab [OPTION]...\n"
        "Runs the demonstration's gas without a window and measures the mean free path of\n"
        "every disc of each species beside the kinetic-theory forecast.\n\n"
        "The gas (whole numbers; defaults are the demonstration form's):\n");
    const LabOptions defaults;
    // The negative width pads the name on the right to 11 characters, which lines up the meanings.
    for (const PointSetting& s : pointSettings())
        text += QStringLiteral("  --%1 N  %2, %3 to %4 (default %5)\n")
                    .arg(QLatin1String(s.name), -11)
                    .arg(QLatin1String(s.meaning))
                    .arg(s.minimum)
                    .arg(s.maximum)
                    .arg(settingValue(s, defaults.point));
    // Each arg call fills the lowest-numbered marker left, wherever it stands in the text. The
    // calls at the end must therefore follow the numbers and not the reading order: %9, near the
    // top, takes the ninth, maximumSubsteps. A new value needs the next number and a call at the
    // end.
    text +=
        QStringLiteral(
            "\nThe run:\n"
            "  --steps N        number of frames, 1 to %4 (default %1)\n"
            "  --time NS        or the simulated time in nanoseconds\n"
            "  --dt NS          simulated time of one frame (default %2, the 17 ms frame)\n"
            "  --substeps N     steps a frame is split into, 1 to %9 (default: as the\n"
            "                   demonstration splits it for the gas, for a sweep the most\n"
            "                   any of its points needs; --substeps 1 is the plain step\n"
            "                   of --dt)\n"
            "  --seed N         seed of the set-up's random draws, 0 to 4294967295 "
            "(default %3)\n"
            "  --method M       step (default), the demonstration's time step, or exact,\n"
            "                   the event-driven engine over the same simulated time\n"
            "  --compare        the exact engine beside the step from the same start, with\n"
            "                   the step's ratio to it\n"
            "  --sweep NAME=FIRST:LAST:STRIDE\n"
            "                   one run per value of a setting above, e.g. "
            "count1=100:500:50\n\n"
            "Output (a table on standard output in any case):\n"
            "  --csv FILE       one row per run as comma-separated values; - for standard\n"
            "                   output, the table then going to standard error\n"
            "  --plot FILE.png  with --sweep: measured paths and forecasts against the setting\n"
            "  --help           this text\n\n"
            "Columns: the forecast of kinetic theory; travelled, the mean distance moved\n"
            "between collisions (wall bounces included), which the forecast predicts and the\n"
            "demonstration's graph measures, and straight, the mean straight line from one\n"
            "collision point to the next, which a wall bounce shortens, each over every disc\n"
            "of the species from its first collision on, with its standard error and its\n"
            "ratio to the forecast; paths completed; collisions; tracked, the tracked\n"
            "disc's mean distance travelled as the demonstration's graph gathers it;\n"
            "packing, the fraction of the box the discs cover. The method exact counts\n"
            "each collision at its instant; the file names the method of each row.\n\n"
            "Gases refused before the run:\n"
            "  - a step in which a fast disc, at %5 times the root-mean-square speed of its\n"
            "    species (or of the speed that collisions bring it to by sharing the energy\n"
            "    evenly), would move further than the box's shorter side less its diameter:\n"
            "    it would end outside the box;\n"
            "  - a packing above %6 (hard discs pack at most %7);\n"
            "  - more than %8 pairs of discs to test for a collision in one step, which\n"
            "    would make each step, and an interrupt waiting for it, last long.\n"
            "A packing above close packing runs, with a warning.\n\n"
            "Files: a file is replaced only by a complete new one, and the CSV and the plot\n"
            "are written together or not at all; a device or a FIFO is written into.\n"
            "SIGINT (Ctrl-C), SIGTERM and SIGHUP stop the run at the next step and write\n"
            "the points finished so far; with none finished, no file is touched. One that\n"
            "the tool starts with ignored (SIGHUP under nohup) stays ignored.\n"
            "Statuses: 0 done, 1 an output could not be written, 2 bad options or a gas\n"
            "refused, 128 + the signal's number when interrupted (130 for Ctrl-C).\n")
            .arg(defaults.frames)
            .arg(defaults.frameNanoseconds)
            .arg(defaults.seed)
            .arg(maximumSteps)
            .arg(fastSpeedInRms)
            .arg(maximumPacking)
            .arg(closePacking, 0, 'f', 3)
            .arg(maximumPairTests, 0, 'f', 0)
            .arg(maximumSubsteps);
    return text;
}
