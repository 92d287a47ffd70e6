#include "demonstration/demonstration.h"

#include "demonstration/exactrun.h"
#include "demonstration/particle.h"
#include "demonstration/pathlabel.h"
#include "demonstration/runstate.h"
#include "demonstration/statetext.h"
#include "demonstration/trajectoryitem.h"
#include "forms/demonstrationform.h"
#include "forms/screenfit.h"
#include "gas/constants.h"
#include "gas/gastally.h"
#include "gas/pairgrid.h"
#include "gas/substeps.h"
#include "gas/timestep.h"
#include "plot/plot.h"
#include "plot/viewport.h"
#include "resources/speciescolours.h"

#include <QCheckBox>
#include <QDebug>
#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineF>
#include <QPainterPath>
#include <QPen>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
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

// Each step of enlargement makes the results' texts this much larger.
constexpr double enlargementStep = 1.2;
// The texts around the numbers give way to them down to this size, on a form of its own scale.
constexpr int smallestPanelPoints = 10;
// The most steps tried; a screen stops them sooner.
constexpr int mostEnlargementSteps = 12;
// Digits this large a share of the screen's height read across a large hall; to reach it, the
// texts around them may give way below the size that reads from its back.
constexpr double largeDigitsShare = 0.03;
// The rate is measured over the last seconds of the clock.
constexpr double rateSeconds = 3;
// The state is written over the box a few times a second, not in every frame.
constexpr int ticksPerState = 15;
// The shortest stretch of a trajectory between two collisions that it draws, in nm.
constexpr double smallestTurn = 0.5;
// The width of a tracked disc's ring, in nm.
constexpr double ringWidth = 1.5;

// A mean that may not exist yet.
QString meanText(double mean)
{
    return std::isnan(mean) ? QObject::tr("нет") : pathLabelText(mean);
}

// The measurement over every disc: its mean with the standard error once it has one.
QString measuredText(const PathStatistics& s)
{
    if (std::isnan(s.standardError))
        return meanText(s.mean);
    return measuredPathText(s.mean, s.standardError);
}

// The height of the label's digits in its font at that point size, as a share of the screen's
// height.
double digitShare(const QLabel* label, int pointSize)
{
    QFont font = label->font();
    font.setPointSize(pointSize);
    return QFontMetricsF(font, label).tightBoundingRect(QStringLiteral("0123456789")).height() /
           label->screen()->size().height();
}

} // namespace

