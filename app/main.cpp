/*
 * Starts the program: it answers the help and version options itself, makes the Qt application,
 * then shows the main window and runs the event loop until that ends. Around the making of the
 * application a message handler of its own stands in for Qt's and stores what arrives in a list
 * shared by the functions below. A fatal message ends the process with a report built from that
 * list. Otherwise Qt's handler is put back and given the stored messages in their order.
 */
#include "app/mainwindow.h"

#include <QApplication>
#include <QByteArray>
#include <QLocale>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Texts on the terminal follow the locale: Russian under a Russian one, English elsewhere.
const char* localised(const char* english, const char* russian)
{
    // Where the chosen text is a format for fprintf, both languages must keep the same %s places
    // in the same order.
    return QLocale::system().language() == QLocale::Russian ? russian : english;
}

void printHelp()
{
    std::fputs(
        localised("Usage: mean-free-path [--help | --version] [Qt options]\n"
                  "Opens the classroom demonstration of the mean free path of a molecule full\n"
                  "screen: the menu with Demonstration, Theory, About and Exit.\n"
                  "  --help     this text\n"
                  "  --version  the version\n"
                  "Other arguments go to Qt unchanged (for example -platform xcb).\n"
                  "It needs a display with OpenGL; without one it says so and ends with status 1.\n"
                  "Its measurements without a window: mean-free-path-lab --help.\n",
                  "Использование: mean-free-path [--help | --version] [ключи Qt]\n"
                  "Открывает на весь экран компьютерную демонстрацию длины свободного пробега\n"
                  "молекулы: меню с кнопками «Демонстрация», «Теоретические основы», «Об авторах»\n"
                  "и «Выход».\n"
                  "  --help     этот текст\n"
                  "  --version  версия\n"
                  "Остальные аргументы передаются Qt без изменений (например, -platform xcb).\n"
                  "Нужен дисплей с OpenGL; без него программа сообщает об этом и завершается\n"
                  "с кодом 1.\n"
                  "Измерения без окна: mean-free-path-lab --help.\n"),
        stdout);
}

// Qt reports a window system it cannot reach as a fatal error that suggests reinstalling the
// program. While the application object is made, its messages are held back; a fatal one
// becomes one line that names the display, and the others are passed on once it is made.
struct HeldMessage
{
    QtMsgType type;
    // A copy, since the context's pointer is only good during the handler's call.
    QByteArray category;
    QString text;
};
// At namespace level because a Qt message handler is a plain function and can carry no state.
std::vector<HeldMessage> heldMessages;

[[noreturn]] void reportNoDisplay()
{
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    QString cause;
    // The first warning or critical message is taken as the cause; with none held, cause stays
    // empty and the line ends without brackets.
    for (const HeldMessage& message : heldMessages) {
        if (message.type == QtWarningMsg || message.type == QtCriticalMsg) {
            cause = QStringLiteral(" (%1)").arg(message.text.simplified());
            break;
        }
    }
    // An unset variable and an empty one both read as empty here. With both displays set, DISPLAY
    // is the one named.
    if (display.isEmpty() && wayland.isEmpty())
        std::fprintf(stderr,
                     localised("mean-free-path: needs a display, and none is set (DISPLAY is "
                               "empty); start it in a desktop session%s\n",
                               "mean-free-path: нужен дисплей, а он не задан (DISPLAY пуст); "
                               "запустите программу в графическом сеансе%s\n"),
                     cause.toLocal8Bit().constData());
    else
        std::fprintf(stderr,
                     localised("mean-free-path: cannot open a window on the display %s%s\n",
                               "mean-free-path: не удаётся открыть окно на дисплее %s%s\n"),
                     (display.isEmpty() ? wayland : display).constData(),
                     cause.toLocal8Bit().constData());
    // Leaves at once, running no destructors or exit handlers, as the application object is only
    // half made.
    std::_Exit(1);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // The call does not return, so a fatal message is never stored, and Qt does not get to abort
    // the process.
    if (type == QtFatalMsg)
        reportNoDisplay();
    heldMessages.push_back({type, context.category, text});
}

void passHeldMessages(QtMessageHandler handler)
{
    for (const HeldMessage& message : heldMessages)
        handler(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.constData()),
                message.text);
    heldMessages.clear();
}

} // namespace

int main(int argc, char* argv[])
{
    // Runs before the application is made, so both options work without a display. The first match
    // wins: "--version --help" prints the version.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            printHelp();
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("mean-free-path %s\n", MFP_VERSION);
            return 0;
        }
    }

    const QtMessageHandler qtHandler = qInstallMessageHandler(holdMessage);
    QApplication application(argc, argv);
    // Put back before the replay, so that later messages go straight to Qt's handler and a later
    // fatal one is not reported as a missing display.
    qInstallMessageHandler(qtHandler);
    passHeldMessages(qtHandler);

    MainWindow window;
    window.show();
    return application.exec();
}
