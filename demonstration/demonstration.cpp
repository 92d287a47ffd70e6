#include "demonstration/demonstration.h"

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
    trackingFirst = false;
    trackingSecond = false;

    const Box box = boxForView(ui->view->width(), ui->view->height());
    boxWidth = box.width;
    boxHeight = box.height;
    ui->view->setSceneRect(0, 0, boxWidth, boxHeight);

    const RunParameters parameters = formParameters();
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
        const Particle& particle = particles[trackedFirst];
        freePathFirst = FreePath(particle);
        trajectoryFirst = startTrajectory(trajectoryPathFirst, particle, trackedColourFirst);
    }
    if (tracked.second >= 0) {
        trackingSecond = true;
        trackedSecond = tracked.second;
        const Particle& particle = particles[trackedSecond];
        freePathSecond = FreePath(particle);
        trajectorySecond = startTrajectory(trajectoryPathSecond, particle, trackedColourSecond);
    }

    const Forecasts forecasts = computeForecasts(parameters, box);
    forecastFirst = forecasts.first;
    forecastSecond = forecasts.second;
    ui->expectancy_first->setText(pathLabelText(forecastFirst));
    ui->expectancy_second->setText(pathLabelText(forecastSecond));
    ui->plot_first->reset(forecastFirst);
    ui->plot_second->reset(forecastSecond);

    schedule = FrameSchedule(RunPoint{parameters, box}, frameTime);
    ui->view->setToolTip(slowClockText(schedule));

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
    const DiscSpan discs(particles, particleCount);
    const Box box{boxWidth, boxHeight};
    const int subSteps = schedule.subStepsForTick(dt);
    for (int step = 0; step < subSteps; ++step) {
        const StepCollisions collided =
            advanceDiscs(pairGrid, discs, box, schedule.subStepSeconds(), tracked);
        if (trackingFirst)
            followTracked(particles[trackedFirst], collided.first, freePathFirst, ui->plot_first,
                          trajectoryPathFirst, trajectoryFirst);
        if (trackingSecond)
            followTracked(particles[trackedSecond], collided.second, freePathSecond,
                          ui->plot_second, trajectoryPathSecond, trajectorySecond);
    }
    if (redrawStep) {
        for (int i = 0; i < particleCount; ++i)
            particles[i].placeItem();
    }

    if (trackingFirst)
        reportFreePath(particles[trackedFirst], redrawStep, freePathFirst, ui->plot_first,
                       trajectoryPathFirst, trajectoryFirst, ui->free_path_length_first);
    if (trackingSecond)
        reportFreePath(particles[trackedSecond], redrawStep, freePathSecond, ui->plot_second,
                       trajectoryPathSecond, trajectorySecond, ui->free_path_length_second);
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

void Demonstration::followTracked(const Particle& tracked, bool collided, FreePath& freePath,
                                  Plot* plot, QPainterPath* path, TrajectoryItem* trajectory)
{
    freePath.advance(schedule.subStepSeconds());
    if (!collided)
        return;
    plot->registerCollision(freePath.close(tracked), false);
    // The trajectory turns where the collision turned the disc, inside the frame.
    trajectory->extendTo(*path, centreOf(tracked));
}

void Demonstration::reportFreePath(const Particle& tracked, bool redraw, const FreePath& freePath,
                                   Plot* plot, QPainterPath* path, TrajectoryItem* trajectory,
                                   QLabel* label)
{
    plot->setCurrentPath(freePath.travelled(), redraw);
    if (redraw) {
        const QPointF centre = centreOf(tracked);
        // A collision in the frame's last sub-step has drawn this point already.
        if (path->currentPosition() != centre)
            trajectory->extendTo(*path, centre);
        label->setText(pathLabelText(plot->displayedValue()));
    }
}
