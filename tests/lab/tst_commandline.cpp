// The built tool as a student runs it, in a child process: its status, its messages and the
// files it leaves, when writes fail, signals arrive and gases are absurd, beside sound runs.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString tool = QStringLiteral(MFP_LAB_TOOL);
const QByteArray oldContent = "results of last week\n";

// A small quick gas, and its CSV once written into a fresh file.
const QStringList quickGas{"--count1=20",  "--count2=20", "--width=200",
                           "--height=200", "--steps=50",  "--seed=3"};
const QStringList quickSweep = quickGas + QStringList{"--sweep", "count1=10:20:10"};
// A sweep whose first point ends at once and whose second runs for minutes, and that first
// point alone; a signal sent after the first point's rows stops the second.
// Both are stepped alike, so that the sweep's first row is the first point's.
const QStringList firstPoint{"--count1=1", "--count2=0", "--radius1=1", "--steps=20000",
                             "--substeps=1"};
const QStringList longSweep = firstPoint + QStringList{"--sweep", "count1=1:40001:40000"};
// One long point, for a signal before any point has finished.
const QStringList longPoint{"--count1=40001", "--count2=0", "--radius1=1", "--steps=20000"};

// Lines on standard output before the first table row (the columns' titles and their units),
// and after the first point's two; counted from a run of the tool by initTestCase, since the
// heading says more for some runs than others.
int headingLines = 0;
int firstRowsLines = 0;

// The signals sent to the tool, each after a gap, once its standard output holds afterLines
// lines; the tool starts with the ignored one ignored, as under nohup, and the rest as from a
// terminal.
struct SignalPlan
{
    int ignored = 0;
    QList<int> sent;
    int gapMilliseconds = 0;
    int afterLines = 0;
};

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray runForCsv(const QStringList& arguments, const QString& path)
{
    QProcess process;
    process.start(tool, arguments + QStringList{"--csv", path});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return contents(path);
}

// Fills the file system of the folder to its last byte.
bool fill(const QString& folder)
{
    QFile filler(QDir(folder).filePath("filler"));
    if (!filler.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    return filler.error() != QFileDevice::NoError;
}

bool isFifo(const QString& path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

bool isCharacterDevice(const QString& path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISCHR(status.st_mode);
}

int lineCount(const QByteArray& text)
{
    return text.count('\n');
}

} // namespace

Q_DECLARE_METATYPE(SignalPlan)

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void run_data();
    void run();

private:
    void prepare(const QStringList& before, const QString& folder);
    void checkAfter(const QString& path, const QString& kind, const QByteArray& fifoReceived);

    QTemporaryDir references;
    QTemporaryDir fullDisk;
    bool mounted = false;
    QByteArray pointCsv;
    QByteArray firstPointCsv;
    QString scratch;
};

void CommandLineTest::initTestCase()
{
    QVERIFY(QFileInfo(tool).isExecutable());
    QProcess heading;
    heading.start(tool, quickGas);
    QVERIFY(heading.waitForFinished(60000) && heading.exitCode() == 0);
    const QList<QByteArray> lines = heading.readAllStandardOutput().split('\n');
    const auto header = std::find_if(lines.begin(), lines.end(), [](const QByteArray& line) {
        return line.contains(" species ");
    });
    QVERIFY(header != lines.end());
    headingLines = int(header - lines.begin()) + 2;
    firstRowsLines = headingLines + 2;

    pointCsv = runForCsv(quickGas, references.filePath("point.csv"));
    QCOMPARE(lineCount(pointCsv), 2);
    QVERIFY(pointCsv.startsWith("temperature_K,mass1_amu,radius1_nm,count1,"));
    QVERIFY(pointCsv.contains("\n1273,2,3,20,2,2,20,200,200,"));
    firstPointCsv = runForCsv(firstPoint, references.filePath("first.csv"));
    QCOMPARE(lineCount(firstPointCsv), 2);
    QVERIFY(firstPointCsv.contains("\n1273,2,1,1,2,2,0,1000,800,"));

    // A file system of its own that can be filled; only root may mount one.
    QProcess mount;
    mount.start("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", fullDisk.path()});
    mounted = mount.waitForFinished() && mount.exitStatus() == QProcess::NormalExit &&
              mount.exitCode() == 0;
}