Demonstration::Demonstration(QWidget* parent)
    : QDialog(parent), ui(new DemonstrationForm), particles(nullptr), particleCount(0),
      timer(nullptr), scene(nullptr), trajectoryFirst(nullptr), trajectorySecond(nullptr),
      trajectoryPathFirst(nullptr), trajectoryPathSecond(nullptr), boxWidth(0), boxHeight(0),
      timerInterval(0), schedule(std::make_unique<FrameSchedule>()),
      pairGrid(std::make_unique<PairGrid>()), discSetUp(setUpDiscs),
      modelClock(rateSeconds * timeScale), paused(false), scale(1), resultsPointSize(0),
      numbersPointSize(0), captionPointSize(0), panelPointSize(0), resultsGraphHeight(0),
      largestNumber(0), ticksSinceState(0), refusedPacking(0)
{
    ui->setupForm(this);
    fitToScreen();
    enlargeResults(resultsEnlargement);

    scene = new QGraphicsScene(this);
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    installViewport(ui->view);
    ui->view->setScene(scene);

    timer = new QTimer;
    timerInterval = frameMilliseconds;
    connect(timer, &QTimer::timeout, this, &Demonstration::advanceDemonstarion);
    // Menu and the window system's close both end in finished(); a closed window steps no more.
    connect(this, &QDialog::finished, timer, &QTimer::stop);

    // The keys a lecturer reaches for, shown over the box; a spin box being typed in keeps
    // its own.
    const auto addKeys = [this](std::initializer_list<QKeySequence> keys, auto action) {
        for (const QKeySequence& key : keys)
            connect(new QShortcut(key, this), &QShortcut::activated, this, action);
    };
    addKeys({Qt::Key_Space}, &Demonstration::togglePause);
    addKeys({Qt::Key_Delete, Qt::Key_Backspace}, &Demonstration::clearTrajectories);
    addKeys({QKeySequence::ZoomIn, Qt::CTRL | Qt::Key_Equal},
            [this] { enlargeResults(resultsEnlargement + 1); });
    addKeys({QKeySequence::ZoomOut}, [this] { enlargeResults(resultsEnlargement - 1); });
    ui->key_hints->setText(keyHintsText());
    ui->view->installEventFilter(this);
    showRunState();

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

// Full screen, the whole form must lie on the screen: on a large one it is scaled up as a whole,
// on a small one its gaps tighten, and its fonts step down where 17 points need more room than
// the screen has. The number labels, the results' captions and the parameter panel follow the
// font, but never below the size that reads from the back of the hall: the other texts give them
// room. Where even the smallest of those leaves no room for the captions and the panel at that
// size, they are as large as the room allows.
void Demonstration::fitToScreen()
{
    const QSize screenSize = screen()->size();
    largestNumber = largestPathLength(*ui);
    scale = formScale(screenSize);
    scaleForm(this, scale);
    ui->plot_first->setPixelScale(scale);
    ui->plot_second->setPixelScale(scale);
    if (belowFormSize(screenSize))
        ui->tighten();
    const int legible = legiblePointSize(this);
    const auto fits = [this, screenSize] { return fitsOnScreen(this, screenSize); };
    stepFontsDownUntil(this, fits, [this, legible] {
        ui->setValueLabelsPointSize(std::max(legible, ui->expectancy_first->font().pointSize()));
        ui->fitValueLabels(largestNumber);
        ui->resizeCaptions(std::max(legible, ui->label_8->font().pointSize()));
        ui->setPanelPointSize(std::max(legible, ui->btn_start->font().pointSize()));
    });
    // The hints over the view keep the form's own size.
    resultsPointSize = ui->key_hints->font().pointSize();
    for (int captions = ui->label_8->font().pointSize(), panel = ui->btn_start->font().pointSize();
         std::max(captions, panel) > resultsPointSize && !fits();) {
        captions = std::max(resultsPointSize, captions - 1);
        panel = std::max(resultsPointSize, panel - 1);
        ui->resizeCaptions(captions);
        ui->setPanelPointSize(panel);
        relayout(this);
    }
    numbersPointSize = ui->expectancy_first->font().pointSize();
    captionPointSize = ui->label_8->font().pointSize();
    panelPointSize = ui->btn_start->font().pointSize();
    resultsGraphHeight = ui->plot_first->minimumHeight();
}

// Each step makes the numbers larger by enlargementStep, and the graphs by its square root as
// far as the screen has room for them, the graphs at least as large as their legends need to be
// legible. The other texts step down to make room: the results' captions and the panel, to no
// less than reads from the back of the hall. Below that they give way, first the captions and
// then the panel, to smallestPanelPoints on a form of its own scale, only for a step the digits
// need to reach largeDigitsShare. The largest step is the last at which the whole form still
// lies on the screen; the step reached is kept for the dialogs opened after.
void Demonstration::enlargeResults(int step)
{
    const QSize screenSize = screen()->size();
    const int legible = legiblePointSize(this);
    const int legibleCaptions = std::min(captionPointSize, legible);
    const int legiblePanel = std::min(panelPointSize, legible);
    const int smallest = std::min(resultsPointSize, qRound(smallestPanelPoints * scale));
    const int smallestCaptions = std::min(legibleCaptions, smallest);
    const int smallestPanel = std::min(legiblePanel, smallest);
    const auto showAt = [this](int at, int captionPoints, int panelPoints, double graphFactor) {
        ui->enlargeResults(std::pow(enlargementStep, at), graphFactor, resultsPointSize,
                           numbersPointSize, resultsGraphHeight);
        ui->resizeCaptions(captionPoints);
        ui->setPanelPointSize(panelPoints);
        ui->fitValueLabels(largestNumber);
        relayout(this);
    };
    const auto digitsNeedStep = [this](int at) {
        const int before = qRound(numbersPointSize * std::pow(enlargementStep, at - 1));
        return digitShare(ui->expectancy_first, before) < largeDigitsShare;
    };
    // A step that does not fit must not stretch the window past the screen while it is tried.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    step = std::clamp(step, 0, mostEnlargementSteps);
    int captionPoints = captionPointSize;
    int panelPoints = panelPointSize;
    for (;;) {
        showAt(step, captionPoints, panelPoints, 1);
        if (step == 0 || fitsOnScreen(this, screenSize))
            break;
        if (captionPoints > legibleCaptions || panelPoints > legiblePanel) {
            captionPoints = std::max(legibleCaptions, captionPoints - 1);
            panelPoints = std::max(legiblePanel, panelPoints - 1);
        } else if (captionPoints > smallestCaptions && digitsNeedStep(step)) {
            --captionPoints;
        } else if (panelPoints > smallestPanel && digitsNeedStep(step)) {
            --panelPoints;
        } else {
            --step;
            captionPoints = captionPointSize;
            panelPoints = panelPointSize;
        }
    }
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    const int spare = screenSize.height() - layout()->totalMinimumSize().height();
    // Legends and axes that would be too small to read from the back of the hall take the
    // graphs up with them.
    const double legibleGraph = double(legible) / resultsPointSize;
    const double graphFactor =
        std::min(std::max(std::sqrt(std::pow(enlargementStep, step)), legibleGraph),
                 double(resultsGraphHeight + std::max(0, spare)) / resultsGraphHeight);
    showAt(step, captionPoints, panelPoints, graphFactor);
    resultsEnlargement = step;
    fitBoxToView();
    placeOverlays();
}

void Demonstration::fitBoxToView()
{
    if (boxWidth <= 0 || boxHeight <= 0)
        return;
    const Box room = boxForView(ui->view->width(), ui->view->height());
    const double fit = std::min(double(room.width) / boxWidth, double(room.height) / boxHeight);
    ui->view->setTransform(QTransform::fromScale(fit, fit));
}

bool Demonstration::isRunning() const
{
    return timer->isActive();
}

bool Demonstration::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->view && event->type() == QEvent::Resize)
        placeOverlays();
    return QDialog::eventFilter(watched, event);
}

