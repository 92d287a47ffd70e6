#include "gas/box.h"
#include "gas/runsetup.h"

#include <QTest>

#include <cmath>
#include <vector>

Q_DECLARE_METATYPE(RunParameters)

namespace {

// The form's initial values.
const RunParameters defaults{1273, 2, 3, 350, 2, 2, 350};

} // namespace

class RunSetupTest : public QObject
{
    Q_OBJECT

private slots:
    void forecasts_data();
    void forecasts();
    void forecastScalesWithArea();
    void boxFitsTheView_data();
    void boxFitsTheView();
    void particlesLaidOutBySpecies();
    void drawsAreWholeAndInsideTheBox();
    void sameSeedSameRun();
    void drawOrderForOneSeed_data();
    void drawOrderForOneSeed();
    void smallestBoxHoldsEveryDisc();
};

void RunSetupTest::forecasts_data()
{
    QTest::addColumn<RunParameters>("parameters");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");

    QTest::newRow("defaults") << defaults << 73.4656 << 89.7913;
    RunParameters heavierRed = defaults;
    heavierRed.massFirst = 3;
    // The real mass ratio 3/2 enters both relative-speed factors.
    QTest::newRow("red 3 amu") << heavierRed << 69.7248 << 94.3588;
    RunParameters onlyRed = defaults;
    onlyRed.countSecond = 0;
    // Without blue discs the red forecast is 1 / (4 sqrt 2 R1 n1) = 1e6 / (4 sqrt 2 * 3 * 437.5).
    QTest::newRow("no blue discs")
        << onlyRed << 1e6 / (4 * std::sqrt(2.0) * 3 * 437.5) << 1e6 / (std::sqrt(2.0) * 10 * 437.5);
}

void RunSetupTest::forecasts()
{
    QFETCH(RunParameters, parameters);
    QFETCH(double, first);
    QFETCH(double, second);

    const Forecasts forecasts = computeForecasts(parameters, Box{1000, 800});
    QVERIFY2(std::abs(forecasts.first - first) < 1e-4,
             qPrintable(QString::number(forecasts.first)));
    QVERIFY2(std::abs(forecasts.second - second) < 1e-4,
             qPrintable(QString::number(forecasts.second)));
}

void RunSetupTest::forecastScalesWithArea()
{
    // The same discs in twice the area are half as dense and fly twice as far.
    const Forecasts small = computeForecasts(defaults, Box{1000, 800});
    const Forecasts large = computeForecasts(defaults, Box{2000, 800});
    QVERIFY(std::abs(large.first - 2 * small.first) < 1e-9);
    QVERIFY(std::abs(large.second - 2 * small.second) < 1e-9);
    // Also where the area no longer fits a whole number: the lab tool's boxes reach 1e10 nm².
    const Forecasts huge = computeForecasts(defaults, Box{100000, 100000});
    QVERIFY(std::abs(huge.first / small.first - 1e10 / (1000 * 800)) < 1e-6);
    // The temperature does not enter.
    RunParameters cold = defaults;
    cold.temperature = 1;
    QCOMPARE(computeForecasts(cold, Box{1000, 800}).first, small.first);
}

void RunSetupTest::boxFitsTheView_data()
{
    QTest::addColumn<int>("viewWidth");
    QTest::addColumn<int>("viewHeight");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    QTest::newRow("usual") << 1002 << 802 << 1000 << 800;
    QTest::newRow("three pixels") << 3 << 3 << 1 << 1;
    QTest::newRow("two pixels") << 2 << 500 << 1 << 498;
    QTest::newRow("collapsed") << 0 << 0 << 1 << 1;
    QTest::newRow("hidden view") << -5 << 1 << 1 << 1;
}

void RunSetupTest::boxFitsTheView()
{
    QFETCH(int, viewWidth);
    QFETCH(int, viewHeight);
    QFETCH(int, width);
    QFETCH(int, height);

    const Box box = boxForView(viewWidth, viewHeight);
    QCOMPARE(box.width, width);
    QCOMPARE(box.height, height);
}

void RunSetupTest::particlesLaidOutBySpecies()
{
    RunParameters parameters = defaults;
    parameters.massFirst = 5;
    parameters.countFirst = 120;
    parameters.countSecond = 140;
    std::vector<Disc> discs(260);
    setUpDiscs(DiscSpan(discs.data(), 260), parameters, Box{1000, 800}, 7);

    QCOMPARE(trackedIndices(parameters).first, 0);
    QCOMPARE(trackedIndices(parameters).second, 120);
    for (int i = 0; i < 260; ++i) {
        const Disc& p = discs[i];
        const bool red = i < 120;
        QCOMPARE(p.mass, red ? 5.0 : 2.0);
        QCOMPARE(p.radius, red ? 3.0 : 2.0);
        QCOMPARE(p.width, 2 * p.radius);
        QCOMPARE(p.height, 2 * p.radius);
    }
}