void CommandLineTest::cleanupTestCase()
{
    if (mounted)
        QProcess::execute("umount", {fullDisk.path()});
}

// Arguments and names: @ is a fresh folder, # a folder on a full file system. Before: name=old
// (a file of old results), name=fifo, or name->target (a symbolic link). Standard output is a
// pipe or a file named. After: the state of each file, which must be the only files in the
// folders: absent, old, point (the quick gas's CSV, byte for byte), first (the first point's),
// "rows N" (a CSV with N rows), png, fifo (still one, and its reader got the quick gas's CSV)
// or device (still a device node); stdout=point for standard output.
void CommandLineTest::run_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("standardOutput");
    QTest::addColumn<SignalPlan>("signalPlan");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("after");

    const QStringList none;
    const QStringList csv{"--csv", "@/results.csv"};
    const QStringList existing{"@/results.csv=old"};
    const QString pipe = QStringLiteral("pipe");
    const QString full = QStringLiteral("/dev/full");
    const QString space = QStringLiteral("No space left on device");

    QTest::newRow("a fresh file") << quickGas + csv << none << pipe << SignalPlan{} << 0 << ""
                                  << QStringList{"@/results.csv=point"};
    QTest::newRow("an existing file replaced") << quickGas + csv << existing << pipe << SignalPlan{}
                                               << 0 << "" << QStringList{"@/results.csv=point"};
    QTest::newRow("- into a pipe") << quickGas + QStringList{"--csv", "-"} << none << pipe
                                   << SignalPlan{} << 0 << "species" << QStringList{"stdout=point"};
    QTest::newRow("/dev/stdout into a pipe")
        << quickGas + QStringList{"--csv", "/dev/stdout"} << none << pipe << SignalPlan{} << 0
        << "species" << QStringList{"stdout=point"};
    QTest::newRow("a FIFO") << quickGas + csv << QStringList{"@/results.csv=fifo"} << pipe
                            << SignalPlan{} << 0 << "" << QStringList{"@/results.csv=fifo"};
    QTest::newRow("a device node") << quickGas + QStringList{"--csv", "/dev/null"} << none << pipe
                                   << SignalPlan{} << 0 << "" << QStringList{"/dev/null=device"};
    QTest::newRow("a sweep with its plot")
        << quickSweep + csv + QStringList{"--plot", "@/plot.png"} << none << pipe << SignalPlan{}
        << 0 << "" << QStringList{"@/results.csv=rows 2", "@/plot.png=png"};

    // Stopped before the long run, not after it.
    QTest::newRow("full standard output") << longPoint << none << full << SignalPlan{} << 1
                                          << "cannot write standard output: " + space << none;
    QTest::newRow("full standard output keeps the file")
        << quickGas + csv << existing << full << SignalPlan{} << 1 << "standard output: " + space
        << QStringList{"@/results.csv=old"};
    QTest::newRow("- into full standard output") << quickGas + QStringList{"--csv", "-"} << none
                                                 << full << SignalPlan{} << 1 << space << none;
    QTest::newRow("a full device")
        << quickGas + QStringList{"--csv", "/dev/full"} << none << pipe << SignalPlan{} << 1
        << "cannot write /dev/full: " + space << QStringList{"/dev/full=device"};
    QTest::newRow("a full disk keeps the file")
        << quickGas + QStringList{"--csv", "#/results.csv"} << QStringList{"#/results.csv=old"}
        << pipe << SignalPlan{} << 1 << "cannot write #/results.csv: " + space
        << QStringList{"#/results.csv=old"};
    QTest::newRow("a full disk leaves no file")
        << quickGas + QStringList{"--csv", "#/results.csv"} << none << pipe << SignalPlan{} << 1
        << space << QStringList{"#/results.csv=absent"};

    QTest::newRow("csv and plot one name")
        << quickSweep + QStringList{"--csv", "@/same.png", "--plot", "@/same.png"} << none << pipe
        << SignalPlan{} << 2 << "same file" << QStringList{"@/same.png=absent"};
    QTest::newRow("csv and plot one name spelt twice")
        << quickSweep + QStringList{"--csv", "@/./same.png", "--plot", "@/same.png"} << none << pipe
        << SignalPlan{} << 2 << "same file" << QStringList{"@/same.png=absent"};
    QTest::newRow("plot through a link to the csv")
        << quickSweep + csv + QStringList{"--plot", "@/alias.png"}
        << QStringList{"@/results.csv=old", "@/alias.png->results.csv"} << pipe << SignalPlan{} << 2
        << "same file" << QStringList{"@/results.csv=old", "@/alias.png=old"};
    QTest::newRow("plot through a link to the csv to come")
        << quickSweep + csv + QStringList{"--plot", "@/alias.png"}
        << QStringList{"@/alias.png->results.csv"} << pipe << SignalPlan{} << 2 << "same file"
        << QStringList{"@/results.csv=absent"};
    QTest::newRow("a failed plot keeps the csv")
        << quickSweep + csv + QStringList{"--plot", "@/full.png"}
        << QStringList{"@/results.csv=old", "@/full.png->/dev/full"} << pipe << SignalPlan{} << 1
        << "cannot write @/full.png: " + space
        << QStringList{"@/results.csv=old", "@/full.png=device"};
    QTest::newRow("a plot on a full disk leaves no csv")
        << quickSweep + csv + QStringList{"--plot", "#/plot.png"} << none << pipe << SignalPlan{}
        << 1 << "cannot write #/plot.png: " + space
        << QStringList{"@/results.csv=absent", "#/plot.png=absent"};

    QTest::newRow("SIGINT after the first point")
        << longSweep + csv << existing << pipe << SignalPlan{0, {SIGINT}, 0, firstRowsLines}
        << 128 + SIGINT << "interrupted by SIGINT with the runs in child processes"
        << QStringList{"@/results.csv=first"};
    QTest::newRow("SIGINT after the first point, one job")
        << longSweep + csv + QStringList{"--jobs", "1"} << existing << pipe
        << SignalPlan{0, {SIGINT}, 0, firstRowsLines} << 128 + SIGINT
        << "interrupted by SIGINT in frame" << QStringList{"@/results.csv=first"};
    QTest::newRow("SIGTERM after the first point")
        << longSweep + csv << none << pipe << SignalPlan{0, {SIGTERM}, 0, firstRowsLines}
        << 128 + SIGTERM << "keeping the 1 finished point" << QStringList{"@/results.csv=first"};
    QTest::newRow("SIGHUP after the first point")
        << longSweep + csv << existing << pipe << SignalPlan{0, {SIGHUP}, 0, firstRowsLines}
        << 128 + SIGHUP << "SIGHUP" << QStringList{"@/results.csv=first"};
    QTest::newRow("SIGTERM twice, as timeout sends it")
        << longSweep + csv << none << pipe << SignalPlan{0, {SIGTERM, SIGTERM}, 1, firstRowsLines}
        << 128 + SIGTERM << "keeping the 1 finished point" << QStringList{"@/results.csv=first"};
    QTest::newRow("SIGHUP ignored, as under nohup")
        << longSweep + csv << none << pipe
        << SignalPlan{SIGHUP, {SIGHUP, SIGTERM}, 300, firstRowsLines} << 128 + SIGTERM
        << "interrupted by SIGTERM" << QStringList{"@/results.csv=first"};
    QTest::newRow("SIGINT before the first point")
        << longPoint + csv << existing << pipe << SignalPlan{0, {SIGINT}, 0, headingLines}
        << 128 + SIGINT << "no point had finished" << QStringList{"@/results.csv=old"};
    QTest::newRow("SIGTERM before the first point")
        << longPoint + csv << none << pipe << SignalPlan{0, {SIGTERM}, 0, headingLines}
        << 128 + SIGTERM << "no point had finished" << QStringList{"@/results.csv=absent"};
    QTest::newRow("SIGHUP before the first point")
        << longPoint + csv << existing << pipe << SignalPlan{0, {SIGHUP}, 0, headingLines}
        << 128 + SIGHUP << "interrupted by SIGHUP" << QStringList{"@/results.csv=old"};

    QTest::newRow("a step that overflows")
        << quickGas + csv + QStringList{"--dt", "1e308"} << existing << pipe << SignalPlan{} << 2
        << "is longer than a red disc can travel" << QStringList{"@/results.csv=old"};
    QTest::newRow("an infinite step")
        << quickGas + csv + QStringList{"--dt", "inf"} << existing << pipe << SignalPlan{} << 2
        << "--dt: expected a number of nanoseconds above 0" << QStringList{"@/results.csv=old"};
    QTest::newRow("a step that is not a number")
        << quickGas + csv + QStringList{"--dt", "nan"} << existing << pipe << SignalPlan{} << 2
        << "--dt: expected a number" << QStringList{"@/results.csv=old"};
    QTest::newRow("a step longer than the box")
        << csv + QStringList{"--width", "4000", "--height", "20", "--substeps", "1"} << existing
        << pipe << SignalPlan{} << 2 << "longer than a red disc can travel inside the box"
        << QStringList{"@/results.csv=old"};
    QTest::newRow("the step that message offers")
        << csv + QStringList{"--width", "4000",       "--height", "20",      "--dt",
                             "0.0421",  "--substeps", "1",        "--steps", "5"}
        << none << pipe << SignalPlan{} << 0
        << "warning: --substeps 1 steps each frame 44 times as coarsely as the demonstration"
        << QStringList{"@/results.csv=rows 1"};
    QTest::newRow("packing far above close packing")
        << csv + QStringList{"--count1",  "100000", "--count2", "100000", "--radius1", "1000",
                             "--radius2", "1000",   "--width",  "2001",   "--height",  "2001"}
        << existing << pipe << SignalPlan{} << 2 << "156923 times over"
        << QStringList{"@/results.csv=old"};
    QTest::newRow("a step of minutes among unequal discs")
        << csv + QStringList{"--count1",  "1", "--radius1", "1000", "--count2", "100000",
                             "--radius2", "1", "--width",   "2001", "--height", "2001"}
        << existing << pipe << SignalPlan{} << 2 << "pairs of discs"
        << QStringList{"@/results.csv=old"};
    // The box of the full-screen dialog on an 800 x 600 screen, with its largest gas.
    const QStringList densest{"--count1",  "500", "--count2", "500", "--radius1", "10",
                              "--radius2", "10",  "--width",  "483", "--height",  "526"};
    QTest::newRow("the demonstration's densest gas")
        << csv + densest + QStringList{"--steps", "3"} << none << pipe << SignalPlan{} << 0
        << "warning: the discs cover 1.237 of the box" << QStringList{"@/results.csv=rows 1"};
}

