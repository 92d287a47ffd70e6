#include "lab/options/commandline.h"
#include "lab/runs/shards.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <numeric>

namespace {

const QString tool = QStringLiteral(MFP_LAB_TOOL);

// Five points of three seeds, each run a fraction of a second.
const QStringList sweep{"--count1=30",     "--count2=31", "--width=250",
                        "--height=250",    "--steps=200", "--sweep",
                        "count1=10:50:10", "--seeds",     "3"};

struct ToolRun
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// endless, where given, goes to the program's standard input, which then stays open.
ToolRun run(const QString& program, const QStringList& arguments, const QByteArray& endless = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!endless.isEmpty())
        process.write(endless);
    if (!process.waitForFinished(120000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

ToolRun runTool(const QStringList& arguments, const QByteArray& endless = {})
{
    return run(tool, arguments, endless);
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// What one run of the whole sweep, or a merge, writes.
struct Outputs
{
    QByteArray table;
    QByteArray csv;
    QByteArray picture;
};

LabOptions parsed(const QStringList& arguments)
{
    const ParsedOptions p = parseOptions(arguments);
    return p.error.isEmpty() ? p.options : LabOptions{};
}

} // namespace

class ShardsTest : public QObject
{
    Q_OBJECT

private slots:
    void partsTakeEveryRunOnce_data();
    void partsTakeEveryRunOnce();
    void partsCostAboutTheSame();
    void mergedPartsAreTheWholeSweep_data();
    void mergedPartsAreTheWholeSweep();
    void throughGnuParallel();
    void optionsWrittenEitherWay();
    void partNamedByItsBytes();
    void badPartsAreRefused_data();
    void badPartsAreRefused();
    void anOutputOverAPartIsRefused();

private:
    Outputs whole(const QStringList& arguments, const QString& name);
    Outputs merged(const QStringList& parts, const QString& name);
    QStringList shards(const QStringList& arguments, int parts, const QString& name);

    QTemporaryDir folder;
};

Outputs ShardsTest::whole(const QStringList& arguments, const QString& name)
{
    const QString csv = folder.filePath(name + QStringLiteral(".csv"));
    const QString plot = folder.filePath(name + QStringLiteral(".png"));
    const ToolRun r = runTool(arguments + QStringList{"--csv", csv, "--plot", plot});
    if (r.status != 0)
        return {};
    return {r.out, contents(csv), contents(plot)};
}

Outputs ShardsTest::merged(const QStringList& parts, const QString& name)
{
    return whole(QStringList{"merge"} + parts, name);
}

// Runs each part in turn, and gives their files.
QStringList ShardsTest::shards(const QStringList& arguments, int parts, const QString& name)
{
    QStringList files;
    for (int k = 1; k <= parts; ++k) {
        files << folder.filePath(QStringLiteral("%1-%2.part").arg(name).arg(k));
        const ToolRun r =
            runTool(arguments + QStringList{"--shard", QStringLiteral("%1/%2").arg(k).arg(parts),
                                            "--csv", files.last()});
        if (r.status != 0)
            return {};
    }
    return files;
}

// However many parts there are, every run is in one of them and in one only.
void ShardsTest::partsTakeEveryRunOnce_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("parts");
    QTest::newRow("one part") << sweep << 1;
    QTest::newRow("3 parts") << sweep << 3;
    QTest::newRow("more parts than runs") << sweep << 20;
    QTest::newRow("exact, over dt")
        << QStringList{"--method", "exact", "--sweep", "dt=0.02:0.08:0.02"} << 3;
}

void ShardsTest::partsTakeEveryRunOnce()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, parts);
    const QVector<RunSpec> specs = runSpecs(parsed(arguments));
    QVector<int> all;
    for (int k = 1; k <= parts; ++k) {
        const LabOptions o =
            parsed(arguments + QStringList{"--shard", QStringLiteral("%1/%2").arg(k).arg(parts),
                                           "--csv", "part"});
        QCOMPARE(o.shard.part, k);
        const QVector<int> runs = shardRuns(o, specs);
        QVERIFY(std::is_sorted(runs.begin(), runs.end()));
        all += runs;
    }
    std::sort(all.begin(), all.end());
    QVector<int> expected(specs.size());
    std::iota(expected.begin(), expected.end(), 0);
    QCOMPARE(all, expected);
}

