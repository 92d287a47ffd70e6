#include "demonstration/demonstration.h"

#include "demonstration/exactrun.h"
#include "demonstration/particle.h"
#include "demonstration/pathlabel.h"
#include "demonstration/runstate.h"
#include "demonstration/speciescolours.h"
#include "demonstration/trajectoryitem.h"
#include "forms/demonstrationform.h"
#include "forms/screenfit.h"
#include "gas/constants.h"
#include "gas/timestep.h"
#include "plot/plot.h"
#include "plot/viewport.h"

#include <QCheckBox>
#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLabel>
#include <QPainterPath>
#include <QPen>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace {

// The largest screen of a lecture room, in pixels at a device pixel ratio of 1.
constexpr QSize largestClassroomScreen(3840, 2160);

// The largest number a forecast or value label can show. A forecast is largest for the sparsest
// gas the form allows, with the masses at their two ends, in the largest box: that of the
// largest screen. A value blends the forecast with the mean of the tracked disc's paths, with the
// mean's weight 3 / (t + 4) after t seconds; the paths add up to no more than the disc has
// travelled, v t at its speed v in nm per second of the clock, so the mean's share stays under
// 3 v, some thousands of nm in the fastest gas. Room for four whole digits and two decimals is
// room for any of that: a label writes six significant digits, and so no more glyphs for
// anything under a million. The jitter adds up to 1.
double largestPathLength(const DemonstrationForm& form)
{
    QSize screen = largestClassroomScreen;
    for (const QScreen* connected : QGuiApplication::screens())
        screen = screen.expandedTo(connected->size());
    const Box box = boxForView(screen.width(), screen.height());

    const int lightest = form.mass_type_1->minimum();
    const int heaviest = form.mass_type_1->maximum();
    RunParameters sparsest;
    sparsest.temperature = form.temperature->value();
    sparsest.radiusFirst = form.radius_type_1->minimum();
    sparsest.countFirst = form.num_particles_type_1->minimum();
    sparsest.radiusSecond = form.radius_type_2->minimum();
    sparsest.countSecond = form.num_particles_type_2->minimum();
    double largest = std::hypot(box.width, box.height);
    for (const auto& [first, second] :
         {std::pair(lightest, heaviest), std::pair(heaviest, lightest)}) {
        sparsest.massFirst = first;
        sparsest.massSecond = second;
        const Forecasts forecasts = computeForecasts(sparsest, box);
        largest = std::max({largest, forecasts.first, forecasts.second});
    }
    return largest + 1;
}

QPointF centreOf(const Particle& particle)
{
    return QPointF(particle.x + particle.radius, particle.y + particle.radius);
}

// Said on the box's view where the gas needs more sub-steps than a tick may take, so that
// its time runs slower than the clock; empty otherwise.
QString slowClockText(const FrameSchedule& schedule)
{
    if (schedule.clockRate() >= 1)
        return QString();
    return QObject::tr("Время модели идёт медленнее часов: %1 % (этому газу нужно %2 шагов "
                       "расчёта на кадр, успевается %3)")
        .arg(qRound(100 * schedule.clockRate()))
        .arg(schedule.subStepsPerFrame())
        .arg(schedule.subStepsPerTickAtMost());
}

// A mean that may not exist yet.
QString meanText(double mean)
{
    return std::isnan(mean) ? QObject::tr("нет") : pathLabelText(mean);
}

// The measurement over every disc: its mean with the standard error, two decimals each.
QString measuredText(const PathStatistics& s)
{
    if (std::isnan(s.standardError))
        return meanText(s.mean);
    return QObject::tr("%1 ± %2").arg(pathLabelText(s.mean), pathLabelText(s.standardError));
}

} // namespace

Demonstration::Demonstration(QWidget* parent)
    : QDialog(parent), ui(new DemonstrationForm), particles(nullptr), particleCount(0),
      timer(nullptr), scene(nullptr), trajectoryFirst(nullptr), trajectorySecond(nullptr),
      trajectoryPathFirst(nullptr), trajectoryPathSecond(nullptr), boxWidth(0), boxHeight(0),
      timerInterval(0), discSetUp(setUpDiscs)
{
    ui->setupForm(this);
    fitToScreen();

    scene = new QGraphicsScene(this);
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    installViewport(ui->view);
    ui->view->setScene(scene);

    timer = new QTimer;
    timerInterval = frameMilliseconds;
    connect(timer, &QTimer::timeout, this, &Demonstration::advanceDemonstarion);
    // Menu and the window system's close both end in finished(); a closed window steps no more.
    connect(this, &QDialog::finished, timer, &QTimer::stop);

    // exec() makes a dialog modal only when it shows it; this one is visible before that.
    setWindowModality(Qt::ApplicationModal);
    showFullScreen();
}

