/*
 * Turns the program's arguments into checked options for a series of runs, and writes the --help
 * text. One table describes each option once: its name, range, setter and help, so parsing,
 * messages and usage draw on the same limits. Data flows through a ParseState: readArguments fills
 * it by the table, parseOptions turns a duration into frames, the rules refuse combinations of
 * options that clash, and checkRuns settles the sub-steps and tests each run's gas. That order
 * matters, since each stage relies on values the earlier ones have settled. The first error
 * recorded is the one reported, and later stages test for it before they do their work.
 */
#include "lab/options/commandline.h"

#include "gas/substeps.h"
#include "lab/measurement/distributions.h"
#include "lab/measurement/measurement.h"
#include "lab/options/gaschecks.h"
#include "lab/text/labtext.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Bounds the frames, whether given or worked out from --time. With at most 100000 sub-steps a
// frame, the product of the two stays within 1e14, which a long long holds with ease.
constexpr long long maximumSteps = 1000000000;
// Limits a given --substeps and also caps what the demonstration's policy may set; a policy that
// asks for more is refused unless --substeps was given.
constexpr int maximumSubsteps = 100000;
// Used twice, for the points of a sweep and for --seeds. The two multiply, so 1000 points of 1000
// seeds would pass both limits, and the total needs a limit of its own.
constexpr int maximumSweepPoints = 1000;
constexpr int maximumJobs = 1024;
// A given --substeps this many times coarser than the demonstration's is warned of.
constexpr int coarseStepWarning = 2;
// What one call runs and holds of its results: a few hours of runs, and a share of the memory
// that any machine it runs on has.
constexpr long long maximumRuns = 100000;
// Bytes, as a double because the estimate it is compared with is one. Messages divide it by 1 <<
// 20 and so show 1024 MB.
constexpr double maximumResultBytes = 1 << 30;
constexpr int maximumShards = 100000;
// Seeds are stored as unsigned int, but the limit is a long long so that sums such as seed + N - 1
// can be compared with it without wrapping round.
constexpr long long maximumSeed = std::numeric_limits<unsigned int>::max();

// The options read so far, and what they have said beyond the options themselves.
struct ParseState
{
    // Holds the defaults until an option overwrites them, so whatever the command line leaves out
    // keeps its default.
    LabOptions options;
    // Kept apart because the frames have a default above 0: the number alone can't tell whether
    // --frames was given along with --time.
    bool framesGiven = false;
    double duration = 0; // ns, of --time; 0 where it is not given
    QString error;       // the first thing wrong

    // Records a problem unless one is recorded already. An empty message changes nothing, so the
    // result of a check that found no problem can be passed straight in.
    void fail(const QString& message)
    {
        if (error.isEmpty())
            error = message;
    }
    // The options ask for runs, not for the help or the version.
    bool running() const { return !options.help && !options.version; }
};

// Describes a range for messages. It is called when a message is made, not when the table is
// built, so the words are translated at that moment.
QString wholeRange(long long minimum, long long maximum)
{
    return LabText::tr("a whole number from %1 to %2").arg(minimum).arg(maximum);
}

// Reads a whole decimal number within both bounds, ends included. Empty text, trailing letters and
// numbers too big for a long long fail in toLongLong; on failure the result is left as it was.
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
    // The three texts are put in by one call of arg, in a single pass. With chained calls, a "%3"
    // typed by the user inside a value would itself be taken for a marker.
    return LabText::tr("%1: expected %2, got \"%3\"").arg(option, accepted, text);
}

// The frames that run the duration: a whole number of frames exactly, as written in decimals,
// though its quotient rounds off a little above; else the frames that reach past it.
double framesOf(double duration, double frame)
{
    // For example, 0.07 ns in frames of 0.01 ns gives 7.000000000000001 in floating point,
    // although the decimals mean exactly 7.
    const double quotient = duration / frame;
    const double nearest = std::round(quotient);
    // The tolerance is relative, one part in 1e9. The quotient above comes back as 7, where
    // rounding up alone would give 8; 2.5 becomes 3. A quotient of 0.3 has 0 as its nearest whole
    // number, fails the test and is rounded up to 1.
    return std::abs(quotient - nearest) <= 1e-9 * nearest ? nearest : std::ceil(quotient);
}

// A bound of the sweep: whole numbers in the setting's range, or for the step any positive
// number of nanoseconds.
bool readBound(const Sweep& sweep, const QString& text, double minimum, double& result)
{
    // The step is told apart by its name, because both dt and seed have no PointSetting. The
    // result may already be written when the comparison with the minimum fails, so callers must
    // discard it on false.
    if (sweep.name == QLatin1String(frameSweepName))
        return readPositive(text, result) && result >= minimum;
    // With dt dealt with above, a null setting means the seed, which runs from 0 to the largest
    // unsigned int.
    const long long low = sweep.setting ? sweep.setting->minimum : 0;
    const long long high = sweep.setting ? sweep.setting->maximum : maximumSeed;
    long long v = 0;
    // The higher of the two lower limits applies. For the last value of a sweep the minimum passed
    // in is its first value, which keeps FIRST <= LAST: with 100 as the first, a last of 50 is
    // refused.
    if (!readWhole(text, std::max(low, static_cast<long long>(std::ceil(minimum))), high, v))
        return false;
    // Bounds are held as doubles so that whole settings, seeds and nanoseconds share one Sweep.
    // Seeds up to the largest 32-bit number are exact in a double.
    result = double(v);
    return true;
}

