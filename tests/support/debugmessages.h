/*
 * Swaps Qt's process-wide message handler for one that fills a static list, and reinstalls the
 * former handler on destruction.
 */
#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects the debug-level messages sent while it lives, in place of the usual handler.
class DebugMessages
{
public:
    DebugMessages()
    {
        collected().clear();
        previous = qInstallMessageHandler(collect);
    }
    ~DebugMessages() { qInstallMessageHandler(previous); }
    DebugMessages(const DebugMessages&) = delete;
    DebugMessages& operator=(const DebugMessages&) = delete;

    QStringList messages() const { return collected(); }

private:
    // Static, since the handler is a plain function pointer and gets no object.
    static QStringList& collected()
    {
        static QStringList messages;
        return messages;
    }
    static void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        // Warnings and other types are dropped, not passed to the previous handler.
        if (type == QtDebugMsg)
            collected() << message;
    }

    QtMessageHandler previous;
};
