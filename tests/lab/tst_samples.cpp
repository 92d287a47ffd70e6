#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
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

// The texts an SVG picture writes, one per text element.
QStringList svgTexts(const QByteArray& svg)
{
    QStringList texts;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            reader.name() == QLatin1String("text"))
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return texts;
}

// Where a text shows a number that does not exist or that no path, count or ratio can be: NaN,
// an infinity or a negative number (a dash alone stands for a missing value, and an exponent's
// sign is not a number's).
QString nonsenseIn(const QString& text)
{
    static const QRegularExpression nonsense(
        QStringLiteral("\\b(nan|inf|infinity)\\b|(^|[\\s,(;:])-\\d"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = nonsense.match(text);
    if (!match.hasMatch())
        return {};
    const qsizetype start = text.lastIndexOf(QLatin1Char('\n'), match.capturedStart()) + 1;
    const qsizetype end = text.indexOf(QLatin1Char('\n'), match.capturedStart());
    return text.mid(start, end < 0 ? -1 : end - start);
}

const QString noFit = QStringLiteral("too few samples for a goodness of fit");

// What the table or the picture gives of a species' fit: the chi-square per degree of freedom
// and Kolmogorov's distance, or the text that there is none (and no distance).
struct Fit
{
    QString verdict;
    double distance = -1;
};

using Fits = QMap<QString, Fit>;

Fits fitsIn(const QStringList& texts, const QRegularExpression& pattern)
{
    Fits fits;
    for (const QString& text : texts) {
        for (QRegularExpressionMatchIterator i = pattern.globalMatch(text); i.hasNext();) {
            const QRegularExpressionMatch m = i.next();
            fits[m.captured(1)] = m.captured(4).isEmpty()
                                      ? Fit{m.captured(2), m.captured(3).toDouble()}
                                      : Fit{m.captured(4)};
        }
    }
    return fits;
}

Fits tableFits(const QString& table)
{
    static const QRegularExpression line(
        QStringLiteral("^(?:Speeds|Paths), (red|blue): .*; (?:chi-square [0-9.]+ for \\d+ "
                       "degrees of freedom \\(([0-9.]+) per degree\\), Kolmogorov distance "
                       "([0-9.]+)|(.*))$"),
        QRegularExpression::MultilineOption);
    return fitsIn({table}, line);
}

Fits pictureFits(const QStringList& texts)
{
    static const QRegularExpression legend(QStringLiteral(
        "^(red|blue), (?:2-D Maxwell|exponential), .*; (?:chi2/dof ([0-9.]+), D ([0-9.]+)|(.*))$"));
    return fitsIn(texts, legend);
}

// The same species with the same verdicts, the distances as far as the picture's three
// decimals and the table's four agree.
QString fitsDiffer(const Fits& table, const Fits& picture)
{
    if (table.keys() != picture.keys())
        return QStringLiteral("species %1 in the table, %2 in the picture")
            .arg(table.keys().join(QLatin1Char(' ')), picture.keys().join(QLatin1Char(' ')));
    for (const QString& species : table.keys()) {
        const Fit& t = table[species];
        const Fit& p = picture[species];
        if (t.verdict != p.verdict || std::abs(t.distance - p.distance) > 0.00051)
            return QStringLiteral("%1: %2, %3 in the table, %4, %5 in the picture")
                .arg(species, t.verdict)
                .arg(t.distance)
                .arg(p.verdict)
                .arg(p.distance);
    }
    return {};
}

// Each species' share of the even energy over the last quarter, as the table and the picture
// give it; the table's dash for a species without discs is left out, as the picture leaves the
// species out.
QMap<QString, QString> tableShares(const QString& table)
{
    static const QRegularExpression line(
        QStringLiteral("over the last quarter red has (\\S+) and blue (\\S+) of it"));
    const QRegularExpressionMatch m = line.match(table);
    QMap<QString, QString> shares;
    for (int species = 1; m.hasMatch() && species <= 2; ++species) {
        if (m.captured(species) != QLatin1String("-"))
            shares[species == 1 ? QStringLiteral("red") : QStringLiteral("blue")] =
                m.captured(species);
    }
    return shares;
}

QMap<QString, QString> pictureShares(const QStringList& texts)
{
    static const QRegularExpression legend(
        QStringLiteral("^(red|blue), measured; last quarter (\\S+) of the even share$"));
    QMap<QString, QString> shares;
    for (const QString& text : texts) {
        const QRegularExpressionMatch m = legend.match(text);
        if (m.hasMatch())
            shares[m.captured(1)] = m.captured(2);
    }
    return shares;
}

// The species that a histogram's CSV gives bins for, or whose energies it gives.
QStringList csvSpecies(const QByteArray& csv)
{
    const QList<QByteArray> rows = lines(csv);
    QStringList species;
    if (rows.value(0).startsWith("time_ns,")) {
        for (int column = 1; column <= 2; ++column) {
            if (rows.size() > 1 && !rows[1].split(',').value(column).isEmpty())
                species << (column == 1 ? QStringLiteral("red") : QStringLiteral("blue"));
        }
        species.sort();
        return species;
    }
    for (const QByteArray& row : rows.mid(1)) {
        const QString name = QString::fromLatin1(row.split(',').value(0));
        if (!species.contains(name))
            species << name;
    }
    species.sort();
    return species;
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
    void edgeGasesShowOnlyNumbersThatExist_data();
    void edgeGasesShowOnlyNumbersThatExist();
    void noGoodnessOfFitInTheUsersLanguage();
    void helpInTheUsersLanguage_data();
    void helpInTheUsersLanguage();
    void helpListsEveryOptionInEitherLanguage();
    void stepsOfAFrameInTheUsersLanguage_data();
    void stepsOfAFrameInTheUsersLanguage();
    void countsInTheUsersLanguage_data();
    void countsInTheUsersLanguage();
    void sweepTitleCountsFrames_data();
    void sweepTitleCountsFrames();
    void emptyHistogramSaysSo_data();
    void emptyHistogramSaysSo();
    void legendCoversNoMark_data();
    void legendCoversNoMark();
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

// Gases at the edges a student reaches: one disc, a species without discs, runs too short or
// too dilute for a collision, radii at the ends of their range. The table, the CSV and the
// picture show no number that does not exist, and tell the same of each species: the goodness
// of its fit, or that it has none, and its share of the energy.
void SamplesTest::edgeGasesShowOnlyNumbersThatExist_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("shown"); // patterns the table shows
    QTest::addColumn<QString>("pictured");  // a text the picture shows, where one is expected

    const QStringList oneDisc{"--count1", "1", "--count2", "0", "--frames", "200"};
    const QString sound = QStringLiteral("chi-square [0-9.]+ for \\d+ degrees of freedom");
    QTest::newRow("one disc, speeds")
        << oneDisc + QStringList{"--histogram", "speed"}
        << QStringList{"Speeds, red: 1 disc .*; " + noFit + "\n", "^    blue +- "} << noFit;
    QTest::newRow("one disc, no path")
        << oneDisc + QStringList{"--histogram", "path"}
        << QStringList{"^     red +[0-9.]+ +- +- +- +- +- +- +0 +0 "} << QString();
    QTest::newRow("one disc, energies")
        << oneDisc + QStringList{"--histogram", "energy"}
        << QStringList{"red has 1\\.000 and blue - of it"} << "red, measured; last quarter 1.000";
    QTest::newRow("one disc of each species from three seeds")
        << QStringList{"--count1", "1",       "--count2", "1",           "--frames",
                       "20",       "--seeds", "3",        "--histogram", "speed"}
        << QStringList{"Speeds, blue: 3 discs .*; " + noFit} << noFit;
    QTest::newRow("one disc over the seeds")
        << oneDisc + QStringList{"--sweep", "seed=1:3:1", "--compare"}
        << QStringList{"^       mean     red", "red step/exact: travelled -, straight -"}
        << QString();
    // Five discs merge into one bin expecting five: no degree of freedom.
    QTest::newRow("five discs, speeds")
        << QStringList{"--count1", "0", "--count2", "5", "--frames", "200", "--histogram", "speed"}
        << QStringList{"Speeds, blue: 5 discs .*; " + noFit} << noFit;
    QTest::newRow("no red disc, energies")
        << QStringList{"--count1", "0",   "--count2", "20", "--width",     "200",
                       "--height", "200", "--frames", "50", "--histogram", "energy"}
        << QStringList{"red has - and blue 1\\.000 of it"} << "blue, measured; last quarter 1.000";
    // The first frame's few paths, by either engine.
    QTest::newRow("one frame, paths") << QStringList{"--frames", "1", "--histogram", "path"}
                                      << QStringList{"Paths, red: \\d paths .*; " + noFit} << noFit;
    QTest::newRow("one frame, paths of the exact engine")
        << QStringList{"--frames", "1", "--method", "exact", "--histogram", "path"}
        << QStringList{"Paths, blue: \\d paths .*; " + noFit} << noFit;
    // One sub-step samples the energies twice, which has a last quarter all the same.
    QTest::newRow("one sub-step, energies")
        << QStringList{"--frames", "1",        "--substeps",  "1",       "--count1",
                       "30",       "--count2", "31",          "--width", "250",
                       "--height", "250",      "--histogram", "energy"}
        << QStringList{"red has \\d\\.\\d{3} and blue \\d\\.\\d{3} of it"}
        << "red, measured; last quarter ";
    QTest::newRow("a dilute box without collisions")
        << QStringList{"--count1", "5",      "--count2", "5", "--width", "100000",
                       "--height", "100000", "--frames", "3", "--sweep", "count1=1:5:2"}
        << QStringList{"^          5     red [0-9.]+ +- "} << QString();
    QTest::newRow("largest radii, paths")
        << QStringList{"--count1",  "3",    "--count2",    "3",    "--radius1", "1000",
                       "--radius2", "1000", "--width",     "8000", "--height",  "8000",
                       "--frames",  "200",  "--histogram", "path"}
        << QStringList{"Paths, red: \\d+ paths .*; " + noFit} << noFit;
    QTest::newRow("smallest radii, speeds")
        << QStringList{"--count1",  "30",  "--count2",    "31",   "--radius1", "1",
                       "--radius2", "1",   "--width",     "250",  "--height",  "250",
                       "--frames",  "200", "--histogram", "speed"}
        << QStringList{"Speeds, red: 30 discs .*; " + sound} << "chi2/dof ";
    QTest::newRow("a sound fit of the paths")
        << quickGas + QStringList{"--histogram", "path"}
        << QStringList{"Paths, blue: \\d+ paths .*; " + sound} << "chi2/dof ";
}

void SamplesTest::edgeGasesShowOnlyNumbersThatExist()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, shown);
    QFETCH(QString, pictured);
    const QString csv = folder.filePath("edge.csv");
    const QString svg = folder.filePath("edge.svg");
    const ToolRun run =
        runTool(arguments + QStringList{"--csv", csv, "--plot", svg, "--jobs", "1"});
    QVERIFY2(run.status == 0, run.err.constData());
    const QString table = QString::fromUtf8(run.out);
    const QByteArray file = contents(csv);
    const QStringList picture = svgTexts(contents(svg));
    QVERIFY(!file.isEmpty() && !picture.isEmpty());

    for (const QString& text : {table, QString::fromUtf8(file), picture.join(QLatin1Char('\n'))})
        QVERIFY2(nonsenseIn(text).isEmpty(), qPrintable(nonsenseIn(text)));
    for (const QString& pattern : shown)
        QVERIFY2(QRegularExpression(pattern, QRegularExpression::MultilineOption)
                     .match(table)
                     .hasMatch(),
                 qPrintable(pattern + QStringLiteral(" in\n") + table));
    QVERIFY2(pictured.isEmpty() || picture.filter(pictured).size() > 0,
             qPrintable(picture.join(QLatin1Char('\n'))));

    // The same verdict on each species' fit in the table and the picture, its shares of the
    // energy likewise, each above 0, and the same species in the CSV.
    const QString differ = fitsDiffer(tableFits(table), pictureFits(picture));
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    const QMap<QString, QString> shares = tableShares(table);
    QCOMPARE(pictureShares(picture), shares);
    for (const QString& share : shares)
        QVERIFY2(share.toDouble() > 0, qPrintable(share));
    if (arguments.contains(QStringLiteral("--histogram"))) {
        QStringList species = tableFits(table).keys() + shares.keys();
        species.sort();
        QCOMPARE(csvSpecies(file), species);
    }
}

