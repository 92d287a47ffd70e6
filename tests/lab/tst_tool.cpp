/*
 * Runs the command-line lab tool inside the test process and judges it by what a user would see:
 * exit status, printed text, and the CSV or image files left behind. Most tests go through
 * runTool, which collects both text streams in strings, then read the file back with contents and
 * pick columns by their header names. Interruptions are played by an atomic flag handed to the
 * tool, set beforehand or by a timer thread while it runs. Bad command lines are a table of
 * arguments and expected messages, each checked in a fresh folder where nothing may be written.
 * Several tests depend on run time, so the sizes of their gases and the delays belong together.
 */
#include "gas/constants.h"
#include "gas/substeps.h"
#include "lab/labtool.h"
#include "lab/options/commandline.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <thread>

namespace {

// What one call of the tool left: the exit status and the full text of its output and error
// streams.
struct ToolRun
{
    int status;
    QString out;
    QString err;
};

// Calls the tool as a function, so no process is started and no real signal is needed. With the
// default null flag nothing can interrupt the run. The last member handed over is false here;
// progressGivesPaceAndTimeLeft passes true to get the progress line and therefore calls runLabTool
// itself.
ToolRun runTool(const QStringList& arguments, std::atomic<bool>* interrupted = nullptr)
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int status = runLabTool(arguments, outStream, errStream, {interrupted, nullptr, false});
    outStream.flush();
    errStream.flush();
    return {status, out, err};
}

// A file that cannot be opened reads as empty, just like an empty one. Callers catch this by
// counting lines: an empty array trimmed and split gives one empty line, never the two or more
// they expect.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A small quick gas.
const QStringList quickGas{QStringLiteral("--count1=40"), QStringLiteral("--count2=40"),
                           QStringLiteral("--width=300"), QStringLiteral("--height=300"),
                           QStringLiteral("--steps=300")};

} // namespace

// Qt Test calls each private slot as a test of its own, and a slot ending in _data supplies the
// rows for the test of the same name.
class ToolTest : public QObject
{
    Q_OBJECT

private slots:
    void sameSeedSameFile();
    void sweepWritesOneRowPerPoint();
    void sweepPlotIsDrawn();
    void exactMethodGivesTheSameColumns();
    void exactMethodSweepsAndPlots();
    void compareGivesTheStepOverTheExact();
    void interruptedRunWithoutPointLeavesTheFile();
    void framesAreSplitAsTheDemonstrationSplitsThem();
    void interruptedPartWritesNothing();
    void exactMethodTakesGasesBeyondTheStep();
    void progressGivesPaceAndTimeLeft();
    void energyRatioOfTheSpecies_data();
    void energyRatioOfTheSpecies();
    void badInput_data();
    void badInput();

private:
    // Shared by the tests and removed with the object. Each test uses file names of its own, so a
    // new test must not reuse one, or it could read what another left there.
    QTemporaryDir folder;
};

// Runs seeds 5, 5 and 6: the first two files must agree byte for byte, so nothing that varies
// between runs, such as a time of day, may enter the CSV. The third must differ, which shows that
// the seed reaches the gas.
void ToolTest::sameSeedSameFile()
{
    QByteArray files[3];
    const char* seeds[] = {"5", "5", "6"};
    for (int i = 0; i < 3; ++i) {
        const QString path = folder.filePath(QStringLiteral("seed%1.csv").arg(i));
        QCOMPARE(runTool(quickGas + QStringList{"--seed", seeds[i], "--csv", path}).status, 0);
        files[i] = contents(path);
    }
    const QByteArray& once = files[0];
    const QByteArray& twice = files[1];
    const QByteArray& other = files[2];
    // Two line ends: the header and the single row of an unswept run, the last line ended too.
    QCOMPARE(once.count('\n'), 2);
    QCOMPARE(twice, once);
    QVERIFY(other != once);
}

