#include "debugmessages.h"
#include "demonstration/demonstration.h"
#include "demonstration/particle.h"
#include "demonstration/runstate.h"
#include "demonstration/statetext.h"
#include "gas/constants.h"
#include "gas/substeps.h"
#include "plot/plot.h"

#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {

// Forecasts of the form's initial values on a 1000 x 800 box; a forecast grows with the area
// the discs share.
constexpr double defaultForecastFirst = 73.4656;
constexpr double defaultForecastSecond = 89.7913;

QString cutLabel(double value)
{
    return QString::number(std::floor(value * 100) / 100);
}

} // namespace

class DialogTest : public QObject
{
    Q_OBJECT

private slots:
    void framePeriodRoundsUp();
    void init();
    void cleanup();
    void startBuildsTheRun();
    void startLogsTheRedSpeedScale();
    void startTwiceReplacesTheRun();
    void stopBeforeStartChangesNothing();
    void stopFreezesTheRun();
    void stepGrowsTrajectoriesAndLabels();
    void collisionInsideAFrameClosesTheTravelledPath();
    void stateSaysWhyTheGasRunsSlowerThanTheClock();
    void russianCounts_data();
    void russianCounts();
    void closingWhileRunningStopsTheSteps();
    void aFrameIsPaintedInOnePass();

private:
    void clickStart();
    void useRestingGas(double redSpeed, double blueX);
    QGraphicsScene* scene() const { return dialog->findChild<QGraphicsView*>("view")->scene(); }

    std::unique_ptr<Demonstration> dialog;
};

namespace {

// The viewports painted in each of the window's paints, the one that every update request to
// the window makes.
class PaintPasses : public QObject
{
public:
    PaintPasses(const QObject* window, std::set<const QObject*> watched)
        : window(window), watched(std::move(watched))
    {}

    std::vector<std::set<const QObject*>> passes;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest && object == window)
            passes.emplace_back();
        if (event->type() == QEvent::Paint && !passes.empty() && watched.count(object))
            passes.back().insert(object);
        return false;
    }

private:
    const QObject* window;
    std::set<const QObject*> watched;
};

} // namespace

void DialogTest::framePeriodRoundsUp()
{
    // 1000 / 60 is 16.67: the timer waits 17 ms, and a step on time covers 17 ms of wall time.
    QCOMPARE(frameMilliseconds, 17);
    QCOMPARE(frameTime, 17 * 4e-9 / 1000);
}