void RunSetupTest::drawsAreWholeAndInsideTheBox()
{
    std::vector<Disc> discs(700);
    setUpDiscs(DiscSpan(discs.data(), 700), defaults, Box{101, 53}, 1273);
    double slowest = 1e300;
    double fastest = 0;
    for (const Disc& p : discs) {
        const double degrees = p.angle * 180 / 3.141592653589793;
        QVERIFY(std::abs(degrees - std::round(degrees)) < 1e-9);
        QVERIFY(degrees > -0.5 && degrees < 359.5);
        QCOMPARE(p.x, std::floor(p.x));
        QCOMPARE(p.y, std::floor(p.y));
        QVERIFY(p.x >= 0 && p.x < 101);
        QVERIFY(p.y >= 0 && p.y < 53);
        QVERIFY(p.speed > 0 && std::isfinite(p.speed));
        QVERIFY(std::abs(std::hypot(p.vx, p.vy) - p.speed) <= 1e-9 * p.speed);
        slowest = std::min(slowest, p.speed);
        fastest = std::max(fastest, p.speed);
    }
    // Maxwell speeds spread: not every disc gets the same one.
    QVERIFY(fastest > 2 * slowest);
}

void RunSetupTest::sameSeedSameRun()
{
    std::vector<Disc> a(700);
    std::vector<Disc> b(700);
    std::vector<Disc> c(700);
    setUpDiscs(DiscSpan(a.data(), 700), defaults, Box{1000, 800}, 42);
    setUpDiscs(DiscSpan(c.data(), 700), defaults, Box{1000, 800}, 43);
    setUpDiscs(DiscSpan(b.data(), 700), defaults, Box{1000, 800}, 42);
    int differentCorners = 0;
    for (int i = 0; i < 700; ++i) {
        QVERIFY(a[i].x == b[i].x && a[i].y == b[i].y && a[i].angle == b[i].angle);
        differentCorners += a[i].x != c[i].x || a[i].y != c[i].y;
    }
    QVERIFY(differentCorners > 600);
}

// The first discs of each species for seed 1 at the form's initial values in a 1000 x 800 box,
// as this set-up drew them when the values were pinned: per disc a rand() for the sampler's
// seed, then the direction, the speed from that seed, then x and y. A change of that order, of a
// generator or of the sampler moves them.
void RunSetupTest::drawOrderForOneSeed_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("speed"); // nm/s

    QTest::newRow("red 0") << 0 << 68.0 << 261.0 << 42.0 << 133459117027.1156;
    QTest::newRow("red 1") << 1 << 631.0 << 356.0 << 123.0 << 66728333415.47139;
    QTest::newRow("red 2") << 2 << 169.0 << 679.0 << 5.0 << 71168782432.056427;
    QTest::newRow("blue 0") << 350 << 569.0 << 88.0 << 202.0 << 115428730239.24368;
    QTest::newRow("blue 1") << 351 << 693.0 << 182.0 << 92.0 << 51165235562.029442;
}

void RunSetupTest::drawOrderForOneSeed()
{
    QFETCH(int, index);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, degrees);
    QFETCH(double, speed);

    std::vector<Disc> discs(700);
    setUpDiscs(DiscSpan(discs.data(), 700), defaults, Box{1000, 800}, 1);
    const Disc& d = discs[index];
    QCOMPARE(d.x, x);
    QCOMPARE(d.y, y);
    QVERIFY(std::abs(d.angle * 180 / 3.141592653589793 - degrees) < 1e-9);
    QVERIFY2(std::abs(d.speed - speed) <= 1e-12 * speed, qPrintable(QString::number(d.speed)));
}

void RunSetupTest::smallestBoxHoldsEveryDisc()
{
    std::vector<Disc> discs(700);
    setUpDiscs(DiscSpan(discs.data(), 700), defaults, Box{1, 1}, 5);
    for (const Disc& p : discs)
        QVERIFY(p.x == 0 && p.y == 0);
}

QTEST_APPLESS_MAIN(RunSetupTest)
#include "tst_runsetup.moc"
