#include "demonstration/demonstration.h"
#include "demonstration/particle.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {

// What a step changes: the run, the red trajectory's length and the first disc's place.
struct Picture
{
    const Particle* run = nullptr;
    int trajectoryElements = 0;
    double firstX = 0;

    bool operator==(const Picture& other) const
    {
        return run == other.run && trajectoryElements == other.trajectoryElements &&
               firstX == other.firstX;
    }
};

QGraphicsScene* sceneOf(const Demonstration* dialog)
{
    return dialog->findChild<QGraphicsView*>("view")->scene();
}

QList<QGraphicsPathItem*> trajectories(const Demonstration* dialog)
{
    QList<QGraphicsPathItem*> paths;
    for (QGraphicsItem* item : sceneOf(dialog)->items(Qt::AscendingOrder)) {
        if (auto* path = qgraphicsitem_cast<QGraphicsPathItem*>(item))
            paths << path;
    }
    return paths;
}

Picture pictureOf(const Demonstration* dialog)
{
    Picture picture;
    picture.run = dialog->runParticles();
    const QList<QGraphicsPathItem*> paths = trajectories(dialog);
    if (!paths.isEmpty())
        picture.trajectoryElements = paths.first()->path().elementCount();
    if (picture.run)
        picture.firstX = picture.run[0].x;
    return picture;
}

// Exactly the discs of the current run and its two trajectories, the trajectories on top.
bool holdsOneRun(const Demonstration* dialog)
{
    const QList<QGraphicsItem*> items = sceneOf(dialog)->items(Qt::AscendingOrder);
    const Particle* run = dialog->runParticles();
    if (!run)
        return items.isEmpty();
    const int count = dialog->runParticleCount();
    if (items.size() != count + 2)
        return false;
    for (int i = 0; i < count; ++i) {
        if (run[i].scene() != sceneOf(dialog))
            return false;
    }
    return trajectories(dialog).size() == 2 &&
           qgraphicsitem_cast<QGraphicsPathItem*>(items[count]) &&
           qgraphicsitem_cast<QGraphicsPathItem*>(items[count + 1]);
}

void press(Demonstration* dialog, const char* button)
{
    QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
}

// Long enough for three timer periods.
constexpr int idleTime = 60;

} // namespace

// Buttons pressed as fast as a user or a test can, and the window closed under a running timer.
class RapidInputTest : public QObject
{
    Q_OBJECT

private slots:
    void hundredStartsLeaveOneRun();
    void buttonsAtAnyMoment_data();
    void buttonsAtAnyMoment();
};

void RapidInputTest::hundredStartsLeaveOneRun()
{
    const auto dialog = std::make_unique<Demonstration>(nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    for (int press = 0; press < 100; ++press) {
        ::press(dialog.get(), "btn_start");
        if (press % 10 == 0)
            QCoreApplication::processEvents();
    }
    QVERIFY(holdsOneRun(dialog.get()));
    QCOMPARE(dialog->runParticleCount(), 700);
    const Picture started = pictureOf(dialog.get());
    QTRY_VERIFY(!(pictureOf(dialog.get()) == started));
    QVERIFY(holdsOneRun(dialog.get()));
}

void RapidInputTest::buttonsAtAnyMoment_data()
{
    // Actions, in order, inside the dialog's modal loop: a button, "tick" (wait until a step has
    // run, so that the next action falls between two ticks), "idle" (wait and see that no step
    // runs) or "close" (the window system's close request). Each script ends with the window
    // closed.
    QTest::addColumn<QStringList>("actions");
    QTest::newRow("menu before start") << QStringList{"btn_menu"};
    QTest::newRow("close before start") << QStringList{"close"};
    QTest::newRow("stop before start")
        << QStringList{"btn_stop", "idle", "btn_start", "tick", "btn_menu"};
    QTest::newRow("menu right after start") << QStringList{"btn_start", "btn_menu"};
    QTest::newRow("menu between ticks") << QStringList{"btn_start", "tick", "tick", "btn_menu"};
    QTest::newRow("close right after start") << QStringList{"btn_start", "close"};
    QTest::newRow("close between ticks") << QStringList{"btn_start", "tick", "close"};
    // A second Stop continues the run.
    QTest::newRow("stop between ticks")
        << QStringList{"btn_start", "tick", "btn_stop", "idle", "btn_stop", "tick", "btn_menu"};
    QTest::newRow("start between ticks")
        << QStringList{"btn_start", "tick", "btn_start", "tick", "btn_start", "btn_menu"};
    QTest::newRow("stop then menu at once")
        << QStringList{"btn_start", "tick", "btn_stop", "btn_menu"};
    QTest::newRow("start after stop")
        << QStringList{"btn_start", "tick", "btn_stop", "btn_start", "tick", "close"};
}

void RapidInputTest::buttonsAtAnyMoment()
{
    QFETCH(QStringList, actions);
    // Built and run as the menu does, but kept after its loop ends to look at it.
    auto* dialog = new Demonstration(nullptr);
    Picture atClose;
    bool closed = false;
    QTimer::singleShot(0, dialog, [&] {
        for (const QString& action : actions) {
            const Picture before = pictureOf(dialog);
            if (action == "tick") {
                QTRY_VERIFY(!(pictureOf(dialog) == before));
            } else if (action == "idle") {
                QTest::qWait(idleTime);
                QVERIFY(pictureOf(dialog) == before);
            } else if (action == "close") {
                QCloseEvent event;
                QCoreApplication::sendEvent(dialog->windowHandle(), &event);
            } else {
                press(dialog, qPrintable(action));
            }
            QVERIFY(holdsOneRun(dialog));
        }
        atClose = pictureOf(dialog);
        closed = !dialog->isVisible();
        if (!closed)
            dialog->close();
    });
    dialog->exec();

    QVERIFY(closed);
    QVERIFY(holdsOneRun(dialog));
    QVERIFY(pictureOf(dialog) == atClose);
    QTest::qWait(idleTime);
    QVERIFY2(pictureOf(dialog) == atClose, "a step ran after the window closed");
    delete dialog;
    QTest::qWait(idleTime);
}

QTEST_MAIN(RapidInputTest)
#include "tst_rapidinput.moc"
