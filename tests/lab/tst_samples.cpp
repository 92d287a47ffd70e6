#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

namespace {

const QString tool = QStringLiteral(MFP_LAB_TOOL);

// A small quick gas. Each disc's speed takes three normal values: 30 red discs and 31 blue
// ones draw an odd number of them, which leaves the sampler a spare after a run.
const QStringList quickGas{"--count1=30", "--count2=31", "--width=250", "--height=250",
                           "--steps=200"};

struct ToolRun
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// openFiles, where above 0, limits the descriptors the tool may hold open.
ToolRun runTool(const QStringList& arguments, const QString& language = QStringLiteral("C.UTF-8"),
                rlim_t openFiles = 0)
{
    QProcess process;
    if (openFiles > 0)
        process.setChildProcessModifier([openFiles] {
            const rlimit limit{openFiles, openFiles};
            setrlimit(RLIMIT_NOFILE, &limit);
        });
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANG"), language);
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool holdsColour(const QImage& image, QColor colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

QList<QByteArray> lines(const QByteArray& text)
{
    return text.trimmed().split('\n');
}

} // namespace

class SamplesTest : public QObject
{
    Q_OBJECT

private slots:
    void jobsGiveTheSerialBytes_data();
    void jobsGiveTheSerialBytes();
    void sweepRowIsASingleRun_data();
    void sweepRowIsASingleRun();
    void seedsAverageTheirRuns();
    void svgBesidePng();
    void helpInTheUsersLanguage_data();
    void helpInTheUsersLanguage();
    void helpListsEveryOptionInEitherLanguage();
    void stepsOfAFrameInTheUsersLanguage_data();
    void stepsOfAFrameInTheUsersLanguage();
    void version();

private:
    QTemporaryDir folder;
};

// The table, the CSV file and the picture of a run in child processes are those of the serial
// run, byte for byte, also where the system lets the tool start fewer children than --jobs.
void SamplesTest::jobsGiveTheSerialBytes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("jobs");
    QTest::addColumn<int>("openFiles"); // 0 for the machine's limit
    QTest::newRow("sweep") << QStringList{"--sweep", "count1=10:50:10"} << "sweep.svg"
                           << "4" << 0;
    QTest::newRow("seeds") << QStringList{"--seeds", "5"} << QString() << "4" << 0;
    QTest::newRow("sweep over seeds") << QStringList{"--sweep", "seed=3:9:2"} << "seeds.png"
                                      << "4" << 0;
    QTest::newRow("exact sweep of the step")
        << QStringList{"--method", "exact", "--sweep", "dt=0.02:0.08:0.02"} << "dt.png"
        << "4" << 0;
    QTest::newRow("compared seeds")
        << QStringList{"--compare", "--seeds", "3"} << QString() << "4" << 0;
    QTest::newRow("histogram of seeds")
        << QStringList{"--seeds", "3", "--histogram", "path"} << "paths.svg"
        << "4" << 0;
    // A pipe to each child: 12 descriptors leave room for a few of the 40 children asked for.
    QTest::newRow("more jobs than open files")
        << QStringList{"--seeds", "40"} << QString() << "40" << 12;
}

void SamplesTest::jobsGiveTheSerialBytes()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, picture);
    QFETCH(QString, jobs);
    QFETCH(int, openFiles);
    ToolRun runs[2];
    QByteArray files[2];
    QByteArray pictures[2];
    const QString jobsOfRun[] = {QStringLiteral("1"), jobs};
    for (int i = 0; i < 2; ++i) {
        const QString csv = folder.filePath(QStringLiteral("jobs%1.csv").arg(i));
        const QString plot = folder.filePath(QStringLiteral("jobs%1-%2").arg(i).arg(picture));
        QStringList line = quickGas + arguments + QStringList{"--jobs", jobsOfRun[i], "--csv", csv};
        if (!picture.isEmpty())
            line << "--plot" << plot;
        runs[i] = runTool(line, QStringLiteral("C.UTF-8"), rlim_t(openFiles));
        QVERIFY2(runs[i].status == 0, runs[i].err.constData());
        files[i] = contents(csv);
        pictures[i] = picture.isEmpty() ? QByteArray() : contents(plot);
    }
    QVERIFY(lines(files[0]).size() >= 2);
    QCOMPARE(runs[1].out, runs[0].out);
    QCOMPARE(files[1], files[0]);
    QCOMPARE(pictures[1], pictures[0]);
    QVERIFY(picture.isEmpty() || !pictures[0].isEmpty());
}

