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
#include <dirent.h>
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
// The bytes of the long sweep's heading, up to its first rows.
int sweepHeadingBytes = 0;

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

// The bytes of a name given with octal escapes such as \377, as a shell's printf gives them.
QByteArray nameBytes(const QString& name)
{
    QByteArray bytes = name.toUtf8();
    for (int at = bytes.indexOf('\\'); at >= 0; at = bytes.indexOf('\\', at + 1))
        bytes.replace(at, 4, QByteArray(1, char(bytes.mid(at + 1, 3).toInt(nullptr, 8))));
    return bytes;
}

// The CSV's value in the named column of its first row.
QByteArray csvField(const QByteArray& csv, const QByteArray& column)
{
    const QList<QByteArray> lines = csv.split('\n');
    if (lines.size() < 2)
        return {};
    const int index = int(lines[0].split(',').indexOf(column));
    const QList<QByteArray> fields = lines[1].split(',');
    return index >= 0 && index < fields.size() ? fields[index] : QByteArray();
}

QByteArray contents(const QString& path)
{
    const int fd = ::open(nameBytes(path).constData(), O_RDONLY | O_NONBLOCK);
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return {};
    return file.readAll();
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

// Every name in the folder, as the system lists its bytes: QDir leaves out a name that is no
// UTF-8.
QStringList entriesOf(const QString& folder)
{
    QStringList names;
    DIR* listing = ::opendir(QFile::encodeName(folder).constData());
    while (const dirent* entry = listing ? ::readdir(listing) : nullptr) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << QFile::decodeName(name);
    }
    if (listing)
        ::closedir(listing);
    names.sort();
    return names;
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
    void killedToolLeavesNoChild();

private:
    void prepare(const QStringList& before, const QString& folder, bool padded);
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
    QProcess sweep;
    sweep.start(tool, longSweep);
    QByteArray sweepHeading;
    while (lineCount(sweepHeading) < headingLines && sweep.waitForReadyRead(20000))
        sweepHeading += sweep.readAllStandardOutput();
    sweep.kill();
    sweep.waitForFinished();
    QVERIFY(lineCount(sweepHeading) >= headingLines);
    for (int line = 0; line < headingLines; ++line)
        sweepHeadingBytes = int(sweepHeading.indexOf('\n', sweepHeadingBytes)) + 1;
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

// Arguments and names: @ is a fresh folder, # a folder on a full file system; \377 in a name is
// that byte. Before: name=old (a file of old results), name=fifo, "name=late fifo" (its reader
// comes once the tool says it waits), or name->target (a symbolic link). Standard output is a
// pipe, "head N" (a reader that leaves after N lines), closed, padded (a file on the full disk
// with room for the heading alone) or a file named. After: the state of each file, which must
// be the only files in the folders: absent, old, empty, present, point (the quick gas's CSV,
// byte for byte), first (the first point's), "rows N" (a CSV with N rows), "frames N" (its
// frames), "kinetic SPEEDS LOW:HIGH" (its speed draw and kinetic temperature), png, fifo (still
// one, and its reader got the quick gas's CSV), "unread fifo" (its reader got nothing) or
// device (still a device node); stdout=point for standard output.
// A first argument LANG=NAME names the tool's locale.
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

    // Stopped at once, the first point kept where it was meant to go.
    QTest::newRow("standard output's disk full after the heading")
        << longSweep + csv << none << QStringLiteral("padded") << SignalPlan{} << 1
        << "cannot write standard output: " + space
        << QStringList{"@/results.csv=first", "#/stdout=present"};
    QTest::newRow("a plot into standard output")
        << quickSweep + QStringList{"--plot", "@/plot.png"} << none << QStringLiteral("@/plot.png")
        << SignalPlan{} << 2 << "is standard output" << QStringList{"@/plot.png=empty"};
    QTest::newRow("standard output closed and a FIFO")
        << quickGas + csv << QStringList{"@/results.csv=fifo"} << QStringLiteral("closed")
        << SignalPlan{} << 1 << "cannot write standard output: Bad file descriptor"
        << QStringList{"@/results.csv=unread fifo"};
    QTest::newRow("standard output closed and a device")
        << quickGas + QStringList{"--csv", "/dev/null"} << none << QStringLiteral("closed")
        << SignalPlan{} << 1 << "no point had finished" << QStringList{"/dev/null=device"};
    QTest::newRow("a FIFO whose reader comes late")
        << quickGas + csv << QStringList{"@/results.csv=late fifo"} << pipe << SignalPlan{} << 0
        << "waiting for a reader of the FIFO" << QStringList{"@/results.csv=fifo"};
    QTest::newRow("a name too long, before the run")
        << longPoint + QStringList{"--csv", "@/" + QString(252, 'a') + ".csv"} << none << pipe
        << SignalPlan{} << 2 << "256 bytes long, more than the 255" << none;
    QTest::newRow("a folder that is not there, before the run")
        << longPoint + QStringList{"--csv", "@/missing/results.csv"} << none << pipe << SignalPlan{}
        << 2 << "there is no folder" << none;
    QTest::newRow("a name that is no UTF-8, written as its bytes")
        << quickGas + QStringList{"--csv", "@/bad\\377.csv"} << none << pipe << SignalPlan{} << 0
        << "" << QStringList{"@/bad\\377.csv=point"};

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
    QTest::newRow("SIGPIPE after the first point")
        << longSweep + csv << existing << pipe << SignalPlan{0, {SIGPIPE}, 0, firstRowsLines}
        << 128 + SIGPIPE << "interrupted by SIGPIPE" << QStringList{"@/results.csv=first"};
    QTest::newRow("reader closed after the first point, as by head")
        << longSweep + csv << existing << QStringLiteral("head %1").arg(firstRowsLines)
        << SignalPlan{} << 128 + SIGPIPE << "cannot write standard output: Broken pipe"
        << QStringList{"@/results.csv=first"};
    QTest::newRow("reader closed after the first point, one job")
        << longSweep + csv + QStringList{"--jobs", "1"} << none
        << QStringLiteral("head %1").arg(firstRowsLines) << SignalPlan{} << 128 + SIGPIPE
        << "keeping the 1 finished point" << QStringList{"@/results.csv=first"};
    QTest::newRow("reader closed before the first point, as by head -1")
        << longPoint + csv << existing << QStringLiteral("head 1") << SignalPlan{} << 128 + SIGPIPE
        << "no point had finished" << QStringList{"@/results.csv=old"};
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
    QTest::newRow("the exact engine near close packing")
        << csv + QStringList{"--method", "exact", "--width", "126", "--height", "126"} << existing
        << pipe << SignalPlan{} << 2 << "the discs cover 0.900 of the box, more than the 0.8"
        << QStringList{"@/results.csv=old"};
    QTest::newRow("compared above close packing")
        << csv + QStringList{"--compare", "--width", "119", "--height", "119"} << existing << pipe
        << SignalPlan{} << 2 << "more than the 0.8 the exact engine"
        << QStringList{"@/results.csv=old"};
    QTest::newRow("the exact engine in a box too thin to pass")
        << csv + QStringList{"--method", "exact", "--width", "4000", "--height", "8"} << existing
        << pipe << SignalPlan{} << 2 << "leaves two red discs no room to pass"
        << QStringList{"@/results.csv=old"};
    // One frame of seconds, SIGTERM a second into it (after an ignored SIGHUP at its start): a
    // run that looks at the interrupt only between frames would finish it and end with 0.
    QTest::newRow("SIGTERM within a frame of the exact engine")
        << csv + QStringList{"--method",  "exact", "--count1", "100000", "--count2",   "0",
                             "--radius1", "1",     "--width",  "40000",  "--height",   "40000",
                             "--frames",  "1",     "--dt",     "100",    "--substeps", "1"}
        << existing << pipe << SignalPlan{SIGHUP, {SIGHUP, SIGTERM}, 1000, headingLines}
        << 128 + SIGTERM << "interrupted by SIGTERM in frame 1 of point 1"
        << QStringList{"@/results.csv=old"};
    QTest::newRow("a sweep of a million runs")
        << csv + QStringList{"--sweep", "count1=100:1000:1", "--seeds", "1000"} << existing << pipe
        << SignalPlan{} << 2 << "901000 runs, more than the 100000"
        << QStringList{"@/results.csv=old"};
    QTest::newRow("path histograms past the memory limit")
        << csv + QStringList{"--histogram", "path", "--seeds", "1000", "--frames", "1000000"}
        << existing << pipe << SignalPlan{} << 2 << "MB the tool holds"
        << QStringList{"@/results.csv=old"};
    QTest::newRow("a time of whole frames")
        << csv + QStringList{"--count1", "2", "--count2", "0", "--time", "1360"} << none << pipe
        << SignalPlan{} << 0 << "" << QStringList{"@/results.csv=frames 20000"};
    QTest::newRow("the demonstration's speeds, far colder than T")
        << quickGas + csv << none << pipe << SignalPlan{} << 0 << ""
        << QStringList{"@/results.csv=kinetic demonstration 0.5:1.2"};
    QTest::newRow("physical speeds at T")
        << quickGas + csv + QStringList{"--speeds", "physical", "--frames", "5",
                                        "--count1", "400",      "--count2", "400"}
        << none << pipe << SignalPlan{} << 0 << ""
        << QStringList{"@/results.csv=kinetic physical 1100:1450"};
    QTest::newRow("the frame at fault named")
        << csv + QStringList{"--sweep", "dt=0.068:1000:100"} << existing << pipe << SignalPlan{}
        << 2 << "--dt: a frame of 900.068 ns needs" << QStringList{"@/results.csv=old"};
    QTest::newRow("frames and time, refused in Russian")
        << QStringList{"LANG=ru_RU.UTF-8", "--frames", "10", "--time", "5"} << none << pipe
        << SignalPlan{} << 2 << "--time: укажите либо --frames, либо --time, но не оба" << none;
    QTest::newRow("--help with a value") << QStringList{"--help=x"} << none << pipe << SignalPlan{}
                                         << 2 << "--help: takes no value" << none;
    QTest::newRow("--version with a value")
        << QStringList{"--version=2"} << none << pipe << SignalPlan{} << 2
        << "--version: takes no value" << none;
    QTest::newRow("one sub-step a frame in a hot gas")
        << quickGas + csv + QStringList{"--temperature", "100000", "--substeps", "1"} << none
        << pipe << SignalPlan{} << 0 << "warning: --substeps 1 steps each frame"
        << QStringList{"@/results.csv=rows 1"};
    // The box of the full-screen dialog on an 800 x 600 screen, with its largest gas.
    const QStringList densest{"--count1",  "500", "--count2", "500", "--radius1", "10",
                              "--radius2", "10",  "--width",  "483", "--height",  "526"};
    QTest::newRow("the demonstration's densest gas")
        << csv + densest + QStringList{"--steps", "3"} << none << pipe << SignalPlan{} << 0
        << "warning: the discs cover 1.237 of the box" << QStringList{"@/results.csv=rows 1"};
}