// A fit without a degree of freedom says so in the reader's language, in the table and the
// picture alike.
void SamplesTest::noGoodnessOfFitInTheUsersLanguage()
{
    const QString svg = folder.filePath("russian.svg");
    const ToolRun run = runTool(
        {"--count1", "1", "--count2", "0", "--frames", "20", "--histogram", "speed", "--plot", svg},
        QStringLiteral("ru_RU.UTF-8"));
    QCOMPARE(run.status, 0);
    const QString none = QStringLiteral("слишком мало данных для оценки согласия");
    const QString table = QString::fromUtf8(run.out);
    QVERIFY2(table.contains(QRegularExpression(QStringLiteral("Скорости, красные: 1 диск .*; ") +
                                               none + QStringLiteral("\n"))),
             qPrintable(table));
    const QStringList picture = svgTexts(contents(svg));
    QVERIFY2(
        picture.filter(QStringLiteral("красные, двумерный Максвелл, сигма ")).filter(none).size() ==
            1,
        qPrintable(picture.join(QLatin1Char('\n'))));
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

void SamplesTest::countsInTheUsersLanguage_data()
{
    QTest::addColumn<int>("discs");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("words");
    const QString english = QStringLiteral("C.UTF-8");
    const QString russian = QStringLiteral("ru_RU.UTF-8");
    QTest::newRow("discs") << 21 << 20 << english << "Speeds, red: 21 discs against";
    QTest::newRow("disc") << 1 << 20 << english << "Speeds, red: 1 disc against";
    QTest::newRow("frames") << 21 << 20 << english << "Run: 20 frames of";
    QTest::newRow("frame") << 21 << 1 << english << "Run: 1 frame of";
    QTest::newRow("диск") << 1 << 20 << russian << "Скорости, красные: 1 диск и";
    QTest::newRow("диска") << 3 << 20 << russian << "Скорости, красные: 3 диска и";
    QTest::newRow("дисков") << 11 << 20 << russian << "Скорости, красные: 11 дисков и";
    QTest::newRow("диск, 21") << 21 << 20 << russian << "Скорости, красные: 21 диск и";
}

// The counts of the table's lines agree with their nouns in either language.
void SamplesTest::countsInTheUsersLanguage()
{
    QFETCH(int, discs);
    QFETCH(int, frames);
    QFETCH(QString, language);
    QFETCH(QString, words);
    const ToolRun run = runTool({"--count1", QString::number(discs), "--count2", "0", "--frames",
                                 QString::number(frames), "--histogram", "speed"},
                                language);
    QCOMPARE(run.status, 0);
    QVERIFY2(QString::fromUtf8(run.out).contains(words), run.out.constData());
}

void SamplesTest::sweepTitleCountsFrames_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("substeps");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    const QString english = QStringLiteral("C.UTF-8");
    const QString russian = QStringLiteral("ru_RU.UTF-8");
    QTest::newRow("1 frame") << 1 << 1 << english
                             << "Mean free path against count1, 1 frame in one sub-step each";
    QTest::newRow("2 frames") << 2 << 5 << english
                              << "Mean free path against count1, 2 frames in 5 sub-steps each";
    QTest::newRow("21 кадр") << 21 << 5 << russian
                             << "Длина свободного пробега от count1; 21 кадр, по 5 подшагов";
    QTest::newRow("3 кадра") << 3 << 1 << russian
                             << "Длина свободного пробега от count1; 3 кадра, по одному подшагу";
    QTest::newRow("11 кадров") << 11 << 2 << russian
                               << "Длина свободного пробега от count1; 11 кадров, по 2 подшага";
}

