#include "random/maxwell.h"
#include "replay.h"

#include <QtTest>

#include <cmath>

// The draw budget depends on the process-wide spare: this must be the first use of the chain.
class FreshMaxwellTest : public QObject
{
    Q_OBJECT

private slots:
    void firstTwoSpeedsOfTheProcess();
};

void FreshMaxwellTest::firstTwoSpeedsOfTheProcess()
{
    QCOMPARE(normalDrawCount, -1);
    const double scale = 3.5;

    int s = 1804289383;
    Replay replayS(s);
    const Replay::Pair a = replayS.pair();
    const Replay::Pair b = replayS.pair();
    const double first = drawMaxwellSpeed(scale, s);
    COMPARE_BITS(first,
                 scale * std::sqrt(a.cosine * a.cosine + a.sine * a.sine + b.cosine * b.cosine));
    // Four uniform draws; the sine of the second pair stays pending.
    QCOMPARE(s, replayS.currentState());
    QCOMPARE(normalDrawCount, 3);
    COMPARE_BITS(normalSpare, b.sine);

    int t = 846930886;
    Replay replayT(t);
    const Replay::Pair c = replayT.pair();
    const double second = drawMaxwellSpeed(scale, t);
    // The first component comes from the previous seed's pair; two uniform draws from t.
    COMPARE_BITS(second,
                 scale * std::sqrt(b.sine * b.sine + c.cosine * c.cosine + c.sine * c.sine));
    QCOMPARE(t, replayT.currentState());
    QCOMPARE(normalDrawCount, 6);
}

QTEST_APPLESS_MAIN(FreshMaxwellTest)
#include "tst_freshmaxwell.moc"
