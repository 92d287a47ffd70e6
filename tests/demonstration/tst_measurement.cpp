#include "demonstration/demonstration.h"
#include "demonstration/particle.h"
#include "demonstration/pathlabel.h"
#include "demonstration/statetext.h"
#include "formsetting.h"
#include "gas/collision.h"
#include "gas/constants.h"
#include "gas/eventdriven.h"
#include "gas/gastally.h"
#include "gas/runsetup.h"
#include "gas/substeps.h"
#include "lab/measurement/exactmeasurement.h"
#include "lab/measurement/measurement.h"
#include "plot/plot.h"
#include "screengrab.h"

#include <QCheckBox>
#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

Q_DECLARE_METATYPE(RunParameters)

namespace {

const RunParameters defaults{1273, 2, 3, 350, 2, 2, 350};
// A dense gas of different species: its paths are a few gaps long.
const RunParameters dense{800, 1, 8, 300, 9, 5, 300};

// The text of a number the way the results box writes it, found in a label's rich text.
bool shows(const QLabel* label, const QString& number)
{
    return label->text().contains(QString(">%1<").arg(number));
}

} // namespace

// The dialog's measurement over every disc, its choice of value and its exact mode, against the
// lab tool's measurement of the same gas.
class MeasurementTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tallyEqualsTheLabTool_data();
    void tallyEqualsTheLabTool();
    void valueShowsTheChoice_data();
    void valueShowsTheChoice();
    void theChoicesShowTheirStateFromAfar();
    void exactModeFollowsTheEngine();
    void exactModeKeepsDenseDiscsApart();
    void exactModeRefusedAboveClosePacking();
    void stalledExactModeStops();

private:
    template <typename T> T* child(const char* name) const
    {
        return dialog->findChild<T*>(QLatin1String(name));
    }
    void setForm(const RunParameters& p) { ::setForm(dialog.get(), p); }
    // Starts the form's gas set up from the seed alone, as the lab tool sets it up.
    RunPoint startFromSeed(unsigned int seed);
    void runFrames(int frames)
    {
        for (int frame = 0; frame < frames; ++frame)
            dialog->advanceBy(frameTime);
    }
    QCheckBox* exactMode() const { return child<QCheckBox>("exact_mode"); }

    std::unique_ptr<Demonstration> dialog;
};