// The sweep picture's title gives its count of frames in the form the count takes.
void SamplesTest::sweepTitleCountsFrames()
{
    QFETCH(int, frames);
    QFETCH(int, substeps);
    QFETCH(QString, language);
    QFETCH(QString, title);
    const QString picture =
        folder.filePath(QStringLiteral("title-%1.svg").arg(QTest::currentDataTag()));
    const ToolRun run = runTool({"--count2", "20", "--sweep", "count1=10:20:10", "--frames",
                                 QString::number(frames), "--substeps", QString::number(substeps),
                                 "--plot", picture},
                                language);
    QVERIFY2(run.status == 0, run.err.constData());
    QVERIFY2(svgTexts(contents(picture)).join(QString()).contains(title), qPrintable(title));
}

void SamplesTest::emptyHistogramSaysSo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("legend");
    QTest::newRow("no path ended")
        << QStringList{"--count1", "1", "--count2", "0", "--histogram", "path"}
        << QStringList{"red, measured: 0 paths", "blue, measured: 0 paths"};
    QTest::newRow("no blue disc") << QStringList{"--count1", "30",          "--count2",
                                                 "0",        "--histogram", "speed"}
                                  << QStringList{"red, measured: 30 discs",
                                                 "blue, measured: 0 discs"};
}

