#include "demonstration/demonstration.h"
#include "demonstration/particle.h"
#include "densestgas.h"
#include "forms/boxview.h"
#include "gas/constants.h"
#include "gas/runsetup.h"
#include "gas/substeps.h"
#include "plot/plot.h"
#include "screengrab.h"

#include <QElapsedTimer>
#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The state of one disc that a step changes.
struct DiscState
{
    double x, y, vx, vy;
    bool operator==(const DiscState& o) const
    {
        return x == o.x && y == o.y && vx == o.vx && vy == o.vy;
    }
};

std::vector<DiscState> gasOf(const Demonstration& dialog)
{
    std::vector<DiscState> gas;
    for (int i = 0; i < dialog.runParticleCount(); ++i) {
        const Particle& p = dialog.runParticles()[i];
        gas.push_back({p.x, p.y, p.vx, p.vy});
    }
    return gas;
}

using Gas = DenseGas;

// The percentage the state over the box gives for the rate of the model's time, or -1.
int shownRate(const QLabel* state)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QString::fromUtf8("Медленнее часов: (\\d+) %")).match(state->text());
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

Q_DECLARE_METATYPE(Gas)

// The demonstration as a lecturer drives it: pause and continue, clearing the trajectories, a
// gas that cannot exist, and the state of a slow gas.
class LectureTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pauseKeepsTheGasAndTheClock();
    void clearingTrajectoriesKeepsTheRun();
    void trackedDiscsAreRinged();
    void gasesAtTheEdgeOfPacking_data();
    void gasesAtTheEdgeOfPacking();
    void slowClockFigureIsTheRateReached();
    void overlaysLetTheGasShowThrough();

private:
    void setGas(const Gas& gas);
    void click(const char* name)
    {
        QTest::mouseClick(dialog->findChild<QPushButton*>(name), Qt::LeftButton);
    }
    QLabel* label(const char* name) { return dialog->findChild<QLabel*>(name); }

    std::unique_ptr<Demonstration> dialog;
};