Demonstration::~Demonstration()
{
    timer->stop();
    delete timer;
    clearRun();
    delete ui;
}

// Full screen, the whole form must lie on the screen: on a small one its gaps tighten, and its
// fonts step down where 17 points need more room than the screen has. The number labels follow
// the font.
void Demonstration::fitToScreen()
{
    const QSize screenSize = screen()->size();
    const double largest = largestPathLength(*ui);
    if (belowFormSize(screenSize))
        ui->tighten();
    stepFontsDownUntil(
        this, [this, screenSize] { return fitsOnScreen(this, screenSize); },
        [this, largest] { ui->fitValueLabels(largest); });
}

void Demonstration::on_btn_menu_clicked()
{
    close();
}

void Demonstration::on_btn_start_clicked()
{
    clearRun();
    exact.reset();
    showModeStatus(QString());
    trackingFirst = false;
    trackingSecond = false;

    const Box box = boxForView(ui->view->width(), ui->view->height());
    boxWidth = box.width;
    boxHeight = box.height;
    ui->view->setSceneRect(0, 0, boxWidth, boxHeight);

    parameters = formParameters();
    particleCount = parameters.countFirst + parameters.countSecond;
    particles = new Particle[particleCount];

    // QDebug drops a message's trailing space unless it is written as text of its own.
    qDebug().nospace() << speedScale(parameters.temperature, parameters.massFirst) << ' ';
    const DiscSpan discs(particles, particleCount);
    discSetUp(discs, parameters, box, static_cast<unsigned int>(std::time(nullptr)));
    pairGrid.build(discs, box);
    const TrackedIndices tracked = trackedIndices(parameters);
    dressParticles(parameters.countFirst, tracked);
    for (int i = 0; i < particleCount; ++i)
        scene->addItem(&particles[i]);

    if (tracked.first >= 0) {
        trackingFirst = true;
        trackedFirst = tracked.first;
        trajectoryFirst =
            startTrajectory(trajectoryPathFirst, particles[trackedFirst], trackedColourFirst);
    }
    if (tracked.second >= 0) {
        trackingSecond = true;
        trackedSecond = tracked.second;
        trajectorySecond =
            startTrajectory(trajectoryPathSecond, particles[trackedSecond], trackedColourSecond);
    }
    tally = std::make_unique<GasTally>(parameters, discs);
    collidedScratch.reset(new bool[particleCount]());
    modelSeconds = 0;
    stepOrigin = 0;
    subStepsSinceOrigin = 0;

    const Forecasts forecasts = computeForecasts(parameters, box);
    forecastFirst = forecasts.first;
    forecastSecond = forecasts.second;
    ui->expectancy_first->setText(pathLabelText(forecastFirst));
    ui->expectancy_second->setText(pathLabelText(forecastSecond));
    ui->plot_first->reset(forecastFirst);
    ui->plot_second->reset(forecastSecond);
    const Forecasts dense = denseGasForecasts(parameters, box);
    showDenseForecast(ui->measurement_first, pathLabelText(dense.first));
    showDenseForecast(ui->measurement_second, pathLabelText(dense.second));
    ui->plot_first->setDenseForecast(dense.first);
    ui->plot_second->setDenseForecast(dense.second);

    schedule = FrameSchedule(RunPoint{parameters, box}, frameTime);
    ui->view->setToolTip(slowClockText(schedule));

    if (ui->modes.exactMode->isChecked())
        startExact();

    frameCounter = 0;
    stepClock.start();
    timer->start(timerInterval);
}

void Demonstration::on_btn_stop_clicked()
{
    timer->stop();
}

void Demonstration::advanceDemonstarion()
{
    advanceBy(stepClock.restart() * timeScale / 1000);
}

