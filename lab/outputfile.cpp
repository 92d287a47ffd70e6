#include "lab/outputfile.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool statOf(const QString& path, struct stat& status)
{
    return ::stat(QFile::encodeName(path).constData(), &status) == 0;
}

bool sameNode(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool namesStandardOutput(const QString& path)
{
    struct stat file;
    struct stat output;
    return path == QLatin1String("-") ||
           (statOf(path, file) && ::fstat(STDOUT_FILENO, &output) == 0 && sameNode(file, output));
}

// A name not taken yet: its folder's canonical path and the name in it. A link to a name not
// taken yet leads to that name, which the file written through the link will take.
QString canonicalName(const QString& path)
{
    QFileInfo info(path);
    for (int hops = 0; info.isSymLink() && !info.exists() && hops < 40; ++hops)
        info.setFile(info.symLinkTarget());
    if (info.exists())
        return info.canonicalFilePath();
    const QString folder = info.absoluteDir().canonicalPath();
    return (folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') + info.fileName();
}

} // namespace

OutputFile::OutputFile(const QString& path, QTextStream& standardOutput)
    : path(path), standardOutput(standardOutput), toStandardOutput(namesStandardOutput(path))
{}

QString OutputFile::failure(const QString& cause) const
{
    return QStringLiteral("cannot write %1: %2")
        .arg(toStandardOutput ? QStringLiteral("standard output") : path, cause);
}

QString OutputFile::open()
{
    if (toStandardOutput)
        return {};
    struct stat status;
    const bool exists = statOf(path, status);
    if (exists && S_ISDIR(status.st_mode))
        return failure(QStringLiteral("it is a folder"));
    if (exists && !S_ISREG(status.st_mode)) {
        direct = std::make_unique<QFile>(path);
        return direct->open(QIODevice::WriteOnly) ? QString() : failure(direct->errorString());
    }
    // The copy made here only shows that one can be; the results get a new one, so that a run
    // killed on its way leaves no copy behind.
    QSaveFile probe(path);
    return probe.open(QIODevice::WriteOnly) ? QString() : failure(probe.errorString());
}

QString OutputFile::stage(const QByteArray& content)
{
    if (isDirect()) {
        pending = content;
        return {};
    }
    copy = std::make_unique<QSaveFile>(path);
    // A write into the buffer succeeds even on a full disk; the flush tells.
    if (!copy->open(QIODevice::WriteOnly) || copy->write(content) != content.size() ||
        !copy->flush())
        return failure(copy->errorString());
    return {};
}

QString OutputFile::commit()
{
    if (toStandardOutput) {
        standardOutput << QString::fromUtf8(pending) << Qt::flush;
        const QString error = streamError(standardOutput);
        return error.isEmpty() ? QString() : failure(error);
    }
    if (direct) {
        if (direct->write(pending) != pending.size() || !direct->flush())
            return failure(direct->errorString());
        direct->close();
        return {};
    }
    return copy->commit() ? QString() : failure(copy->errorString());
}

QString writeTogether(const QVector<OutputContent>& outputs)
{
    for (const OutputContent& output : outputs) {
        const QString error = output.file->stage(output.content);
        if (!error.isEmpty())
            return error;
    }
    for (const bool direct : {true, false}) {
        for (const OutputContent& output : outputs) {
            if (output.file->isDirect() != direct)
                continue;
            const QString error = output.file->commit();
            if (!error.isEmpty())
                return error;
        }
    }
    return {};
}

bool sameFile(const QString& first, const QString& second)
{
    struct stat a;
    struct stat b;
    if (statOf(first, a) && statOf(second, b))
        return sameNode(a, b);
    return canonicalName(first) == canonicalName(second);
}

QString streamError(const QTextStream& stream)
{
    if (stream.status() != QTextStream::WriteFailed)
        return {};
    const auto* file = qobject_cast<const QFileDevice*>(stream.device());
    return file && file->error() != QFileDevice::NoError ? file->errorString()
                                                         : QStringLiteral("the write failed");
}