// The range to add to a message about a bad sweep. The last return takes whatever is neither a
// setting nor the seed to be dt, so this must be called only with a name that is known.
QString sweepRange(const Sweep& sweep)
{
    if (sweep.setting)
        return LabText::tr(" (%1 runs from %2 to %3)")
            .arg(sweep.name)
            .arg(sweep.setting->minimum)
            .arg(sweep.setting->maximum);
    if (sweep.name == QLatin1String(seedSweepName))
        return LabText::tr(" (seed runs from 0 to %1)").arg(maximumSeed);
    return LabText::tr(" (dt is a number of nanoseconds above 0)");
}

// Reads NAME=FIRST:LAST:STRIDE. The parts go into a local Sweep, and the caller's is replaced only
// when all of them are good; otherwise the error is filled in and the sweep stays as it was.
bool readSweep(const QString& text, Sweep& sweep, QString& error)
{
    const QString accepted =
        LabText::tr("NAME=FIRST:LAST:STRIDE with a setting's name, seed or dt, FIRST <= LAST "
                    "in its range and STRIDE above 0, at most %1 points")
            .arg(maximumSweepPoints);
    // Without an equals sign this is -1: the name then comes out empty and the whole text is split
    // as bounds, to be refused below. A text that starts with the sign has no name either and is
    // refused the same way.
    const int equals = text.indexOf(QLatin1Char('='));
    const QString name = text.left(std::max(equals, 0));
    const QStringList bounds = text.mid(equals + 1).split(QLatin1Char(':'));
    // The lookup gives null for seed and dt as well as for an unknown name, hence the separate
    // comparison of names that follows.
    Sweep read{name, findPointSetting(name), 0, 0, 0};
    const bool known = equals > 0 && (read.setting || name == QLatin1String(seedSweepName) ||
                                      name == QLatin1String(frameSweepName));
    // The order of these tests matters. The number of parts is checked before they are indexed,
    // the first value is read before it limits the last, and the stride is known to be above 0
    // before it divides. For count1=100:500:50 the count is 400 / 50 + 1 = 9 points; seed=0:1000:1
    // makes 1001 and is refused.
    if (!known || bounds.size() != 3 || !readBound(read, bounds[0], 0, read.first) ||
        !readBound(read, bounds[1], read.first, read.last) ||
        !readBound(read, bounds[2], read.setting || name == QLatin1String(seedSweepName) ? 1 : 0,
                   read.stride) ||
        (read.last - read.first) / read.stride + 1 > maximumSweepPoints) {
        error = badValue(QStringLiteral("--sweep"), accepted, text);
        // The range helps only when the name was recognised; for an unknown name there is none to
        // quote.
        if (known)
            error += sweepRange(read);
        return false;
    }
    sweep = read;
    return true;
}

// Looks the text up among the names, with case counting and no abbreviations, and leaves the
// result untouched when none matches.
template <typename T>
bool readChoice(const QString& text, const std::vector<std::pair<QString, T>>& choices, T& result)
{
    for (const auto& [name, value] : choices) {
        if (text == name) {
            result = value;
            return true;
        }
    }
    return false;
}

// Where --help lists an option.
enum class Section
{
    gas,
    run,
    output
};

// One option of the command line: its name, the value it takes, its range and default, what
// --help says of it and the setting it sets.
struct OptionSpec
{
    // Decides only where --help lists the option. Whether it belongs to the arguments that
    // identify a sweep is the separate flag output below: --jobs is listed under the run yet left
    // out of them, --histogram is listed under the output yet kept in.
    Section section;
    const char* name;  // without its dashes
    // Null also tells readArguments to take no value, so the next argument is then read as an
    // option.
    const char* value; // the value's name in --help, translated; null where it takes none
    // A whole number's range, and what --help's text gives as {min} and {max}.
    long long minimum;
    long long maximum;
    // --help's text, translated: {min}, {max} and {default} stand for the range and the
    // default, and each line after a break is indented under the first.
    const char* help;
    // What a value must be, for the messages.
    std::function<QString()> accepted;
    // Sets the setting from the value given (empty for an option that takes none); false where
    // it is not one the option takes.
    std::function<bool(const QString&, ParseState&)> set;
    // The default, from the default options; null where --help's text gives it in words.
    std::function<double(const LabOptions&)> defaultValue = nullptr;
    const char* alias = nullptr;     // another name the option is read by
    const char* shortForm = nullptr; // a form with one dash and one letter
    // The option says where the runs go or how, not what they are: it is no part of the
    // arguments with which a part names its sweep.
    bool output = false;
};

// Builds an option for a whole number. The one range serves the check, the message and --help, so
// they can't disagree. The lambdas capture by value because they outlive this call in the static
// table.
OptionSpec wholeOption(Section section, const char* name, long long minimum, long long maximum,
                       const char* help, std::function<void(ParseState&, long long)> set)
{
    return {section,
            name,
            "N",
            minimum,
            maximum,
            help,
            [=] { return wholeRange(minimum, maximum); },
            [=](const QString& text, ParseState& state) {
                long long v = 0;
                // On failure the setter isn't called, so the setting keeps the value it had.
                if (!readWhole(text, minimum, maximum, v))
                    return false;
                set(state, v);
                return true;
            }};
}