// From 20 in strides of 100 the points are 20 and 120; the next would be 220. With the header that
// makes three lines in the file.
void ToolTest::sweepWritesOneRowPerPoint()
{
    const QString path = folder.filePath("sweep.csv");
    // The last stride would overshoot 200 and is not run.
    const ToolRun run =
        runTool(quickGas + QStringList{"--sweep", "count1=20:200:100", "--csv", path});
    QCOMPARE(run.status, 0);
    const QList<QByteArray> lines = contents(path).trimmed().split('\n');
    QCOMPARE(lines.size(), 3);
    // Looked up by name, so columns may be added or moved without breaking the test. The check for
    // -1 must come before the index is used.
    const int column = lines[0].split(',').indexOf("count1");
    QVERIFY(column >= 0);
    QCOMPARE(lines[1].split(',')[column], QByteArray("20"));
    QCOMPARE(lines[2].split(',')[column], QByteArray("120"));
    // Two table lines, one per species, for each point.
    const auto rows = [&](const char* species) {
        // A table line starts with padding, the swept value and the species, as in "    20
        // red". MultilineOption lets ^ match at every line start instead of only at the start of
        // the text.
        return run.out.count(QRegularExpression(QStringLiteral("^ +\\d+ +%1 ").arg(species),
                                                QRegularExpression::MultilineOption));
    };
    QCOMPARE(rows("red"), 2);
    QCOMPARE(rows("blue"), 2);
}

// Checks colours rather than exact pixels, so fonts and layout may change while the two species
// must still show.
void ToolTest::sweepPlotIsDrawn()
{
    const QString path = folder.filePath("sweep.png");
    const ToolRun run =
        runTool(quickGas + QStringList{"--sweep", "count2=20:60:20", "--plot", path});
    QCOMPARE(run.status, 0);
    const QImage image(path);
    // The image is null when the file is missing or cannot be decoded.
    QVERIFY(!image.isNull());
    int red = 0;
    int blue = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each comparison adds 0 or 1. The limits take only strong colour: (255, 0, 0) counts
            // as red, while a pale (255, 128, 128), a grey or black text counts for neither.
            red += c.red() > 150 && c.green() < 80 && c.blue() < 80;
            blue += c.blue() > 150 && c.red() < 80 && c.green() < 80;
        }
    }
    // Marks, bars and the forecast curve of each species.
    QVERIFY2(red > 200 && blue > 200, qPrintable(QStringLiteral("%1 %2").arg(red).arg(blue)));
}

// The flag is already set when the run starts, so the tool stops in the first frame of the first
// point. With no finished point to save, the earlier file must survive unchanged, which means it
// may not be truncated when the run begins.
void ToolTest::interruptedRunWithoutPointLeavesTheFile()
{
    const QString path = folder.filePath("interrupted.csv");
    QFile file(path);
    // Puts known old contents in place; write returns the number of bytes, 4 for "old" and its
    // line end.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("old\n") == 4);
    file.close();
    std::atomic<bool> interrupted{true};
    const ToolRun run = runTool(quickGas + QStringList{"--csv", path}, &interrupted);
    // An interrupted run reports the signal's number added to a base, which tells it apart from
    // success and from bad input.
    QCOMPARE(run.status, exitSignalBase + SIGINT);
    QVERIFY(run.err.contains(QStringLiteral("interrupted by SIGINT in frame 1 of point 1")));
    QCOMPARE(contents(path), QByteArray("old\n"));
}