void MeasurementTest::init()
{
    dialog = std::make_unique<Demonstration>(nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
}

void MeasurementTest::cleanup()
{
    dialog.reset();
}

RunPoint MeasurementTest::startFromSeed(unsigned int seed)
{
    const auto* view = child<QGraphicsView>("view");
    RunPoint point{RunParameters{}, boxForView(view->width(), view->height())};
    dialog->setDiscSetUp([&point, seed](const DiscSpan& discs, const RunParameters& parameters,
                                        const Box& box, unsigned int) {
        point = RunPoint{parameters, box};
        const std::vector<Disc> set = discsFromSeedAlone(point, seed);
        for (int i = 0; i < discs.size(); ++i)
            discs[i] = set[i];
    });
    QTest::mouseClick(child<QPushButton>("btn_start"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("btn_stop"), Qt::LeftButton);
    return point;
}

void MeasurementTest::tallyEqualsTheLabTool_data()
{
    QTest::addColumn<RunParameters>("parameters");
    QTest::addColumn<unsigned int>("seed");
    QTest::newRow("defaults") << defaults << 3u;
    QTest::newRow("dense, unequal species") << dense << 8u;
}

// The same seed, box and step: the numbers on screen are the lab tool's columns travelled,
// travelled_se, paths and tracked, for each species.
void MeasurementTest::tallyEqualsTheLabTool()
{
    QFETCH(RunParameters, parameters);
    QFETCH(unsigned int, seed);
    setForm(parameters);
    const RunPoint point = startFromSeed(seed);
    const int frames = 120;
    runFrames(frames);

    const FrameSchedule& schedule = dialog->runSchedule();
    const RunControl control{frames * static_cast<long long>(schedule.subStepsPerFrame()),
                             schedule.subStepSeconds(), seed};
    const Measurement lab = measureDiscs(point, discsFromSeedAlone(point, seed), control);
    QVERIFY(lab.complete);

    GasTally* tally = dialog->runTally();
    const double time = dialog->modelTime();
    QCOMPARE(time, control.steps * control.stepSeconds);
    const struct
    {
        GasTally::Species species;
        const SpeciesMeasurement& lab;
        const char* measured;
        const char* paths;
        const char* plot;
    } species[] = {
        {GasTally::first, lab.first, "measured_first", "paths_first", "plot_first"},
        {GasTally::second, lab.second, "measured_second", "paths_second", "plot_second"}};
    for (const auto& s : species) {
        const PathStatistics shown = tally->travelled(s.species, time);
        QVERIFY(s.lab.travelled.samples > 100);
        QCOMPARE(shown.samples, s.lab.travelled.samples);
        QCOMPARE(shown.mean, s.lab.travelled.mean);
        QCOMPARE(shown.standardError, s.lab.travelled.standardError);
        // The tracked disc as its graph gathered it.
        QCOMPARE(child<Plot>(s.plot)->freePaths().mean(), s.lab.trackedMean);
        // And on screen, each in its own species' box.
        const QString measured =
            measuredPathText(s.lab.travelled.mean, s.lab.travelled.standardError);
        QVERIFY2(shows(child<QLabel>(s.measured), measured),
                 qPrintable(child<QLabel>(s.measured)->text()));
        QCOMPARE(child<QLabel>(s.paths)->text(),
                 russianCount(s.lab.travelled.samples, "пробег", "пробега", "пробегов"));
    }
    const Forecasts denseForecasts = denseGasForecasts(point.parameters, point.box);
    QVERIFY(shows(child<QLabel>("dense_forecast_first"), pathLabelText(denseForecasts.first)));
    QVERIFY(shows(child<QLabel>("dense_forecast_second"), pathLabelText(denseForecasts.second)));
}

void MeasurementTest::valueShowsTheChoice_data()
{
    QTest::addColumn<bool>("measured");
    QTest::addColumn<int>("species");
    QTest::newRow("blended, red") << false << int(GasTally::first);
    QTest::newRow("blended, blue") << false << int(GasTally::second);
    QTest::newRow("every disc, red") << true << int(GasTally::first);
    QTest::newRow("every disc, blue") << true << int(GasTally::second);
}

// "Значение" shows the blend by default and the measurement over every disc when the lecturer
// asks for it, at once and at every frame after.
void MeasurementTest::valueShowsTheChoice()
{
    QFETCH(bool, measured);
    QFETCH(int, species);
    const auto s = GasTally::Species(species);
    const bool first = s == GasTally::first;
    auto* choice = child<QCheckBox>("value_measured");
    QVERIFY(!choice->isChecked());
    // A gas whose tracked discs lie far from the measurement over every disc after a few
    // frames, few paths each: the first seed whose run shows it for both species now and a frame
    // on, since the seed that does depends on the box the view holds.
    setForm(dense);
    const auto tellsApart = [this](int frames) {
        for (; frames > 0; --frames, runFrames(1)) {
            for (GasTally::Species each : {GasTally::first, GasTally::second}) {
                const double all = dialog->runTally()->travelled(each, dialog->modelTime()).mean;
                auto* graph = child<Plot>(each == GasTally::first ? "plot_first" : "plot_second");
                const double blended =
                    blendedValue(graph->forecastValue(), graph->freePaths().mean(), 0) +
                    jitterValue;
                if (std::abs(all - blended) <= 0.5)
                    return false;
            }
        }
        return true;
    };
    unsigned int seed = 1;
    for (; seed <= 20; ++seed) {
        startFromSeed(seed);
        runFrames(30);
        if (tellsApart(2))
            break;
    }
    QVERIFY2(seed <= 20, "no seed tells the two apart");
    startFromSeed(seed);
    runFrames(30);
    QTest::mouseClick(choice, Qt::LeftButton);
    if (!measured)
        QTest::mouseClick(choice, Qt::LeftButton);
    QCOMPARE(choice->isChecked(), measured);

    auto* label = child<QLabel>(first ? "free_path_length_first" : "free_path_length_second");
    auto* plot = child<Plot>(first ? "plot_first" : "plot_second");
    for (int frame = 0; frame < 2; ++frame) {
        const double all = dialog->runTally()->travelled(s, dialog->modelTime()).mean;
        const double blended =
            blendedValue(plot->forecastValue(), plot->freePaths().mean(), 0) + jitterValue;
        const double shown = label->text().toDouble();
        QVERIFY2(std::abs(all - blended) > 0.5, "the fixture does not tell the two apart");
        if (measured)
            QCOMPARE(label->text(), pathLabelText(all));
        else
            QVERIFY2(std::abs(shown - all) > 0.1 && std::abs(shown - blended) < 2,
                     qPrintable(label->text()));
        runFrames(1);
    }
}

// The choices' squares are seen from the back of a hall, checked or not: at the largest text
// their edges are a few pixels thick and a checked one is filled, where the style's own square
// has an edge of a pixel and a thin tick.
void MeasurementTest::theChoicesShowTheirStateFromAfar()
{
    const auto press = [this](Qt::Key key) {
        for (int step = 0; step < 20; ++step)
            QTest::keyClick(dialog.get(), key, Qt::ControlModifier);
    };
    press(Qt::Key_Plus);
    // The dialogs after this one open at the size the lecturer left, whatever this test finds.
    const auto normalSize = qScopeGuard([&press] { press(Qt::Key_Minus); });
    for (QCheckBox* choice : {child<QCheckBox>("value_measured"), exactMode()}) {
        // The square alone, as the screen shows it over the gas.
        const QString text = choice->text();
        choice->setText(QString());
        const auto dark = [choice] {
            const QImage image = onScreen(choice);
            int count = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor colour = image.pixelColor(x, y);
                    count += std::max({colour.red(), colour.green(), colour.blue()}) < 100;
                }
            }
            return count;
        };
        const int side = QFontMetrics(choice->font()).capHeight();
        QVERIFY2(side >= 20, "the fixture's text is too small to tell the squares apart");
        const int edge = dark();
        choice->setChecked(true);
        const int filled = dark() - edge;
        choice->setChecked(false);
        choice->setText(text);
        const QString figures = QString("%1 dark pixels of edge, %2 of fill, capital %3 px")
                                    .arg(edge)
                                    .arg(filled)
                                    .arg(side);
        QVERIFY2(edge >= 4 * side * 2, qPrintable(figures));
        QVERIFY2(filled >= side * side / 10, qPrintable(figures));
    }
}

