#include "lab/labtool.h"

#include "lab/exactmeasurement.h"
#include "lab/options.h"
#include "lab/outputfile.h"
#include "lab/report.h"
#include "lab/sweepplot.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QTextStream>

#include <csignal>
#include <memory>

namespace {

constexpr qint64 progressMilliseconds = 200;

const char* const toolName = "mean-free-path-lab";

int fail(QTextStream& err, const QString& message, int status)
{
    err << toolName << ": " << message << Qt::endl;
    return status;
}

// The progress line on a terminal, rewritten in place a few times a second.
class ProgressLine
{
public:
    ProgressLine(QTextStream& err, bool shown) : err(err), shown(shown) { clock.start(); }

    void show(int point, int points, long long step, long long steps)
    {
        if (!shown || clock.elapsed() < progressMilliseconds)
            return;
        clock.restart();
        err << "\rpoint " << point << '/' << points << ", step " << step << '/' << steps << " ("
            << (100 * step / steps) << " %)   " << Qt::flush;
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

QString signalName(int number)
{
    switch (number) {
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    default:
        return QStringLiteral("signal %1").arg(number);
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
QString checkOutputs(const LabOptions& options, const Outputs& outputs)
{
    if (outputs.csv && outputs.plot && sameFile(options.csvPath, options.plotPath))
        return QStringLiteral("--csv, --plot: %1 and %2 are the same file; the picture would "
                              "replace the table")
            .arg(options.csvPath, options.plotPath);
    const struct
    {
        const char* option;
        OutputFile* file;
    } named[] = {{"--csv", outputs.csv.get()}, {"--plot", outputs.plot.get()}};
    for (const auto& output : named) {
        const QString error = output.file ? output.file->open() : QString();
        if (!error.isEmpty())
            return QLatin1String(output.option) + QStringLiteral(": ") + error;
    }
    return {};
}

QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    return buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG") ? bytes : QByteArray();
}

// Writes the finished points into the files, all of them or none: the CSV gets every run's
// row (the exact runs too when comparing), the picture the points of the options' method.
QString writeOutputs(const LabOptions& options, const LabEnvironment& environment,
                     const Outputs& outputs, const QVector<Measurement>& finished,
                     const QVector<Measurement>& rows)
{
    QVector<OutputContent> contents;
    if (outputs.csv)
        contents.append({outputs.csv.get(), csvText(rows)});
    if (outputs.plot) {
        if (environment.prepareDrawing)
            environment.prepareDrawing();
        const QByteArray png = pngOf(drawSweepPlot(options, finished));
        if (png.isEmpty())
            return QStringLiteral("cannot write %1: the picture could not be encoded")
                .arg(options.plotPath);
        contents.append({outputs.plot.get(), png});
    }
    return writeTogether(contents);
}

QString interruptMessage(int signal, const Measurement& cut, int point, int points, int finished)
{
    const QString kept = finished > 0
                             ? QStringLiteral("keeping the %1 finished point%2")
                                   .arg(finished)
                                   .arg(finished == 1 ? "" : "s")
                             : QStringLiteral("no point had finished, so no file is "
                                              "written and existing ones stay as they are");
    return QStringLiteral("interrupted by %1 at step %2 of point %3 of %4; %5")
        .arg(signalName(signal))
        .arg(cut.stepsDone)
        .arg(point)
        .arg(points)
        .arg(kept);
}

// The point by the options' method and, when comparing, by the exact engine after it; the last
// run is incomplete when the user stopped it.
QVector<Measurement> measurePoint(const LabOptions& options, const RunPoint& point,
                                  const RunControl& control)
{
    QVector<Measurement> runs{measureBy(options.method, point, control)};
    if (options.compare && runs.back().complete)
        runs.append(measureExactly(point, control));
    return runs;
}

} // namespace

int runLabTool(const QStringList& arguments, QTextStream& out, QTextStream& err,
               const LabEnvironment& environment)
{
    const ParsedOptions parsed = parseOptions(arguments);
    if (!parsed.error.isEmpty()) {
        fail(err, parsed.error, exitBadInput);
        err << "Try '" << toolName << " --help'." << Qt::endl;
        return exitBadInput;
    }
    const LabOptions& options = parsed.options;
    if (options.help) {
        out << usageText() << Qt::flush;
        return 0;
    }

    if (!parsed.warning.isEmpty())
        err << toolName << ": warning: " << parsed.warning << Qt::endl;

    Outputs outputs{outputFile(options.csvPath, out), outputFile(options.plotPath, out)};
    const QString refused = checkOutputs(options, outputs);
    if (!refused.isEmpty())
        return fail(err, refused, exitBadInput);
    // Standard output carries the CSV when it is named, and the table moves aside.
    QTextStream& table = outputs.csv && outputs.csv->isStandardOutput() ? err : out;
    const auto standardOutputFailed = [&] {
        const QString error = streamError(out);
        if (!error.isEmpty())
            fail(err, QStringLiteral("cannot write standard output: %1").arg(error), 0);
        return !error.isEmpty();
    };

    if (environment.catchSignals)
        environment.catchSignals();
    table << reportHeading(options) << methodLine(options) << '\n'
          << tableHeader(options) << Qt::flush;
    if (standardOutputFailed())
        return exitOutputFailed;
    const QVector<RunPoint> points = runPoints(options);
    QVector<Measurement> finished;
    QVector<Measurement> rows; // the file's: with the exact runs too when comparing
    ProgressLine progress(err, environment.showProgress);
    int signal = 0;
    for (int i = 0; i < points.size(); ++i) {
        RunControl control{options.steps, options.stepNanoseconds * nanometre, options.seed,
                           environment.interrupted, [&](long long step) {
                               progress.show(i + 1, points.size(), step, options.steps);
                           }};
        const QVector<Measurement> runs = measurePoint(options, points[i], control);
        const Measurement& m = runs.back();
        progress.clear();
        if (!m.complete) {
            signal = interruptSignal(environment);
            fail(err, interruptMessage(signal, m, i + 1, points.size(), finished.size()), 0);
            break;
        }
        finished.append(runs.front());
        rows += runs;
        table << tableRows(options, runs.front());
        if (options.compare)
            table << comparisonRows(runs.front(), m);
        table << Qt::flush;
        if (standardOutputFailed())
            return exitOutputFailed;
    }

    const int status = signal ? exitSignalBase + signal : 0;
    if (finished.isEmpty())
        return status;
    const QString error = writeOutputs(options, environment, outputs, finished, rows);
    if (!error.isEmpty())
        return fail(err, error, exitOutputFailed);
    return status;
}