// A row of a sweep is the run of its setting and seed alone: the set-up does not carry the
// normal sampler's spare value from one point over into the next.
void SamplesTest::sweepRowIsASingleRun_data()
{
    QTest::addColumn<QStringList>("sweep");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("single");
    QTest::newRow("count") << QStringList{"--sweep", "count1=10:30:10"} << 2
                           << QStringList{"--count1", "20"};
    QTest::newRow("count, last row")
        << QStringList{"--sweep", "count1=10:30:10"} << 3 << QStringList{"--count1", "30"};
    QTest::newRow("seed") << QStringList{"--sweep", "seed=4:6:1"} << 2
                          << QStringList{"--seed", "5"};
    QTest::newRow("step") << QStringList{"--sweep", "dt=0.05:0.07:0.01"} << 2
                          << QStringList{"--dt", "0.06"};
    QTest::newRow("exact count") << QStringList{"--method", "exact", "--sweep", "count1=10:30:10"}
                                 << 2 << QStringList{"--method", "exact", "--count1", "20"};
}

void SamplesTest::sweepRowIsASingleRun()
{
    QFETCH(QStringList, sweep);
    QFETCH(int, row);
    QFETCH(QStringList, single);
    // A sweep steps each point as finely as the finest of them needs: the single run is given
    // the same sub-steps.
    const QStringList quickGas = ::quickGas + QStringList{"--substeps", "3"};
    const QString swept = folder.filePath("swept.csv");
    const QString alone = folder.filePath("alone.csv");
    QCOMPARE(runTool(quickGas + single + QStringList{"--csv", alone}).status, 0);
    QCOMPARE(runTool(quickGas + sweep + QStringList{"--csv", swept, "--jobs", "1"}).status, 0);
    const QList<QByteArray> sweptLines = lines(contents(swept));
    const QList<QByteArray> aloneLines = lines(contents(alone));
    QCOMPARE(aloneLines.size(), 2);
    QVERIFY(sweptLines.size() > row);
    QCOMPARE(sweptLines[0], aloneLines[0]);
    QCOMPARE(sweptLines[row], aloneLines[1]);
}

// --seeds gives one row whose means are the means of the seeds' rows, with the standard error
// of their spread; the seeds' paths and collisions add up.
void SamplesTest::seedsAverageTheirRuns()
{
    const QString each = folder.filePath("each.csv");
    const QString averaged = folder.filePath("averaged.csv");
    QCOMPARE(runTool(quickGas + QStringList{"--sweep", "seed=1:4:1", "--csv", each}).status, 0);
    const ToolRun run = runTool(quickGas + QStringList{"--seeds", "4", "--csv", averaged});
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.contains("seed 1 to 4 (averaged)"));
    const QList<QByteArray> rows = lines(contents(each));
    const QList<QByteArray> mean = lines(contents(averaged));
    QCOMPARE(rows.size(), 5);
    QCOMPARE(mean.size(), 2);
    const QList<QByteArray> header = mean[0].split(',');
    const auto field = [&](const QByteArray& line, const char* name) {
        return line.split(',')[header.indexOf(name)].toDouble();
    };
    QCOMPARE(field(mean[1], "seeds"), 4.0);
    for (const char* species : {"1", "2"}) {
        const QByteArray travelled = "travelled" + QByteArray(species) + "_nm";
        const QByteArray se = "travelled_se" + QByteArray(species) + "_nm";
        const QByteArray paths = "paths" + QByteArray(species);
        double sum = 0;
        double squares = 0;
        double count = 0;
        for (const QByteArray& r : rows.mid(1)) {
            sum += field(r, travelled);
            squares += field(r, travelled) * field(r, travelled);
            count += field(r, paths);
        }
        const double m = sum / 4;
        const double spread = std::sqrt((squares - 4 * m * m) / 3 / 4);
        QVERIFY(std::abs(field(mean[1], travelled) / m - 1) < 1e-8);
        QVERIFY2(std::abs(field(mean[1], se) / spread - 1) < 1e-6,
                 qPrintable(QStringLiteral("%1 %2").arg(field(mean[1], se)).arg(spread)));
        QCOMPARE(field(mean[1], paths), count);
    }
}

// The picture's format follows its name: an SVG that renders, or a PNG, which draws each species
// in the demonstration's colour.
void SamplesTest::svgBesidePng()
{
    for (const char* histogram : {"speed", "path", "energy"}) {
        const QString svg = folder.filePath(QStringLiteral("%1.svg").arg(histogram));
        const QString png = folder.filePath(QStringLiteral("%1.PNG").arg(histogram));
        for (const QString& path : {svg, png})
            QCOMPARE(
                runTool(quickGas + QStringList{"--histogram", histogram, "--plot", path}).status,
                0);
        QVERIFY(contents(png).startsWith("\x89PNG"));
        const QImage picture(png);
        QVERIFY(holdsColour(picture, QColor(220, 0, 0)));
        QVERIFY(holdsColour(picture, QColor(0, 0, 220)));
        QVERIFY(contents(svg).contains("<svg"));
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.viewBox(), QRect(0, 0, 1000, 700));
    }
}