void Demonstration::advanceBy(double dt)
{
    if (!particles)
        return;
    ++frameCounter;
    const bool redrawStep = frameCounter % static_cast<unsigned int>(framesPerRedraw) == 0;
    if (redrawStep)
        frameCounter = 0;

    const TrackedIndices tracked{trackingFirst ? trackedFirst : -1,
                                 trackingSecond ? trackedSecond : -1};
    if (exact)
        moveGasExactly(dt);
    else
        stepGas(dt, tracked);
    if (redrawStep) {
        for (int i = 0; i < particleCount; ++i)
            particles[i].placeItem();
    }

    if (trackingFirst)
        reportFreePath(GasTally::first, particles[trackedFirst], redrawStep, ui->plot_first,
                       trajectoryPathFirst, trajectoryFirst, ui->free_path_length_first);
    if (trackingSecond)
        reportFreePath(GasTally::second, particles[trackedSecond], redrawStep, ui->plot_second,
                       trajectoryPathSecond, trajectorySecond, ui->free_path_length_second);
    if (redrawStep) {
        showMeasurement(GasTally::first, ui->measurement_first, ui->plot_first,
                        ui->free_path_length_first);
        showMeasurement(GasTally::second, ui->measurement_second, ui->plot_second,
                        ui->free_path_length_second);
    }
}

void Demonstration::stepGas(double dt, const TrackedIndices& tracked)
{
    const DiscSpan discs(particles, particleCount);
    const Box box{boxWidth, boxHeight};
    const double subStep = schedule.subStepSeconds();
    const int subSteps = schedule.subStepsForTick(dt);
    for (int step = 0; step < subSteps; ++step) {
        const double end = stepOrigin + stepEnd(subStepsSinceOrigin, subStep);
        const StepCollisions collided = stepAndTally(pairGrid, discs, box, subStep, end, tracked,
                                                     collidedScratch.get(), *tally);
        ++subStepsSinceOrigin;
        modelSeconds = end;
        if (collided.first)
            trackedCollided(trackedFirst, particles[trackedFirst]);
        if (collided.second)
            trackedCollided(trackedSecond, particles[trackedSecond]);
    }
}

void Demonstration::moveGasExactly(double dt)
{
    // As the step's budget: a late tick moves the gas at most so many frames on.
    const double due = std::min(dt, FrameSchedule::maxFramesPerTick * frameTime);
    const EventDrivenGas::Advance advance = exact->advanceTo(modelSeconds + std::max(0.0, due));
    modelSeconds = exact->time();
    exact->copyTo(DiscSpan(particles, particleCount));
    if (advance == EventDrivenGas::Advance::stalled)
        stopExact(tr("Точный расчёт остановлен: диски сталкиваются снова и снова в один и тот "
                     "же момент, и время модели стоит; газ движется дальше шагами."));
}

void Demonstration::trackedCollided(int disc, const Disc& state)
{
    const bool first = disc == trackedFirst && trackingFirst;
    Plot* plot = first ? ui->plot_first : ui->plot_second;
    plot->registerCollision(tally->lastClosedPath(disc), false);
    // The trajectory turns where the collision turned the disc, inside the frame.
    TrajectoryItem* trajectory = first ? trajectoryFirst : trajectorySecond;
    QPainterPath* path = first ? trajectoryPathFirst : trajectoryPathSecond;
    trajectory->extendTo(*path, QPointF(state.x + state.radius, state.y + state.radius));
}

void Demonstration::showMeasurement(GasTally::Species species, const MeasurementLabels& labels,
                                    Plot* plot, QLabel* valueLabel)
{
    if (tally->tracked(species) < 0)
        return;
    const PathStatistics paths = tally->travelled(species, modelSeconds);
    ::showMeasurement(labels, measuredText(paths), paths.samples);
    plot->addMeasurement(modelSeconds, paths.mean, paths.standardError);
    if (ui->modes.measuredValue->isChecked())
        valueLabel->setText(meanText(paths.mean));
}

void Demonstration::on_exact_mode_toggled(bool checked)
{
    if (!particles)
        return;
    if (checked && !exact)
        startExact();
    else if (!checked && exact)
        stopExact(QString());
}

void Demonstration::on_value_measured_toggled(bool)
{
    // The value labels follow at the next frame; a stopped run shows the choice at once.
    if (!particles)
        return;
    const bool measured = ui->modes.measuredValue->isChecked();
    const auto show = [&](GasTally::Species species, QLabel* label, Plot* plot) {
        if (tally->tracked(species) < 0)
            return;
        if (measured)
            label->setText(meanText(tally->travelled(species, modelSeconds).mean));
        else
            label->setText(pathLabelText(plot->displayedValue()));
    };
    show(GasTally::first, ui->free_path_length_first, ui->plot_first);
    show(GasTally::second, ui->free_path_length_second, ui->plot_second);
}

