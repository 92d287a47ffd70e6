#include "lab/outputs/outputfile.h"

#include "lab/outputs/filename.h"
#include "lab/text/labtext.h"

#include <QFileDevice>
#include <QTextStream>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A FIFO's reader is looked for this often, and waited for this long before the tool says so.
constexpr int readerLookMicroseconds = 50000;
constexpr int readerLooksBeforeTelling = 20;

bool statOf(const QByteArray& name, struct stat& status)
{
    return ::stat(name.constData(), &status) == 0;
}

bool sameNode(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The name is "-" or leads to the file that standard output writes into; a standard output
// held read-only, as the tool holds one it was started without, writes into none.
bool namesStandardOutput(const QString& path)
{
    struct stat file;
    struct stat output;
    return path == QLatin1String("-") ||
           (statOf(bytesOfText(path), file) && ::fstat(STDOUT_FILENO, &output) == 0 &&
            sameNode(file, output) && (::fcntl(STDOUT_FILENO, F_GETFL) & O_ACCMODE) != O_RDONLY);
}

QByteArray folderOf(const QByteArray& name)
{
    const int slash = name.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : name.left(slash);
}

QByteArray baseOf(const QByteArray& name)
{
    return name.mid(name.lastIndexOf('/') + 1);
}

// The name a link leads to, through links to links; the name itself where it is no link.
QByteArray throughLinks(QByteArray name)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat status;
        if (::lstat(name.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            break;
        QByteArray link(PATH_MAX, '\0');
        const ssize_t length = ::readlink(name.constData(), link.data(), link.size());
        if (length <= 0)
            break;
        link.truncate(int(length));
        name = link.startsWith('/') ? link : folderOf(name) + '/' + link;
    }
    return name;
}

// A name's folder made canonical, and the name in it.
QByteArray canonicalName(const QByteArray& name)
{
    const QByteArray target = throughLinks(name);
    char* folder = ::realpath(folderOf(target).constData(), nullptr);
    if (!folder)
        return target;
    const QByteArray canonical = QByteArray(folder) + '/' + baseOf(target);
    std::free(folder);
    return canonical;
}

// What the system refuses in the name before anything is written: a part of it too long.
QString nameProblem(const QByteArray& name)
{
    if (baseOf(name).isEmpty())
        return LabText::tr("the name ends in /, as a folder's does");
    if (name.size() >= PATH_MAX)
        return LabText::tr("the name is %1 bytes long, more than the %2 a path may take")
            .arg(name.size())
            .arg(PATH_MAX - 1);
    const long longest = ::pathconf(folderOf(name).constData(), _PC_NAME_MAX);
    const long allowed = longest > 0 ? longest : NAME_MAX;
    for (const QByteArray& part : name.split('/')) {
        if (part.size() > allowed)
            return LabText::tr("a part of the name is %1 bytes long, more than the %2 its "
                               "folder allows")
                .arg(part.size())
                .arg(allowed);
    }
    return {};
}

bool writeAll(int fd, const QByteArray& data)
{
    qsizetype at = 0;
    while (at < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + at, size_t(data.size() - at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
    }
    return true;
}

mode_t creationMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A fresh temporary file beside the name; its name, or empty with errno set.
QByteArray makeCopy(const QByteArray& name, int& fd)
{
    QByteArray copy = folderOf(name) + "/.mean-free-path-lab.XXXXXX";
    fd = ::mkstemp(copy.data());
    return fd < 0 ? QByteArray() : copy;
}

} // namespace

OutputFile::OutputFile(const QString& path, QTextStream& standardOutput)
    : path(path), target(throughLinks(bytesOfText(path))), standardOutput(standardOutput),
      toStandardOutput(namesStandardOutput(path))
{}

OutputFile::~OutputFile()
{
    if (direct >= 0)
        ::close(direct);
    if (!copy.isEmpty())
        ::unlink(copy.constData());
}

QString OutputFile::failure(const QString& cause) const
{
    return LabText::tr("cannot write %1: %2")
        .arg(toStandardOutput ? LabText::tr("standard output") : shownName(path), cause);
}

QString OutputFile::failure(int error) const
{
    return failure(QString::fromLocal8Bit(std::strerror(error)));
}

QString OutputFile::open(const std::function<void(const QString&)>& waiting)
{
    if (toStandardOutput)
        return {};
    const QString problem = nameProblem(target);
    if (!problem.isEmpty())
        return failure(problem);
    struct stat status;
    const bool exists = statOf(target, status);
    if (exists && S_ISDIR(status.st_mode))
        return failure(LabText::tr("it is a folder"));
    if (exists && S_ISFIFO(status.st_mode)) {
        // Opened without waiting, so that a missing reader is told of rather than waited for
        // in silence; a stopping signal still ends the tool, which has nothing to keep yet.
        for (int looks = 0; (direct = ::open(target.constData(), O_WRONLY | O_NONBLOCK)) < 0;
             ++looks) {
            if (errno != ENXIO && errno != EINTR)
                return failure(errno);
            if (looks == readerLooksBeforeTelling && waiting)
                waiting(LabText::tr("waiting for a reader of the FIFO %1; Ctrl-C stops the tool")
                            .arg(shownName(path)));
            ::usleep(readerLookMicroseconds);
        }
        ::fcntl(direct, F_SETFL, ::fcntl(direct, F_GETFL) & ~O_NONBLOCK);
        return {};
    }
    if (exists && !S_ISREG(status.st_mode)) {
        direct = ::open(target.constData(), O_WRONLY | O_NOCTTY);
        return direct >= 0 ? QString() : failure(errno);
    }
    if (exists && ::access(target.constData(), W_OK) != 0)
        return failure(errno);
    // The copy made here only shows that one can be; the results get a new one, so that a run
    // killed on its way leaves no copy behind.
    int fd = -1;
    const QByteArray probe = makeCopy(target, fd);
    if (probe.isEmpty()) {
        const int error = errno;
        // A folder that is there may still refuse new files with ENOENT, as /proc does.
        struct stat folder;
        if (error == ENOENT && !statOf(folderOf(target), folder))
            return failure(
                LabText::tr("there is no folder %1").arg(shownName(textOfBytes(folderOf(target)))));
        return failure(error);
    }
    ::close(fd);
    ::unlink(probe.constData());
    return {};
}

QString OutputFile::stage(const QByteArray& content)
{
    if (isDirect()) {
        pending = content;
        return {};
    }
    int fd = -1;
    copy = makeCopy(target, fd);
    if (copy.isEmpty())
        return failure(errno);
    struct stat status;
    const mode_t mode = statOf(target, status) ? status.st_mode & 07777 : creationMode();
    const bool written = ::fchmod(fd, mode) == 0 && writeAll(fd, content) && ::fsync(fd) == 0;
    const int error = errno;
    if (::close(fd) != 0 || !written)
        return failure(written ? errno : error);
    return {};
}

QString OutputFile::commit()
{
    if (toStandardOutput) {
        standardOutput << QString::fromUtf8(pending) << Qt::flush;
        const QString error = streamError(standardOutput);
        return error.isEmpty() ? QString() : failure(error);
    }
    if (direct >= 0) {
        return writeAll(direct, pending) ? QString() : failure(errno);
    }
    if (::rename(copy.constData(), target.constData()) != 0)
        return failure(errno);
    copy.clear();
    return {};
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
    const QByteArray a = bytesOfText(first);
    const QByteArray b = bytesOfText(second);
    struct stat statusA;
    struct stat statusB;
    if (statOf(a, statusA) && statOf(b, statusB))
        return sameNode(statusA, statusB);
    return canonicalName(a) == canonicalName(b);
}

QString streamError(const QTextStream& stream)
{
    if (stream.status() != QTextStream::WriteFailed)
        return {};
    const QIODevice* device = stream.device();
    const auto* file = qobject_cast<const QFileDevice*>(device);
    if (!device || (file && file->error() == QFileDevice::NoError))
        return LabText::tr("the write failed");
    return device->errorString();
}
