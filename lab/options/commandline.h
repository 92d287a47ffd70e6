#pragma once

#include "lab/options/options.h"

#include <QString>
#include <QStringList>

struct ParsedOptions
{
    LabOptions options;
    QString error; // names the option and what it accepts; empty when the line is good
    // What is unphysical about the densest gas of a good line, and a step far coarser than the
    // demonstration's; may be empty.
    QStringList warnings;
};

// Reads the arguments that follow the program's name.
ParsedOptions parseOptions(const QStringList& arguments);

// What --help prints.
QString usageText();

// Reads K/N, part K of N parts; false where it is none.
bool readShard(const QString& text, Shard& shard);
