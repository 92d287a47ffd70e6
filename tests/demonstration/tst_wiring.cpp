#include "demonstration/demonstration.h"
#include "demonstration/pathlabel.h"
#include "formsetting.h"
#include "gas/constants.h"
#include "gas/runsetup.h"
#include "gas/substeps.h"
#include "plot/curveitem.h"
#include "plot/plot.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <cmath>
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
    void freePathsEndAtTheCollisions();
    void aCollisionClosesOnlyItsOwnSpeciesPath();

private:
    template <typename T> T* child(const char* name) const
    {
        return dialog->findChild<T*>(QLatin1String(name));
    }
    void setForm(const RunParameters& p) { ::setForm(dialog.get(), p); }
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

namespace {

// Cold, heavy and large discs move so little in a frame that a frame is one step; at this
// speed they move 1 nm in it.
const RunParameters slowLargeDiscs{1, 99, 10, 1, 99, 10, 1};
const double oneNanometreAFrame = 1 / frameTime;

// Places discs by their centres, relative to the middle of the box, with velocities along x.
Demonstration::DiscSetUp placeAlongX(QVector<QPointF> centres, QVector<double> speeds)
{
    return [=](const DiscSpan& discs, const RunParameters& p, const Box& box, unsigned int) {
        const QPointF middle(std::floor(box.width / 2.0), std::floor(box.height / 2.0));
        for (int i = 0; i < discs.size(); ++i) {
            Disc& d = discs[i];
            d.setRadius(i < p.countFirst ? p.radiusFirst : p.radiusSecond);
            d.mass = i < p.countFirst ? p.massFirst : p.massSecond;
            d.x = middle.x() + centres[i].x() - d.radius;
            d.y = middle.y() + centres[i].y() - d.radius;
            d.vx = speeds[i];
            d.vy = 0;
        }
    };
}

// The elements of the graph's own curve, the measurement's aside; -1 where there is none.
int curveElements(const Plot* plot)
{
    for (QGraphicsItem* item : plot->findChild<QGraphicsView*>()->scene()->items()) {
        const auto* curve = dynamic_cast<const CurveItem*>(item);
        if (curve && curve != plot->measurementCurve())
            return curve->path().elementCount();
    }
    return -1;
}

} // namespace

// Red and blue alone on one line through the middle of the box, centres 100.5 nm apart, closing
// in at 1 nm a frame each. After frame 40 they are 20.5 nm apart; in frame 41 red, scanned
// first, comes to 19.5, inside the contact distance of 20, and they swap velocities; blue then
// moves 1 nm back within the frame. Each has travelled 41 nm, blue's path ending 39 nm from
// where it began.
void WiringTest::freePathsEndAtTheCollisions()
{
    setForm(slowLargeDiscs);
    dialog->setDiscSetUp(
        placeAlongX({{-50.25, 0}, {50.25, 0}}, {oneNanometreAFrame, -oneNanometreAFrame}));
    click("btn_start");
    click("btn_stop");
    QCOMPARE(dialog->runSchedule().subStepsPerFrame(), 1);
    const Plot* red = child<Plot>("plot_first");
    const Plot* blue = child<Plot>("plot_second");

    dialog->advanceBy(0);
    QCOMPARE(red->freePaths().mean(), 0.0);
    QCOMPARE(blue->freePaths().mean(), 0.0);

    for (int frame = 1; frame <= 40; ++frame)
        dialog->advanceBy(frameTime);
    QCOMPARE(red->freePaths().collisions(), 0.0);
    QVERIFY(std::abs(red->freePaths().mean() - 40) < 1e-9);
    QVERIFY(std::abs(blue->freePaths().mean() - 40) < 1e-9);

    // The collision leaves the graphs' points to the frame's redraw, which draws one on each.
    const int redPoints = curveElements(red);
    const int bluePoints = curveElements(blue);
    QVERIFY(redPoints > 0 && bluePoints > 0);
    dialog->advanceBy(frameTime);
    QCOMPARE(curveElements(red), redPoints + 1);
    QCOMPARE(curveElements(blue), bluePoints + 1);
    QCOMPARE(red->freePaths().collisions(), 1.0);
    QCOMPARE(blue->freePaths().collisions(), 1.0);
    QVERIFY(std::abs(red->freePaths().mean() - 41.0 / 2) < 1e-9);
    QVERIFY(std::abs(blue->freePaths().mean() - 41.0 / 2) < 1e-9);

    // The new paths start at the collision.
    for (int frame = 1; frame <= 10; ++frame)
        dialog->advanceBy(frameTime);
    QVERIFY(std::abs(red->freePaths().mean() - (41.0 + 10) / 2) < 1e-9);
    QVERIFY(std::abs(blue->freePaths().mean() - (41.0 + 10) / 2) < 1e-9);
    QVERIFY(child<QLabel>("free_path_length_first")->text() != QLatin1String("0"));
}

// Two red discs run into each other while the tracked blue one drifts alone: only the red graph
// gains a collision.
void WiringTest::aCollisionClosesOnlyItsOwnSpeciesPath()
{
    RunParameters twoRed = slowLargeDiscs;
    twoRed.countFirst = 2;
    setForm(twoRed);
    dialog->setDiscSetUp(
        placeAlongX({{-20.25, 0}, {20.25, 0}, {0, 100}},
                    {oneNanometreAFrame, -oneNanometreAFrame, oneNanometreAFrame}));
    click("btn_start");
    click("btn_stop");
    QCOMPARE(dialog->runSchedule().subStepsPerFrame(), 1);
    for (int frame = 0; frame < 30; ++frame)
        dialog->advanceBy(frameTime);
    QCOMPARE(child<Plot>("plot_first")->freePaths().collisions(), 1.0);
    QCOMPARE(child<Plot>("plot_second")->freePaths().collisions(), 0.0);
    QVERIFY(std::abs(child<Plot>("plot_second")->freePaths().mean() - 30) < 1e-9);
}

QTEST_MAIN(WiringTest)
#include "tst_wiring.moc"