void DialogTest::init()
{
    dialog = std::make_unique<Demonstration>(nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
}

void DialogTest::cleanup()
{
    dialog.reset();
}

void DialogTest::clickStart()
{
    QTest::mouseClick(dialog->findChild<QPushButton*>("btn_start"), Qt::LeftButton);
}

// 100 discs of each species at rest on one spot, out of the way, but the tracked red one,
// centred at (10, 100) and moving along x, and the tracked blue one, at rest centred at
// (blueX, 100).
void DialogTest::useRestingGas(double redSpeed, double blueX)
{
    dialog->findChild<QSpinBox*>("num_particles_type_1")->setValue(100);
    dialog->findChild<QSpinBox*>("num_particles_type_2")->setValue(100);
    dialog->setDiscSetUp(
        [=](const DiscSpan& discs, const RunParameters& p, const Box&, unsigned int) {
            for (int i = 0; i < discs.size(); ++i) {
                Disc& d = discs[i];
                const bool red = i < p.countFirst;
                d.setRadius(red ? p.radiusFirst : p.radiusSecond);
                d.mass = red ? p.massFirst : p.massSecond;
                d.x = 500;
                d.y = 300;
                d.vx = 0;
                d.vy = 0;
            }
            discs[0].x = 10 - discs[0].radius;
            discs[0].y = 100 - discs[0].radius;
            discs[0].vx = redSpeed;
            Disc& blue = discs[p.countFirst];
            blue.x = blueX - blue.radius;
            blue.y = 100 - blue.radius;
        });
}

void DialogTest::startBuildsTheRun()
{
    QCOMPARE(dialog->runParticles(), nullptr);
    dialog->findChild<QSpinBox*>("num_particles_type_1")->setValue(300);
    dialog->findChild<QSpinBox*>("num_particles_type_2")->setValue(400);
    clickStart();

    const QGraphicsView* view = dialog->findChild<QGraphicsView*>("view");
    const int width = view->width() - 2;
    const int height = view->height() - 2;
    QCOMPARE(view->sceneRect(), QRectF(0, 0, width, height));

    QCOMPARE(dialog->runParticleCount(), 700);
    const Particle* discs = dialog->runParticles();
    QVERIFY(discs);
    for (int i = 0; i < 700; ++i) {
        const Particle& p = discs[i];
        // The tracked discs are hollow rings 1.5 nm wide in the trajectories' colours.
        const bool tracked = i == 0 || i == 300;
        QColor colour = i < 300 ? QColor(Qt::red) : QColor(Qt::blue);
        if (i == 0)
            colour = QColor(220, 0, 0);
        if (i == 300)
            colour = QColor(0, 0, 220);
        QCOMPARE(p.brush().color(), tracked ? QColor(Qt::white) : colour);
        QCOMPARE(p.pen().style(), tracked ? Qt::SolidLine : Qt::NoPen);
        if (tracked) {
            QCOMPARE(p.pen().color(), colour);
            QCOMPARE(p.pen().widthF(), 1.5);
        }
        QCOMPARE(p.scene(), scene());
        QVERIFY(p.x >= 0 && p.x < width && p.y >= 0 && p.y < height);
    }
    QVERIFY(trackingFirst && trackingSecond);
    QCOMPARE(trackedFirst, 0);
    QCOMPARE(trackedSecond, 300);
    QCOMPARE(frameCounter, 0u);

    // Forecasts from the form's initial values on this view's box: the same discs on a larger
    // area fly further in proportion.
    const double area = double(width) * height / (1000.0 * 800.0);
    dialog->findChild<QSpinBox*>("num_particles_type_1")->setValue(350);
    dialog->findChild<QSpinBox*>("num_particles_type_2")->setValue(350);
    clickStart();
    QVERIFY(std::abs(forecastFirst - defaultForecastFirst * area) < 1e-3 * area);
    QVERIFY(std::abs(forecastSecond - defaultForecastSecond * area) < 1e-3 * area);
    QCOMPARE(dialog->findChild<QLabel*>("expectancy_first")->text(), cutLabel(forecastFirst));
    QCOMPARE(dialog->findChild<QLabel*>("expectancy_second")->text(), cutLabel(forecastSecond));
    // Value labels wait for the first step.
    QCOMPARE(dialog->findChild<QLabel*>("free_path_length_first")->text(), QString("0"));

    // Trajectories: one per species, above the discs, in the tracked colours, empty so far.
    const QList<QGraphicsItem*> items = scene()->items(Qt::AscendingOrder);
    QCOMPARE(items.size(), 702);
    for (int k : {700, 701}) {
        auto* trajectory = qgraphicsitem_cast<QGraphicsPathItem*>(items[k]);
        QVERIFY(trajectory);
        QCOMPARE(trajectory->pen().widthF(), 0.0);
        QCOMPARE(trajectory->pen().color(), k == 700 ? QColor(220, 0, 0) : QColor(0, 0, 220));
        QVERIFY(trajectory->path().isEmpty());
    }
}

void DialogTest::startLogsTheRedSpeedScale()
{
    QStringList messages;
    {
        const DebugMessages debug;
        clickStart();
        messages = debug.messages();
    }
    // (1273 k / 2 u) to the power 1/4, with its trailing space.
    QCOMPARE(messages, QStringList{"47.9632 "});
}

void DialogTest::startTwiceReplacesTheRun()
{
    clickStart();
    // The first run has stepped, and so drawn its trajectories, before it is replaced.
    const QRectF placed = dialog->runParticles()[0].rect();
    QTRY_VERIFY(dialog->runParticles()[0].rect() != placed);
    clickStart();
    QCOMPARE(dialog->runParticleCount(), 700);
    QCOMPARE(scene()->items().size(), 702);
    int trajectories = 0;
    for (QGraphicsItem* item : scene()->items())
        trajectories += qgraphicsitem_cast<QGraphicsPathItem*>(item) != nullptr;
    QCOMPARE(trajectories, 2);
}

void DialogTest::stopBeforeStartChangesNothing()
{
    QTest::mouseClick(dialog->findChild<QPushButton*>("btn_stop"), Qt::LeftButton);
    QCOMPARE(dialog->runParticles(), nullptr);
    QVERIFY(scene()->items().isEmpty());
    clickStart();
    QCOMPARE(dialog->runParticleCount(), 700);
    QCOMPARE(scene()->items().size(), 702);
}

void DialogTest::stopFreezesTheRun()
{
    clickStart();
    const Particle* discs = dialog->runParticles();
    const QRectF placed = discs[5].rect();
    QTRY_VERIFY(discs[5].rect() != placed);

    QTest::mouseClick(dialog->findChild<QPushButton*>("btn_stop"), Qt::LeftButton);
    const double x = discs[5].x;
    const QString value = dialog->findChild<QLabel*>("free_path_length_first")->text();
    QTest::qWait(100);
    QCOMPARE(discs[5].x, x);
    QCOMPARE(dialog->findChild<QLabel*>("free_path_length_first")->text(), value);
    QTest::mouseClick(dialog->findChild<QPushButton*>("btn_stop"), Qt::LeftButton);
    QCOMPARE(discs[5].x, x);
}

void DialogTest::stepGrowsTrajectoriesAndLabels()
{
    // Discs that never meet: every one at rest on one spot but the two tracked ones.
    useRestingGas(5e9, 1000);
    clickStart();
    QTest::mouseClick(dialog->findChild<QPushButton*>("btn_stop"), Qt::LeftButton);
    const Particle* discs = dialog->runParticles();
    const QList<QGraphicsItem*> items = scene()->items(Qt::AscendingOrder);
    auto* red = qgraphicsitem_cast<QGraphicsPathItem*>(items[200]);
    const QPointF startCentre(discs[0].x + discs[0].radius, discs[0].y + discs[0].radius);

    for (int step = 1; step <= 3; ++step) {
        dialog->advanceBy(1e-10);
        // Start point plus one segment per step, ending at the tracked disc's centre.
        QCOMPARE(red->path().elementCount(), step + 1);
        QCOMPARE(red->path().currentPosition(),
                 QPointF(discs[0].x + discs[0].radius, discs[0].y + discs[0].radius));
        QCOMPARE(discs[0].rect(), QRectF(discs[0].x, discs[0].y, discs[0].width, discs[0].height));
    }
    QCOMPARE(QPointF(red->path().elementAt(0)), startCentre);
    // 5e9 nm/s for 3e-10 s less the part of a sub-step carried to the next tick, all of it
    // the current free path.
    const double moved = red->path().currentPosition().x() - startCentre.x();
    QVERIFY2(moved <= 1.5 + 1e-9 && moved > 1.5 - 5e9 * dialog->runSchedule().subStepSeconds(),
             qPrintable(QString::number(moved)));
    const Plot* plot = dialog->findChild<Plot*>("plot_first");
    QCOMPARE(plot->freePaths().collisions(), 0.0);
    QVERIFY(std::abs(plot->freePaths().mean() - moved) < 1e-9);
    bool isNumber = false;
    dialog->findChild<QLabel*>("free_path_length_second")->text().toDouble(&isNumber);
    QVERIFY(isNumber);
    QVERIFY(dialog->findChild<QLabel*>("free_path_length_second")->text() != "0");
}

// Within one frame the tracked red disc runs from (10, 100) into the wall, back, and into the
// tracked blue disc at rest at (40, 100), three times as heavy, which sends it back at half
// its speed. The red path closed by the collision is the distance travelled, 7 nm to the wall
// and 32 back, not the 25 nm chord; the trajectory turns at the collision, inside the frame.
void DialogTest::collisionInsideAFrameClosesTheTravelledPath()
{
    dialog->findChild<QSpinBox*>("mass_type_2")->setValue(6);
    // 50 nm in one frame of 17 ms.
    const double speed = 50 / frameTime;
    useRestingGas(-speed, 40);
    clickStart();
    QTest::mouseClick(dialog->findChild<QPushButton*>("btn_stop"), Qt::LeftButton);
    dialog->advanceBy(frameTime);

    const Particle* discs = dialog->runParticles();
    const QList<QGraphicsItem*> items = scene()->items(Qt::AscendingOrder);
    const QPainterPath red = qgraphicsitem_cast<QGraphicsPathItem*>(items[200])->path();
    QCOMPARE(red.elementCount(), 3);
    QCOMPARE(QPointF(red.elementAt(0)), QPointF(10, 100));
    // The red centre within 5 nm of the blue one, seen at the end of a sub-step.
    const QPointF collision = red.elementAt(1);
    const double stride = 50.0 / dialog->runSchedule().subStepsPerFrame();
    QVERIFY2(collision.x() >= 35 && collision.x() < 35 + stride + 1e-9,
             qPrintable(QString::number(collision.x())));
    QCOMPARE(collision.y(), 100.0);
    const QPointF now = red.elementAt(2);
    QCOMPARE(now, QPointF(discs[0].x + discs[0].radius, discs[0].y + discs[0].radius));
    QVERIFY(now.x() < collision.x());

    const RunningFreePath& paths = dialog->findChild<Plot*>("plot_first")->freePaths();
    QCOMPARE(paths.collisions(), 1.0);
    // (closed + current) / 2, closed = 7 + (collision - 3) and current = collision - now.
    const double closed = collision.x() + 4;
    const double current = collision.x() - now.x();
    QVERIFY2(
        std::abs(2 * paths.mean() - (closed + current)) < 1e-9,
        qPrintable(QStringLiteral("%1 against %2").arg(2 * paths.mean()).arg(closed + current)));
}

// Hot light discs among heavy ones, 500 + 500 of radius 7: a frame needs more sub-steps than
// the budget allows, and the state over the box says why, with the count's Russian plural. The
// defaults keep to the clock and say nothing.
void DialogTest::stateSaysWhyTheGasRunsSlowerThanTheClock()
{
    const QLabel* state = dialog->findChild<QLabel*>("run_state");
    clickStart();
    QCOMPARE(dialog->runSchedule().clockRate(), 1.0);
    QVERIFY(state->toolTip().isEmpty());

    const QList<QPair<const char*, int>> costly = {
        {"temperature", 3000},        {"mass_type_1", 1},   {"mass_type_2", 99},
        {"radius_type_1", 7},         {"radius_type_2", 7}, {"num_particles_type_1", 500},
        {"num_particles_type_2", 500}};
    for (const auto& setting : costly)
        dialog->findChild<QSpinBox*>(setting.first)->setValue(setting.second);
    clickStart();
    const FrameSchedule& schedule = dialog->runSchedule();
    QVERIFY(schedule.clockRate() < 1);
    QVERIFY2(state->toolTip().contains(
                 russianCount(schedule.subStepsPerFrame(), "шаг", "шага", "шагов")),
             qPrintable(state->toolTip()));

    // A cheap gas, every setting at its minimum, keeps to the clock again.
    for (const auto& setting : costly)
        dialog->findChild<QSpinBox*>(setting.first)
            ->setValue(dialog->findChild<QSpinBox*>(setting.first)->minimum());
    clickStart();
    QCOMPARE(dialog->runSchedule().clockRate(), 1.0);
    QVERIFY(state->toolTip().isEmpty());
}

void DialogTest::russianCounts_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1 << QString(u8"1 шаг");
    QTest::newRow("3") << 3 << QString(u8"3 шага");
    QTest::newRow("5") << 5 << QString(u8"5 шагов");
    QTest::newRow("11") << 11 << QString(u8"11 шагов");
    QTest::newRow("14") << 14 << QString(u8"14 шагов");
    QTest::newRow("21") << 21 << QString(u8"21 шаг");
    QTest::newRow("112") << 112 << QString(u8"112 шагов");
    QTest::newRow("963") << 963 << QString(u8"963 шага");
    QTest::newRow("1000") << 1000 << QString(u8"1000 шагов");
}

