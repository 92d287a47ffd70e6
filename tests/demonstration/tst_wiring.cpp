#include "demonstration/demonstration.h"
#include "demonstration/pathlabel.h"
#include "gas/runsetup.h"
#include "plot/plot.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(RunParameters)

// How the dialog hands the step's results to the graphs and the labels of each species.
class WiringTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void eachGraphGetsItsOwnForecast_data();
    void eachGraphGetsItsOwnForecast();
    void lastCollisionPointFollowsTheCollisions();
    void aCollisionClosesOnlyItsOwnSpeciesPath();

private:
    template <typename T> T* child(const char* name) const
    {
        return dialog->findChild<T*>(QLatin1String(name));
    }
    void setForm(const RunParameters& p);
    void click(const char* button)
    {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }

    std::unique_ptr<Demonstration> dialog;
};

void WiringTest::init()
{
    dialog = std::make_unique<Demonstration>(nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
}

void WiringTest::cleanup()
{
    dialog.reset();
}

void WiringTest::setForm(const RunParameters& p)
{
    // The counts go below the form's range for the hand-made arrangements.
    for (const char* name : {"num_particles_type_1", "num_particles_type_2"})
        child<QSpinBox>(name)->setMinimum(1);
    child<QSpinBox>("temperature")->setValue(p.temperature);
    child<QSpinBox>("mass_type_1")->setValue(p.massFirst);
    child<QSpinBox>("radius_type_1")->setValue(p.radiusFirst);
    child<QSpinBox>("num_particles_type_1")->setValue(p.countFirst);
    child<QSpinBox>("mass_type_2")->setValue(p.massSecond);
    child<QSpinBox>("radius_type_2")->setValue(p.radiusSecond);
    child<QSpinBox>("num_particles_type_2")->setValue(p.countSecond);
}

void WiringTest::eachGraphGetsItsOwnForecast_data()
{
    QTest::addColumn<RunParameters>("parameters");
    // Every row gives the two species different forecasts.
    QTest::newRow("defaults") << RunParameters{1273, 2, 3, 350, 2, 2, 350};
    QTest::newRow("heavy blue") << RunParameters{1273, 2, 3, 350, 99, 3, 350};
    QTest::newRow("more red, smaller") << RunParameters{300, 5, 5, 500, 5, 8, 100};
}

void WiringTest::eachGraphGetsItsOwnForecast()
{
    QFETCH(RunParameters, parameters);
    setForm(parameters);
    click("btn_start");
    click("btn_stop");

    const QSize view = child<QWidget>("view")->size();
    const Forecasts expected =
        computeForecasts(parameters, Box{view.width() - 2, view.height() - 2});
    QVERIFY(std::abs(expected.first - expected.second) > 1);
    QCOMPARE(child<Plot>("plot_first")->forecastValue(), expected.first);
    QCOMPARE(child<Plot>("plot_second")->forecastValue(), expected.second);
    QCOMPARE(child<QLabel>("expectancy_first")->text(), pathLabelText(expected.first));
    QCOMPARE(child<QLabel>("expectancy_second")->text(), pathLabelText(expected.second));
}

// Red (radius 3) and blue (radius 2) alone on one line through the middle of the box, 100 nm
// apart, closing in at 1 nm a step each. Red, scanned first, touches blue in step 48, at 148 nm
// against blue's 153 from where red's centre started; the two swap velocities and blue moves
// back 1 nm within the step. So red has come 48 nm from its corner at Start and blue 46.
void WiringTest::lastCollisionPointFollowsTheCollisions()
{
    setForm(RunParameters{1273, 2, 3, 1, 2, 2, 1});
    dialog->setDiscSetUp(
        [](const DiscSpan& discs, const RunParameters&, const Box& box, unsigned int) {
            const double middleX = std::floor(box.width / 2.0);
            const double middleY = std::floor(box.height / 2.0);
            const double radii[] = {3, 2};
            const double speeds[] = {1024, -1024};
            for (int i = 0; i < 2; ++i) {
                Disc& d = discs[i];
                d.setRadius(radii[i]);
                d.mass = 2;
                d.x = middleX + (i == 0 ? -50 : 50) - d.radius;
                d.y = middleY - d.radius;
                d.vx = speeds[i];
                d.vy = 0;
            }
        });
    click("btn_start");
    click("btn_stop");
    const Plot* red = child<Plot>("plot_first");
    const Plot* blue = child<Plot>("plot_second");
    constexpr double step = 1.0 / 1024; // s, 1 nm at these speeds

    // Each free path is measured from the tracked disc's corner at Start.
    dialog->advanceBy(0);
    QCOMPARE(red->freePaths().mean(), 0.0);
    QCOMPARE(blue->freePaths().mean(), 0.0);

    for (int i = 1; i <= 47; ++i)
        dialog->advanceBy(step);
    QCOMPARE(red->freePaths().collisions(), 0.0);
    QCOMPARE(red->freePaths().mean(), 47.0);
    QCOMPARE(blue->freePaths().mean(), 47.0);

    dialog->advanceBy(step);
    QCOMPARE(red->freePaths().collisions(), 1.0);
    QCOMPARE(blue->freePaths().collisions(), 1.0);
    QCOMPARE(red->freePaths().mean(), 48.0 / 2);
    QCOMPARE(blue->freePaths().mean(), 46.0 / 2);

    // The new paths start where the discs were at the collision.
    for (int i = 1; i <= 10; ++i)
        dialog->advanceBy(step);
    QCOMPARE(red->freePaths().mean(), (48.0 + 10) / 2);
    QCOMPARE(blue->freePaths().mean(), (46.0 + 10) / 2);
    QVERIFY(child<QLabel>("free_path_length_first")->text() != QLatin1String("0"));
}

// Two red discs run into each other while the tracked blue one drifts alone: only the red graph
// gains a collision.
void WiringTest::aCollisionClosesOnlyItsOwnSpeciesPath()
{
    setForm(RunParameters{1273, 2, 3, 2, 2, 2, 1});
    dialog->setDiscSetUp(
        [](const DiscSpan& discs, const RunParameters&, const Box& box, unsigned int) {
            const double middleX = std::floor(box.width / 2.0);
            const double middleY = std::floor(box.height / 2.0);
            const double centres[][2] = {
                {middleX - 20, middleY}, {middleX + 20, middleY}, {middleX, middleY + 100}};
            const double speeds[] = {1024, -1024, 1024};
            for (int i = 0; i < 3; ++i) {
                Disc& d = discs[i];
                d.setRadius(i < 2 ? 3 : 2);
                d.mass = 2;
                d.x = centres[i][0] - d.radius;
                d.y = centres[i][1] - d.radius;
                d.vx = speeds[i];
                d.vy = 0;
            }
        });
    click("btn_start");
    click("btn_stop");
    for (int i = 0; i < 30; ++i)
        dialog->advanceBy(1.0 / 1024);
    QCOMPARE(child<Plot>("plot_first")->freePaths().collisions(), 1.0);
    QCOMPARE(child<Plot>("plot_second")->freePaths().collisions(), 0.0);
    QCOMPARE(child<Plot>("plot_second")->freePaths().mean(), 30.0);
}

QTEST_MAIN(WiringTest)
#include "tst_wiring.moc"
