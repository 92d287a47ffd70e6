#include "lab/labtool.h"

#include "lab/measurement/seedaverage.h"
#include "lab/options/commandline.h"
#include "lab/outputs/csv.h"
#include "lab/outputs/filename.h"
#include "lab/outputs/outputfile.h"
#include "lab/outputs/table.h"
#include "lab/pictures/distributionplot.h"
#include "lab/pictures/picture.h"
#include "lab/pictures/sweepplot.h"
#include "lab/runs/merge.h"
#include "lab/runs/partfile.h"
#include "lab/runs/runqueue.h"
#include "lab/runs/shards.h"
#include "lab/text/labtext.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr qint64 progressMilliseconds = 200;
// A run's pace is shown once it has gone this long, by when it has settled.
constexpr double paceSeconds = 3;

const char* const toolName = "mean-free-path-lab";

int fail(QTextStream& err, const QString& message, int status)
{
    err << toolName << ": " << message << Qt::endl;
    return status;
}

// Where a queue of runs is, for the progress line.
struct QueuePosition
{
    QString where;
    double done;  // runs done with child processes, steps done without
    double total; // of the same
    bool runs;    // counted in runs
};

// A rate with three significant digits, as many decimals as that takes and no exponent.
QString rateText(double rate)
{
    const int decimals = rate > 0 ? 2 - int(std::floor(std::log10(rate))) : 0;
    return QString::number(rate, 'f', std::max(decimals, 0));
}

