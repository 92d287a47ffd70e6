#include "lab/runs/merge.h"

#include "gas/constants.h"
#include "lab/outputs/filename.h"
#include "lab/outputs/outputfile.h"
#include "lab/runs/partfile.h"
#include "lab/text/labtext.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <map>
#include <tuple>

#include <fcntl.h>

namespace {

struct MergeLine
{
    QStringList outputs; // --csv and --plot with their values
    QStringList files;
    QString error;
};

MergeLine readMergeLine(const QStringList& arguments)
{
    MergeLine line;
    for (int i = 0; i < arguments.size() && line.error.isEmpty(); ++i) {
        const QString& argument = arguments[i];
        const QString option = argument.section(QLatin1Char('='), 0, 0);
        const bool output = option == QLatin1String("--csv") || option == QLatin1String("--plot");
        if (output && argument.contains(QLatin1Char('='))) {
            line.outputs << argument;
        } else if (output && i + 1 < arguments.size()) {
            line.outputs << argument << arguments[++i];
        } else if (output) {
            line.error =
                LabText::tr("%1: missing value (%2)").arg(argument, LabText::tr("a file name"));
        } else if (argument.startsWith(QLatin1String("--"))) {
            line.error = LabText::tr("merge: %1: unknown option; merge takes --csv FILE, --plot "
                                     "FILE and the parts' files")
                             .arg(argument);
        } else {
            line.files << argument;
        }
    }
    if (line.error.isEmpty() && line.files.isEmpty())
        line.error = LabText::tr("merge: give the files of the parts, which --shard K/N --csv "
                                 "FILE writes");
    return line;
}

// The part named by its bytes, as the --csv that wrote it named them.
Part readPartFile(const QString& name)
{
    const QString shown = shownName(name);
    const int fd = ::open(bytesOfText(name).constData(), O_RDONLY | O_CLOEXEC);
    QString cause = fd < 0 ? QString::fromLocal8Bit(std::strerror(errno)) : QString();
    QFile file;
    QByteArray text;
    if (fd >= 0 &&
        file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        const QByteArray beginning = partBeginning();
        text = file.read(beginning.size());
        if (text == beginning)
            text += file.readAll();
    }
    if (fd >= 0 && file.error() != QFileDevice::NoError)
        cause = file.errorString();
    if (cause.isEmpty())
        return readPart(shown, text);
    Part p;
    p.error = LabText::tr("%1: cannot read it: %2").arg(shown, cause);
    return p;
}

// Every part of the first one's sweep once, and every run in one of them; what is not so, in
// words naming the file.
QString checkParts(const std::vector<Part>& parts, int runs)
{
    const Part& first = parts.front();
    std::map<int, const Part*> byNumber;
    for (const Part& p : parts) {
        if (p.arguments != first.arguments)
            return LabText::tr("%1: a part of another sweep than %2: its options are \"%3\", "
                               "those of %2 \"%4\"")
                .arg(p.file, first.file, p.arguments.join(QLatin1Char(' ')),
                     first.arguments.join(QLatin1Char(' ')));
        if (p.parts != first.parts)
            return LabText::tr("%1: one of %2 parts, but %3 is one of %4")
                .arg(p.file)
                .arg(p.parts)
                .arg(first.file)
                .arg(first.parts);
        const auto [known, added] = byNumber.emplace(p.part, &p);
        if (!added)
            return LabText::tr("%1: part %2 of %3 again, already read from %4")
                .arg(p.file)
                .arg(p.part)
                .arg(p.parts)
                .arg(known->second->file);
    }
    QStringList missing;
    for (int number = 1; number <= first.parts; ++number) {
        if (byNumber.count(number) == 0)
            missing << QString::number(number);
    }
    if (!missing.isEmpty())
        return (missing.size() == 1 ? LabText::tr("part %1 of %2 is missing")
                                    : LabText::tr("parts %1 of %2 are missing"))
            .arg(missing.join(QStringLiteral(", ")))
            .arg(first.parts);
    // The parts' processes deal the runs alike; a run in two parts or in none is a deal that
    // differed.
    std::map<int, const Part*> byRun;
    for (const Part& p : parts) {
        for (int run : p.runs) {
            const auto [known, added] = byRun.emplace(run, &p);
            if (run >= runs || !added)
                return LabText::tr("%1: run %2 does not fit the other parts")
                    .arg(p.file)
                    .arg(run + 1);
        }
    }
    for (int run = 0; run < runs; ++run) {
        if (byRun.count(run) == 0)
            return LabText::tr("run %1 of %2 is in none of the parts").arg(run + 1).arg(runs);
    }
    return {};
}

// What tells one run from another: its gas, seed, method, setting, steps and step.
auto runIdentity(const RunPoint& point, unsigned int seed, int seeds, Method method,
                 const RunSetting& setting, long long steps, double stepSeconds)
{
    const RunParameters& p = point.parameters;
    return std::make_tuple(p.temperature, p.massFirst, p.radiusFirst, p.countFirst, p.massSecond,
                           p.radiusSecond, p.countSecond, p.speeds, point.box.width,
                           point.box.height, seed, seeds, method, setting.swept, setting.substeps,
                           steps, stepSeconds);
}

// The measurement is a whole run, by the method, of the run the sweep holds at its place.
bool isRunOf(const Measurement& m, const RunSpec& spec, long long steps, Method method)
{
    return m.complete &&
           runIdentity(m.point, m.seed, m.seeds, m.method, m.setting, m.stepsDone, m.stepSeconds) ==
               runIdentity(spec.point, spec.seed, 1, method, spec.setting, steps,
                           spec.stepNanoseconds * nanometre);
}

// The part's options name the runs and no more, as the part's run wrote them: an output, a
// part or the help among them, as only an edit by hand puts there, would make the merge write
// something else than it is asked.
QString checkOptions(const Part& part)
{
    const ParsedOptions own = parseOptions(part.arguments);
    if (own.error.isEmpty() && own.options.runArguments == part.arguments && !own.options.help &&
        !own.options.version)
        return {};
    return LabText::tr("%1: not a part written by mean-free-path-lab --shard").arg(part.file);
}

// Each part's runs are those of the sweep at their places; what is not so, naming the file.
QString checkRuns(const std::vector<Part>& parts, const LabOptions& options)
{
    const QVector<RunSpec> specs = runSpecs(options);
    for (const Part& p : parts) {
        for (int i = 0; i < p.runs.size(); ++i) {
            const RunOutcome& o = p.outcomes[std::size_t(i)];
            const RunSpec& spec = specs[p.runs[i]];
            if (!isRunOf(o.measurement, spec, options.steps, options.method) ||
                o.compared != options.compare ||
                (o.compared && !isRunOf(o.exact, spec, options.steps, Method::exact)))
                return LabText::tr("%1: run %2 is not the run of the sweep's options there")
                    .arg(p.file)
                    .arg(p.runs[i] + 1);
        }
    }
    return {};
}

// An output that names one of the parts would replace it with the merge.
QString checkOutputs(const LabOptions& options, const QStringList& files)
{
    for (const QString& output : {options.csvPath, options.plotPath}) {
        for (const QString& file : files) {
            if (!output.isEmpty() && sameFile(output, file))
                return LabText::tr("%1: is one of the parts merged; write the merge to another "
                                   "file")
                    .arg(shownName(output));
        }
    }
    return {};
}

} // namespace

