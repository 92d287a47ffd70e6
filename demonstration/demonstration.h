#pragma once

#include "demonstration/modelclock.h"
#include "gas/runsetup.h"
#include "gas/species.h"

#include <QDialog>
#include <QElapsedTimer>

#include <functional>
#include <memory>

class DemonstrationForm;
struct MeasurementLabels;
class ExactRun;
class FrameSchedule;
class GasTally;
class PairGrid;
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
    const FrameSchedule& runSchedule() const { return *schedule; }
    // The discs of the current run; null before the first Start.
    const Particle* runParticles() const { return particles; }
    int runParticleCount() const { return particleCount; }
    // The free paths of every disc of the current run; null before the first Start.
    GasTally* runTally() const { return tally.get(); }
    // The model's time since Start, s.
    double modelTime() const { return modelSeconds; }
    // Whether the event-driven engine moves the gas now.
    bool exactRunning() const { return exact != nullptr; }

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
    void on_exact_mode_toggled(bool checked);
    void on_value_measured_toggled(bool checked);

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
    void stepGas(double dt, const TrackedIndices& tracked);
    void moveGasExactly(double dt);
    // A collision of a tracked disc, in its state just after, closed its path in the tally.
    void trackedCollided(int disc, const Disc& state);
    void reportFreePath(Species species, const Particle& tracked, bool redraw, Plot* plot,
                        QPainterPath* path, TrajectoryItem* trajectory, QLabel* label);
    void showMeasurement(Species species, const MeasurementLabels& labels, Plot* plot,
                         QLabel* valueLabel);
    void startExact();
    // Back to the step from the exact engine's discs, with the reason on screen if any.
    void stopExact(const QString& reason);
    void showModeStatus(const QString& text);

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
    std::unique_ptr<FrameSchedule> schedule;
    RunParameters parameters;
    // Every disc's free paths, which the step and the exact engine report to.
    std::unique_ptr<GasTally> tally;
    std::unique_ptr<bool[]> collidedScratch;
    // The model's time: the step's sub-steps count from an origin, the start or the moment the
    // exact engine handed the gas back, so that their ends are the lab tool's.
    double modelSeconds = 0;
    double stepOrigin = 0;
    long long subStepsSinceOrigin = 0;
    std::unique_ptr<ExactRun> exact;
    // The step's pair search, kept from step to step so that a step allocates nothing.
    std::unique_ptr<PairGrid> pairGrid;
    DiscSetUp discSetUp;
    ModelClock modelClock;
    bool paused;
    // The form's scale on this screen; its fitted point size, from which the legends and the
    // texts over the view grow; that of the numbers, of the results' captions and of the panel;
    // and the graphs' height.
    double scale;
    int resultsPointSize;
    int numbersPointSize;
    int captionPointSize;
    int panelPointSize;
    int resultsGraphHeight;
    double largestNumber;
    int ticksSinceState;
    // The packing of a gas Start refused, for the warning; 0 where Start built a run.
    double refusedPacking;
};