// An option whose value is read as it is given: a name out of a list, a file's name, or one
// with a form of its own.
OptionSpec textOption(Section section, const char* name, const char* value, const char* help,
                      std::function<QString()> accepted,
                      std::function<bool(const QString&, ParseState&)> set)
{
    // The zeros for the range go unused, provided the help text has no {min} or {max}; such a
    // marker would be printed as 0.
    return {section, name, value, 0, 0, help, std::move(accepted), std::move(set)};
}

// An option whose value is one of a few names, each standing for a value of the setting.
template <typename T>
OptionSpec choiceOption(Section section, const char* name, const char* value, const char* help,
                        std::function<QString()> accepted,
                        std::vector<std::pair<QString, T>> choices,
                        std::function<T&(LabOptions&)> setting)
{
    return textOption(section, name, value, help, std::move(accepted),
                      [=](const QString& text, ParseState& state) {
                          // The setting function returns a reference into the options being
                          // parsed, so one shared table serves any ParseState, and a name that
                          // isn't listed leaves the setting as it was.
                          return readChoice(text, choices, setting(state.options));
                      });
}

// The accessor takes the whole ParseState and not just the options, because --time is stored in
// the state's duration, outside LabOptions.
OptionSpec nanosecondsOption(const char* name, const char* help,
                             std::function<double&(ParseState&)> setting)
{
    return textOption(
        Section::run, name, "NS", help,
        [] { return LabText::tr("a number of nanoseconds above 0"); },
        [=](const QString& text, ParseState& state) { return readPositive(text, setting(state)); });
}

// An output's file, whose name fits the output.
OptionSpec fileOption(const char* name, const char* help, std::function<QString()> accepted,
                      QString LabOptions::*path, bool (*fits)(const QString&))
{
    // The path is a pointer to a member of LabOptions, so the same code fills the CSV's and the
    // plot's names. A name that doesn't fit the output is refused before it is stored.
    OptionSpec option =
        textOption(Section::output, name, QT_TRANSLATE_NOOP("LabText", "FILE"), help,
                   std::move(accepted), [=](const QString& text, ParseState& state) {
                       if (!fits(text))
                           return false;
                       state.options.*path = text;
                       return true;
                   });
    // A file's name says where results go, not what is run, so the same sweep written to two
    // different files has the same runArguments.
    option.output = true;
    return option;
}

// An option without a value. The null value name makes readArguments call the setter with empty
// text, and the description of accepted values stays empty because only options that take a value
// are asked for it.
OptionSpec flagOption(Section section, const char* name, const char* help,
                      std::function<void(ParseState&)> set)
{
    return textOption(
        section, name, nullptr, help, [] { return QString(); },
        [=](const QString&, ParseState& state) {
            set(state);
            return true;
        });
}