void DialogTest::russianCounts()
{
    QFETCH(int, count);
    QFETCH(QString, text);
    QCOMPARE(russianCount(count, "шаг", "шага", "шагов"), text);
}

void DialogTest::closingWhileRunningStopsTheSteps()
{
    // As the menu runs it: modally, closed by Menu while the timer ticks, then destroyed.
    Demonstration* modal = dialog.release();
    double placedX = 0;
    double movedX = 0;
    QTimer::singleShot(0, modal, [&] {
        QTest::mouseClick(modal->findChild<QPushButton*>("btn_start"), Qt::LeftButton);
        placedX = modal->runParticles()[3].x;
    });
    QTimer::singleShot(300, modal, [&] {
        movedX = modal->runParticles()[3].x;
        QTest::mouseClick(modal->findChild<QPushButton*>("btn_menu"), Qt::LeftButton);
    });
    modal->exec();
    QVERIFY(!modal->isVisible());
    QVERIFY(movedX != placedX);
    delete modal;
    // Ticks that were due can no longer reach the freed run.
    QTest::qWait(100);
}

QTEST_MAIN(DialogTest)
// A frame changes the box, both graphs and the texts over them, and the window paints them in one
// pass: a graph painted in a pass of its own paints and flushes the window once more every frame.
void DialogTest::aFrameIsPaintedInOnePass()
{
    dialog->showNormal();
    dialog->setGeometry(dialog->screen()->geometry());
    QTest::qWait(100);
    const QObject* box = dialog->findChild<QGraphicsView*>("view")->viewport();
    std::set<const QObject*> all{box};
    for (const char* name : {"plot_first", "plot_second"})
        all.insert(dialog->findChild<Plot*>(name)->findChild<QGraphicsView*>()->viewport());
    clickStart();
    QTest::qWait(500);

    PaintPasses recorder(dialog.get(), all);
    qApp->installEventFilter(&recorder);
    QTest::qWait(500);
    qApp->removeEventFilter(&recorder);

    int frames = 0;
    for (const std::set<const QObject*>& pass : recorder.passes) {
        if (pass.count(box) == 0) {
            QVERIFY2(pass.empty(), "a graph painted in a pass without the box");
            continue;
        }
        ++frames;
        QVERIFY(pass == all);
    }
    QVERIFY(frames > 5);
}

#include "tst_dialog.moc"
