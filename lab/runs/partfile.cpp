/*
 * Writes one part of a sweep as lines of text and reads it back. partText puts down three header
 * lines, one line for each run and a closing count; readPart takes them in the same order and
 * stops at the first thing that does not fit, leaving the reason in the part's error. Both sides
 * share the marks below and partTool, so a file is accepted only by a tool that describes itself
 * in the same words.
 */
#include "lab/runs/partfile.h"

#include "lab/options/commandline.h"
#include "lab/text/labtext.h"

#include <QSysInfo>
#include <QUrl>

#include <optional>

namespace {

const char* const partMark = "mean-free-path-lab part ";
const char* const toolMark = "tool ";
const char* const optionsMark = "options ";
const char* const runMark = "run ";
const char* const endMark = "end ";

// A space within an argument becomes %20, so the spaces of the joined line can only be separators:
// "a b" and "c" give "a%20b c".
QString encoded(const QStringList& arguments)
{
    QStringList words;
    for (const QString& argument : arguments)
        words << QString::fromLatin1(QUrl::toPercentEncoding(argument));
    return words.join(QLatin1Char(' '));
}

QStringList decoded(const QString& text)
{
    QStringList arguments;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        arguments << QUrl::fromPercentEncoding(word.toLatin1());
    return arguments;
}

} // namespace

QByteArray partBeginning()
{
    return partMark;
}

QString partTool()
{
    // The results travel as raw memory, so word size, byte order and the size of Measurement have
    // to agree as well as the version.
    return QStringLiteral("%1 %2, %3-bit %4-endian results of %5 bytes")
        .arg(QStringLiteral("mean-free-path-lab"), QStringLiteral(MFP_VERSION))
        .arg(QSysInfo::WordSize)
        .arg(QSysInfo::ByteOrder == QSysInfo::LittleEndian ? QStringLiteral("little")
                                                           : QStringLiteral("big"))
        .arg(sizeof(Measurement));
}

QByteArray partText(const LabOptions& o, const QVector<int>& runs,
                    const std::vector<RunOutcome>& outcomes)
{
    QByteArray text = QByteArray(partMark) + QByteArray::number(o.shard.part) + '/' +
                      QByteArray::number(o.shard.parts) + '\n';
    text += toolMark + partTool().toUtf8() + '\n';
    text += optionsMark + encoded(o.runArguments).toLatin1() + '\n';
    for (int i = 0; i < runs.size(); ++i) {
        const std::vector<char> bytes = outcomeBytes(outcomes[std::size_t(i)]);
        // Places count from 0 in memory and from 1 in the file: place 4 is written as run 5.
        // Base64 holds no space or newline, so the reader's splits by line and by word stay true.
        text += runMark + QByteArray::number(runs[i] + 1) + ' ' +
                QByteArray(bytes.data(), int(bytes.size())).toBase64() + '\n';
    }
    text += endMark + QByteArray::number(runs.size()) + '\n';
    return text;
}

Part readPart(const QString& file, const QByteArray& text)
{
    Part p;
    p.file = file;
    QList<QByteArray> lines = text.split('\n');
    // Lines ended as Windows ends them, by a part that has passed through such a machine.
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    // The rest of the line after its mark, or nothing where the line is absent or begins
    // otherwise.
    const auto field = [&](int line, const char* mark) {
        if (line >= lines.size() || !lines[line].startsWith(mark))
            return std::optional<QString>();
        return std::optional<QString>(QString::fromUtf8(lines[line].mid(int(qstrlen(mark)))));
    };
    const std::optional<QString> fraction = field(0, partMark);
    const std::optional<QString> tool = field(1, toolMark);
    const std::optional<QString> options = field(2, optionsMark);
    Shard shard;
    if (!fraction || !tool || !options || !readShard(*fraction, shard)) {
        p.error = LabText::tr("%1: not a part written by mean-free-path-lab --shard").arg(file);
        return p;
    }
    if (*tool != partTool()) {
        p.error = LabText::tr("%1: written by another version of the tool (%2; this one is %3)")
                      .arg(file, *tool, partTool());
        return p;
    }
    p.part = shard.part;
    p.parts = shard.parts;
    p.arguments = decoded(*options);
    int line = 3;
    for (; field(line, runMark); ++line) {
        const QList<QByteArray> words = lines[line].mid(int(qstrlen(runMark))).split(' ');
        bool ok = words.size() == 2;
        // A malformed number or a written 0 ends as -1, which is refused below.
        const int run = ok ? words[0].toInt(&ok) - 1 : -1;
        const QByteArray bytes = QByteArray::fromBase64(ok ? words[1] : QByteArray());
        RunOutcome outcome;
        // Places must rise strictly, so a repeated run is refused too.
        if (!ok || run < 0 || (!p.runs.isEmpty() && run <= p.runs.last()) ||
            !outcomeFromBytes(std::vector<char>(bytes.begin(), bytes.end()), outcome)) {
            p.error = LabText::tr("%1: line %2 is damaged").arg(file).arg(line + 1);
            return p;
        }
        p.runs.append(run);
        p.outcomes.push_back(outcome);
    }
    const std::optional<QString> end = field(line, endMark);
    // Two runs put the end line at index 5, and the final newline leaves an empty seventh element:
    // 5 + 2 = 7. Text after the end line or a lost final newline breaks this sum.
    if (!end || end->toInt() != p.runs.size() || line + 2 != lines.size() ||
        !lines.last().isEmpty())
        p.error = LabText::tr("%1: incomplete or damaged after line %2").arg(file).arg(line);
    return p;
}