// Every option, in the order of --help.
const std::vector<OptionSpec>& optionTable()
{
    // Built once, on the first call, and constant from then on. That is what lets findOption
    // return pointers into it. The help texts are stored untranslated and looked up each time they
    // are shown.
    static const std::vector<OptionSpec> table = [] {
        std::vector<OptionSpec> t;
        for (const PointSetting& s : pointSettings()) {
            // The lambdas below keep this pointer for as long as the table lives, so the list of
            // point settings has to outlive the table and stay where it is.
            const PointSetting* setting = &s;
            OptionSpec option = wholeOption(Section::gas, s.name, s.minimum, s.maximum, s.meaning,
                                            [=](ParseState& state, long long v) {
                                                setting->field(state.options.point) = int(v);
                                            });
            // Reads the setting out of the options it is handed, not out of a stored number, so
            // --help shows whatever a default LabOptions holds.
            option.defaultValue = [=](const LabOptions& o) {
                return settingValue(*setting, o.point);
            };
            t.push_back(option);
        }

        OptionSpec frames = wholeOption(
            Section::run, "frames", 1, maximumSteps,
            QT_TRANSLATE_NOOP("LabText", "number of frames, {min} to {max} (default {default});\n"
                                         "--steps N is its older name"),
            [](ParseState& state, long long v) {
                state.options.frames = v;
                // Lets the rules refuse --frames together with --time, and stops parseOptions from
                // replacing the given frames.
                state.framesGiven = true;
            });
        // Both names lead to this one entry, so --steps has the same range and effect as --frames
        // and also clashes with --time.
        frames.alias = "steps";
        frames.defaultValue = [](const LabOptions& o) { return double(o.frames); };
        t.push_back(frames);

        // Only the duration is stored here. It becomes a number of frames after all the arguments
        // are read, because --dt may follow --time and changes the answer.
        t.push_back(nanosecondsOption(
            "time", QT_TRANSLATE_NOOP("LabText", "or the simulated time in nanoseconds"),
            [](ParseState& state) -> double& { return state.duration; }));

        OptionSpec dt = nanosecondsOption(
            "dt",
            QT_TRANSLATE_NOOP("LabText",
                              "simulated time of one frame (default {default}, the 17 ms frame)"),
            [](ParseState& state) -> double& { return state.options.frameNanoseconds; });
        dt.defaultValue = [](const LabOptions& o) { return o.frameNanoseconds; };
        t.push_back(dt);

        // The range starts at 1 because 0 in the options means that --substeps was not given and
        // the policy decides.
        t.push_back(wholeOption(
            Section::run, "substeps", 1, maximumSubsteps,
            QT_TRANSLATE_NOOP("LabText",
                              "sub-steps a frame is split into, {min} to {max} (default: as the\n"
                              "demonstration splits it for the gas, for a sweep the most\n"
                              "any of its points needs; --substeps 1 steps each frame\n"
                              "whole)"),
            [](ParseState& state, long long v) { state.options.substeps = int(v); }));

        t.push_back(choiceOption<SpeedDraw>(
            Section::run, "speeds", "S",
            QT_TRANSLATE_NOOP("LabText", "demonstration (default), the speeds the demonstration\n"
                                         "draws, scaled by (kT/m)^(1/4) and far colder than T, or\n"
                                         "physical, the 2-D Maxwell distribution at T for every\n"
                                         "species"),
            [] { return LabText::tr("demonstration or physical"); },
            {{speedDrawName(SpeedDraw::demonstration), SpeedDraw::demonstration},
             {speedDrawName(SpeedDraw::physical), SpeedDraw::physical}},
            [](LabOptions& o) -> SpeedDraw& { return o.point.parameters.speeds; }));

        OptionSpec seed = wholeOption(
            Section::run, "seed", 0, maximumSeed,
            QT_TRANSLATE_NOOP(
                "LabText", "seed of the set-up's random draws, {min} to {max} (default {default})"),
            [](ParseState& state, long long v) {
                // The cast can't lose anything, as the range of the option ends at the largest
                // unsigned int.
                state.options.seed = static_cast<unsigned int>(v);
            });
        seed.defaultValue = [](const LabOptions& o) { return double(o.seed); };
        t.push_back(seed);

        t.push_back(choiceOption<Method>(
            Section::run, "method", "M",
            QT_TRANSLATE_NOOP("LabText",
                              "step (default), the demonstration's time step, or exact,\n"
                              "the event-driven engine over the same simulated time"),
            [] { return LabText::tr("step or exact"); },
            {{QLatin1String(methodName(Method::step)), Method::step},
             {QLatin1String(methodName(Method::exact)), Method::exact}},
            [](LabOptions& o) -> Method& { return o.method; }));

        t.push_back(flagOption(
            Section::run, "compare",
            QT_TRANSLATE_NOOP("LabText",
                              "the exact engine beside the step from the same start, with\n"
                              "the step's ratio to it"),
            [](ParseState& state) { state.options.compare = true; }));

        t.push_back(textOption(
            Section::run, "sweep", QT_TRANSLATE_NOOP("LabText", "NAME=FIRST:LAST:STRIDE"),
            QT_TRANSLATE_NOOP("LabText",
                              "one run per value of a setting above, of the seed or of\n"
                              "the frame dt, e.g. count1=100:500:50, seed=1:20:1 or\n"
                              "dt=0.01:0.07:0.02; a row is the single run with the same\n"
                              "setting, seed and --substeps"),
            [] { return LabText::tr("NAME=FIRST:LAST:STRIDE"); },
            [](const QString& text, ParseState& state) {
                QString error;
                // A failed sweep leaves sweeping false and the stored sweep as it was. The error
                // is empty after a good one, and recording it then does nothing.
                state.options.sweeping = readSweep(text, state.options.sweep, error);
                // Recorded before readArguments adds its general message about a bad value. The
                // first message wins, so the user sees the one that quotes the range of the
                // setting.
                state.fail(error);
                return state.options.sweeping;
            }));

        OptionSpec seeds = wholeOption(
            Section::run, "seeds", 1, maximumSweepPoints,
            QT_TRANSLATE_NOOP("LabText",
                              "run each point from N seeds, seed to seed + N - 1, and\n"
                              "average them; the errors then come from the spread between\n"
                              "the seeds (default {default})"),
            [](ParseState& state, long long v) { state.options.seeds = int(v); });
        seeds.defaultValue = [](const LabOptions& o) { return double(o.seeds); };
        t.push_back(seeds);

        OptionSpec jobs =
            wholeOption(Section::run, "jobs", 1, maximumJobs,
                        QT_TRANSLATE_NOOP(
                            "LabText", "runs at once, each in a process of its own (default: one\n"
                                       "per core); the output is the same for any N"),
                        [](ParseState& state, long long v) { state.options.jobs = int(v); });
        // The number of processes doesn't change the results, so parts of one sweep may be run
        // with different values of --jobs and still name the same sweep.
        jobs.output = true;
        t.push_back(jobs);

        OptionSpec shard = textOption(
            Section::run, "shard", "K/N",
            QT_TRANSLATE_NOOP("LabText",
                              "only part K of the N parts that the runs are dealt into, each\n"
                              "about as long, into the file that --csv names; the command\n"
                              "mean-free-path-lab merge [--csv FILE] [--plot FILE] PART...\n"
                              "then writes the table and the files of the whole sweep"),
            [] { return LabText::tr("K/N, part K of N parts, N from 1 to %1").arg(maximumShards); },
            [](const QString& text, ParseState& state) {
                return readShard(text, state.options.shard);
            });
        // Each part of a sweep has a different K, so keeping --shard in the arguments would give
        // every part a different name for the same sweep.
        shard.output = true;
        t.push_back(shard);

        t.push_back(fileOption(
            "csv",
            QT_TRANSLATE_NOOP("LabText",
                              "one row per run as comma-separated values; - for standard\n"
                              "output, the table then going to standard error"),
            [] { return LabText::tr("a file name"); }, &LabOptions::csvPath,
            [](const QString& name) { return !name.isEmpty(); }));

        t.push_back(fileOption(
            "plot",
            QT_TRANSLATE_NOOP("LabText",
                              "a picture, PNG or SVG by the name's ending (.png, .svg):\n"
                              "with --sweep the measured paths and forecasts against the\n"
                              "setting, with --histogram the distribution"),
            [] { return LabText::tr("a file name ending in .png or .svg"); }, &LabOptions::plotPath,
            isPictureName));

        // The three names leave out Histogram::none, the value the rules test for when the option
        // isn't given, so it can't be asked for by name.
        t.push_back(choiceOption<Histogram>(
            Section::output, "histogram", QT_TRANSLATE_NOOP("LabText", "KIND"),
            QT_TRANSLATE_NOOP("LabText",
                              "speed, path or energy: --plot draws and --csv writes that\n"
                              "distribution of the runs against its theory instead:\n"
                              "speed, the speeds at the end against the 2-D Maxwell\n"
                              "distribution of the gas's energy shared evenly; path, the\n"
                              "distances travelled between collisions against the\n"
                              "exponential of their measured mean; energy, each species'\n"
                              "mean kinetic energy against time beside the even share"),
            [] { return LabText::tr("speed, path or energy"); },
            {{QStringLiteral("speed"), Histogram::speed},
             {QStringLiteral("path"), Histogram::path},
             {QStringLiteral("energy"), Histogram::energy}},
            [](LabOptions& o) -> Histogram& { return o.histogram; }));

        t.push_back(flagOption(Section::output, "version",
                               QT_TRANSLATE_NOOP("LabText", "the version"),
                               [](ParseState& state) { state.options.version = true; }));
        OptionSpec help =
            flagOption(Section::output, "help", QT_TRANSLATE_NOOP("LabText", "this text"),
                       [](ParseState& state) { state.options.help = true; });
        // The short form is compared with the whole argument and so includes its dash, unlike the
        // names, which are stored without theirs.
        help.shortForm = "-h";
        t.push_back(help);
        return t;
    }();
    return table;
}