// Runs the same gas by both methods and compares the shape of the results, not their values: same
// header, one row each, with the method's name in its column.
void ToolTest::exactMethodGivesTheSameColumns()
{
    ToolRun runs[2];
    QList<QByteArray> lines[2];
    const char* methods[] = {"step", "exact"};
    for (int i = 0; i < 2; ++i) {
        const QString path = folder.filePath(QStringLiteral("%1.csv").arg(methods[i]));
        runs[i] = runTool(quickGas + QStringList{"--method", methods[i], "--csv", path});
        QCOMPARE(runs[i].status, 0);
        lines[i] = contents(path).trimmed().split('\n');
        QCOMPARE(lines[i].size(), 2);
        QVERIFY(runs[i].out.contains(QStringLiteral("Method: %1").arg(methods[i])));
    }
    QCOMPARE(lines[1][0], lines[0][0]);
    const QList<QByteArray> header = lines[0][0].split(',');
    const int method = header.indexOf("method");
    const int travelled = header.indexOf("travelled1_nm");
    QVERIFY(method >= 0 && travelled >= 0);
    QCOMPARE(lines[0][1].split(',')[method], QByteArray("step"));
    QCOMPARE(lines[1][1].split(',')[method], QByteArray("exact"));
    // The labels alone could be right while one engine did both runs. Differing travelled means
    // show that the option really changes the computation.
    QVERIFY(lines[0][1].split(',')[travelled] != lines[1][1].split(',')[travelled]);
    // The same table: its column titles and one line per species.
    const auto table = [](const QString& out) {
        const QStringList all = out.split(QLatin1Char('\n'));
        return all.mid(all.indexOf(QRegularExpression(QStringLiteral("^ species"))));
    };
    QCOMPARE(table(runs[1].out).size(), table(runs[0].out).size());
    QCOMPARE(table(runs[1].out)[0], table(runs[0].out)[0]);
}

// Sweeps 20, 40 and 60 with both a plot and a CSV asked for in one run; the last point falls
// exactly on the end of the range and is included, giving three rows and a header.
void ToolTest::exactMethodSweepsAndPlots()
{
    const QString plotPath = folder.filePath("exact.png");
    const QString csvPath = folder.filePath("exactsweep.csv");
    const ToolRun run =
        runTool(quickGas + QStringList{"--method=exact", "--sweep", "count2=20:60:20", "--plot",
                                       plotPath, "--csv", csvPath});
    QCOMPARE(run.status, 0);
    QVERIFY(!QImage(plotPath).isNull());
    const QList<QByteArray> lines = contents(csvPath).trimmed().split('\n');
    QCOMPARE(lines.size(), 4);
    // Skips the header. The method is the last column, so each row must end with it.
    for (const QByteArray& line : lines.mid(1))
        QVERIFY(line.endsWith(",exact"));
}

// The ratio printed for each species is the step's travelled mean over the exact run's, both of
// which the file holds.
void ToolTest::compareGivesTheStepOverTheExact()
{
    const QString path = folder.filePath("compare.csv");
    const ToolRun run = runTool(quickGas + QStringList{"--compare", "--csv", path});
    QCOMPARE(run.status, 0);
    const QList<QByteArray> lines = contents(path).trimmed().split('\n');
    // One header, then the step's row and the exact engine's row, in that order; the checks of the
    // last column below pin it.
    QCOMPARE(lines.size(), 3);
    const QList<QByteArray> header = lines[0].split(',');
    const QList<QByteArray> step = lines[1].split(',');
    const QList<QByteArray> exact = lines[2].split(',');
    QCOMPARE(step.last(), QByteArray("step"));
    QCOMPARE(exact.last(), QByteArray("exact"));
    // The pattern captures four numbers: the travelled ratio and its error, then the straight
    // ratio and its error. Only the first two are checked for value; the other two must merely be
    // there.
    for (const char* species : {"red", "blue"}) {
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("%1 step/exact: travelled ([0-9.]+) \\+- ([0-9.]+), "
                                              "straight ([0-9.]+) \\+- ([0-9.]+)")
                                   .arg(species))
                .match(run.out);
        QVERIFY2(match.hasMatch(), qPrintable(run.out));
        // Comparing with a QLatin1String compares the text; comparing two plain char pointers
        // would compare addresses.
        const int column =
            header.indexOf(species == QLatin1String("red") ? "travelled1_nm" : "travelled2_nm");
        const double ratio = step[column].toDouble() / exact[column].toDouble();
        // The file and the printed line are both rounded, so the ratios are compared within a
        // tolerance instead of for equality.
        QVERIFY2(std::abs(match.captured(1).toDouble() - ratio) < 1e-4,
                 qPrintable(QStringLiteral("%1 against %2").arg(match.captured(1)).arg(ratio)));
        QVERIFY(match.captured(2).toDouble() > 0);
    }
}