void Demonstration::startExact()
{
    const double packing = packingFraction(RunPoint{parameters, Box{boxWidth, boxHeight}});
    if (packing > closePacking) {
        const QSignalBlocker blocker(ui->modes.exactMode);
        ui->modes.exactMode->setChecked(false);
        showModeStatus(tr("Точный расчёт невозможен: диски занимают %1 % площади, больше "
                          "плотнейшей упаковки (%2 %), и лежат друг на друге.")
                           .arg(qRound(100 * packing))
                           .arg(100 * closePacking, 0, 'f', 1));
        return;
    }
    const TrackedIndices tracked{trackingFirst ? trackedFirst : -1,
                                 trackingSecond ? trackedSecond : -1};
    exact = std::make_unique<ExactRun>(
        DiscSpan(particles, particleCount), Box{boxWidth, boxHeight}, modelSeconds, *tally, tracked,
        [this](int disc, const Disc& state) { trackedCollided(disc, state); });
    showModeStatus(QString());
}

void Demonstration::stopExact(const QString& reason)
{
    exact->copyTo(DiscSpan(particles, particleCount));
    exact.reset();
    pairGrid.build(DiscSpan(particles, particleCount), Box{boxWidth, boxHeight});
    stepOrigin = modelSeconds;
    subStepsSinceOrigin = 0;
    const QSignalBlocker blocker(ui->modes.exactMode);
    ui->modes.exactMode->setChecked(false);
    showModeStatus(reason);
}

void Demonstration::showModeStatus(const QString& text)
{
    ::showModeStatus(ui->modes, text);
}

void Demonstration::clearRun()
{
    const auto removeTrajectory = [this](QPainterPath*& path, TrajectoryItem*& item) {
        delete path;
        path = nullptr;
        if (item) {
            scene->removeItem(item);
            delete item;
            item = nullptr;
        }
    };
    removeTrajectory(trajectoryPathFirst, trajectoryFirst);
    removeTrajectory(trajectoryPathSecond, trajectorySecond);

    if (particles) {
        for (int i = 0; i < particleCount; ++i)
            scene->removeItem(&particles[i]);
        delete[] particles;
        particles = nullptr;
    }
}

RunParameters Demonstration::formParameters() const
{
    RunParameters parameters;
    parameters.temperature = ui->temperature->value();
    parameters.massFirst = ui->mass_type_1->value();
    parameters.radiusFirst = ui->radius_type_1->value();
    parameters.countFirst = ui->num_particles_type_1->value();
    parameters.massSecond = ui->mass_type_2->value();
    parameters.radiusSecond = ui->radius_type_2->value();
    parameters.countSecond = ui->num_particles_type_2->value();
    return parameters;
}

void Demonstration::dressParticles(int countFirst, const TrackedIndices& tracked)
{
    for (int i = 0; i < particleCount; ++i) {
        Particle& particle = particles[i];
        particle.placeItem();
        particle.setBrush(QBrush(i < countFirst ? Qt::red : Qt::blue));
        particle.setPen(Qt::NoPen);
    }
    if (tracked.first >= 0)
        particles[tracked.first].setBrush(QBrush(QColor::fromRgba(trackedColourFirst)));
    if (tracked.second >= 0)
        particles[tracked.second].setBrush(QBrush(QColor::fromRgba(trackedColourSecond)));
}

TrajectoryItem* Demonstration::startTrajectory(QPainterPath*& path, const Particle& tracked,
                                               QRgb colour)
{
    path = new QPainterPath(QPointF(tracked.x + tracked.radius, tracked.y + tracked.radius));
    auto* item = new TrajectoryItem;
    item->setPen(QPen(QBrush(QColor::fromRgba(colour)), 0));
    scene->addItem(item);
    return item;
}

void Demonstration::reportFreePath(GasTally::Species species, const Particle& tracked, bool redraw,
                                   Plot* plot, QPainterPath* path, TrajectoryItem* trajectory,
                                   QLabel* label)
{
    plot->setCurrentPath(tally->openPath(tally->tracked(species), modelSeconds), redraw);
    if (redraw) {
        const QPointF centre = centreOf(tracked);
        // A collision in the frame's last sub-step has drawn this point already.
        if (path->currentPosition() != centre)
            trajectory->extendTo(*path, centre);
        if (!ui->modes.measuredValue->isChecked())
            label->setText(pathLabelText(plot->displayedValue()));
    }
}