// The option that the argument names, as --name or in its short form; null where none does.
const OptionSpec* findOption(const QString& option)
{
    // Long names need both dashes and must match in full; an abbreviation finds nothing. An
    // argument without two dashes is compared with the short forms alone, so a stray word is
    // reported as an unknown option.
    const bool dashes = option.startsWith(QLatin1String("--"));
    const QString name = option.mid(2);
    for (const OptionSpec& spec : optionTable()) {
        if (dashes ? name == QLatin1String(spec.name) ||
                         (spec.alias && name == QLatin1String(spec.alias))
                   : spec.shortForm && option == QLatin1String(spec.shortForm))
            return &spec;
    }
    return nullptr;
}

// A combination of options that is refused, with what is said.
struct OptionRule
{
    // A plain function pointer is enough, since the rules capture nothing and decide from the
    // state alone.
    bool (*refuses)(const ParseState&);
    const char* message; // translated
};

// The rules between options, in the order they are looked at.
const OptionRule optionRules[] = {
    {[](const ParseState& s) { return s.duration > 0 && s.framesGiven; },
     QT_TRANSLATE_NOOP("LabText", "--time: give either --frames or --time, not both")},
    {[](const ParseState& s) {
         return s.duration > 0 && s.options.sweeping &&
                s.options.sweep.name == QLatin1String(frameSweepName);
     },
     QT_TRANSLATE_NOOP("LabText", "--time: a sweep over dt runs the same frames at every point, "
                                  "each of its own length, and so no one time; give --frames")},
    {[](const ParseState& s) { return s.options.compare && s.options.method == Method::exact; },
     QT_TRANSLATE_NOOP("LabText", "--compare: compares the step with the exact engine; leave out "
                                  "--method exact")},
    {[](const ParseState& s) {
         // Averaging over seeds as well would lay a second range of seeds over the one the sweep
         // already goes through.
         return s.running() && sweepsSeed(s.options) && s.options.seeds > 1;
     },
     QT_TRANSLATE_NOOP("LabText", "--seeds: a sweep over the seed runs its seeds already")},
    {[](const ParseState& s) {
         // The sum is taken as a long long. Seed 4294967295 with 2 seeds ends at 4294967296, which
         // is past the limit; in unsigned int it would wrap round to 0 and pass.
         return s.running() && (long long)s.options.seed + s.options.seeds - 1 > maximumSeed;
     },
     QT_TRANSLATE_NOOP("LabText", "--seeds: the last seed, seed + N - 1, would lie past the "
                                  "largest seed; give a lower --seed or fewer --seeds")},
    {[](const ParseState& s) {
         // A sweep over the seed is let through because its runs differ in their random start and
         // not in the gas, so their distributions can be pooled.
         return s.running() && s.options.histogram != Histogram::none && s.options.sweeping &&
                !sweepsSeed(s.options);
     },
     QT_TRANSLATE_NOOP("LabText", "--histogram: pools the runs of one gas; sweep only the seed, "
                                  "or give --seeds")},
    {[](const ParseState& s) {
         return s.running() && s.options.histogram != Histogram::none && s.options.compare;
     },
     QT_TRANSLATE_NOOP("LabText", "--histogram: draws the runs of one method; leave out "
                                  "--compare")},
    {[](const ParseState& s) {
         return s.running() && !s.options.plotPath.isEmpty() && !s.options.sweeping &&
                s.options.histogram == Histogram::none;
     },
     QT_TRANSLATE_NOOP("LabText",
                       "--plot: a plot needs a series; give --sweep or --histogram as well")},
    {[](const ParseState& s) {
         // More than 0 parts means that --shard was given, as readShard accepts no fewer than 1.
         return s.running() && s.options.shard.parts > 0 && !s.options.plotPath.isEmpty();
     },
     QT_TRANSLATE_NOOP("LabText",
                       "--plot: a part has no picture of its own; give --plot to merge")},
    {[](const ParseState& s) {
         // A part exists only to be merged later, so without a file its runs would be lost.
         return s.running() && s.options.shard.parts > 0 && s.options.csvPath.isEmpty();
     },
     QT_TRANSLATE_NOOP("LabText", "--shard: give --csv FILE for the part, which merge reads")},
};

