#pragma once

#include <QStringList>

#include <atomic>
#include <functional>

class QTextStream;

// Exit statuses of the tool.
constexpr int exitBadInput = 2;
constexpr int exitInterrupted = 130;

// What the tool takes from the process around it.
struct LabEnvironment
{
    const std::atomic<bool>* interrupted = nullptr; // set when the user asks it to stop
    bool showProgress = false;                      // standard error is a terminal
    // Called before a plot is drawn, to create the QGuiApplication that drawing text needs
    // where there is none yet.
    std::function<void()> prepareDrawing = nullptr;
};

// The whole tool: reads the arguments that follow the program's name, runs the points, writes
// the table to out, progress and messages to err and the files the options name. Returns the exit
// status.
int runLabTool(const QStringList& arguments, QTextStream& out, QTextStream& err,
               const LabEnvironment& environment);