// Exact mode moves the discs as the lab tool's exact engine does to the same time, and its
// tally is the lab tool's --method exact.
void MeasurementTest::exactModeFollowsTheEngine()
{
    setForm(defaults);
    QTest::mouseClick(exactMode(), Qt::LeftButton);
    const unsigned int seed = 11;
    const RunPoint point = startFromSeed(seed);
    QVERIFY(dialog->exactRunning());
    const int frames = 60;
    runFrames(frames);

    EventDrivenGas engine(discsFromSeedAlone(point, seed), point.box);
    QCOMPARE(engine.advanceTo(dialog->modelTime()), EventDrivenGas::Advance::reached);
    QVERIFY(engine.collisions() > 100);
    const Particle* particles = dialog->runParticles();
    for (int i = 0; i < dialog->runParticleCount(); ++i) {
        const Disc d = engine.disc(i);
        QVERIFY2(std::abs(particles[i].x - d.x) < 1e-6 && std::abs(particles[i].y - d.y) < 1e-6,
                 qPrintable(QString("disc %1").arg(i)));
        QCOMPARE(particles[i].vx, d.vx);
    }

    const Measurement lab = measureExactly(point, RunControl{frames, frameTime, seed});
    for (const auto& [species, measurement] :
         {std::pair(GasTally::first, lab.first), std::pair(GasTally::second, lab.second)}) {
        const PathStatistics shown = dialog->runTally()->travelled(species, dialog->modelTime());
        QCOMPARE(shown.samples, measurement.travelled.samples);
        QVERIFY(std::abs(shown.mean - measurement.travelled.mean) < 1e-9 * shown.mean);
        QVERIFY(std::abs(shown.standardError - measurement.travelled.standardError) <
                1e-9 * shown.mean);
    }
}