// Reads each argument into the state, up to the first one that is wrong.
void readArguments(const QStringList& arguments, ParseState& state)
{
    // The loop moves next itself, because an option uses up one argument or two. An option given
    // twice takes its later value, and --help doesn't end the reading: a wrong argument after it
    // is still an error.
    for (int next = 0; state.error.isEmpty() && next < arguments.size();) {
        const int start = next;
        const QString argument = arguments[next++];
        const int equals = argument.indexOf(QLatin1Char('='));
        // The sign must come after at least one letter of the name, so "--=5" isn't split and ends
        // up as an unknown option. Short forms never carry a value this way.
        const bool hasInline = argument.startsWith(QLatin1String("--")) && equals > 2;
        const QString option = hasInline ? argument.left(equals) : argument;
        const OptionSpec* spec = findOption(option);
        if (!spec) {
            state.fail(LabText::tr("%1: unknown option (see --help)").arg(option));
            return;
        }
        // The value, given as --name=value or as the next argument unless that is an option
        // itself.
        QString text;
        // A flag is set before a value glued to it is refused. That does no harm, because the
        // recorded error stops the reading and fails the whole line.
        if (!spec->value) {
            spec->set(text, state);
            if (hasInline)
                state.fail(LabText::tr("%1: takes no value").arg(option));
        } else if (hasInline ||
                   (next < arguments.size() && !arguments[next].startsWith(QLatin1String("--")))) {
            // The split is at the first equals sign, so --sweep=count1=100:500:50 passes on
            // count1=100:500:50 whole. A following argument is refused as a value only if it
            // starts with two dashes, so "-" works for --csv, and -5 reaches the range check and
            // is reported there.
            text = hasInline ? argument.mid(equals + 1) : arguments[next++];
            // If the setter has recorded a message of its own, as the sweep's does, this general
            // one is dropped.
            if (!spec->set(text, state))
                state.fail(badValue(option, spec->accepted(), text));
        } else {
            state.fail(LabText::tr("%1: missing value (%2)").arg(option, spec->accepted()));
        }
        // One form for each option, so that --count1 30 and --count1=30 name the same sweep.
        if (!spec->output)
            state.options.runArguments
                << (next - start > 1 || hasInline ? option + QLatin1Char('=') + text : option);
    }
}

// About how many bytes the results of the runs take until they are written: each run's
// measurements, and with a histogram its distributions, a path for every free path that the
// forecast expects of its discs in the simulated time.
double resultBytes(const LabOptions& o, const QVector<RunSpec>& specs)
{
    // A double, so that a very large estimate grows past the limit instead of overflowing.
    double bytes = 0;
    for (const RunSpec& spec : specs) {
        // Two measurements are counted for each run, with or without --compare.
        bytes += 2.0 * sizeof(Measurement) + sizeof(Distributions);
        if (o.histogram == Histogram::none)
            continue;
        const RunParameters& p = spec.point.parameters;
        const Forecasts forecasts = computeForecasts(p, spec.point.box);
        // Each run's own frame length is used, since a sweep over dt gives the runs different
        // simulated times for the same number of frames.
        const double time = double(o.frames) * spec.frameNanoseconds;
        // The paths expected are discs times distance travelled over the forecast path: 100 discs
        // that each go 5000 nm with a forecast of 50 nm complete about 10000, or 80000 bytes. A
        // species without discs counts as 0 and its forecast is never divided by.
        const double paths =
            (p.countFirst > 0 ? p.countFirst * rmsSpeed(p, Species::first) * time / forecasts.first
                              : 0) +
            (p.countSecond > 0
                 ? p.countSecond * rmsSpeed(p, Species::second) * time / forecasts.second
                 : 0);
        // One double for each disc, one for each path and three for each energy sample. The first
        // count is made a double before the sum, which keeps the addition out of int.
        bytes +=
            sizeof(double) * (double(p.countFirst) + p.countSecond + paths + 3 * energySamples);
    }
    return bytes;
}