bool isMergeCommand(const QStringList& arguments)
{
    return !arguments.isEmpty() && (arguments.first() == QLatin1String("merge") ||
                                    arguments.first() == QLatin1String("--merge"));
}

MergedParts mergeParts(const QStringList& arguments)
{
    MergedParts merged;
    const MergeLine line = readMergeLine(arguments);
    if (!line.error.isEmpty()) {
        merged.error = line.error;
        return merged;
    }
    std::vector<Part> parts;
    for (const QString& file : line.files) {
        parts.push_back(readPartFile(file));
        if (!parts.back().error.isEmpty()) {
            merged.error = parts.back().error;
            return merged;
        }
    }
    merged.error = checkOptions(parts.front());
    if (!merged.error.isEmpty())
        return merged;
    merged.parsed = parseOptions(parts.front().arguments + line.outputs);
    if (!merged.parsed.error.isEmpty())
        return merged;
    merged.error = checkOutputs(merged.parsed.options, line.files);
    if (!merged.error.isEmpty())
        return merged;
    const int runs = runSpecs(merged.parsed.options).size();
    merged.error = checkParts(parts, runs);
    if (merged.error.isEmpty())
        merged.error = checkRuns(parts, merged.parsed.options);
    if (!merged.error.isEmpty())
        return merged;
    merged.outcomes.resize(std::size_t(runs));
    for (Part& p : parts) {
        for (int i = 0; i < p.runs.size(); ++i)
            merged.outcomes[std::size_t(p.runs[i])] = std::move(p.outcomes[std::size_t(i)]);
    }
    return merged;
}