void CommandLineTest::prepare(const QStringList& before, const QString& folder, bool padded)
{
    for (QString entry : before) {
        entry.replace('@', scratch).replace('#', fullDisk.path());
        const int link = entry.indexOf("->");
        const int equals = entry.indexOf('=');
        if (link > 0) {
            QVERIFY(QFile::link(entry.mid(link + 2), entry.left(link)));
        } else if (entry.mid(equals + 1).endsWith("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(entry.left(equals)).constData(), 0644), 0);
        } else {
            QFile file(entry.left(equals));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(oldContent) > 0);
        }
    }
    // Standard output on the full disk, with room for the heading and no more.
    if (padded) {
        QFile output(QDir(folder).filePath("stdout"));
        QVERIFY(output.open(QIODevice::WriteOnly));
        QVERIFY(output.write(QByteArray(4096 - sweepHeadingBytes - 1, 'x')) > 0);
    }
    if (!folder.isEmpty())
        QVERIFY(fill(folder));
}

void CommandLineTest::checkAfter(const QString& path, const QString& kind,
                                 const QByteArray& fifoReceived)
{
    // A FIFO or a device is never read: the one would wait for a writer, the other never end.
    const bool special = kind.endsWith("fifo") || kind == "device";
    const QByteArray bytes = special ? QByteArray() : contents(path);
    if (kind == "absent") {
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
    } else if (kind == "old") {
        QCOMPARE(bytes, oldContent);
    } else if (kind == "empty") {
        QCOMPARE(bytes, QByteArray());
    } else if (kind == "present") {
        QVERIFY2(::access(nameBytes(path).constData(), F_OK) == 0, qPrintable(path));
    } else if (kind.startsWith("frames ")) {
        QCOMPARE(csvField(bytes, "frames"), kind.mid(7).toUtf8());
    } else if (kind.startsWith("kinetic ")) {
        // kinetic SPEEDS LOW:HIGH, the draw and the range of the gas's kinetic temperature.
        const QStringList words = kind.split(' ');
        const double t = csvField(bytes, "kinetic_temperature_K").toDouble();
        QCOMPARE(csvField(bytes, "speeds"), words[1].toUtf8());
        QVERIFY2(t >= words[2].section(':', 0, 0).toDouble() &&
                     t <= words[2].section(':', 1, 1).toDouble(),
                 qPrintable(QString::number(t)));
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
    } else if (kind == "unread fifo") {
        QVERIFY(isFifo(path));
        QCOMPARE(fifoReceived, QByteArray());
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
    prepare(before, onFullDisk ? fullDisk.path() : QString(), standardOutput == "padded");
    if (standardOutput == "padded")
        QVERIFY(QFileInfo::exists(fullDisk.filePath("stdout")));
    if (QTest::currentTestFailed())
        return;
    arguments.replaceInStrings("@", scratch).replaceInStrings("#", fullDisk.path());
    message.replace('@', scratch).replace('#', fullDisk.path());

    // A FIFO's reader is there before the tool opens it, as a shell's would be; a late one
    // comes once the tool says that it waits.
    int reader = -1;
    QString lateFifo;
    for (const QString& entry : before) {
        const QString path = QString(entry).replace('@', scratch).section('=', 0, 0);
        if (entry.endsWith("=fifo"))
            reader = ::open(QFile::encodeName(path), O_RDONLY | O_NONBLOCK);
        else if (entry.endsWith("=late fifo"))
            lateFifo = path;
    }

    QProcess process;
    // A first argument LANG=NAME runs the tool under that locale, as env would.
    if (!arguments.isEmpty() && arguments.first().startsWith("LANG=")) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            environment.remove(QLatin1String(name));
        environment.insert("LANG", arguments.takeFirst().mid(5));
        process.setProcessEnvironment(environment);
    }
    if (standardOutput == "padded")
        process.setStandardOutputFile(fullDisk.filePath("stdout"), QIODevice::Append);
    else if (standardOutput != "pipe" && standardOutput != "closed" &&
             !standardOutput.startsWith("head "))
        process.setStandardOutputFile(
            QString(standardOutput).replace('@', scratch).replace('#', fullDisk.path()));
    process.setChildProcessModifier(
        [ignored = signalPlan.ignored, closed = standardOutput == "closed"] {
            for (const int stop : {SIGINT, SIGTERM, SIGHUP})
                std::signal(stop, stop == ignored ? SIG_IGN : SIG_DFL);
            if (closed)
                ::close(STDOUT_FILENO);
        });
    // A reader that closes after some lines: the status is the tool's.
    if (standardOutput.startsWith("head "))
        process.start("/bin/bash", QStringList{"-c",
                                               "set -o pipefail; \"$@\" | head -n " +
                                                   standardOutput.mid(5) + " > /dev/null",
                                               "bash", tool} +
                                       arguments);
    // A name that is no UTF-8 passes through the shell's printf, as a QString cannot hold it.
    else if (arguments.join(' ').contains('\\'))
        process.start("/bin/sh", QStringList{"-c",
                                             "tool=$1; shift; n=$#; for a; do set -- \"$@\" "
                                             "\"$(printf '%b' \"$a\")\"; done; shift $n; "
                                             "exec \"$tool\" \"$@\"",
                                             "sh", tool} +
                                     arguments);
    else
        process.start(tool, arguments);
    QVERIFY(process.waitForStarted());
    QByteArray errBytes;
    if (!lateFifo.isEmpty()) {
        process.setReadChannel(QProcess::StandardError);
        while (!errBytes.contains("waiting for a reader") && process.waitForReadyRead(5000))
            errBytes += process.readAllStandardError();
        process.setReadChannel(QProcess::StandardOutput);
        QVERIFY2(errBytes.contains("waiting for a reader"), errBytes.constData());
        reader = ::open(QFile::encodeName(lateFifo), O_RDONLY | O_NONBLOCK);
    }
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
    const QString err = QString::fromLocal8Bit(errBytes + process.readAllStandardError());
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

    // A name that is no UTF-8 is removed by its bytes, which the temporary folder cannot do.
    const auto removeEscaped = qScopeGuard([&] {
        for (const QString& entry : after) {
            if (entry.contains('\\'))
                ::unlink(nameBytes(QString(entry).replace('@', scratch).section('=', 0, 0)));
        }
    });
    // Every file the row names is as it says, and no other is left in the folders.
    QStringList expected[2];
    for (QString entry : before + after) {
        const bool full = entry.startsWith('#');
        const QString name = entry.mid(2).section(QRegularExpression("->|="), 0, 0);
        if (entry.startsWith('@') || full)
            expected[full] << QFile::decodeName(nameBytes(name));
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
            expected[path.startsWith(fullDisk.path())].removeAll(
                QFile::decodeName(nameBytes(QFileInfo(path).fileName())));
    }
    if (onFullDisk)
        expected[1] << "filler";
    for (QStringList& names : expected) {
        names.removeDuplicates();
        names.sort();
    }
    QCOMPARE(entriesOf(scratch), expected[0]);
    if (onFullDisk)
        QCOMPARE(entriesOf(fullDisk.path()), expected[1]);
}