// Every case also names an output file, which must not appear.
// By default a frame of --dt runs in the sub-steps the dialog gives it; --substeps 1 is the
// plain step of --dt, and the heading tells the two apart.
void ToolTest::framesAreSplitAsTheDemonstrationSplitsThem()
{
    // The gas the tool is expected to run when given no settings, as in the call below. If the
    // tool's defaults change so that the number of sub-steps changes, this must change with them.
    const RunPoint form{{1273, 2, 3, 350, 2, 2, 350}, {1000, 800}};
    const int k = subStepsPerFrame(form, frameTime);
    // With one sub-step the default would be the same as --substeps 1, and the test could not tell
    // the two apart.
    QVERIFY(k > 1);
    const ToolRun policy = runTool({"--frames", "2"});
    QCOMPARE(policy.status, 0);
    // Two frames of 0.068 ns make the 0.136 ns simulated.
    QVERIFY2(policy.out.contains("Run: 2 frames of 0.068 ns (0.136 ns simulated)"),
             qPrintable(policy.out));
    // The expected text is built from the same function that the demonstration's rule comes from.
    // Were k 4, it would read "each frame in 4 sub-steps of 0.017 ns, as the demonstration".
    QVERIFY2(policy.out.contains(QStringLiteral("each frame in %1 sub-steps of %2 ns, as the "
                                                "demonstration")
                                     .arg(k)
                                     .arg(frameTime / nanometre / k)),
             qPrintable(policy.out));

    const ToolRun plain = runTool({"--frames", "2", "--substeps", "1"});
    QCOMPARE(plain.status, 0);
    // The line end right after "ns" matters: it shows that no mention of the demonstration
    // follows.
    QVERIFY2(plain.out.contains("each frame in one sub-step of 0.068 ns\n"), qPrintable(plain.out));
    QVERIFY(!plain.out.contains("as the demonstration steps"));
    // Here --steps counts frames, not sub-steps: two frames of 0.1 ns, each cut into four
    // sub-steps of 0.1 / 4 = 0.025 ns.
    const ToolRun split = runTool({"--steps", "2", "--dt", "0.1", "--substeps", "4"});
    QVERIFY2(split.out.contains("Run: 2 frames of 0.1 ns"), qPrintable(split.out));
    QVERIFY2(split.out.contains("each frame in 4 sub-steps of 0.025 ns\n"), qPrintable(split.out));
}

// A part is whole or not written: interrupted after its first run, it leaves the file as it
// was, where the same sweep run whole keeps its finished point.
void ToolTest::interruptedPartWritesNothing()
{
    const QString path = folder.filePath("interrupted.part");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("old\n") == 4);
    file.close();
    // A quick point and a long one.
    const QStringList sweep{"--count2", "0",    "--sweep", "count1=10:2000:1990",
                            "--steps",  "3000", "--jobs",  "1",
                            "--csv",    path};
    std::atomic<bool> interrupted{false};
    // Runs the tool on this thread while another sets the flag after 1.5 s.
    const auto stopAfterTheFirstRun = [&](const QStringList& arguments) {
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            interrupted = true;
        });
        const ToolRun run = runTool(arguments, &interrupted);
        // Joined before the flag is cleared. Otherwise a late stopper could set it again and end
        // the next run too early.
        stopper.join();
        interrupted = false;
        return run;
    };
    // Part 1 of 1 covers the whole sweep, so the two runs differ only in being a part or not. The
    // part goes first because the whole run replaces the old contents that the check below looks
    // for.
    const ToolRun part = stopAfterTheFirstRun(sweep + QStringList{"--shard", "1/1"});
    QCOMPARE(part.status, exitSignalBase + SIGINT);
    // The row for 10 discs was printed, so the first run had finished and the file was held back
    // by choice, not for want of a result.
    QVERIFY2(part.out.contains(QStringLiteral("    10     red")), qPrintable(part.out));
    QVERIFY2(part.err.contains(QStringLiteral("a part is written only once all its runs are done")),
             qPrintable(part.err));
    QCOMPARE(contents(path), QByteArray("old\n"));
    const ToolRun whole = stopAfterTheFirstRun(sweep);
    QCOMPARE(whole.status, exitSignalBase + SIGINT);
    QVERIFY2(whole.err.contains(QStringLiteral("keeping the 1 finished point")),
             qPrintable(whole.err));
}