// A long run of a gas near close packing, a packing of 0.8: every disc inside the box, no pair
// overlapping by more than round-off, and the gas's time at the clock's.
void MeasurementTest::exactModeKeepsDenseDiscsApart()
{
    const auto* view = child<QGraphicsView>("view");
    const Box box = boxForView(view->width(), view->height());
    // Discs of radius 10 or, where the form's 500 of each would not fill the box, larger.
    int radius = 10;
    const auto countFilling = [&box](int r) {
        return int(0.8 * box.width * box.height / (2 * pi * r * r));
    };
    while (countFilling(radius) > 500)
        ++radius;
    const int count = countFilling(radius);
    const RunParameters gas{1273, 2, radius, count, 2, radius, count};
    setForm(gas);
    QVERIFY(packingFraction(RunPoint{gas, box}) > 0.75);
    QTest::mouseClick(exactMode(), Qt::LeftButton);
    startFromSeed(5);
    runFrames(300);
    QVERIFY2(dialog->exactRunning(), qPrintable(child<QLabel>("mode_status")->text()));
    QCOMPARE(dialog->modelTime(), 300 * frameTime);
    const Particle* p = dialog->runParticles();
    for (int i = 0; i < dialog->runParticleCount(); ++i) {
        QVERIFY(p[i].x >= 0 && p[i].x <= box.width - p[i].width);
        QVERIFY(p[i].y >= 0 && p[i].y <= box.height - p[i].height);
        for (int k = i + 1; k < dialog->runParticleCount(); ++k) {
            const double dx = p[k].x + p[k].radius - p[i].x - p[i].radius;
            const double dy = p[k].y + p[k].radius - p[i].y - p[i].radius;
            const double contact = p[i].radius + p[k].radius;
            QVERIFY2(std::hypot(dx, dy) > contact * (1 - 1e-9),
                     qPrintable(QString("discs %1 and %2").arg(i).arg(k)));
        }
    }
}

// Above close packing the discs would lie on one another: Start refuses the gas whole, exact
// mode chosen or not, and says why.
void MeasurementTest::exactModeRefusedAboveClosePacking()
{
    child<QGraphicsView>("view")->setFixedSize(302, 302);
    QTest::qWait(50);
    setForm({1273, 2, 10, 150, 2, 10, 150});
    QTest::mouseClick(exactMode(), Qt::LeftButton);
    startFromSeed(1);
    QVERIFY(!dialog->exactRunning());
    QCOMPARE(dialog->runParticles(), nullptr);
    const auto* state = child<QLabel>("run_state");
    QVERIFY(state->isVisible());
    QVERIFY2(state->text().contains(QString::fromUtf8("не бывает")) &&
                 state->text().contains("90.7"),
             qPrintable(state->text()));
    runFrames(3);
    QCOMPARE(dialog->modelTime(), 0.0);
}

// Two discs pressed between two walls meet again and again at one instant: the frame ends,
// the screen says why, and the step takes the gas over.
void MeasurementTest::stalledExactModeStops()
{
    child<QGraphicsView>("view")->setFixedSize(102, 14);
    QTest::qWait(50);
    setForm({1273, 2, 5, 1, 2, 5, 1});
    dialog->setDiscSetUp([](const DiscSpan& discs, const RunParameters&, const Box&, unsigned int) {
        for (int i = 0; i < 2; ++i) {
            Disc& d = discs[i];
            d.mass = 2;
            d.setRadius(5);
            d.x = 45;
            d.y = i == 0 ? 0 : 2;
            d.vx = 0;
            d.vy = i == 0 ? 1 : -1;
        }
    });
    QTest::mouseClick(exactMode(), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("btn_start"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("btn_stop"), Qt::LeftButton);
    QVERIFY(dialog->exactRunning());
    runFrames(1);
    QVERIFY(!dialog->exactRunning());
    QVERIFY(!exactMode()->isChecked());
    const auto* status = child<QLabel>("mode_status");
    QVERIFY(status->isVisible());
    QVERIFY2(status->text().contains("остановлен"), qPrintable(status->text()));
    // The note and the run's state, both in the view's top left, both read.
    const auto* state = child<QLabel>("run_state");
    QVERIFY(state->isVisible());
    QVERIFY2(!state->geometry().intersects(status->geometry()),
             qPrintable(QString("the note from %1 over the state down to %2")
                            .arg(status->geometry().top())
                            .arg(state->geometry().bottom())));
    runFrames(2);
}

QTEST_MAIN(MeasurementTest)
#include "tst_measurement.moc"
