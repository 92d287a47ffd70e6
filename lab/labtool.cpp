#include "lab/labtool.h"

#include "lab/exactmeasurement.h"
#include "lab/options.h"
#include "lab/report.h"
#include "lab/sweepplot.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QTextStream>

#include <memory>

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

    QString error;
    const std::unique_ptr<QSaveFile> csv =
        openOutput(QStringLiteral("--csv"), options.csvPath, error);
    const std::unique_ptr<QSaveFile> plot =
        error.isEmpty() ? openOutput(QStringLiteral("--plot"), options.plotPath, error) : nullptr;
    if (!error.isEmpty())
        return fail(err, error, exitBadInput);

    out << reportHeading(options) << methodLine(options) << '\n'
        << tableHeader(options) << Qt::flush;
    const QVector<RunPoint> points = runPoints(options);
    QVector<Measurement> finished;
    QVector<Measurement> rows; // the file's: with the exact runs too when comparing
    ProgressLine progress(err, environment.showProgress);
    bool interrupted = false;
    for (int i = 0; i < points.size() && !interrupted; ++i) {
        RunControl control{options.steps, options.stepNanoseconds * nanometre, options.seed,
                           environment.interrupted, [&](long long step) {
                               progress.show(i + 1, points.size(), step, options.steps);
                           }};
        const QVector<Measurement> runs = measurePoint(options, points[i], control);
        const Measurement& m = runs.back();
        progress.clear();
        if (!m.complete) {
            interrupted = true;
            err << toolName << ": interrupted at step " << m.stepsDone << " of point " << i + 1
                << " of " << points.size() << "; keeping the " << finished.size() << " finished"
                << Qt::endl;
            break;
        }
        finished.append(runs.front());
        rows += runs;
        out << tableRows(options, runs.front());
        if (options.compare)
            out << comparisonRows(runs.front(), m);
        out << Qt::flush;
    }

    if (csv) {
        csv->write(csvText(rows));
        error = commitError(QStringLiteral("--csv"), *csv);
    }
    if (plot && error.isEmpty() && !finished.isEmpty()) {
        if (environment.prepareDrawing)
            environment.prepareDrawing();
        drawSweepPlot(options, finished).save(plot.get(), "PNG");
        error = commitError(QStringLiteral("--plot"), *plot);
    }
    if (!error.isEmpty())
        return fail(err, error, exitBadInput);
    return interrupted ? exitInterrupted : 0;
}