// Returns a message if the points times the seeds make too many runs, else an empty text. It works
// from the counts alone, so checkRuns can call it before it builds the list of runs.
QString runCountProblem(const LabOptions& o)
{
    // The cast makes the product a long long. Without a sweep there is one point: 500 points of
    // 300 seeds make 150000 runs, above the 100000 allowed.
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

// Returns a message if the estimated results pass the limit, else an empty text. A result exactly
// at the limit is accepted.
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
    // The message goes in last, so a percent sign followed by a digit inside it isn't taken for a
    // marker by the calls before.
    return QStringLiteral("--sweep %1=%2: %3")
        .arg(o.sweep.name)
        .arg(settingText(spec.setting.swept))
        .arg(message);
}

// An option's lines in --help: the option and its value, and its text beside them, each line
// after the first under the first.
QString optionLines(const OptionSpec& spec, const LabOptions& defaults)
{
    // The width of the column before the help text: two leading spaces and 17 characters for the
    // option and its value.
    const QString indent(19, QLatin1Char(' '));
    const QString tag = QLatin1String("--") + QLatin1String(spec.name) +
                        (spec.value ? QLatin1Char(' ') + LabText::tr(spec.value) : QString());
    // The text is translated first and filled in afterwards, so a translation has to keep the
    // markers as they are. An option without a default function has {default}, if its text uses
    // it, replaced by nothing.
    const QString help =
        LabText::tr(spec.help)
            .replace(QLatin1String("{min}"), QString::number(spec.minimum))
            .replace(QLatin1String("{max}"), QString::number(spec.maximum))
            .replace(QLatin1String("{default}"),
                     spec.defaultValue ? settingText(spec.defaultValue(defaults)) : QString())
            .replace(QLatin1Char('\n'), QLatin1Char('\n') + indent);
    // An option of up to 16 characters is padded to 17, which leaves at least one space before its
    // text: "--frames N" has 10 and gets 7 spaces. A longer one, such as --sweep with its 30,
    // stands on a line of its own with the text starting below.
    const QString start = tag.size() < indent.size() - 2 ? tag.leftJustified(indent.size() - 2)
                                                         : tag + QLatin1Char('\n') + indent;
    return QLatin1String("  ") + start + help + QLatin1Char('\n');
}

// The lines of the options of the section.
QString sectionLines(Section section, const LabOptions& defaults)
{
    QString text;
    // Gas options have their default function called without a test, which would throw if it were
    // empty. The table sets it for each of them, and a new option in that section needs one too.
    for (const OptionSpec& spec : optionTable()) {
        if (spec.section != section)
            continue;
        // The settings of the gas share one form of line.
        text += section == Section::gas ? LabText::tr("  --%1 N  %2, %3 to %4 (default %5)\n")
                                              .arg(QLatin1String(spec.name), -11)
                                              .arg(LabText::tr(spec.help))
                                              .arg(spec.minimum)
                                              .arg(spec.maximum)
                                              .arg(settingText(spec.defaultValue(defaults)))
                                        : optionLines(spec, defaults);
    }
    return text;
}

// The sub-steps that the options leave to the demonstration's policy, and the checks of the
// runs they make: their number, their results' memory and each gas. What is unphysical about
// the densest gas, and a step far coarser than the demonstration's, go into the warnings.
void checkRuns(ParseState& state, QStringList& warnings)
{
    LabOptions& o = state.options;
    // With --help or --version nothing will run, so the checks are passed over and the sub-steps
    // stay unresolved.
    const bool running = state.running();
    // The policy's sub-steps, within what a frame may take; a gas that needs more is refused
    // below, once the checks of the gas itself have had their say.
    if (state.error.isEmpty() && running)
        state.fail(runCountProblem(o));
    // Stays 0 when the policy isn't asked, so the last check of this function then finds nothing
    // to refuse.
    int policy = 0;
    // Must be noted before the sub-steps are filled in from the policy; afterwards a given value
    // and a chosen one look the same.
    const bool substepsGiven = o.substeps > 0;
    if (state.error.isEmpty() && running) {
        policy = policySubsteps(o);
        // Capped so that the checks below have a valid step to work with. The policy's own number
        // is kept, and if it was over the cap the options are refused at the end.
        if (o.substeps == 0)
            o.substeps = std::min(policy, maximumSubsteps);
        else if (policy >= coarseStepWarning * o.substeps)
            warnings << LabText::tr("--substeps %1 steps each frame %2 times as coarsely as the "
                                    "demonstration, which splits it into %3 sub-steps for this "
                                    "gas: a step that coarse misses collisions and finds others "
                                    "late, so that the paths come out too long")
                            .arg(o.substeps)
                            .arg(double(policy) / o.substeps, 0, 'g', 3)
                            .arg(policy);
        // Splitting frames keeps the simulated time: 20000 frames of 4 sub-steps become 80000
        // steps of a quarter of the frame's length.
        o.steps = o.frames * o.substeps;
        o.stepNanoseconds = o.frameNanoseconds / o.substeps;
    }
    if (state.error.isEmpty() && running) {
        // The runs are made only now, with the sub-steps settled, because the checks below read
        // the length of each run's step.
        const QVector<RunSpec> specs = runSpecs(o);
        // An empty result records nothing. The loop that follows runs either way, but a memory
        // problem found here stays the one reported.
        state.fail(memoryProblem(o, specs));
        const bool exact = o.method == Method::exact || o.compare;
        for (const RunSpec& spec : specs) {
            // The checks of the gas itself come first, then those of the engines in use. With
            // --compare both engines run, so a point has to satisfy the two of them.
            QString problem = pointProblem(spec.point, spec.stepNanoseconds);
            if (problem.isEmpty() && exact)
                problem = exactProblem(spec.point);
            if (problem.isEmpty() && (o.method == Method::step || o.compare))
                problem = stepCountProblem(spec.point);
            if (!problem.isEmpty()) {
                state.fail(runMessage(o, spec, problem));
                // The first bad run in the order of the sweep is named; the rest would add
                // nothing, as one message is kept.
                break;
            }
        }
        // One warning, about the run with the highest packing, stands for the whole sweep instead
        // of one for each point. Among equally dense runs it is the first.
        const auto densest =
            std::max_element(specs.begin(), specs.end(), [](const RunSpec& a, const RunSpec& b) {
                return packingFraction(a.point) < packingFraction(b.point);
            });
        const QString warning = pointWarning(densest->point);
        // Left out when the options are refused, since the error already says why nothing will
        // run.
        if (state.error.isEmpty() && !warning.isEmpty())
            warnings << runMessage(o, *densest, warning);
    }
    // Comes last so that a gas refused on its own account is reported with that reason, and not
    // with a sub-step count that follows from it. A given --substeps lifts this limit, as the
    // policy isn't used then.
    if (state.error.isEmpty() && policy > maximumSubsteps && !substepsGiven)
        state.fail(LabText::tr("--dt: a frame of %1 ns needs %2 sub-steps as the "
                               "demonstration splits it, more than the %3 a frame may take; "
                               "give a shorter --dt, or --substeps")
                       .arg(finestRun(o).frameNanoseconds, 0, 'g', 6)
                       .arg(policy)
                       .arg(maximumSubsteps));
}

} // namespace