void SamplesTest::helpInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("table");
    QTest::newRow("English") << "C.UTF-8"
                             << "Usage: mean-free-path-lab [OPTION]..."
                             << "Columns: the forecast of kinetic theory"
                             << " species forecast";
    QTest::newRow("Russian") << "ru_RU.UTF-8"
                             << "Использование: mean-free-path-lab [ПАРАМЕТР]..."
                             << "Столбцы: прогноз кинетической теории"
                             << "     вид  прогноз";
}

// The help and the table in the language of the locale; the CSV's column names stay English.
void SamplesTest::helpInTheUsersLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, usage);
    QFETCH(QString, columns);
    QFETCH(QString, table);
    const ToolRun help = runTool({"--help"}, language);
    QCOMPARE(help.status, 0);
    const QString text = QString::fromUtf8(help.out);
    QVERIFY2(text.startsWith(usage), qPrintable(text.left(200)));
    QVERIFY2(text.contains(columns), qPrintable(text));
    QVERIFY(text.contains("--histogram"));

    const QString csv = folder.filePath("language.csv");
    const ToolRun run = runTool(quickGas + QStringList{"--csv", csv}, language);
    QCOMPARE(run.status, 0);
    QVERIFY2(QString::fromUtf8(run.out).contains(table), run.out.constData());
    QVERIFY(contents(csv).startsWith("temperature_K,mass1_amu,radius1_nm,count1,"));

    const ToolRun bad = runTool({"--count1", "many"}, language);
    QCOMPARE(bad.status, 2);
    QVERIFY(bad.err.contains("--count1"));
}

// The help lists the same options in either language, in the same order, each option's text
// from column 19 on and its lines after the first under it, and every range and default filled
// in.
void SamplesTest::helpListsEveryOptionInEitherLanguage()
{
    const QRegularExpression option(QStringLiteral("^  (--[a-z0-9]+)"));
    const QRegularExpression tagAlone(QStringLiteral("^  --\\S+( \\S+)?$"));
    QVector<QStringList> named;
    for (const QString language : {"C.UTF-8", "ru_RU.UTF-8"}) {
        const ToolRun help = runTool({"--help"}, language);
        QCOMPARE(help.status, 0);
        const QString text = QString::fromUtf8(help.out);
        QVERIFY2(!text.contains(QLatin1Char('{')), qPrintable(text));
        QStringList options;
        bool inOption = false;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch match = option.match(line);
            if (match.hasMatch()) {
                options << match.captured(1);
                // A tag too long for its column puts the text on the next line.
                QVERIFY2(tagAlone.match(line).hasMatch() ||
                             (line.size() > 19 && line[18] == QLatin1Char(' ') &&
                              line[19] != QLatin1Char(' ')),
                         qPrintable(line));
                inOption = true;
            } else if (inOption && line.startsWith(QLatin1String("    "))) {
                QVERIFY2(line.startsWith(QString(19, QLatin1Char(' '))) &&
                             line[19] != QLatin1Char(' '),
                         qPrintable(line));
            } else {
                inOption = false;
            }
        }
        named << options;
    }
    QVERIFY(named[0].contains("--count1") && named[0].contains("--shard"));
    QCOMPARE(named[1], named[0]);
}

void SamplesTest::stepsOfAFrameInTheUsersLanguage_data()
{
    QTest::addColumn<int>("substeps");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("line");
    const QString english = QStringLiteral("C.UTF-8");
    const QString russian = QStringLiteral("ru_RU.UTF-8");
    QTest::newRow("one") << 1 << english << "each frame in one sub-step of 0.068 ns\n";
    QTest::newRow("some") << 21 << english << "each frame in 21 sub-steps of 0.00";
    QTest::newRow("одному") << 1 << russian << "каждый кадр — один подшаг по 0.068 нс\n";
    QTest::newRow("подшага") << 3 << russian << "каждый кадр разбит на 3 подшага по 0.02";
    QTest::newRow("подшагов") << 11 << russian << "каждый кадр разбит на 11 подшагов по 0.00";
    QTest::newRow("подшаг") << 21 << russian << "каждый кадр разбит на 21 подшаг по 0.00";
}

// The heading's count of sub-steps a frame agrees with its noun in either language.
void SamplesTest::stepsOfAFrameInTheUsersLanguage()
{
    QFETCH(int, substeps);
    QFETCH(QString, language);
    QFETCH(QString, line);
    const QStringList arguments{"--frames", "1", "--substeps", QString::number(substeps)};
    const ToolRun run = runTool(quickGas + arguments, language);
    QCOMPARE(run.status, 0);
    QVERIFY2(QString::fromUtf8(run.out).contains(line), run.out.constData());
}

void SamplesTest::version()
{
    const ToolRun run = runTool({"--version"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray("mean-free-path-lab " MFP_VERSION "\n"));
}

QTEST_MAIN(SamplesTest)
#include "tst_samples.moc"