// The run's state in the top left corner, the choices beside it or under it, the note on the
// mode under both, the keys at the foot.
void Demonstration::placeOverlays()
{
    const int edge = ui->view->frameWidth();
    for (QLabel* overlay : {ui->run_state, ui->key_hints})
        overlay->adjustSize();
    ui->run_state->move(edge, edge);
    ui->key_hints->move(edge, ui->view->height() - edge - ui->key_hints->height());
    placeModeControls(ui->modes);
    placeModeStatus(ui->modes);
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
    timer->stop();
    paused = false;
    modelClock = ModelClock(rateSeconds * timeScale);

    // On a scaled form, the box is the one the view would hold unscaled, drawn larger.
    const Box box =
        boxForView(qRound(ui->view->width() / scale), qRound(ui->view->height() / scale));
    boxWidth = box.width;
    boxHeight = box.height;
    ui->view->setSceneRect(0, 0, boxWidth, boxHeight);
    fitBoxToView();

    parameters = formParameters();
    // A gas packed closer than hard discs can be is no gas: nothing runs, nothing is measured.
    refusedPacking = packingFraction(RunPoint{parameters, box});
    if (refusedPacking > closePacking) {
        for (QLabel* label : {ui->expectancy_first, ui->free_path_length_first,
                              ui->expectancy_second, ui->free_path_length_second})
            label->setText(QStringLiteral("—"));
        ui->plot_first->reset(0);
        ui->plot_second->reset(0);
        showRunState();
        return;
    }
    refusedPacking = 0;
    particleCount = parameters.countFirst + parameters.countSecond;
    particles = new Particle[particleCount];

    // QDebug drops a message's trailing space unless it is written as text of its own.
    qDebug().nospace() << speedScale(parameters.temperature, parameters.massFirst) << ' ';
    const DiscSpan discs(particles, particleCount);
    discSetUp(discs, parameters, box, static_cast<unsigned int>(std::time(nullptr)));
    pairGrid->build(discs, box);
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

    *schedule = FrameSchedule(RunPoint{parameters, box}, frameTime);
    ui->run_state->setToolTip(slowClockReason(*schedule));
    showRunState();

    if (ui->modes.exactMode->isChecked())
        startExact();

    frameCounter = 0;
    stepClock.start();
    timer->start(timerInterval);
}

void Demonstration::on_btn_stop_clicked()
{
    togglePause();
}

// Stop freezes a run and a second Stop continues it, with the clock not counting the pause.
void Demonstration::togglePause()
{
    if (!particles)
        return;
    if (timer->isActive()) {
        timer->stop();
        paused = true;
    } else {
        paused = false;
        stepClock.start();
        timer->start(timerInterval);
    }
    showRunState();
}

// The trajectories start again where the tracked discs are; the run goes on.
void Demonstration::clearTrajectories()
{
    if (trackingFirst)
        trajectoryFirst->restartAt(*trajectoryPathFirst, centreOf(particles[trackedFirst]));
    if (trackingSecond)
        trajectorySecond->restartAt(*trajectoryPathSecond, centreOf(particles[trackedSecond]));
}

