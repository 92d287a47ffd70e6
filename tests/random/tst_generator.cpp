/*
 * Checks the integer generator for repeatability, range and evenness. The generator keeps its
 * state between calls, so the tests draw through drawSequence, which seeds it first and makes them
 * independent of their order.
 */
#include "random/generator.h"

#include <QtTest>

#include <array>
#include <cmath>
#include <vector>

namespace {

std::vector<int> drawSequence(unsigned int seed, int length)
{
    seedRandomInteger(seed);
    std::vector<int> values(length);
    for (int& value : values) {
        value = randomInteger();
    }
    return values;
}

} // namespace

class GeneratorTest : public QObject
{
    Q_OBJECT

private slots:
    void reseedingRepeatsTheSequence();
    void seedsGiveDifferentSequences();
    void valuesStayInRange();
    void residuesModuloThreeAreEven();
};

void GeneratorTest::reseedingRepeatsTheSequence()
{
    const std::vector<int> first = drawSequence(1700000000u, 1000);
    const std::vector<int> second = drawSequence(1700000000u, 1000);
    QVERIFY(first == second);
}

void GeneratorTest::seedsGiveDifferentSequences()
{
    // Neighbouring seeds are the interesting case: they must already differ within the first 16
    // values.
    QVERIFY(drawSequence(0u, 16) != drawSequence(1u, 16));
    QVERIFY(drawSequence(1700000000u, 16) != drawSequence(1700000001u, 16));
}

void GeneratorTest::valuesStayInRange()
{
    for (const int value : drawSequence(0u, 100000)) {
        QVERIFY(value >= 0 && value <= 2147483646);
    }
}

void GeneratorTest::residuesModuloThreeAreEven()
{
    // The plots' jitter is randomInteger() % 3 - 1: each of -1, 0, +1 must come a third of
    // the time.
    const int draws = 90000;
    std::array<int, 3> counts{};
    for (const int value : drawSequence(12345u, draws)) {
        // The remainder serves as an index, which needs value >= 0: a negative value could give -1
        // or -2.
        ++counts[value % 3];
    }
    const double expected = draws / 3.0;
    // Binomial spread of one count: sqrt(90000 * 2/9) is about 141, so each count must lie within
    // about 707 of 30000.
    const double standardError = std::sqrt(draws * (1.0 / 3.0) * (2.0 / 3.0));
    for (const int count : counts) {
        QVERIFY2(std::abs(count - expected) < 5.0 * standardError,
                 qPrintable(QString::number(count)));
    }
}

QTEST_APPLESS_MAIN(GeneratorTest)
#include "tst_generator.moc"
