#include "gas/largearray.h"

#include <QTest>

#include <cstdint>
#include <numeric>

// The engine's arrays of a record a disc: below a huge page they come from the usual heap,
// from a huge page on they are aligned to one and given back the way they were taken.
class LargeArrayTest : public QObject
{
    Q_OBJECT

private slots:
    void holdsWhatIsStored_data();
    void holdsWhatIsStored();
    void growsAcrossTheHugePage();
};

void LargeArrayTest::holdsWhatIsStored_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("onHugePages");
    QTest::newRow("empty") << 0 << false;
    QTest::newRow("a few") << 7 << false;
    QTest::newRow("just below a huge page") << (1 << 19) - 1 << false;
    QTest::newRow("one huge page") << (1 << 19) << true;
    QTest::newRow("a million discs") << 1000000 << true;
}

void LargeArrayTest::holdsWhatIsStored()
{
    QFETCH(int, count);
    QFETCH(bool, onHugePages);
    LargeArray<std::int32_t> values(count);
    std::iota(values.begin(), values.end(), 0);
    if (onHugePages)
        QCOMPARE(reinterpret_cast<std::uintptr_t>(values.data()) % (std::uintptr_t(2) << 20), 0u);
    for (int i = 0; i < count; ++i)
        QCOMPARE(values[i], i);
}

void LargeArrayTest::growsAcrossTheHugePage()
{
    // Each reallocation frees the old block the way it was taken, which the sanitizer build
    // checks.
    LargeArray<double> values;
    for (int i = 0; i < 600000; ++i)
        values.push_back(i);
    LargeArray<double> copy = values;
    values.clear();
    values.shrink_to_fit();
    QCOMPARE(copy.size(), std::size_t(600000));
    QCOMPARE(copy.back(), 599999.0);
    copy.resize(3);
    copy.shrink_to_fit();
    QCOMPARE(copy[2], 2.0);
}

QTEST_APPLESS_MAIN(LargeArrayTest)
#include "tst_largearray.moc"