// The state letter of a process, from /proc; empty when there is no such process.
QByteArray processState(qint64 pid)
{
    const QByteArray stat = contents(QStringLiteral("/proc/%1/stat").arg(pid));
    return stat.mid(stat.lastIndexOf(')') + 2, 1);
}

// A tool killed outright, as by the kernel when memory runs out, takes its runs' child processes
// with it: none is left running a second later.
void CommandLineTest::killedToolLeavesNoChild()
{
    QProcess process;
    process.start(tool, longPoint + QStringList{"--sweep", "seed=1:4:1", "--jobs", "4"});
    QVERIFY(process.waitForStarted());
    const qint64 pid = process.processId();
    const QString listing = QStringLiteral("/proc/%1/task/%1/children").arg(pid);
    QList<QByteArray> children;
    for (int look = 0; look < 200 && children.size() < 4; ++look) {
        QTest::qSleep(25);
        children = contents(listing).simplified().split(' ');
        children.removeAll(QByteArray());
    }
    QCOMPARE(children.size(), 4);
    QCOMPARE(::kill(pid_t(pid), SIGKILL), 0);
    QVERIFY(process.waitForFinished(5000));
    QTest::qSleep(1000);
    for (const QByteArray& child : children) {
        const QByteArray state = processState(child.toLongLong());
        QVERIFY2(state.isEmpty() || state == "Z", child + " is " + state);
    }
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
