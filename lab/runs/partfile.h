#pragma once

#include "lab/options/options.h"
#include "lab/runs/runqueue.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

// A part's file: what the sweep is, the tool that ran it, and each of its runs with its place.
QByteArray partText(const LabOptions& options, const QVector<int>& runs,
                    const std::vector<RunOutcome>& outcomes);

// A part's file as read back.
struct Part
{
    QString file;
    int part = 0;
    int parts = 0;
    QStringList arguments; // the sweep's options, as runArguments
    QVector<int> runs;     // ascending places
    std::vector<RunOutcome> outcomes;
    QString error; // what is wrong with the file, naming it; empty when it is good
};

Part readPart(const QString& file, const QByteArray& text);

// The bytes every part begins with, by which another file, an endless device's among them, is
// told apart before it is read whole.
QByteArray partBeginning();

// The tool that writes a part: its version and the layout of the results it carries.
QString partTool();
