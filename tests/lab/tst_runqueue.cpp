#include "lab/runs/runqueue.h"

#include <QTest>
#include <QThread>

#include <atomic>

// The queue of runs in child processes, as an interrupt finds it.
class RunQueueTest : public QObject
{
    Q_OBJECT

private slots:
    void anInterruptKeepsTheRunsThatHaveEnded();
};

// An interrupt stops the queue, and the runs whose children had ended by then are delivered all
// the same: finished results are never lost. The interrupt comes a second after the first result
// is in, by when the other short runs have long ended and their results wait in their pipes.
void RunQueueTest::anInterruptKeepsTheRunsThatHaveEnded()
{
    LabOptions options;
    options.point = RunPoint{{1273, 2, 3, 5, 2, 2, 5}, {200, 200}};
    options.seeds = 4;
    const QVector<RunSpec> specs = runSpecs(options);
    QCOMPARE(specs.size(), 4);

    std::atomic<bool> interrupted{false};
    QueueSettings settings;
    settings.steps = 10;
    settings.jobs = 4;
    settings.interrupted = &interrupted;
    QVector<int> delivered;
    const QueueEnd end = runQueue(
        specs, settings,
        [&](int run, const RunOutcome& outcome) {
            QVERIFY(outcome.measurement.complete);
            delivered << run;
        },
        [&](int done, long long) {
            if (done >= 1 && !interrupted) {
                QThread::msleep(1000);
                interrupted = true;
            }
        });
    QCOMPARE(delivered, (QVector<int>{0, 1, 2, 3}));
    QVERIFY(end.failure.isEmpty());
}

QTEST_APPLESS_MAIN(RunQueueTest)
#include "tst_runqueue.moc"