QString clockText(double seconds)
{
    const long long whole = std::llround(seconds);
    return QStringLiteral("%1:%2:%3")
        .arg(whole / 3600)
        .arg(whole / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

// The progress line on a terminal, rewritten in place a few times a second. Once the queue has
// gone a few seconds past its first report (when the first run is set up and stepping), the
// line gives the pace since then and the time left at that pace.
class ProgressLine
{
public:
    ProgressLine(QTextStream& err, bool shown) : err(err), shown(shown)
    {
        clock.start();
        sinceStart.start();
    }

    // The position is asked for only when it is shown.
    void show(const std::function<QueuePosition()>& position)
    {
        if (!shown || clock.elapsed() < progressMilliseconds)
            return;
        clock.restart();
        const QueuePosition p = position();
        const double seconds = sinceStart.elapsed() / 1000.0;
        if (firstSeconds < 0) {
            firstSeconds = seconds;
            firstDone = p.done;
        }
        QString line = p.where;
        if (seconds - firstSeconds >= paceSeconds && p.done > firstDone) {
            const double rate = (p.done - firstDone) / (seconds - firstSeconds);
            line = (p.runs ? LabText::tr("%1; %2 runs/s, %3 left")
                           : LabText::tr("%1; %2 sub-steps/s, %3 left"))
                       .arg(p.where, rateText(rate), clockText((p.total - p.done) / rate));
        }
        err << '\r' << line.leftJustified(written) << Qt::flush;
        written = int(line.size());
    }

    void clear()
    {
        if (written > 0)
            err << '\r' << QString(written, QLatin1Char(' ')) << '\r' << Qt::flush;
        written = 0;
    }

private:
    QTextStream& err;
    bool shown;
    int written = 0; // the width of the line on the terminal
    QElapsedTimer clock;
    QElapsedTimer sinceStart;
    double firstSeconds = -1; // s, of the first report
    double firstDone = 0;
};

QString signalName(int number)
{
    switch (number) {
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    case SIGPIPE:
        return QStringLiteral("SIGPIPE");
    default:
        return LabText::tr("signal %1").arg(number);
    }
}

// The signal that stopped the run; Ctrl-C's where none is known.
int interruptSignal(const LabEnvironment& environment)
{
    const int number = environment.signalNumber ? environment.signalNumber->load() : 0;
    return number > 0 ? number : SIGINT;
}

// The files the options name; null where an option is not given.
struct Outputs
{
    std::unique_ptr<OutputFile> csv;
    std::unique_ptr<OutputFile> plot;
};

std::unique_ptr<OutputFile> outputFile(const QString& path, QTextStream& out)
{
    return path.isEmpty() ? nullptr : std::make_unique<OutputFile>(path, out);
}

// Refuses, before the run, files that cannot be written or would overwrite one another.
QString checkOutputs(const LabOptions& options, const Outputs& outputs, QTextStream& err)
{
    if (outputs.csv && outputs.plot && sameFile(options.csvPath, options.plotPath))
        return LabText::tr("--csv, --plot: %1 and %2 are the same file; the picture would "
                           "replace the table")
            .arg(shownName(options.csvPath), shownName(options.plotPath));
    // Standard output is a text stream and carries the table.
    if (outputs.plot && outputs.plot->isStandardOutput())
        return LabText::tr("--plot: %1 is standard output, which carries the table; a picture "
                           "needs a file of its own")
            .arg(shownName(options.plotPath));
    const struct
    {
        const char* option;
        OutputFile* file;
    } named[] = {{"--csv", outputs.csv.get()}, {"--plot", outputs.plot.get()}};
    for (const auto& output : named) {
        const QString error =
            output.file ? output.file->open([&](const QString& waiting) { fail(err, waiting, 0); })
                        : QString();
        if (!error.isEmpty())
            return QLatin1String(output.option) + QStringLiteral(": ") + error;
    }
    return {};
}

// One point as the table and the files show it: its measurement by the options' method, from
// its seeds, and when comparing the exact engine's beside it.
struct PointResult
{
    Measurement measurement;
    std::optional<Measurement> exact;
};

// The runs of a point as one measurement: the run itself, or the average over its seeds.
Measurement combined(const std::vector<Measurement>& runs)
{
    return runs.size() > 1 ? averageOverSeeds(runs) : runs.front();
}

// The runs as they finish, one result for each point from its seeds.
class Results
{
public:
    Results(const LabOptions& options, int runs) : options(options), outcomes(runs) {}

    void add(int run, const RunOutcome& outcome) { outcomes[run] = outcome; }

    // Which of the points whose runs have all come in are taken: those in a row from the first
    // one not taken yet, or, after an interruption, every one left.
    enum class Take
    {
        inOrder,
        skippingGaps
    };

    QVector<PointResult> takeReady(Take take)
    {
        QVector<PointResult> ready;
        const int seeds = options.seeds;
        for (; nextPoint * seeds < int(outcomes.size()); ++nextPoint) {
            std::vector<Measurement> runs;
            std::vector<Measurement> exact;
            for (int i = nextPoint * seeds; i < (nextPoint + 1) * seeds; ++i) {
                if (!outcomes[i])
                    continue;
                runs.push_back(outcomes[i]->measurement);
                if (outcomes[i]->compared)
                    exact.push_back(outcomes[i]->exact);
            }
            if (int(runs.size()) < seeds) {
                if (take == Take::skippingGaps)
                    continue;
                break;
            }
            PointResult point{combined(runs), std::nullopt};
            if (!exact.empty())
                point.exact = combined(exact);
            ready.append(point);
        }
        taken += ready;
        return ready;
    }

    const QVector<PointResult>& points() const { return taken; }

    QVector<Measurement> measurements() const
    {
        QVector<Measurement> result;
        for (const PointResult& p : taken)
            result.append(p.measurement);
        return result;
    }

    // The file's rows: with the exact runs too when comparing.
    QVector<Measurement> rows() const
    {
        QVector<Measurement> result;
        for (const PointResult& p : taken) {
            result.append(p.measurement);
            if (p.exact)
                result.append(*p.exact);
        }
        return result;
    }

    std::vector<const Distributions*> distributions() const
    {
        std::vector<const Distributions*> runs;
        for (const std::optional<RunOutcome>& o : outcomes) {
            if (o)
                runs.push_back(&o->distributions);
        }
        return runs;
    }

private:
    const LabOptions& options;
    std::vector<std::optional<RunOutcome>> outcomes;
    int nextPoint = 0;
    QVector<PointResult> taken;
};

QString pointRows(const LabOptions& options, const PointResult& point)
{
    QString text =
        tableRows(point.measurement, options.sweeping ? SweptCell::value : SweptCell::none);
    if (point.exact)
        text += comparisonRows(point.measurement, *point.exact);
    return text;
}

// The mean over the seeds of a sweep over the seed, as the table's last lines.
QString seedSweepMean(const LabOptions& options, const Results& results)
{
    const QVector<Measurement> measurements = results.measurements();
    if (!sweepsSeed(options) || measurements.size() < 2)
        return {};
    return tableRows(
        averageOverSeeds(std::vector<Measurement>(measurements.begin(), measurements.end())),
        SweptCell::mean);
}

QByteArray plotContent(const LabOptions& options, const Results& results)
{
    const QString title = QLatin1String(toolName);
    if (options.histogram != Histogram::none) {
        const std::vector<const Distributions*> runs = results.distributions();
        const DistributionSeries series{options.histogram, options.point.parameters,
                                        double(options.steps) * options.stepNanoseconds, runs};
        return pictureBytes(options.plotPath, title,
                            [&](QPainter& painter) { drawDistributionPlot(painter, series); });
    }
    const SweepSeries series{
        options.sweep, [&](double value) { return runSpecAt(options, value, options.seed).point; },
        options.frames, options.substeps, results.measurements()};
    return pictureBytes(options.plotPath, title,
                        [&](QPainter& painter) { drawSweepPlot(painter, series); });
}

// How standard output has fared by the time the files are written.
enum class StandardOutput
{
    works,
    failed
};

// Writes the finished points into the files, all of them or none: the CSV gets every point's
// row (the exact runs too when comparing) or the distribution, the picture the points of the
// options' method or the distribution.
// A CSV meant for standard output is left out once standard output has failed.
QString writeOutputs(const LabOptions& options, const LabEnvironment& environment,
                     const Outputs& outputs, const Results& results, StandardOutput standardOutput)
{
    QVector<OutputContent> contents;
    if (outputs.csv &&
        (standardOutput == StandardOutput::works || !outputs.csv->isStandardOutput()))
        contents.append(
            {outputs.csv.get(), options.histogram != Histogram::none
                                    ? distributionCsv(options.histogram, results.distributions())
                                    : csvText(results.rows())});
    if (outputs.plot) {
        if (environment.prepareDrawing)
            environment.prepareDrawing();
        const QByteArray picture = plotContent(options, results);
        if (picture.isEmpty())
            return LabText::tr("cannot write %1: the picture could not be encoded")
                .arg(shownName(options.plotPath));
        contents.append({outputs.plot.get(), picture});
    }
    return writeTogether(contents);
}

QString keptMessage(int finished)
{
    if (finished == 1)
        return LabText::tr("keeping the 1 finished point");
    return finished > 0 ? LabText::tr("keeping the %1 finished points").arg(finished)
                        : LabText::tr("no point had finished, so no file is written and existing "
                                      "ones stay as they are");
}

QString interruptMessage(int signal, const QueueEnd& end, const LabOptions& options, int runs,
                         int finished)
{
    if (options.shard.parts > 0)
        return LabText::tr("interrupted by %1; a part is written only once all its runs are "
                           "done, so no file is written and existing ones stay as they are")
            .arg(signalName(signal));
    if (end.interruptedRun < 0)
        return LabText::tr("interrupted by %1 with the runs in child processes; %2")
            .arg(signalName(signal))
            .arg(keptMessage(finished));
    // A point is a run unless it is run from several seeds.
    const QString where = options.seeds > 1 ? LabText::tr("in frame %1 of run %2 of %3")
                                            : LabText::tr("in frame %1 of point %2 of %3");
    const long long frame = end.interruptedStep / options.substeps + 1;
    return LabText::tr("interrupted by %1 %2; %3")
        .arg(signalName(signal))
        .arg(where.arg(frame).arg(end.interruptedRun + 1).arg(runs))
        .arg(keptMessage(finished));
}

// The run and its frame, or with child processes the runs done.
QueuePosition queuePosition(const LabOptions& options, const QueueSettings& settings, int runs,
                            int run, long long step)
{
    if (std::min(settings.jobs, runs) > 1)
        return {LabText::tr("runs done %1/%2").arg(run).arg(runs), double(run), double(runs), true};
    return {LabText::tr("run %1/%2, frame %3/%4 (%5 %)")
                .arg(run + 1)
                .arg(runs)
                .arg(step / options.substeps)
                .arg(options.frames)
                .arg(100 * step / settings.steps),
            double(run) * double(settings.steps) + double(step),
            double(runs) * double(settings.steps), false};
}

} // namespace

int runLabTool(const QStringList& arguments, QTextStream& out, QTextStream& err,
               const LabEnvironment& environment)
{
    const bool merging = isMergeCommand(arguments);
    const MergedParts merged = merging ? mergeParts(arguments.mid(1)) : MergedParts();
    if (!merged.error.isEmpty())
        return fail(err, merged.error, exitBadInput);
    const ParsedOptions parsed = merging ? merged.parsed : parseOptions(arguments);
    if (!parsed.error.isEmpty()) {
        fail(err, parsed.error, exitBadInput);
        err << LabText::tr("Try '%1 --help'.").arg(QLatin1String(toolName)) << Qt::endl;
        return exitBadInput;
    }
    const LabOptions& options = parsed.options;
    if (options.help) {
        out << usageText() << Qt::flush;
        return 0;
    }
    if (options.version) {
        out << toolName << ' ' << MFP_VERSION << Qt::endl;
        return 0;
    }

    for (const QString& warning : parsed.warnings)
        err << toolName << ": " << LabText::tr("warning: %1").arg(warning) << Qt::endl;

    Outputs outputs{outputFile(options.csvPath, out), outputFile(options.plotPath, out)};
    const QString refused = checkOutputs(options, outputs, err);
    if (!refused.isEmpty())
        return fail(err, refused, exitBadInput);
    // Standard output carries the CSV when it is named, and the table moves aside.
    QTextStream& table = outputs.csv && outputs.csv->isStandardOutput() ? err : out;
    // Standard output's failure, once it has failed: the runs then stop at once.
    QString outputError;
    bool brokenPipe = false;
    const auto standardOutputWorks = [&] {
        if (!outputError.isEmpty())
            return false;
        const bool readerGone = environment.readerGone && environment.readerGone();
        outputError = readerGone ? QString::fromLocal8Bit(std::strerror(EPIPE)) : streamError(out);
        if (outputError.isEmpty())
            return true;
        brokenPipe =
            readerGone || (environment.signalNumber && *environment.signalNumber == SIGPIPE);
        if (environment.interrupted)
            environment.interrupted->store(true);
        fail(err, LabText::tr("cannot write standard output: %1").arg(outputError), 0);
        return false;
    };
    const auto outputFailedStatus = [&] {
        return brokenPipe ? exitSignalBase + SIGPIPE : exitOutputFailed;
    };

    if (environment.catchSignals)
        environment.catchSignals();
    table << reportHeading(options) << methodLine(options) << '\n'
          << tableHeader(options) << Qt::flush;
    if (!standardOutputWorks())
        return fail(err, keptMessage(0), outputFailedStatus());

    const QVector<RunSpec> specs = runSpecs(options);
    // A part runs its share of the sweep and keeps each run for its file.
    const bool sharded = options.shard.parts > 0;
    const QVector<int> runs = shardRuns(options, specs);
    QVector<RunSpec> queued;
    for (int run : runs)
        queued.append(specs[run]);
    std::vector<RunOutcome> partOutcomes;
    Results results(options, specs.size());
    ProgressLine progress(err, environment.showProgress);
    QueueSettings settings;
    settings.steps = options.steps;
    settings.jobs = options.jobs > 0 ? options.jobs : availableCores();
    settings.method = options.method;
    settings.compare = options.compare;
    settings.distributions = options.histogram != Histogram::none;
    settings.interrupted = environment.interrupted;
    const auto showReady = [&](Results::Take take) {
        const QVector<PointResult> ready = results.takeReady(take);
        if (!outputError.isEmpty())
            return;
        for (const PointResult& point : ready)
            table << pointRows(options, point);
        table << Qt::flush;
        standardOutputWorks();
    };
    const auto finished = [&](int run, const RunOutcome& outcome) {
        progress.clear();
        if (sharded) {
            partOutcomes.push_back(outcome);
            if (!outputError.isEmpty())
                return;
            table << pointRows(options,
                               {outcome.measurement,
                                outcome.compared ? std::optional(outcome.exact) : std::nullopt})
                  << Qt::flush;
            standardOutputWorks();
            return;
        }
        results.add(runs[run], outcome);
        showReady(Results::Take::inOrder);
    };
    QueueEnd end;
    if (merging) {
        for (std::size_t run = 0; run < merged.outcomes.size(); ++run)
            finished(int(run), merged.outcomes[run]);
    } else {
        end = runQueue(queued, settings, finished, [&](int run, long long step) {
            if (standardOutputWorks())
                progress.show(
                    [&] { return queuePosition(options, settings, queued.size(), run, step); });
        });
    }
    progress.clear();

    // A part's table is its runs: the sweep's last lines come with the merge. A part that did
    // not finish writes nothing, since the merge needs all of it.
    int status = 0;
    if (!end.failure.isEmpty()) {
        results.takeReady(Results::Take::skippingGaps);
        fail(err, end.failure + QStringLiteral("; ") + keptMessage(results.points().size()), 0);
        status = end.gasFault ? exitBadInput : exitOutputFailed;
    } else if (!outputError.isEmpty()) {
        results.takeReady(Results::Take::skippingGaps);
        fail(err, keptMessage(results.points().size()), 0);
        status = outputFailedStatus();
    } else if (end.complete && !sharded) {
        table << seedSweepMean(options, results);
        if (options.histogram != Histogram::none)
            table << '\n' << distributionSummary(options.histogram, results.distributions());
        table << Qt::flush;
    } else if (!end.complete) {
        showReady(Results::Take::skippingGaps);
        const int signal = interruptSignal(environment);
        fail(err, interruptMessage(signal, end, options, queued.size(), results.points().size()),
             0);
        status = exitSignalBase + signal;
    }
    if (!standardOutputWorks() && status == 0)
        status = outputFailedStatus();

    if (sharded && (!end.complete || !end.failure.isEmpty()))
        return status;
    if (!sharded && results.points().isEmpty())
        return status;
    const QString error =
        sharded
            ? writeTogether({{outputs.csv.get(), partText(options, runs, partOutcomes)}})
            : writeOutputs(options, environment, outputs, results,
                           outputError.isEmpty() ? StandardOutput::works : StandardOutput::failed);
    if (!error.isEmpty())
        return fail(err, error, exitOutputFailed);
    return status;
}
