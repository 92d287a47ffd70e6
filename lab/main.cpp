#include "lab/labtext.h"
#include "lab/labtool.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QLocale>
#include <QStringList>
#include <QTextStream>
#include <QTranslator>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>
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

// Ctrl-C, kill's default and a closed terminal stop the run at the next step and keep what
// is finished. Each may come twice, as timeout sends its signal to the tool and then to its
// whole process group. A signal the tool was started with ignored, as nohup ignores SIGHUP
// and a shell SIGINT for a command in the background, stays ignored.
void stopOnSignals()
{
    struct sigaction action = {};
    action.sa_handler = requestInterrupt;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction inherited = {};
        if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}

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
    qInstallMessageHandler(quietMessages);

    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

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
    // holds a translation for it.
    QTranslator translator;
    if (translator.load(QLocale(), QStringLiteral("mean-free-path-lab"), QStringLiteral("_"),
                        QStringLiteral(":/i18n")))
        LabText::useTranslator(&translator);

    QTextStream out(stdout);
    QTextStream err(stderr);
    return runLabTool(arguments, out, err,
                      {&interruptRequested, &interruptSignal, isatty(fileno(stderr)) == 1,
                       prepareDrawing, stopOnSignals});
}
