#pragma once

#include <QStringList>

#include <atomic>
#include <functional>

class QTextStream;

// Exit statuses of the tool; an interrupted run ends with 128 + the signal's number.
constexpr int exitOutputFailed = 1;
constexpr int exitBadInput = 2;
constexpr int exitSignalBase = 128;

// What the tool takes from the process around it.
struct LabEnvironment
{
    // Set when the user asks it to stop, and by the tool itself once standard output fails.
    std::atomic<bool>* interrupted = nullptr;
    const std::atomic<int>* signalNumber = nullptr; // the signal that asked, once one has
    bool showProgress = false;                      // standard error is a terminal
    // Called before a plot is drawn, to create the QGuiApplication that drawing text needs
    // where there is none yet.
    std::function<void()> prepareDrawing = nullptr;
    // Called as the run begins, once the outputs are open: from then on a stopping signal sets
    // interrupted instead of ending the process, which before had nothing to keep.
    std::function<void()> catchSignals = nullptr;
    // Whether standard output is a pipe whose reader has gone: asked during the runs, so that
    // a closed reader ends them before the next row is due.
    std::function<bool()> readerGone = nullptr;
};

// The whole tool: reads the arguments that follow the program's name, runs the points, writes
// the table to out, progress and messages to err and the files the options name. A CSV file
// named "-" goes to out, and the table to err. Once out fails or its reader goes, the runs stop
// and the finished points still go into the files. Returns the exit status.
int runLabTool(const QStringList& arguments, QTextStream& out, QTextStream& err,
               const LabEnvironment& environment);