void LectureTest::init()
{
    dialog = std::make_unique<Demonstration>(nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
}

void LectureTest::cleanup()
{
    dialog.reset();
}

void LectureTest::setGas(const Gas& gas)
{
    setDenseGas(dialog.get(), gas);
}

// Stop and the space bar each pause and continue; the gas after continuing is the gas at the
// pause, and neither the model's clock nor the graphs' clocks count the pause.
void LectureTest::pauseKeepsTheGasAndTheClock()
{
    auto* plot = dialog->findChild<Plot*>("plot_first");
    click("btn_start");
    const Particle* run = dialog->runParticles();
    QTRY_VERIFY(dialog->runClock().elapsed() > 10 * frameTime);

    for (const bool byKey : {false, true}) {
        if (byKey)
            QTest::keyClick(dialog.get(), Qt::Key_Space);
        else
            click("btn_stop");
        QVERIFY(dialog->isPaused());
        QVERIFY(!dialog->isRunning());
        QVERIFY(label("run_state")->text().contains(QString::fromUtf8("Пауза")));
        const std::vector<DiscState> atPause = gasOf(*dialog);
        const double modelAtPause = dialog->runClock().elapsed();
        const double graphAtPause = plot->clock();
        QTest::qWait(300);
        QVERIFY(gasOf(*dialog) == atPause);
        QCOMPARE(dialog->runClock().elapsed(), modelAtPause);
        QCOMPARE(plot->clock(), graphAtPause);

        if (byKey)
            QTest::keyClick(dialog.get(), Qt::Key_Space);
        else
            click("btn_stop");
        QVERIFY(!dialog->isPaused());
        QVERIFY(dialog->isRunning());
        QCOMPARE(dialog->runParticles(), run);
        QVERIFY(gasOf(*dialog) == atPause);
        QTRY_VERIFY(!(gasOf(*dialog) == atPause));
        // The first tick after the pause covers the time since continuing, not the pause's.
        QVERIFY2(
            dialog->runClock().elapsed() - modelAtPause < 100e-3 * timeScale,
            qPrintable(QString::number((dialog->runClock().elapsed() - modelAtPause) / timeScale)));
        QVERIFY(plot->clock() - graphAtPause < 0.1);
    }

    // Start after a pause builds a fresh run.
    click("btn_stop");
    click("btn_start");
    QVERIFY(!dialog->isPaused());
    QVERIFY(dialog->isRunning());
    QVERIFY(dialog->runClock().elapsed() < 10 * frameTime);
    QVERIFY(plot->clock() < 0.2);
}

// Del clears both trajectories to the tracked discs' places; the run goes on.
void LectureTest::clearingTrajectoriesKeepsTheRun()
{
    click("btn_start");
    click("btn_stop");
    for (int frame = 0; frame < 600; ++frame)
        dialog->advanceBy(frameTime);
    QList<QGraphicsPathItem*> trajectories;
    for (QGraphicsItem* item :
         dialog->findChild<QGraphicsView*>("view")->scene()->items(Qt::AscendingOrder)) {
        if (auto* path = qgraphicsitem_cast<QGraphicsPathItem*>(item))
            trajectories << path;
    }
    QCOMPARE(trajectories.size(), 2);
    for (const QGraphicsPathItem* trajectory : trajectories)
        QVERIFY(trajectory->path().elementCount() > 10);
    const Particle* run = dialog->runParticles();
    const double model = dialog->runClock().elapsed();

    QTest::keyClick(dialog.get(), Qt::Key_Delete);
    QCOMPARE(dialog->runParticles(), run);
    QCOMPARE(dialog->runClock().elapsed(), model);
    const int tracked[] = {0, dialog->findChild<QSpinBox*>("num_particles_type_1")->value()};
    for (int k = 0; k < 2; ++k) {
        const Particle& disc = run[tracked[k]];
        QCOMPARE(trajectories[k]->path().elementCount(), 1);
        QCOMPARE(trajectories[k]->path().currentPosition(),
                 QPointF(disc.x + disc.radius, disc.y + disc.radius));
    }
    // The next frame draws on from there: to the disc, through any collision on the way.
    dialog->advanceBy(frameTime);
    for (int k = 0; k < 2; ++k) {
        const Particle& disc = run[tracked[k]];
        QVERIFY(trajectories[k]->path().elementCount() >= 2);
        QVERIFY(trajectories[k]->path().elementCount() < 10);
        QCOMPARE(trajectories[k]->path().currentPosition(),
                 QPointF(disc.x + disc.radius, disc.y + disc.radius));
    }
}

// The view rings each tracked disc over everything, its trajectory's colour between dark edges,
// wherever the disc goes; a fresh run rings its own discs.
void LectureTest::trackedDiscsAreRinged()
{
    auto* view = dialog->findChild<BoxView*>("view");
    QVERIFY(view);
    for (int run = 0; run < 2; ++run) {
        click("btn_start");
        click("btn_stop");
        for (int frame = 0; frame < 120; ++frame)
            dialog->advanceBy(frameTime);
        const int tracked[] = {0, dialog->findChild<QSpinBox*>("num_particles_type_1")->value()};
        const QColor colours[] = {QColor(220, 0, 0), QColor(0, 0, 220)};
        QCOMPARE(view->marks().size(), 2);
        const QImage shown = view->viewport()->grab().toImage();
        for (int k = 0; k < 2; ++k) {
            const BoxView::Mark& mark = view->marks()[k];
            const Particle& disc = dialog->runParticles()[tracked[k]];
            QCOMPARE(mark.disc, &disc);
            QCOMPARE(mark.colour, colours[k]);
            // Along a radius, from the disc out: the ring's colour, and dark on either side.
            const QPointF centre(disc.x + disc.radius, disc.y + disc.radius);
            const double ring = disc.radius + BoxView::markGap;
            bool coloured = false;
            int darkBefore = 0;
            int darkAfter = 0;
            for (double r = ring - 5; r <= ring + 5; r += 0.5) {
                for (const QPointF& direction :
                     {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
                    const QPoint at = view->mapFromScene(centre + r * direction);
                    if (!shown.valid(at))
                        continue;
                    // The dark edges are a line wide, and blend with the ring's colour.
                    const QColor pixel = shown.pixelColor(at);
                    const bool dark = std::max({pixel.red(), pixel.green(), pixel.blue()}) < 140;
                    const bool isColour = std::abs(pixel.red() - colours[k].red()) < 50 &&
                                          std::abs(pixel.blue() - colours[k].blue()) < 50 &&
                                          pixel.green() < 60;
                    coloured = coloured || isColour;
                    (r < ring ? darkBefore : darkAfter) += dark;
                }
            }
            QVERIFY2(coloured && darkBefore > 0 && darkAfter > 0,
                     qPrintable(QString("disc %1: colour %2, dark %3 and %4")
                                    .arg(tracked[k])
                                    .arg(coloured)
                                    .arg(darkBefore)
                                    .arg(darkAfter)));
        }
    }
}

void LectureTest::gasesAtTheEdgeOfPacking_data()
{
    // The view held to the size it has full screen on a small screen, so that the box is that
    // screen's.
    QTest::addColumn<QSize>("window");
    QTest::addColumn<Gas>("gas");
    QTest::addColumn<bool>("possible");
    QTest::newRow("800x600 largest discs") << QSize(480, 360) << Gas{{500, 10}, {500, 10}} << false;
    QTest::newRow("800x600 red large") << QSize(480, 360) << Gas{{500, 10}, {500, 2}} << false;
    QTest::newRow("800x600 radius 6") << QSize(480, 360) << Gas{{500, 6}, {500, 6}} << true;
    QTest::newRow("800x600 densest possible") << QSize(480, 360) << Gas{} << true;
    QTest::newRow("640x480 densest possible") << QSize(330, 250) << Gas{} << true;
    QTest::newRow("640x480 fewest largest") << QSize(330, 250) << Gas{{100, 10}, {100, 10}} << true;
    QTest::newRow("640x480 radius 7") << QSize(330, 250) << Gas{{500, 7}, {500, 7}} << false;
}

// A gas packed closer than hard discs can be is refused on screen; in the densest that can
// exist, no number shown is ever negative, even with the jitter at its lowest.
void LectureTest::gasesAtTheEdgeOfPacking()
{
    QFETCH(QSize, window);
    QFETCH(Gas, gas);
    QFETCH(bool, possible);
    auto* view = dialog->findChild<QGraphicsView*>("view");
    view->setMaximumSize(window);
    QTRY_VERIFY2(view->width() <= window.width() && view->height() <= window.height() &&
                     view->width() > window.width() / 2,
                 qPrintable(QString("%1 x %2").arg(view->width()).arg(view->height())));
    const Box box = boxForView(view->width(), view->height());
    if (gas.first.count == 0)
        gas = densestBelowClosePacking(dialog.get(), box);
    setGas(gas);
    click("btn_start");
    const QLabel* numbers[] = {label("expectancy_first"), label("free_path_length_first"),
                               label("expectancy_second"), label("free_path_length_second")};

    if (!possible) {
        QCOMPARE(dialog->runParticles(), nullptr);
        QVERIFY(!dialog->isRunning());
        QVERIFY(label("run_state")->isVisible());
        QVERIFY2(label("run_state")->text().contains(QString::fromUtf8("не бывает")),
                 qPrintable(label("run_state")->text()));
        // Written in red.
        QVERIFY(redPixels(label("run_state")->grab().toImage()) > 0);
        for (const QLabel* number : numbers)
            QCOMPARE(number->text(), QString::fromUtf8("—"));
        // The refusal is said on the spot, and a possible gas afterwards runs again.
        setGas(Gas{{100, 2}, {100, 2}});
        click("btn_start");
        QVERIFY(dialog->runParticles());
        QVERIFY(!label("run_state")->text().contains(QString::fromUtf8("не бывает")));
        return;
    }
    QVERIFY(dialog->runParticles());
    QVERIFY(!label("run_state")->text().contains(QString::fromUtf8("не бывает")));
    click("btn_stop");
    // The jitter at -1 for its next thousand calls.
    jitterValue = -1;
    jitterCounter = 1001;
    for (int frame = 0; frame < 200; ++frame) {
        dialog->advanceBy(frameTime);
        for (const QLabel* number : numbers) {
            bool ok = false;
            const double value = number->text().toDouble(&ok);
            QVERIFY2(ok && value >= 0, qPrintable(number->objectName() + ": " + number->text()));
        }
    }
}

// The densest gas the screen allows, driven by the dialog's own timer: the rate the state
// shows is the rate the model's time reached over the last seconds.
void LectureTest::slowClockFigureIsTheRateReached()
{
    const auto* view = dialog->findChild<QGraphicsView*>("view");
    const Gas gas =
        densestBelowClosePacking(dialog.get(), boxForView(view->width(), view->height()));
    setGas(gas);
    click("btn_start");
    if (dialog->runSchedule().clockRate() >= 1)
        QSKIP("the densest gas keeps to the clock on this screen");
    QTest::qWait(4000);
    // Other work on the machine makes the pace vary from second to second, and the state shows
    // the last window of the clock's ticks, which the test's window of wall time only
    // approaches: a figure that is not the rate reached misses it in every window, a true one
    // meets it in one of a few.
    const QSize screen = dialog->screen()->size();
    QString missed;
    for (int window = 0; window < 3; ++window) {
        QElapsedTimer wall;
        const double model = dialog->runClock().elapsed();
        wall.start();
        QTest::qWait(3000);
        const double reached =
            (dialog->runClock().elapsed() - model) / (wall.nsecsElapsed() * 1e-9 * timeScale);
        const int shown = shownRate(label("run_state"));
        qInfo("%dx%d, %d + %d discs of radius %d and %d: budget %.1f %%, shown %d %%, reached "
              "%.1f %%",
              screen.width(), screen.height(), gas.first.count, gas.second.count, gas.first.radius,
              gas.second.radius, 100 * dialog->runSchedule().clockRate(), shown, 100 * reached);
        QVERIFY2(shown >= 0, qPrintable(label("run_state")->text()));
        if (std::abs(shown - 100 * reached) <= 3 + 5 * reached)
            return;
        missed += QString(" shown %1 %, reached %2 %;").arg(shown).arg(100 * reached);
    }
    QFAIL(qPrintable("in every window:" + missed));
}

// The run's state and the keys lie over the box on a light ground through which the gas, and
// a tracked disc passing under them, still shows.
void LectureTest::overlaysLetTheGasShowThrough()
{
    click("btn_start");
    click("btn_stop");
    auto* view = dialog->findChild<QGraphicsView*>("view");
    view->scene()->setBackgroundBrush(Qt::black);
    const QImage shown = onScreen(view);
    const qreal ratio = view->devicePixelRatioF();
    for (const char* name : {"run_state", "key_hints"}) {
        const QLabel* overlay = label(name);
        QVERIFY2(overlay->isVisible(), name);
        // Inside the label's margin, where no letter is drawn: light, but darker than white
        // over the black, whatever disc lies under it.
        const QColor ground =
            shown.pixelColor((overlay->geometry().topLeft() + QPoint(2, 2)) * ratio);
        const int darkest = std::min({ground.red(), ground.green(), ground.blue()});
        QVERIFY2(darkest > 100 && darkest < 240,
                 qPrintable(QString("%1 on a ground of %2").arg(name, ground.name())));
    }
}

QTEST_MAIN(LectureTest)
#include "tst_lecture.moc"