// Runs the stages in their fixed order. The options come back even when the error is set, holding
// whatever had been read by then, so the caller has to look at the error before using them.
ParsedOptions parseOptions(const QStringList& arguments)
{
    ParseState state;
    readArguments(arguments, state);
    LabOptions& o = state.options;
    // The conversion waits until here so that --dt counts wherever it stands on the line. When
    // both --frames and --time are given, the frames are left alone and the first rule refuses the
    // pair.
    if (state.error.isEmpty() && state.duration > 0 && !state.framesGiven) {
        const double frames = framesOf(state.duration, o.frameNanoseconds);
        // Compared while still a double: converting a value beyond the range of long long would be
        // undefined behaviour.
        if (frames > maximumSteps)
            state.fail(LabText::tr("--time: %1 ns is more than %2 frames of %3 ns")
                           .arg(state.duration)
                           .arg(maximumSteps)
                           .arg(o.frameNanoseconds));
        else
            o.frames = static_cast<long long>(frames);
    }
    // Only the first rule that refuses is reported, so the order of the array decides which
    // message the user sees.
    for (const OptionRule& rule : optionRules) {
        if (state.error.isEmpty() && rule.refuses(state))
            state.fail(LabText::tr(rule.message));
    }
    QStringList warnings;
    checkRuns(state, warnings);
    // A warning gathered before a later check failed is still in the list, so warnings can
    // accompany an error.
    return {o, state.error, warnings};
}

// Reads K/N, such as 3/8, and leaves the shard unchanged on failure.
bool readShard(const QString& text, Shard& shard)
{
    const QStringList numbers = text.split(QLatin1Char('/'));
    long long part = 0;
    long long parts = 0;
    // N is read first because it is the upper limit for K: 8/8 is accepted, while 0/8 and 9/8 are
    // refused. Both are at most 100000, so the casts to int below are exact.
    if (numbers.size() != 2 || !readWhole(numbers[1], 1, maximumShards, parts) ||
        !readWhole(numbers[0], 1, parts, part))
        return false;
    shard = {int(part), int(parts)};
    return true;
}

// Builds the text afresh on each call, from the option table and from the constants that the
// checks use, so a changed limit or default shows up here without a second edit.
QString usageText()
{
    // Default options that nothing has parsed into, so --help shows the true defaults whatever
    // else stood on the command line.
    const LabOptions defaults;
    QString text = LabText::tr(
        "Usage: mean-free-path-lab [OPTION]...\n"
        "Runs the demonstration's gas without a window and measures the mean free path of\n"
        "every disc of each species beside the kinetic-theory forecast.\n\n"
        "The gas (whole numbers; defaults are the demonstration form's):\n");
    text += sectionLines(Section::gas, defaults);
    text += LabText::tr("  (a count above %1 with --method exact only)\n").arg(maximumStepCount);
    text += LabText::tr("\nThe run:\n") + sectionLines(Section::run, defaults);
    text += LabText::tr("\nOutput (a table on standard output in any case):\n") +
            sectionLines(Section::output, defaults);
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
    // Each arg call fills the lowest-numbered marker left, so the values have to follow in the
    // order of the numbers. The 'f' format writes large limits out in full, where the default
    // could turn them into powers of ten.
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
