#include "lab/labtool.h"
#include "lab/outputs/filename.h"
#include "lab/text/labtext.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QIODevice>
#include <QLocale>
#include <QStringList>
#include <QTextStream>
#include <QTranslator>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Set by the handler of the stopping signals, read by the run before every step.
std::atomic<bool> interruptRequested{false};
std::atomic<int> interruptSignal{0};

void requestInterrupt(int signal)
{
    interruptSignal = signal;
    interruptRequested = true;
}

// Ctrl-C, kill's default, a closed terminal and a closed reader of standard output stop the
// run at the next step and keep what is finished. Each may come twice, as timeout sends its
// signal to the tool and then to its whole process group. A signal the tool was started with
// ignored, as nohup ignores SIGHUP and a shell SIGINT for a command in the background, stays
// ignored; a write to a closed reader then fails with EPIPE instead.
void stopOnSignals()
{
    struct sigaction action = {};
    action.sa_handler = requestInterrupt;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
        struct sigaction inherited = {};
        if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}

// A standard stream the tool was started without is held by /dev/null, read-only: a write to
// it still fails, but no file the tool opens can take its number and receive the table.
void holdClosedStreams()
{
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF && open("/dev/null", O_RDONLY) != fd)
            std::_Exit(exitOutputFailed);
    }
}

// Standard output is a pipe or socket whose reader has gone.
bool standardOutputReaderGone()
{
    struct stat status;
    if (fstat(STDOUT_FILENO, &status) != 0 ||
        !(S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode)))
        return false;
    pollfd watched{STDOUT_FILENO, POLLOUT, 0};
    return poll(&watched, 1, 0) == 1 && (watched.revents & (POLLERR | POLLHUP)) != 0;
}

// A standard stream written straight into its descriptor, every byte or the cause of the
// failure: a write that only partly fits a full disk is told as ENOSPC, not as a short count.
class DescriptorDevice : public QIODevice
{
public:
    explicit DescriptorDevice(int fd) : fd(fd)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        qint64 written = 0;
        while (written < size) {
            const ssize_t n = ::write(fd, data + written, size_t(size - written));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                setErrorString(QString::fromLocal8Bit(std::strerror(n < 0 ? errno : EIO)));
                return -1;
            }
            written += n;
        }
        return written;
    }

private:
    int fd;
};

// Set while the application object for a plot is made.
bool startingDrawing = false;

// The tool's output is its table: debug and info messages of the shared code are dropped. So are
// Qt's remarks on the runtime folder while it starts (it looks there for a sandbox's files, and
// warns when XDG_RUNTIME_DIR is unset): a picture needs no such folder.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    if (startingDrawing && message.startsWith(QLatin1String("QStandardPaths: ")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char* argv[])
{
    static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
                  "set from a signal handler");
    holdClosedStreams();
    qInstallMessageHandler(quietMessages);

    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << textOfBytes(argv[i]);

    // Only a plot needs the application object; made without the tool's arguments.
    int qtArgc = 1;
    std::unique_ptr<QGuiApplication> application;
    const auto prepareDrawing = [&] {
        // The plot is drawn into an image; no window system is needed or wanted.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        startingDrawing = true;
        application = std::make_unique<QGuiApplication>(qtArgc, argv);
        startingDrawing = false;
    };

    // The texts in the language of the locale (LC_ALL, LC_MESSAGES, LANG) where the program
    // holds a translation for it, and in English otherwise, whose translation gives the
    // singulars of the texts with a count.
    QTranslator translator;
    if (translator.load(QLocale(), QStringLiteral("mean-free-path-lab"), QStringLiteral("_"),
                        QStringLiteral(":/i18n")) ||
        translator.load(QStringLiteral("mean-free-path-lab_en"), QStringLiteral(":/i18n")))
        LabText::useTranslator(&translator);

    DescriptorDevice standardOutput(STDOUT_FILENO);
    DescriptorDevice standardError(STDERR_FILENO);
    QTextStream out(&standardOutput);
    QTextStream err(&standardError);
    return runLabTool(arguments, out, err,
                      {&interruptRequested, &interruptSignal, isatty(STDERR_FILENO) == 1,
                       prepareDrawing, stopOnSignals, standardOutputReaderGone});
}