// A sweep of counts from 100 to 1000 discs, whose last points cost many times its first:
// dealt into 3 parts by cost, no part takes more than a third longer than the lightest.
void ShardsTest::partsCostAboutTheSame()
{
    const QStringList arguments{"--count2", "0", "--sweep", "count1=100:1000:100", "--seeds", "2"};
    const QVector<RunSpec> specs = runSpecs(parsed(arguments));
    QVector<double> costs;
    for (int k = 1; k <= 3; ++k) {
        const LabOptions o = parsed(
            arguments + QStringList{"--shard", QStringLiteral("%1/3").arg(k), "--csv", "part"});
        double cost = 0;
        for (int run : shardRuns(o, specs))
            cost += runCost(o, specs[run]);
        costs.append(cost);
    }
    const auto [lightest, heaviest] = std::minmax_element(costs.begin(), costs.end());
    QVERIFY2(*heaviest < 1.34 * *lightest,
             qPrintable(QStringLiteral("%1 to %2").arg(*lightest).arg(*heaviest)));
    // The cost grows with the count, so that the deal has something to even out.
    QVERIFY(runCost(parsed(arguments), specs.last()) > 5 * runCost(parsed(arguments), specs[0]));
}

// The parts of a sweep merged write the table, the CSV and the picture of the whole sweep run
// on one machine, byte for byte.
void ShardsTest::mergedPartsAreTheWholeSweep_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("parts");
    QTest::addColumn<QByteArray>("lineEnd"); // that the parts' lines are given
    QTest::newRow("1/1") << sweep << 1 << QByteArray("\n");
    QTest::newRow("3 parts") << sweep << 3 << QByteArray("\n");
    QTest::newRow("7 parts") << sweep << 7 << QByteArray("\n");
    QTest::newRow("sweep over seeds, its mean")
        << QStringList{"--count1=30", "--count2=31", "--steps=200", "--sweep", "seed=3:9:2"} << 3
        << QByteArray("\n");
    QTest::newRow("compared, exact beside the step")
        << QStringList{"--count1=30", "--count2=31", "--steps=200",
                       "--compare",   "--sweep",     "count2=20:40:10"}
        << 2 << QByteArray("\n");
    QTest::newRow("histogram of seeds")
        << QStringList{"--count1=30", "--count2=31", "--steps=200", "--seeds",
                       "4",           "--histogram", "speed"}
        << 3 << QByteArray("\n");
    QTest::newRow("3 parts with Windows line ends") << sweep << 3 << QByteArray("\r\n");
}

void ShardsTest::mergedPartsAreTheWholeSweep()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, parts);
    QFETCH(QByteArray, lineEnd);
    const QString name =
        QString::fromLatin1(QTest::currentDataTag())
            .replace(QRegularExpression(QStringLiteral("[ /,]")), QStringLiteral("-"));
    const Outputs single = whole(arguments, name + QStringLiteral("-whole"));
    QVERIFY(!single.csv.isEmpty() && !single.picture.isEmpty());
    const QStringList files = shards(arguments, parts, name);
    QCOMPARE(files.size(), parts);
    for (const QString& file : files)
        QVERIFY(write(file, contents(file).replace("\n", lineEnd)));
    // The parts in any order.
    QStringList reversed = files;
    std::reverse(reversed.begin(), reversed.end());
    const Outputs merge = merged(reversed, name + QStringLiteral("-merged"));
    QCOMPARE(merge.table, single.table);
    QCOMPARE(merge.csv, single.csv);
    QCOMPARE(merge.picture, single.picture);
}

// The same sweep's parts run at once by GNU parallel, as on a machine of many cores or over
// ssh on several, and merged.
void ShardsTest::throughGnuParallel()
{
    const QString parallel = QStandardPaths::findExecutable(QStringLiteral("parallel"));
    QVERIFY2(!parallel.isEmpty(), "GNU parallel (Debian's parallel) is not installed");
    const QString part = folder.filePath(QStringLiteral("parallel-{}.part"));
    const ToolRun r = run(
        parallel, QStringList{"--will-cite", "--halt", "now,fail=1", "--jobs", "3", tool} + sweep +
                      QStringList{"--shard", "{}/3", "--csv", part, ":::", "1", "2", "3"});
    QVERIFY2(r.status == 0, r.err.constData());
    QStringList files;
    for (const char* k : {"1", "2", "3"})
        files << QString(part).replace(QStringLiteral("{}"), QLatin1String(k));
    const Outputs merge = merged(files, QStringLiteral("parallel-merged"));
    const Outputs single = whole(sweep, QStringLiteral("parallel-whole"));
    QVERIFY(!single.csv.isEmpty());
    QCOMPARE(merge.table, single.table);
    QCOMPARE(merge.csv, single.csv);
    QCOMPARE(merge.picture, single.picture);
}

