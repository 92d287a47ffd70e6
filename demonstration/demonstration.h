#pragma once

#include "demonstration/modelclock.h"
#include "gas/freepath.h"
#include "gas/pairgrid.h"
#include "gas/runsetup.h"
#include "gas/substeps.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPointF>

#include <functional>

class DemonstrationForm;
class Particle;
class Plot;
class QGraphicsScene;
class QLabel;
class QPainterPath;
class QTimer;
class TrajectoryItem;

// The simulation window: owns the current run and wires the run set-up and the time step to
// its timer, its scene and the form's graphs and labels.
class Demonstration : public QDialog
{
    Q_OBJECT

public:
    explicit Demonstration(QWidget* parent);
    ~Demonstration() override;

    // One tick that comes dt seconds of simulated time after the previous one, as the timer runs
    // it after measuring dt: the sub-steps that dt calls for within the frame budget.
    void advanceBy(double dt);
    // How the current run's ticks become sub-steps.
    const FrameSchedule& runSchedule() const { return schedule; }
    // The discs of the current run; null before the first Start.
    const Particle* runParticles() const { return particles; }
    int runParticleCount() const { return particleCount; }

    // The model's time and its rate against the clock in the current run.
    const ModelClock& runClock() const { return modelClock; }
    // Whether a run stands still and Stop, or the space bar, continues it.
    bool isPaused() const { return paused; }
    // Whether the frame timer steps a run.
    bool isRunning() const;

    // How Start gives the discs their state; setUpDiscs with a seed from the clock unless a
    // test puts a hand-made arrangement in its place.
    using DiscSetUp =
        std::function<void(const DiscSpan&, const RunParameters&, const Box&, unsigned int)>;
    void setDiscSetUp(DiscSetUp setUp) { discSetUp = std::move(setUp); }

private slots:
    void on_btn_menu_clicked();
    void on_btn_start_clicked();
    void on_btn_stop_clicked();

public slots:
    void advanceDemonstarion();

protected:
    // Keeps the texts over the view in its corners as it changes size.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitToScreen();
    void placeOverlays();
    // Shows the results at the given step of enlargement, or at the largest the screen holds.
    void enlargeResults(int step);
    // Scales the box's picture to the view, as large as the view holds it whole.
    void fitBoxToView();
    void togglePause();
    void clearTrajectories();
    void showRunState();
    void clearRun();
    RunParameters formParameters() const;
    void dressParticles(int countFirst, const TrackedIndices& tracked);
    TrajectoryItem* startTrajectory(QPainterPath*& path, const Particle& tracked, QRgb colour);
    void followTracked(const Particle& tracked, bool collided, FreePath& freePath, Plot* plot,
                       QPainterPath* path, TrajectoryItem* trajectory);
    void reportFreePath(const Particle& tracked, bool redraw, const FreePath& freePath, Plot* plot,
                        QPainterPath* path, TrajectoryItem* trajectory, QLabel* label);

    DemonstrationForm* ui;
    Particle* particles;
    int particleCount;
    QTimer* timer;
    QElapsedTimer stepClock;
    QGraphicsScene* scene;
    TrajectoryItem* trajectoryFirst;
    TrajectoryItem* trajectorySecond;
    QPainterPath* trajectoryPathFirst;
    QPainterPath* trajectoryPathSecond;
    int boxWidth;
    int boxHeight;
    int timerInterval;
    FreePath freePathFirst;
    FreePath freePathSecond;
    FrameSchedule schedule;
    // The step's pair search, kept from step to step so that a step allocates nothing.
    PairGrid pairGrid;
    DiscSetUp discSetUp;
    ModelClock modelClock;
    bool paused;
    // The form's scale on this screen, and the results' fitted point size and graph height.
    double scale;
    int resultsPointSize;
    int panelPointSize;
    int resultsGraphHeight;
    double largestNumber;
    int ticksSinceState;
    // The packing of a gas Start refused, for the warning; 0 where Start built a run.
    double refusedPacking;
};
