#include "demonstration/demonstration.h"
#include "demonstration/particle.h"
#include "gas/constants.h"
#include "gas/runsetup.h"
#include "gas/substeps.h"

#include <QGraphicsView>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Frames of 17 ms; the dialog splits each into as many sub-steps as the gas needs, within its
// budget, so a hundred frames take the densest and fastest gases through thousands of steps.
constexpr int steps = 100;
struct Range
{
    const char* name;
    const char* tag;
    int minimum;
    int maximum;
};

// The seven spin boxes with the limits a user can reach.
constexpr std::array<Range, 7> ranges{{{"temperature", "T", 1, 3000},
                                       {"mass_type_1", "m1=", 1, 99},
                                       {"radius_type_1", "r1=", 2, 10},
                                       {"num_particles_type_1", "N1=", 100, 500},
                                       {"mass_type_2", "m2=", 1, 99},
                                       {"radius_type_2", "r2=", 2, 10},
                                       {"num_particles_type_2", "N2=", 100, 500}}};

// The combinations a CTest entry runs: every one, or the reduced set of a sanitizer build (all
// at one end, and each box alone at the other end), dealt out to the shards by their cost so
// that the shards take about as long.
struct Selection
{
    int shard = 0;
    int shards = 1;
    bool reduced = false;
};

Selection selectionFromEnvironment()
{
    Selection selection;
    const QList<QByteArray> shard = qgetenv("MFP_MATRIX_SHARD").split('/');
    if (shard.size() == 2) {
        selection.shard = shard[0].toInt();
        selection.shards = qMax(1, shard[1].toInt());
    }
    selection.reduced = qgetenv("MFP_MATRIX_REDUCED") == "1";
    return selection;
}

int valueOf(int combination, std::size_t box)
{
    return combination & (1 << box) ? ranges[box].maximum : ranges[box].minimum;
}

// The disc moves of one frame of the combination's gas, in a box of the defaults' size: what
// its hundred frames cost, near enough to balance the shards.
double frameCost(int combination)
{
    const RunParameters parameters{valueOf(combination, 0), valueOf(combination, 1),
                                   valueOf(combination, 2), valueOf(combination, 3),
                                   valueOf(combination, 4), valueOf(combination, 5),
                                   valueOf(combination, 6)};
    const FrameSchedule schedule(RunPoint{parameters, Box{1000, 800}}, frameTime);
    const int discs = parameters.countFirst + parameters.countSecond;
    return double(std::min(schedule.subStepsPerFrame(), schedule.subStepsPerTickAtMost())) * discs;
}

// The combinations of this shard: the costliest first, each to the shard with the least cost
// so far.
std::vector<int> selectedCombinations(const Selection& selection)
{
    std::vector<int> combinations;
    for (int combination = 0; combination < 1 << ranges.size(); ++combination) {
        const auto atMaximum = std::bitset<ranges.size()>(combination).count();
        if (!selection.reduced || atMaximum <= 1 || atMaximum >= ranges.size() - 1)
            combinations.push_back(combination);
    }
    std::vector<double> costs(1 << ranges.size());
    for (int combination : combinations)
        costs[combination] = frameCost(combination);
    std::stable_sort(combinations.begin(), combinations.end(),
                     [&](int a, int b) { return costs[a] > costs[b]; });
    std::vector<double> shardCosts(selection.shards, 0);
    std::vector<int> chosen;
    for (int combination : combinations) {
        const auto cheapest = std::min_element(shardCosts.begin(), shardCosts.end());
        *cheapest += costs[combination];
        if (cheapest - shardCosts.begin() == selection.shard)
            chosen.push_back(combination);
    }
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

bool finite(const Particle& p)
{
    for (double field :
         {p.radius, p.angle, p.mass, p.speed, p.vx, p.vy, p.x, p.y, p.width, p.height}) {
        if (!std::isfinite(field))
            return false;
    }
    return true;
}

// Forecasts and values are written as numbers; "nan" and "inf" are not.
bool showsFinite(const QLabel* label)
{
    bool isNumber = false;
    const double value = label->text().toDouble(&isNumber);
    return isNumber && std::isfinite(value);
}

// The first fault of the run after a step, or an empty text.
QString fault(const Particle* particles, int count, const QRectF& box)
{
    for (int i = 0; i < count; ++i) {
        const Particle& p = particles[i];
        if (!finite(p))
            return QString("disc %1 has a field that is not a finite number").arg(i);
        if (p.x < 0 || p.x > box.width() - p.width || p.y < 0 || p.y > box.height() - p.height)
            return QString("disc %1 at (%2, %3) is outside the box").arg(i).arg(p.x).arg(p.y);
    }
    return QString();
}

} // namespace