// An option and its value as two arguments or as one name the same sweep, and so do runs of
// it at different --jobs, which say how the runs go, not what they are.
void ShardsTest::optionsWrittenEitherWay()
{
    const QStringList apart{"--count1", "30",  "--count2", "31",
                            "--steps",  "200", "--sweep",  "count1=10:30:10"};
    const QStringList joined{"--count1=30", "--count2=31", "--steps=200", "--sweep=count1=10:30:10",
                             "--jobs=1"};
    const QStringList first = shards(apart, 2, QStringLiteral("apart"));
    const QStringList second = shards(joined, 2, QStringLiteral("joined"));
    QCOMPARE(first.size(), 2);
    QCOMPARE(second.size(), 2);
    const Outputs merge = merged({first[0], second[1]}, QStringLiteral("either-merged"));
    QCOMPARE(merge.csv, whole(joined, QStringLiteral("either-whole")).csv);
    QVERIFY(!merge.csv.isEmpty());
}

// A part whose name is no UTF-8, which --csv writes by its bytes, is merged by that name.
void ShardsTest::partNamedByItsBytes()
{
    const QStringList arguments{"--count1=30", "--count2=31", "--steps=200", "--sweep",
                                "count1=10:20:10"};
    const QString csv = folder.filePath(QStringLiteral("bytes-merged.csv"));
    // The name passes through the shell's printf, as a QString cannot hold it, and is removed
    // by its bytes, which the temporary folder cannot do.
    const ToolRun r =
        run(QStringLiteral("/bin/sh"),
            QStringList{"-c",
                        "tool=$0; part=$(printf '%s/part\\377.part' \"$1\"); csv=$2; shift 2; "
                        "\"$tool\" \"$@\" --shard 1/1 --csv \"$part\" && "
                        "\"$tool\" merge \"$part\" --csv \"$csv\"; status=$?; rm -f \"$part\"; "
                        "exit $status",
                        tool, folder.path(), csv} +
                arguments);
    QVERIFY2(r.status == 0, r.err.constData());
    const QByteArray single = whole(arguments, QStringLiteral("bytes-whole")).csv;
    QVERIFY(!single.isEmpty());
    QCOMPARE(contents(csv), single);
}

// A part missing, repeated, of another gas, of another version of the tool, cut short,
// holding a run of another gas or options of no sweep, or a file without end, is refused with a
// message naming it, and the old outputs stay as they were.
void ShardsTest::badPartsAreRefused_data()
{
    QTest::addColumn<QStringList>("parts"); // of the 3 good ones, by number; a name, or a path
    QTest::addColumn<QString>("named");     // in the message
    QTest::newRow("missing") << QStringList{"1", "3"} << "part 2 of 3 is missing";
    QTest::newRow("two missing") << QStringList{"2"} << "parts 1, 3 of 3 are missing";
    QTest::newRow("repeated") << QStringList{"1", "2", "2", "3"}
                              << "good-2.part: part 2 of 3 again";
    QTest::newRow("another gas") << QStringList{"1", "2", "3", "other"}
                                 << "other.part: a part of another sweep";
    QTest::newRow("another version")
        << QStringList{"1", "older", "3"} << "older.part: written by another version of the tool";
    QTest::newRow("cut short") << QStringList{"1", "2", "short"} << "short.part: incomplete";
    QTest::newRow("not a part") << QStringList{"1", "2", "3", "text"}
                                << "text.part: not a part written by";
    QTest::newRow("no file") << QStringList{"1", "2", "absent"} << "absent.part: cannot read it";
    QTest::newRow("one part of two deals")
        << QStringList{"1", "2", "3", "fourth"} << "fourth.part: one of 4 parts";
    QTest::newRow("a run of another gas")
        << QStringList{"foreign", "2", "3"} << "foreign.part: run ";
    QTest::newRow("a part's option among its sweep's")
        << QStringList{"sharded"} << "sharded.part: not a part written by";
    QTest::newRow("a file without end")
        << QStringList{"1", "2", "/dev/stdin"} << "/dev/stdin: not a part written by";
}