void Demonstration::showRunState()
{
    QStringList lines;
    if (refusedPacking > 0) {
        lines << impossibleGasText(refusedPacking);
    } else if (particles) {
        lines << boxSizeText(Box{boxWidth, boxHeight}) << modelTimeText(modelClock.elapsed());
        const QString slow = modelClock.measured() ? slowClockText(modelClock.rate()) : QString();
        if (!slow.isEmpty())
            lines << slow;
        if (paused)
            lines << pausedText();
    }
    ui->run_state->setVisible(!lines.isEmpty());
    ui->run_state->setText(lines.join('\n'));
    QPalette palette = ui->run_state->palette();
    palette.setColor(QPalette::WindowText, refusedPacking > 0 ? Qt::red : Qt::black);
    ui->run_state->setPalette(palette);
    placeOverlays();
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
    const double before = modelSeconds;
    if (exact)
        moveGasExactly(dt);
    else
        stepGas(dt, tracked);
    // The graphs' clocks count the gas's time, in seconds of the clock it keeps up with.
    const double stepped = modelSeconds - before;
    modelClock.advance(dt, stepped);
    ui->plot_first->advanceClock(stepped / timeScale);
    ui->plot_second->advanceClock(stepped / timeScale);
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
    if (++ticksSinceState >= ticksPerState) {
        ticksSinceState = 0;
        showRunState();
    }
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
    const double subStep = schedule->subStepSeconds();
    const int subSteps = schedule->subStepsForTick(dt);
    for (int step = 0; step < subSteps; ++step) {
        const double end = stepOrigin + stepEnd(subStepsSinceOrigin, subStep);
        const StepCollisions collided = stepAndTally(*pairGrid, discs, box, subStep, end, tracked,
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
    plot->registerCollision(tally->lastClosedPath(disc), Plot::Redraw::later);
    // The trajectory turns where the collision turned the disc, inside the frame; a turn within
    // a fraction of a pixel of the last draws nothing new, as where a disc caught against
    // another meets it at every sub-step.
    TrajectoryItem* trajectory = first ? trajectoryFirst : trajectorySecond;
    QPainterPath* path = first ? trajectoryPathFirst : trajectoryPathSecond;
    const QPointF centre(state.x + state.radius, state.y + state.radius);
    if (QLineF(path->currentPosition(), centre).length() >= smallestTurn)
        trajectory->extendTo(*path, centre);
}

void Demonstration::showMeasurement(GasTally::Species species, const MeasurementLabels& labels,
                                    Plot* plot, QLabel* valueLabel)
{
    if (tally->tracked(species) < 0)
        return;
    const PathStatistics paths = tally->travelled(species, modelSeconds);
    ::showMeasurement(labels, measuredText(paths),
                      russianCount(paths.samples, "пробег", "пробега", "пробегов"));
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

// Only a run that Start built, below close packing, is handed to the exact engine.
void Demonstration::startExact()
{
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
    pairGrid->build(DiscSpan(particles, particleCount), Box{boxWidth, boxHeight});
    stepOrigin = modelSeconds;
    subStepsSinceOrigin = 0;
    const QSignalBlocker blocker(ui->modes.exactMode);
    ui->modes.exactMode->setChecked(false);
    showModeStatus(reason);
}

void Demonstration::showModeStatus(const QString& text)
{
    ::showModeStatus(ui->modes, text);
    placeOverlays();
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
        ui->view->setMarks({});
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
    // A tracked disc is a ring in its trajectory's colour, hollow among the filled discs of its
    // species, and the view rings it once more, wide, for the back of the hall.
    QVector<BoxView::Mark> marks;
    const auto ring = [this, &marks](int index, QRgb colour) {
        if (index < 0)
            return;
        particles[index].setBrush(QBrush(Qt::white));
        particles[index].setPen(QPen(QBrush(QColor::fromRgba(colour)), ringWidth));
        marks.append({&particles[index], QColor::fromRgba(colour)});
    };
    ring(tracked.first, trackedColourFirst);
    ring(tracked.second, trackedColourSecond);
    ui->view->setMarks(marks);
}

TrajectoryItem* Demonstration::startTrajectory(QPainterPath*& path, const Particle& tracked,
                                               QRgb colour)
{
    path = new QPainterPath(QPointF(tracked.x + tracked.radius, tracked.y + tracked.radius));
    auto* item = new TrajectoryItem;
    // A hairline where one pixel will do: it has no joins, so the layer's pieces meet as the
    // whole path's segments do.
    const int width = lessonLineWidth(this);
    QPen pen(QBrush(QColor::fromRgba(colour)), width > 1 ? width : 0);
    pen.setCosmetic(true);
    item->setPen(pen);
    scene->addItem(item);
    return item;
}

void Demonstration::reportFreePath(GasTally::Species species, const Particle& tracked, bool redraw,
                                   Plot* plot, QPainterPath* path, TrajectoryItem* trajectory,
                                   QLabel* label)
{
    plot->setCurrentPath(tally->openPath(tally->tracked(species), modelSeconds),
                         redraw ? Plot::Redraw::now : Plot::Redraw::later);
    if (redraw) {
        const QPointF centre = centreOf(tracked);
        // A collision in the frame's last sub-step has drawn this point already.
        if (path->currentPosition() != centre)
            trajectory->extendTo(*path, centre);
        if (!ui->modes.measuredValue->isChecked())
            label->setText(pathLabelText(plot->displayedValue()));
    }
}