// A species with nothing in its histogram is named in the legend with its count of none, so
// that a picture with nothing drawn says why.
void SamplesTest::emptyHistogramSaysSo()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, legend);
    const QString picture =
        folder.filePath(QStringLiteral("empty-%1.svg").arg(QTest::currentDataTag()));
    const ToolRun run =
        runTool(arguments + QStringList{"--frames", "5", "--plot", picture}, "C.UTF-8");
    QVERIFY2(run.status == 0, run.err.constData());
    const QString drawn = svgTexts(contents(picture)).join(QString());
    for (const QString& entry : legend)
        QVERIFY2(drawn.contains(entry), qPrintable(entry));
}

void SamplesTest::legendCoversNoMark_data()
{
    QTest::addColumn<QString>("sweep");
    // The paths grow with the box, so the last points stand highest, under the legend's corner.
    QTest::newRow("rising") << "width=500:2000:500";
    QTest::newRow("falling") << "count1=100:500:200";
}

// The sweep picture's legend, in the upper right corner, hides none of the points.
void SamplesTest::legendCoversNoMark()
{
    QFETCH(QString, sweep);
    const QString picture =
        folder.filePath(QStringLiteral("legend-%1.svg").arg(QTest::currentDataTag()));
    const ToolRun run = runTool({"--frames", "300", "--sweep", sweep, "--plot", picture});
    QVERIFY2(run.status == 0, run.err.constData());
    // The points are drawn before the legend, whose box is the one outlined in grey.
    QList<QRectF> marks;
    QRectF legend;
    QXmlStreamReader reader(contents(picture));
    bool greyOutline = false;
    while (!reader.atEnd() && legend.isNull()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        const auto number = [&a](const char* name) { return a.value(name).toDouble(); };
        if (reader.name() == QLatin1String("g"))
            greyOutline = a.value("stroke") == QLatin1String("#aaaaaa");
        else if (reader.name() == QLatin1String("circle"))
            marks << QRectF(number("cx") - number("r"), number("cy") - number("r"), 2 * number("r"),
                            2 * number("r"));
        else if (reader.name() == QLatin1String("rect") && greyOutline)
            legend = QRectF(number("x"), number("y"), number("width"), number("height"));
    }
    QVERIFY(!legend.isNull());
    QVERIFY(marks.size() >= 12);
    for (const QRectF& mark : marks)
        QVERIFY2(
            !legend.intersects(mark),
            qPrintable(QString("a point at %1, %2").arg(mark.center().x()).arg(mark.center().y())));
}

void SamplesTest::version()
{
    const ToolRun run = runTool({"--version"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray("mean-free-path-lab " MFP_VERSION "\n"));
}

QTEST_MAIN(SamplesTest)
#include "tst_samples.moc"