// Every combination of the seven spin boxes at their limits, on the full-screen dialog of the
// screen the test runs on, stepped a hundred frames of 17 ms through the step seam.
class ParameterMatrixTest : public QObject
{
    Q_OBJECT

private slots:
    void extremesStayFiniteAndInside_data();
    void extremesStayFiniteAndInside();
};

void ParameterMatrixTest::extremesStayFiniteAndInside_data()
{
    QTest::addColumn<int>("combination");
    for (int combination : selectedCombinations(selectionFromEnvironment())) {
        QStringList tag;
        for (std::size_t box = 0; box < ranges.size(); ++box)
            tag << ranges[box].tag + QString::number(valueOf(combination, box));
        QTest::newRow(qPrintable(tag.join(' '))) << combination;
    }
}

void ParameterMatrixTest::extremesStayFiniteAndInside()
{
    QFETCH(int, combination);
    const auto dialog = std::make_unique<Demonstration>(nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // Without a window manager nothing gives a full-screen window the screen's size; do what
    // one does. On the smallest screen the form's minimum size is larger than the screen.
    QVERIFY(dialog->isFullScreen());
    const QSize screen = QGuiApplication::primaryScreen()->size();
    dialog->setGeometry(QRect(QPoint(0, 0), screen));
    QTRY_COMPARE(dialog->size(), screen.expandedTo(dialog->minimumSize()));

    for (std::size_t box = 0; box < ranges.size(); ++box)
        dialog->findChild<QSpinBox*>(ranges[box].name)->setValue(valueOf(combination, box));
    QTest::mouseClick(dialog->findChild<QPushButton*>("btn_start"), Qt::LeftButton);
    const QRectF box = dialog->findChild<QGraphicsView*>("view")->sceneRect();
    QVERIFY(box.width() > 0 && box.height() > 0);
    const QList<QLabel*> labels = {dialog->findChild<QLabel*>("expectancy_first"),
                                   dialog->findChild<QLabel*>("expectancy_second"),
                                   dialog->findChild<QLabel*>("free_path_length_first"),
                                   dialog->findChild<QLabel*>("free_path_length_second")};

    // Discs that would cover more of the box than hard discs can are refused, and said so.
    const auto value = [&dialog](const char* name) {
        return dialog->findChild<QSpinBox*>(name)->value();
    };
    const RunParameters parameters{value("temperature"),         value("mass_type_1"),
                                   value("radius_type_1"),       value("num_particles_type_1"),
                                   value("mass_type_2"),         value("radius_type_2"),
                                   value("num_particles_type_2")};
    const Box area{int(box.width()), int(box.height())};
    const bool possible = packingFraction(RunPoint{parameters, area}) <= closePacking;
    QCOMPARE(dialog->runParticles() != nullptr, possible);
    if (!possible) {
        QVERIFY(dialog->findChild<QLabel*>("run_state")
                    ->text()
                    .contains(QString::fromUtf8("не бывает")));
        for (const QLabel* label : labels)
            QCOMPARE(label->text(), QString::fromUtf8("—"));
        return;
    }

    for (int step = 1; step <= steps; ++step) {
        dialog->advanceBy(frameTime);
        const QString found = fault(dialog->runParticles(), dialog->runParticleCount(), box);
        QVERIFY2(found.isEmpty(), qPrintable(QString("step %1: %2").arg(step).arg(found)));
        for (const QLabel* label : labels)
            QVERIFY2(showsFinite(label), qPrintable(QString("step %1: %2 reads %3")
                                                        .arg(step)
                                                        .arg(label->objectName(), label->text())));
    }
}

QTEST_MAIN(ParameterMatrixTest)
#include "tst_parametermatrix.moc"
