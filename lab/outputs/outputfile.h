#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>

class QTextStream;

// A file the tool writes its results into, named by its bytes (see filename.h). A regular
// file, or a name not taken yet, is replaced as a whole: the content goes into a temporary copy
// in the same folder that takes the name only once it is complete. A device node or a FIFO
// cannot be replaced and is written into directly, and so is the tool's standard output, named
// "-" or by any name of the file it is.
class OutputFile
{
public:
    OutputFile(const QString& path, QTextStream& standardOutput);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool isStandardOutput() const { return toStandardOutput; }

    // Checks before the run that the file can be written: its name's length, its folder and
    // the right to write there. A device is opened here and kept open, and so is a FIFO once a
    // reader has come; waiting tells what it waits for after a second. A file to replace is
    // left as it was. Returns what went wrong, naming the file; empty when nothing did.
    QString open(const std::function<void(const QString&)>& waiting);
    // Writes the whole content where it can still be withdrawn, into the temporary copy of a
    // file to replace; a direct output only keeps it.
    QString stage(const QByteArray& content);
    // Makes the staged content final: the copy takes the file's name, or the content is written
    // into the direct output.
    QString commit();
    bool isDirect() const { return toStandardOutput || direct >= 0; }

private:
    QString failure(const QString& cause) const;
    QString failure(int error) const;

    QString path;
    QByteArray target; // the name to replace, through any links
    QTextStream& standardOutput;
    bool toStandardOutput;
    int direct = -1;
    QByteArray copy; // the temporary copy's name, while it exists
    QByteArray pending;
};

struct OutputContent
{
    OutputFile* file;
    QByteArray content;
};

// Writes every content into its file, all or nothing as far as the files allow: each file to
// replace is staged first, then the direct outputs are written, and only then do the copies
// take their names. A failure is returned; a failed write leaves every file to replace as it
// was, while a direct output written before it keeps what it got (and only a failed rename of
// a later copy could leave an earlier one renamed).
QString writeTogether(const QVector<OutputContent>& outputs);

// The two names lead to one file: the same file where it exists, or the same name in the same
// folder where it does not, through any links.
bool sameFile(const QString& first, const QString& second);

// What went wrong with a stream's writes, in words, or empty when nothing did.
QString streamError(const QTextStream& stream);