// The exact engine runs gases of more discs than the time step takes, which is refused them.
void ToolTest::exactMethodTakesGasesBeyondTheStep()
{
    // 300000 discs is three times the step's limit of 100000. Radius 1 in a box of 60000 by 60000
    // leaves ample room, so only the count can be the reason for a refusal.
    const QStringList gas{"--count1", "300000", "--count2", "0",     "--radius1", "1",
                          "--width",  "60000",  "--height", "60000", "--steps",   "1"};
    const ToolRun run = runTool(gas + QStringList{"--method", "exact"});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.contains(QStringLiteral("N 300000;")), qPrintable(run.out));
    // The padding before the name picks out the table's row and passes over other lines that
    // mention red.
    const QStringList red = run.out.split(QLatin1Char('\n')).filter(QStringLiteral("     red"));
    QCOMPARE(red.size(), 1);
    // Collisions in the one frame: the discs are moving and meeting.
    const QStringList cells = red[0].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The size is tested first, so a short line fails the check instead of being read past its
    // end. The tenth of the 13 cells is the number of collisions.
    QVERIFY2(cells.size() == 13 && cells[9].toLongLong() > 100, qPrintable(red[0]));
    // The largest count allowed is only parsed, not run, which keeps the test quick.
    QVERIFY(parseOptions(gas + QStringList{"--method", "exact", "--count1", "1000000"})
                .error.isEmpty());
    // The same gas without --method falls to the time step and is turned away as bad input.
    QCOMPARE(runTool(gas).status, exitBadInput);
}

// A run of more than a few seconds shows its pace and the time left on the progress line.
void ToolTest::progressGivesPaceAndTimeLeft()
{
    // Lets the run go on for 4.5 s, long enough for the pace and the time left to appear, then
    // stops it.
    std::atomic<bool> interrupted{false};
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(4500));
        interrupted = true;
    });
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    // A thousand million frames cannot end before the stop, and the share done still rounds to 0
    // %, as the pattern expects: one per cent would already be ten million frames.
    const int status = runLabTool({"--steps", "1000000000", "--substeps", "1"}, outStream,
                                  errStream, {&interrupted, nullptr, true});
    // A std::thread destroyed without being joined ends the program, and the thread uses the flag,
    // so it is joined before any check can return from the test.
    stopper.join();
    errStream.flush();
    QCOMPARE(status, exitSignalBase + SIGINT);
    // The carriage return at the front lets each progress line overwrite the last on a terminal.
    // The time left is hours, minutes and seconds, as in 12:05:09.
    const QRegularExpression line(
        QStringLiteral("\rrun 1/1, frame \\d+/1000000000 \\(0 %\\); [0-9.]+ sub-steps/s, "
                       "\\d+:\\d\\d:\\d\\d left"));
    // The progress text is repeated many times, so a failure prints only its end.
    QVERIFY2(line.match(err).hasMatch(), qPrintable(err.right(300)));
}

// The energy summary gives red's energy over blue's, where both species have discs.
void ToolTest::energyRatioOfTheSpecies_data()
{
    // With no discs of one species there is no ratio to form, whether the missing energy would
    // stand above or below the line, and a dash is printed at both times.
    QTest::addColumn<QStringList>("counts");
    QTest::addColumn<QString>("ratios"); // a pattern
    QTest::newRow("both") << QStringList{"--count1", "40", "--count2", "40"}
                          << "red over blue \\d\\.\\d\\d at the start, \\d\\.\\d\\d at the end";
    QTest::newRow("no blue") << QStringList{"--count1", "40", "--count2", "0"}
                             << "red over blue - at the start, - at the end";
    QTest::newRow("no red") << QStringList{"--count1", "0", "--count2", "40"}
                            << "red over blue - at the start, - at the end";
}