void ShardsTest::badPartsAreRefused()
{
    QFETCH(QStringList, parts);
    QFETCH(QString, named);
    const QString good = folder.filePath(QStringLiteral("good-%1.part"));
    if (!QFile::exists(good.arg(3))) {
        QCOMPARE(shards(sweep, 3, QStringLiteral("good")).size(), 3);
        const QStringList other = sweep + QStringList{"--temperature", "400"};
        QVERIFY(!runTool(other + QStringList{"--shard", "1/3", "--csv",
                                             folder.filePath(QStringLiteral("other.part"))})
                     .status);
        QVERIFY(!runTool(sweep + QStringList{"--shard", "4/4", "--csv",
                                             folder.filePath(QStringLiteral("fourth.part"))})
                     .status);
        QByteArray older = contents(good.arg(2));
        older.replace("mean-free-path-lab " MFP_VERSION, "mean-free-path-lab 0.9");
        QVERIFY(write(folder.filePath(QStringLiteral("older.part")), older));
        const QByteArray third = contents(good.arg(3));
        QVERIFY(write(folder.filePath(QStringLiteral("short.part")),
                      third.left(third.lastIndexOf("\nrun ") + 1)));
        QVERIFY(write(folder.filePath(QStringLiteral("text.part")), "count1,count2\n30,31\n"));
        // The first run of part 1 replaced by the run of the other gas at the same place.
        const QString otherWhole = folder.filePath(QStringLiteral("other-whole.part"));
        QVERIFY(!runTool(other + QStringList{"--shard", "1/1", "--csv", otherWhole}).status);
        QByteArray foreign = contents(good.arg(1));
        const int start = foreign.indexOf("\nrun ") + 1;
        const int end = foreign.indexOf('\n', start);
        const QByteArray place = foreign.mid(start, end - start).split(' ').mid(0, 2).join(' ');
        const QByteArray otherText = contents(otherWhole);
        const int otherStart = otherText.indexOf("\n" + place + ' ') + 1;
        QVERIFY(otherStart > 0);
        foreign.replace(
            start, end - start,
            otherText.mid(otherStart, otherText.indexOf('\n', otherStart) - otherStart));
        QVERIFY(write(folder.filePath(QStringLiteral("foreign.part")), foreign));
        // A whole part whose options would make the merge write a part again.
        QByteArray sharded = otherText;
        sharded.insert(sharded.indexOf("\nrun "), " --shard%3D1%2F1");
        QVERIFY(write(folder.filePath(QStringLiteral("sharded.part")), sharded));
    }
    QStringList files;
    for (const QString& p : parts)
        files << (p.toInt() > 0                    ? good.arg(p)
                  : p.startsWith(QLatin1Char('/')) ? p
                                                   : folder.filePath(p + QStringLiteral(".part")));

    const QString csv = folder.filePath(QStringLiteral("kept.csv"));
    const QString plot = folder.filePath(QStringLiteral("kept.png"));
    QVERIFY(write(csv, "old table\n") && write(plot, "old picture"));
    // Standard input is a file that never ends.
    const ToolRun r =
        runTool(QStringList{"merge"} + files + QStringList{"--csv", csv, "--plot", plot},
                "count1,count2,count3\n30,31,32\n");
    QCOMPARE(r.status, 2);
    QVERIFY2(r.err.contains(named.toUtf8()), r.err.constData());
    QVERIFY(r.out.isEmpty());
    QCOMPARE(contents(csv), QByteArray("old table\n"));
    QCOMPARE(contents(plot), QByteArray("old picture"));
}

// A merge that would write its table over one of its own parts, by the part's name or by another
// path to it, refuses and leaves the part as it was.
void ShardsTest::anOutputOverAPartIsRefused()
{
    const QStringList parts = shards(sweep, 2, QStringLiteral("overwritten"));
    QCOMPARE(parts.size(), 2);
    const QByteArray first = contents(parts[0]);
    const QString otherPath =
        folder.path() + QStringLiteral("/./") + QFileInfo(parts[0]).fileName();
    for (const QString& output : {parts[0], otherPath}) {
        const ToolRun r = runTool(QStringList{"merge"} + parts + QStringList{"--csv", output});
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains("is one of the parts merged"), r.err.constData());
        QCOMPARE(contents(parts[0]), first);
    }
}

QTEST_GUILESS_MAIN(ShardsTest)
#include "tst_shards.moc"