void CommandLineTest::prepare(const QStringList& before, const QString& folder)
{
    for (QString entry : before) {
        entry.replace('@', scratch).replace('#', fullDisk.path());
        const int link = entry.indexOf("->");
        const int equals = entry.indexOf('=');
        if (link > 0) {
            QVERIFY(QFile::link(entry.mid(link + 2), entry.left(link)));
        } else if (entry.mid(equals + 1) == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(entry.left(equals)).constData(), 0644), 0);
        } else {
            QFile file(entry.left(equals));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(oldContent) > 0);
        }
    }
    if (!folder.isEmpty())
        QVERIFY(fill(folder));
}

void CommandLineTest::checkAfter(const QString& path, const QString& kind,
                                 const QByteArray& fifoReceived)
{
    // A FIFO or a device is never read: the one would wait for a writer, the other never end.
    const bool special = kind == "fifo" || kind == "device";
    const QByteArray bytes = special ? QByteArray() : contents(path);
    if (kind == "absent") {
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
    } else if (kind == "old") {
        QCOMPARE(bytes, oldContent);
    } else if (kind == "point") {
        QCOMPARE(bytes, pointCsv);
    } else if (kind == "first") {
        QCOMPARE(bytes, firstPointCsv);
    } else if (kind.startsWith("rows ")) {
        QCOMPARE(lineCount(bytes), kind.mid(5).toInt() + 1);
        QVERIFY(bytes.startsWith(pointCsv.left(pointCsv.indexOf('\n') + 1)));
    } else if (kind == "png") {
        QVERIFY(!QImage::fromData(bytes, "PNG").isNull());
    } else if (kind == "fifo") {
        QVERIFY(isFifo(path));
        QCOMPARE(fifoReceived, pointCsv);
    } else {
        QCOMPARE(kind, QStringLiteral("device"));
        QVERIFY(isCharacterDevice(path));
    }
}