void ToolTest::energyRatioOfTheSpecies()
{
    QFETCH(QStringList, counts);
    QFETCH(QString, ratios);
    // The counts come after those in quickGas and must win: "no blue" passes --count2=40 first and
    // --count2 0 later, and expects the dash of an empty species.
    const ToolRun run = runTool(quickGas + counts + QStringList{"--histogram", "energy"});
    QCOMPARE(run.status, 0);
    // The dot does not match a line end, so the ratios must stand on the same line as "Energies:",
    // and the final line end means nothing may follow them.
    QVERIFY2(QRegularExpression(QStringLiteral("Energies: .*; ") + ratios + QStringLiteral("\n"))
                 .match(run.out)
                 .hasMatch(),
             qPrintable(run.out.right(300)));
}

// One row for each refused command line. An @ stands for the scratch folder that badInput makes.
// The message need only be part of the error text, so a row may give just its beginning or, as for
// the swept seed, its end.
void ToolTest::badInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("unknown option") << QStringList{"--colour", "red"} << "--colour: unknown option";
    QTest::newRow("bare word") << QStringList{"red"} << "red: unknown option";
    QTest::newRow("short form with two dashes") << QStringList{"---h"} << "---h: unknown option";
    QTest::newRow("empty file name")
        << QStringList{"--csv="} << "--csv: expected a file name, got \"\"";
    QTest::newRow("unknown speeds") << QStringList{"--speeds", "fast"}
                                    << "--speeds: expected demonstration or physical, got \"fast\"";
    QTest::newRow("time beyond the frames")
        << QStringList{"--time", "1e30"}
        << "--time: 1e+30 ns is more than 1000000000 frames of 0.068 ns";
    QTest::newRow("histogram beside the exact engine")
        << QStringList{"--histogram", "speed", "--compare"}
        << "--histogram: draws the runs of one method; leave out --compare";
    // badInput appends --csv and a path here, so --count1 is followed by another option, which
    // must not be taken for its value.
    QTest::newRow("missing value")
        << QStringList{"--count1"} << "--count1: missing value (a whole number from 0 to 1000000)";
    // This row brings its own --csv, so nothing is appended and --seed really is the last word.
    QTest::newRow("missing value at the end")
        << QStringList{"--csv", "@/out.csv", "--seed"}
        << "--seed: missing value (a whole number from 0 to 4294967295)";
    QTest::newRow("not a number")
        << QStringList{"--count1", "many"}
        << "--count1: expected a whole number from 0 to 1000000, got \"many\"";
    QTest::newRow("fraction for a whole number")
        << QStringList{"--radius1=2.5"}
        << "--radius1: expected a whole number from 1 to 1000, got \"2.5\"";
    // A value with a leading minus is read as a value and refused for its range, not reported as
    // missing.
    QTest::newRow("count below 0")
        << QStringList{"--count2", "-1"} << "--count2: expected a whole number from 0 to 1000000";
    QTest::newRow("both counts 0")
        << QStringList{"--count1", "0", "--count2", "0"} << "--count1, --count2: both counts are 0";
    QTest::newRow("radius 0") << QStringList{"--radius2", "0"}
                              << "--radius2: expected a whole number from 1 to 1000, got \"0\"";
    QTest::newRow("box side 0") << QStringList{"--width", "0"}
                                << "--width: expected a whole number from 1 to 100000";
    // The default red radius of 3 gives the diameter of 6, one more than this side.
    QTest::newRow("box narrower than a disc")
        << QStringList{"--height", "5"}
        << "--height: the box side 5 nm is smaller than the diameter 6 nm of a red disc";
    // Equality is refused as well: a disc as wide as the box has no room to move across it.
    QTest::newRow("box as narrow as a disc")
        << QStringList{"--width", "6"}
        << "--width, --height: the box's shorter side, 6 nm, is the diameter of a red disc";
    QTest::newRow("step 0") << QStringList{"--dt", "0"}
                            << "--dt: expected a number of nanoseconds above 0, got \"0\"";
    QTest::newRow("substeps 0")
        << QStringList{"--substeps", "0"}
        << "--substeps: expected a whole number from 1 to 100000, got \"0\"";
    QTest::newRow("steps 0") << QStringList{"--steps", "0"}
                             << "--steps: expected a whole number from 1 to 1000000000";
    QTest::newRow("seed out of range") << QStringList{"--seed", "4294967296"}
                                       << "--seed: expected a whole number from 0 to 4294967295";
    // Each option is valid by itself; together the last seed would be 4294967295 + 2 - 1 =
    // 4294967296, one past the largest.
    QTest::newRow("seeds past the largest seed")
        << QStringList{"--seed", "4294967295", "--seeds", "2"}
        << "--seeds: the last seed, seed + N - 1, would lie past the largest seed";
    QTest::newRow("steps and time") << QStringList{"--steps", "10", "--time", "5"}
                                    << "--time: give either --frames or --time, not both";
    // The same time would need different frame counts at each point: 100 frames at 0.01 ns, but 50
    // at 0.02 ns.
    QTest::newRow("time over a sweep of the frame")
        << QStringList{"--time", "1", "--sweep", "dt=0.01:0.03:0.01"}
        << "--time: a sweep over dt runs the same frames at every point";
    QTest::newRow("sweep backwards") << QStringList{"--sweep", "count1=500:100:50"}
                                     << "--sweep: expected NAME=FIRST:LAST:STRIDE";
    QTest::newRow("sweep of no setting")
        << QStringList{"--sweep", "colour=1:2:1"} << "--sweep: expected NAME=FIRST:LAST:STRIDE";
    // Settings are checked at every point of a sweep, not only as given, and the message names the
    // point that fails.
    QTest::newRow("sweep through an empty box")
        << QStringList{"--count2", "0", "--sweep", "count1=0:100:50"}
        << "--sweep count1=0: --count1, --count2: both counts are 0";
    QTest::newRow("unknown method")
        << QStringList{"--method", "fast"} << "--method: expected step or exact, got \"fast\"";
    QTest::newRow("compare with a value")
        << QStringList{"--compare=yes"} << "--compare: takes no value";
    QTest::newRow("compare the exact engine with itself")
        << QStringList{"--compare", "--method", "exact"}
        << "--compare: compares the step with the exact engine";
    QTest::newRow("plot without sweep")
        << QStringList{"--plot", "@/plot.png"} << "--plot: a plot needs a series";
    QTest::newRow("histogram over a sweep of the gas")
        << QStringList{"--histogram", "speed", "--sweep", "count1=100:200:100"}
        << "--histogram: pools the runs of one gas";
    QTest::newRow("histogram of nothing")
        << QStringList{"--histogram", "colour"}
        << "--histogram: expected speed, path or energy, got \"colour\"";
    QTest::newRow("seeds 0") << QStringList{"--seeds", "0"}
                             << "--seeds: expected a whole number from 1 to 1000";
    QTest::newRow("jobs 0") << QStringList{"--jobs", "0"}
                            << "--jobs: expected a whole number from 1 to 1024";
    QTest::newRow("seeds over a sweep of the seed")
        << QStringList{"--seeds", "3", "--sweep", "seed=1:5:1"}
        << "--seeds: a sweep over the seed runs its seeds already";
    QTest::newRow("step swept from 0")
        << QStringList{"--sweep", "dt=0:0.05:0.01"} << "--sweep: expected NAME=FIRST:LAST:STRIDE";
    QTest::newRow("seed swept beyond its range")
        << QStringList{"--sweep", "seed=1:4294967296:1"} << "(seed runs from 0 to 4294967295)";
    QTest::newRow("plot neither png nor svg")
        << QStringList{"--sweep", "count1=100:200:100", "--plot", "@/plot.gif"}
        << "--plot: expected a file name ending in .png or .svg";
    QTest::newRow("csv in a missing folder")
        << QStringList{"--csv", "@/missing/out.csv"} << "--csv: cannot write @/missing/out.csv";
    // On Linux /proc takes no new files, not even from root, so the row holds whoever runs the
    // tests. The system's reason is fetched with strerror because its wording can vary with the
    // language.
    QTest::newRow("csv in a folder that takes no new file")
        << QStringList{"--csv", "/proc/out.csv"}
        << "--csv: cannot write /proc/out.csv: " + QString::fromLocal8Bit(std::strerror(ENOENT));
    QTest::newRow("csv onto a folder")
        << QStringList{"--csv", "@/folder"} << "--csv: cannot write @/folder";
    QTest::newRow("count above a million")
        << QStringList{"--method", "exact", "--count2", "1000001"}
        << "--count2: expected a whole number from 0 to 1000000, got \"1000001\"";
    // Small discs in a large box, so that the count and not the lack of space is what gets
    // refused.
    QTest::newRow("a step gas above the step's count")
        << QStringList{"--count1", "100001", "--radius1", "1",
                       "--width",  "100000", "--height",  "100000"}
        << "--count1: 100001 discs are for --method exact; the time step runs at most 100000";
    QTest::newRow("compared above the step's count")
        << QStringList{"--compare", "--count2", "150000",   "--radius2", "1",
                       "--width",   "100000",   "--height", "100000"}
        << "--count2: 150000 discs are for --method exact";
    // The points are 99990, 100000 and 100010. Exactly 100000 is still allowed, so the message
    // must name the third.
    QTest::newRow("a step sweep past the step's count")
        << QStringList{"--count2", "0",        "--radius1", "1",       "--width",
                       "100000",   "--height", "100000",    "--sweep", "count1=99990:100010:10"}
        << "--sweep count1=100010: --count1: 100010 discs are for --method exact";
    QTest::newRow("shard of no part") << QStringList{"--shard", "4/3"} << "--shard: expected K/N";
    QTest::newRow("shard of 0 parts") << QStringList{"--shard", "0/0"} << "--shard: expected K/N";
    QTest::newRow("shard with a picture")
        << QStringList{"--sweep", "count1=100:200:100", "--shard", "1/2", "--plot", "@/p.png"}
        << "--plot: a part has no picture of its own";
    QTest::newRow("merge without parts") << QStringList{"merge"} << "merge: give the files";
    // The word merge selects a command with options of its own; --seeds is valid for a run but
    // unknown here.
    QTest::newRow("merge with a run's option")
        << QStringList{"merge", "--seeds", "3"} << "merge: --seeds: unknown option";
    QTest::newRow("plot in a missing folder")
        << QStringList{"--sweep", "count1=100:200:100", "--plot", "@/missing/plot.png"}
        << "--plot: cannot write @/missing/plot.png";
}

// Runs one row and checks that a refusal comes before any work: the right status and message, no
// ordinary output, and no file created.
void ToolTest::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    // A new folder for each row, so anything found in it afterwards was written by this run. The
    // subfolder is the target of the row that names a folder as its CSV.
    QTemporaryDir scratch;
    QVERIFY(QDir(scratch.path()).mkdir("folder"));
    arguments.replaceInStrings(QStringLiteral("@"), scratch.path());
    message.replace(QStringLiteral("@"), scratch.path());
    // Gives the tool a valid place to write, so that an absent file means something. Only a whole
    // word --csv counts, so the row with "--csv=" gets a second one appended.
    if (!arguments.contains(QStringLiteral("--csv")))
        arguments << QStringLiteral("--csv") << scratch.filePath("out.csv");

    const ToolRun run = runTool(arguments);
    QCOMPARE(run.status, exitBadInput);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
    // Hidden entries are listed too, so a leftover temporary file with a leading dot would be
    // noticed.
    QCOMPARE(QDir(scratch.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"folder"});
    QVERIFY(QDir(scratch.filePath("folder")).isEmpty());
}

// Supplies main with an application object and runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in a source file rather than a header.
QTEST_MAIN(ToolTest)
#include "tst_tool.moc"
