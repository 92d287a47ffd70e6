#include "lab/labtool.h"

#include "lab/distributionplot.h"
#include "lab/labtext.h"
#include "lab/measurement.h"
#include "lab/options.h"
#include "lab/picture.h"
#include "lab/report.h"
#include "lab/runqueue.h"
#include "lab/seedaverage.h"
#include "lab/sweepplot.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr qint64 progressMilliseconds = 200;

const char* const toolName = "mean-free-path-lab";

int fail(QTextStream& err, const QString& message, int status)
{
    err << toolName << ": " << message << Qt::endl;
    return status;
}

// Opened before the run, so that a file that cannot be written stops the tool before the work;
// nothing reaches the file's name until the whole content is committed.
std::unique_ptr<QSaveFile> openOutput(const QString& option, const QString& path, QString& error)
{
    if (path.isEmpty())
        return nullptr;
    auto file = std::make_unique<QSaveFile>(path);
    if (QFileInfo(path).isDir())
        error = QStringLiteral("%1: cannot write %2: it is a folder").arg(option, path);
    else if (!file->open(QIODevice::WriteOnly))
        error = QStringLiteral("%1: cannot write %2: %3").arg(option, path, file->errorString());
    return file;
}

QString commitError(const QString& option, QSaveFile& file)
{
    if (file.commit())
        return {};
    return QStringLiteral("%1: cannot write %2: %3")
        .arg(option, file.fileName(), file.errorString());
}

// The progress line on a terminal, rewritten in place a few times a second.
class ProgressLine
{
public:
    ProgressLine(QTextStream& err, bool shown) : err(err), shown(shown) { clock.start(); }

    void show(const QString& text)
    {
        if (!shown || clock.elapsed() < progressMilliseconds)
            return;
        clock.restart();
        err << '\r' << text << "   " << Qt::flush;
        written = true;
    }

    void clear()
    {
        if (written)
            err << '\r' << QString(60, QLatin1Char(' ')) << '\r' << Qt::flush;
        written = false;
    }

private:
    QTextStream& err;
    bool shown;
    bool written = false;
    QElapsedTimer clock;
};

// The runs as they finish, one measurement for each point from its seeds.
class Results
{
public:
    Results(const LabOptions& options, int runs) : options(options), outcomes(runs) {}

    void add(int run, const RunOutcome& outcome) { outcomes[run] = outcome; }

    // The points whose runs have all come in, from the first one not taken yet; with gaps
    // allowed (after an interruption), every such point left.
    QVector<Measurement> takeReady(bool gapsAllowed)
    {
        QVector<Measurement> ready;
        const int seeds = options.seeds;
        for (; nextPoint * seeds < int(outcomes.size()); ++nextPoint) {
            std::vector<Measurement> runs;
            for (int i = nextPoint * seeds; i < (nextPoint + 1) * seeds; ++i) {
                if (outcomes[i])
                    runs.push_back(outcomes[i]->measurement);
            }
            if (int(runs.size()) == seeds)
                ready.append(seeds > 1 ? averageOverSeeds(runs) : runs.front());
            else if (!gapsAllowed)
                break;
        }
        taken += ready;
        return ready;
    }

    const QVector<Measurement>& measurements() const { return taken; }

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
    QVector<Measurement> taken;
};

// The mean over the seeds of a sweep over the seed, as the table's last lines.
QString seedSweepMean(const LabOptions& options, const QVector<Measurement>& measurements)
{
    if (!options.sweeping || options.sweep.name != QLatin1String("seed") || measurements.size() < 2)
        return {};
    return tableRows(options, averageOverSeeds(std::vector<Measurement>(measurements.begin(),
                                                                        measurements.end())));
}

QByteArray csvContent(const LabOptions& options, const Results& results)
{
    if (options.histogram != Histogram::none)
        return distributionCsv(options.histogram, results.distributions());
    return csvText(results.measurements());
}

QByteArray plotContent(const LabOptions& options, const Results& results)
{
    if (options.histogram != Histogram::none) {
        const std::vector<const Distributions*> runs = results.distributions();
        return pictureBytes(options.plotPath, QStringLiteral("mean-free-path-lab"),
                            [&](QPainter& painter) {
                                drawDistributionPlot(painter, options.histogram, options, runs);
                            });
    }
    return pictureBytes(
        options.plotPath, QStringLiteral("mean-free-path-lab"),
        [&](QPainter& painter) { drawSweepPlot(painter, options, results.measurements()); });
}

} // namespace

int runLabTool(const QStringList& arguments, QTextStream& out, QTextStream& err,
               const LabEnvironment& environment)
{
    const ParsedOptions parsed = parseOptions(arguments);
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

    QString error;
    const std::unique_ptr<QSaveFile> csv =
        openOutput(QStringLiteral("--csv"), options.csvPath, error);
    const std::unique_ptr<QSaveFile> plot =
        error.isEmpty() ? openOutput(QStringLiteral("--plot"), options.plotPath, error) : nullptr;
    if (!error.isEmpty())
        return fail(err, error, exitBadInput);

    out << reportHeading(options) << '\n' << tableHeader(options) << Qt::flush;
    const QVector<RunSpec> specs = runSpecs(options);
    Results results(options, specs.size());
    ProgressLine progress(err, environment.showProgress);
    const int jobs = options.jobs > 0 ? options.jobs : availableCores();
    const QueueSettings settings{options.steps, jobs, options.histogram != Histogram::none,
                                 environment.interrupted};
    const QueueEnd end = runQueue(
        specs, settings,
        [&](int run, const RunOutcome& outcome) {
            progress.clear();
            results.add(run, outcome);
            for (const Measurement& m : results.takeReady(false))
                out << tableRows(options, m) << Qt::flush;
        },
        [&](int run, long long step) {
            progress.show(jobs > 1 ? LabText::tr("runs done %1/%2").arg(run).arg(specs.size())
                                   : LabText::tr("run %1/%2, step %3/%4 (%5 %)")
                                         .arg(run + 1)
                                         .arg(specs.size())
                                         .arg(step)
                                         .arg(options.steps)
                                         .arg(100 * step / options.steps));
        });
    progress.clear();
    for (const Measurement& m : results.takeReady(true))
        out << tableRows(options, m) << Qt::flush;
    if (!end.failure.isEmpty())
        return fail(err, end.failure, exitBadInput);
    if (end.complete) {
        out << seedSweepMean(options, results.measurements());
        if (options.histogram != Histogram::none)
            out << '\n' << distributionSummary(options.histogram, results.distributions());
        out << Qt::flush;
    } else if (end.interruptedRun >= 0) {
        err << toolName << ": "
            << LabText::tr("interrupted at step %1 of run %2 of %3; keeping the %4 finished")
                   .arg(end.interruptedStep)
                   .arg(end.interruptedRun + 1)
                   .arg(specs.size())
                   .arg(results.measurements().size())
            << Qt::endl;
    } else {
        err << toolName << ": "
            << LabText::tr("interrupted; keeping the %1 finished of %2")
                   .arg(results.measurements().size())
                   .arg(specs.size() / options.seeds)
            << Qt::endl;
    }

    if (csv) {
        csv->write(csvContent(options, results));
        error = commitError(QStringLiteral("--csv"), *csv);
    }
    if (plot && error.isEmpty() && !results.measurements().isEmpty()) {
        if (environment.prepareDrawing)
            environment.prepareDrawing();
        plot->write(plotContent(options, results));
        error = commitError(QStringLiteral("--plot"), *plot);
    }
    if (!error.isEmpty())
        return fail(err, error, exitBadInput);
    return end.complete ? 0 : exitInterrupted;
}