void CommandLineTest::run()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, before);
    QFETCH(QString, standardOutput);
    QFETCH(SignalPlan, signalPlan);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(QStringList, after);

    const bool onFullDisk = (arguments + before + after).join(' ').contains('#');
    if (onFullDisk && !mounted)
        QSKIP("a full file system needs a tmpfs, which only root can mount");
    QTemporaryDir folder;
    scratch = folder.path();
    if (onFullDisk)
        QProcess::execute("sh", {"-c", "rm -rf \"$0\"/*", fullDisk.path()});
    prepare(before, onFullDisk ? fullDisk.path() : QString());
    if (QTest::currentTestFailed())
        return;
    arguments.replaceInStrings("@", scratch).replaceInStrings("#", fullDisk.path());
    message.replace('@', scratch).replace('#', fullDisk.path());

    // A FIFO's reader is there before the tool opens it, as a shell's would be.
    int reader = -1;
    for (const QString& entry : before) {
        if (entry.endsWith("=fifo"))
            reader = ::open(QFile::encodeName(QString(entry).replace('@', scratch).chopped(5)),
                            O_RDONLY | O_NONBLOCK);
    }

    QProcess process;
    if (standardOutput != "pipe")
        process.setStandardOutputFile(standardOutput);
    process.setChildProcessModifier([ignored = signalPlan.ignored] {
        for (const int stop : {SIGINT, SIGTERM, SIGHUP})
            std::signal(stop, stop == ignored ? SIG_IGN : SIG_DFL);
    });
    process.start(tool, arguments);
    QVERIFY(process.waitForStarted());
    QByteArray out;
    if (!signalPlan.sent.isEmpty()) {
        while (lineCount(out) < signalPlan.afterLines && process.waitForReadyRead(20000))
            out += process.readAllStandardOutput();
        QVERIFY2(lineCount(out) >= signalPlan.afterLines, out.constData());
    }
    for (int i = 0; i < signalPlan.sent.size(); ++i) {
        if (i > 0)
            QTest::qSleep(signalPlan.gapMilliseconds);
        QCOMPARE(::kill(pid_t(process.processId()), signalPlan.sent[i]), 0);
    }
    if (!process.waitForFinished(20000))
        process.kill();
    out += process.readAllStandardOutput();
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    QByteArray fifoReceived;
    if (reader >= 0) {
        char buffer[65536];
        const ssize_t got = ::read(reader, buffer, sizeof buffer);
        fifoReceived = QByteArray(buffer, int(std::max<ssize_t>(got, 0)));
        ::close(reader);
    }

    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);
    if (message.isEmpty())
        QVERIFY2(!err.contains("mean-free-path-lab:"), qPrintable(err));
    else
        QVERIFY2(err.contains(message), qPrintable(err));

    // Every file the row names is as it says, and no other is left in the folders.
    QStringList expected[2];
    for (QString entry : before + after) {
        const bool full = entry.startsWith('#');
        const QString name = entry.mid(2).section(QRegularExpression("->|="), 0, 0);
        if (entry.startsWith('@') || full)
            expected[full] << name;
    }
    for (QString entry : after) {
        entry.replace('@', scratch).replace('#', fullDisk.path());
        const int equals = entry.lastIndexOf('=');
        const QString kind = entry.mid(equals + 1);
        const QString path = entry.left(equals);
        if (path == "stdout")
            QCOMPARE(out, pointCsv);
        else
            checkAfter(path, kind, fifoReceived);
        if (kind == "absent")
            expected[path.startsWith(fullDisk.path())].removeAll(QFileInfo(path).fileName());
    }
    if (onFullDisk)
        expected[1] << "filler";
    const QDir::Filters all = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    for (QStringList& names : expected) {
        names.removeDuplicates();
        names.sort();
    }
    QCOMPARE(QDir(scratch).entryList(all, QDir::Name), expected[0]);
    if (onFullDisk)
        QCOMPARE(QDir(fullDisk.path()).entryList(all, QDir::Name), expected[1]);
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
