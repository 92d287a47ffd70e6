#include "plot/plot.h"

#include "gas/constants.h"
#include "plot/banditem.h"
#include "plot/curveitem.h"

#include <QElapsedTimer>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QImage>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// The view is 402 x 202 pixels, so the graph shows 400 x 200 scene units.
constexpr int graphWidth = 400;
constexpr int graphHeight = 200;

// A shown plot of a known size, with its scene's items at hand.
struct PlotFixture
{
    explicit PlotFixture(int width = graphWidth) : plot(std::make_unique<Plot>(nullptr))
    {
        plot->resize(width + 2, graphHeight + 2);
        plot->show();
        QVERIFY(QTest::qWaitForWindowExposed(plot.get()));
        view = plot->findChild<QGraphicsView*>();
        QVERIFY(view != nullptr);
        QCOMPARE(view->size(), QSize(width + 2, graphHeight + 2));
    }

    QGraphicsScene* scene() const { return view->scene(); }

    template <typename Item> QList<Item*> items() const
    {
        QList<Item*> found;
        for (QGraphicsItem* item : scene()->items()) {
            if (auto* typed = qgraphicsitem_cast<Item*>(item)) {
                found.append(typed);
            }
        }
        return found;
    }

    QGraphicsPathItem* curve() const
    {
        const QList<QGraphicsPathItem*> curves = items<QGraphicsPathItem>();
        return curves.size() == 1 ? curves.first() : nullptr;
    }

    std::unique_ptr<Plot> plot;
    QGraphicsView* view = nullptr;
};

// The displayed value less its jitter: the process-wide value just used, scaled to the forecast.
double unjittered(Plot& plot)
{
    const double value = plot.displayedValue();
    return value - jitterValue * jitterAmplitude(plot.forecastValue());
}

} // namespace

class BehaviourTest : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void blend_data();
    void blend();
    void displayedValue_data();
    void displayedValue();
    void resetDrawsForecastLine_data();
    void resetDrawsForecastLine();
    void onlyRedrawAddsPoints();
    void newestPointAtEightTenths();
    void secondResetStartsOver();
    void drawsCurveOverForecastLine();
    void measurementInItsBand_data();
    void measurementInItsBand();
};

void BehaviourTest::construction()
{
    PlotFixture fixture;
    QCOMPARE(fixture.scene()->backgroundBrush(), QBrush(Qt::white));
    QCOMPARE(fixture.scene()->itemIndexMethod(), QGraphicsScene::NoIndex);
    QCOMPARE(fixture.scene()->parent(), fixture.plot.get());
    QCOMPARE(fixture.view->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(fixture.view->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    auto* layout = qobject_cast<QGridLayout*>(fixture.plot->layout());
    QVERIFY(layout != nullptr);
    QCOMPARE(layout->contentsMargins(), QMargins());
    QCOMPARE(layout->spacing(), 0);
    QCOMPARE(fixture.view->geometry(), fixture.plot->rect());
}

void BehaviourTest::blend_data()
{
    QTest::addColumn<double>("forecast");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<double>("expected");

    QTest::newRow("start: a quarter of the forecast") << 100.0 << 60.0 << 0.0 << 70.0;
    QTest::newRow("8 s: three quarters of the forecast") << 100.0 << 60.0 << 8.0 << 90.0;
    QTest::newRow("2 s: half and half") << 0.0 << 40.0 << 2.0 << 20.0;
    QTest::newRow("mean on the forecast") << 80.0 << 80.0 << 13.5 << 80.0;
    QTest::newRow("an hour: the forecast") << 100.0 << 60.0 << 3600.0 << 100.0 - 120.0 / 3604.0;
}

void BehaviourTest::blend()
{
    QFETCH(double, forecast);
    QFETCH(double, mean);
    QFETCH(double, seconds);
    QFETCH(double, expected);

    QCOMPARE(blendedValue(forecast, mean, seconds), expected);
}

void BehaviourTest::displayedValue_data()
{
    QTest::addColumn<QList<double>>("collisions");
    QTest::addColumn<double>("currentPath");
    QTest::addColumn<double>("mean");

    QTest::newRow("right after reset") << QList<double>{} << 0.0 << 0.0;
    QTest::newRow("first collision of 40") << QList<double>{40.0} << 0.0 << 20.0;
    QTest::newRow("then a current path of 60") << QList<double>{40.0} << 60.0 << 50.0;
    QTest::newRow("two collisions and a current path") << QList<double>{40.0, 20.0} << 30.0 << 30.0;
    QTest::newRow("current path only") << QList<double>{} << 12.0 << 12.0;
}

void BehaviourTest::displayedValue()
{
    QFETCH(QList<double>, collisions);
    QFETCH(double, currentPath);
    QFETCH(double, mean);

    PlotFixture fixture;
    const double forecast = 100.0;
    QElapsedTimer sinceBeforeReset;
    sinceBeforeReset.start();
    fixture.plot->reset(forecast);
    for (const double path : collisions) {
        fixture.plot->registerCollision(path, Plot::Redraw::later);
    }
    if (currentPath > 0.0) {
        fixture.plot->setCurrentPath(currentPath, Plot::Redraw::later);
    }
    const double value = unjittered(*fixture.plot);
    // The plot's clock started after this one; the mean lies below the forecast, so the value
    // rises from 0.25 F + 0.75 mean with time.
    const double latest = (sinceBeforeReset.elapsed() + 1) / 1000.0;
    const double lowest = 0.25 * forecast + 0.75 * mean;
    const double highest = forecast - (forecast - mean) * 3.0 / (latest + 4.0);
    QVERIFY2(value >= lowest - 1e-9 && value <= highest + 1e-9,
             qPrintable(QString("%1 not in [%2, %3]").arg(value).arg(lowest).arg(highest)));
    QVERIFY(jitterValue == -1.0 || jitterValue == 0.0 || jitterValue == 1.0);
}

void BehaviourTest::resetDrawsForecastLine_data()
{
    QTest::addColumn<double>("forecast");
    QTest::addColumn<int>("width");

    QTest::newRow("100 nm") << 100.0 << graphWidth;
    QTest::newRow("37.5 nm") << 37.5 << graphWidth;
    // The sparsest gas on the largest screen, and the densest.
    QTest::newRow("3404.25 nm") << 3404.25 << graphWidth;
    QTest::newRow("14.14 nm") << 14.14 << graphWidth;
    // A graph as wide as half a 3840 x 2160 screen, whose left edge starts 34 s back.
    QTest::newRow("100 nm, 1900 px") << 100.0 << 1900;
}

void BehaviourTest::resetDrawsForecastLine()
{
    QFETCH(double, forecast);
    QFETCH(int, width);

    PlotFixture fixture(width);
    fixture.plot->reset(forecast);

    const QList<QGraphicsLineItem*> lines = fixture.items<QGraphicsLineItem>();
    QCOMPARE(lines.size(), 1);
    QGraphicsLineItem* line = lines.first();
    QCOMPARE(line->pen().color(), QColor(0, 0, 200));
    // From -10 s, or from further back where the graph is wider, to 10000 s at the forecast,
    // 50 units a second, upward as many units a nanometre as put twice the forecast at nine
    // tenths of the height above zero, with the baseline at half the graph height.
    const double perNanometre = 0.45 * graphHeight / forecast;
    const QPointF start = line->mapToScene(line->line().p1());
    const QPointF end = line->mapToScene(line->line().p2());
    QCOMPARE(start, QPointF(std::min(-500.0, -double(width + 2)),
                            graphHeight / 2 - perNanometre * forecast));
    QCOMPARE(end, QPointF(500000.0, graphHeight / 2 - perNanometre * forecast));

    // Time 0 at nine tenths of the width, the forecast at mid-height, the line across it all.
    const QRectF shown = fixture.scene()->sceneRect();
    QCOMPARE(shown, QRectF(-0.9 * width, -perNanometre * forecast, width, graphHeight));
    QVERIFY(start.x() <= shown.left());
    QCOMPARE(start.y(), shown.center().y());
    // Values from zero to twice the forecast stay in sight, whatever the forecast.
    const QTransform graph = line->sceneTransform();
    for (const double value : {0.0, 2 * forecast})
        QVERIFY(shown.contains(graph.map(QPointF(0.0, value))));

    QVERIFY(fixture.curve() != nullptr);
    QVERIFY(fixture.curve()->path().isEmpty());
    QCOMPARE(fixture.curve()->mapToScene(QPointF(0.0, forecast)).y(), start.y());
}

void BehaviourTest::onlyRedrawAddsPoints()
{
    PlotFixture fixture;
    fixture.plot->reset(50.0);
    const QRectF shownAtReset = fixture.scene()->sceneRect();

    fixture.plot->setCurrentPath(10.0, Plot::Redraw::later);
    fixture.plot->registerCollision(10.0, Plot::Redraw::later);
    QCOMPARE(fixture.curve()->path().elementCount(), 0);
    QCOMPARE(fixture.scene()->sceneRect(), shownAtReset);

    // The first point is joined to the path's origin, time 0 and value 0.
    fixture.plot->setCurrentPath(30.0, Plot::Redraw::now);
    const QPainterPath first = fixture.curve()->path();
    QCOMPARE(first.elementCount(), 2);
    QCOMPARE(QPointF(first.elementAt(0)), QPointF(0.0, 0.0));
    // Mean (10 + 30) / 2 = 20 blended with the forecast 50, plus the jitter.
    const double value = first.currentPosition().y() - jitterValue * jitterAmplitude(50.0);
    QVERIFY2(value >= 0.25 * 50.0 + 0.75 * 20.0 - 1e-9 && value < 50.0,
             qPrintable(QString::number(value)));

    fixture.plot->registerCollision(30.0, Plot::Redraw::now);
    QCOMPARE(fixture.curve()->path().elementCount(), 3);
    fixture.plot->setCurrentPath(5.0, Plot::Redraw::later);
    QCOMPARE(fixture.curve()->path().elementCount(), 3);
}

void BehaviourTest::newestPointAtEightTenths()
{
    PlotFixture fixture;
    const double forecast = 80.0;
    fixture.plot->reset(forecast);
    const QPointF forecastStart =
        fixture.items<QGraphicsLineItem>().first()->mapToScene(QPointF(0.0, forecast));
    double previousX = -1.0;
    for (int point = 0; point < 6; ++point) {
        fixture.plot->advanceClock(0.030);
        fixture.plot->setCurrentPath(40.0 + point, Plot::Redraw::now);
        QGraphicsPathItem* curve = fixture.curve();
        const QPointF newest = curve->mapToScene(curve->path().currentPosition());
        QVERIFY(newest.x() > previousX);
        previousX = newest.x();
        const QRectF shown = fixture.scene()->sceneRect();
        QCOMPARE(shown.size(), QSizeF(graphWidth, graphHeight));
        QCOMPARE(newest.x() - shown.left(), 0.8 * graphWidth);
        QCOMPARE(shown.center().y(), forecastStart.y());
    }
}

void BehaviourTest::secondResetStartsOver()
{
    PlotFixture fixture;
    fixture.plot->reset(100.0);
    // The forecast's line and the curve, and the measurement's items beside them.
    const int itemsOfAGraph = fixture.scene()->items().size();
    fixture.plot->registerCollision(300.0, Plot::Redraw::now);
    fixture.plot->setCurrentPath(200.0, Plot::Redraw::now);
    QVERIFY(!fixture.curve()->path().isEmpty());
    const unsigned int counter = jitterCounter;

    fixture.plot->reset(50.0);
    QCOMPARE(jitterCounter, counter);
    QCOMPARE(fixture.scene()->items().size(), itemsOfAGraph);
    QVERIFY(fixture.curve()->path().isEmpty());
    QGraphicsLineItem* line = fixture.items<QGraphicsLineItem>().first();
    QCOMPARE(line->mapToScene(line->line().p1()).y(), graphHeight / 2 - 0.45 * graphHeight);
    QCOMPARE(fixture.scene()->sceneRect(),
             QRectF(-0.9 * graphWidth, -0.45 * graphHeight, graphWidth, graphHeight));
    // The old paths are gone: mean 0 again, so a quarter of the new forecast.
    const double value = unjittered(*fixture.plot);
    QVERIFY2(value >= 12.5 - 1e-9 && value < 13.0, qPrintable(QString::number(value)));
}

void BehaviourTest::drawsCurveOverForecastLine()
{
    PlotFixture fixture;
    fixture.plot->reset(100.0);
    for (int point = 0; point < 40; ++point) {
        fixture.plot->advanceClock(0.017);
        fixture.plot->setCurrentPath(100.0, Plot::Redraw::now);
    }
    QCoreApplication::processEvents();
    const QImage image = fixture.view->grab().toImage();

    // The blue line across the middle, the black curve apart from it.
    int blueInMiddleRow = 0;
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // Antialiasing spreads the one-pixel line over two rows.
            const bool blue =
                colour.blue() > colour.red() + 60 && colour.blue() > colour.green() + 60;
            if (blue && std::abs(y - image.height() / 2) <= 1) {
                ++blueInMiddleRow;
            }
            if (colour.red() < 80 && colour.green() < 80 && colour.blue() < 80 &&
                std::abs(y - image.height() / 2) > 2) {
                ++dark;
            }
        }
    }
    QVERIFY2(blueInMiddleRow >= image.width() - 4, qPrintable(QString::number(blueInMiddleRow)));
    QVERIFY2(dark > 20, qPrintable(QString::number(dark)));
}

void BehaviourTest::measurementInItsBand_data()
{
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("standardError");
    QTest::addColumn<bool>("curvePoint");
    QTest::newRow("a mean and its error") << 71.19 << 0.07 << true;
    QTest::newRow("a mean from one disc, without an error") << 60.0 << std::nan("") << true;
    QTest::newRow("no path yet") << std::nan("") << std::nan("") << false;
}

// The measurement over every disc: a curve at its mean, at the model's time, in a band of two
// standard errors on each side; the dense gas's line at F/g.
void BehaviourTest::measurementInItsBand()
{
    QFETCH(double, mean);
    QFETCH(double, standardError);
    QFETCH(bool, curvePoint);
    PlotFixture fixture;
    fixture.plot->reset(73.0);
    fixture.plot->setDenseForecast(71.0);
    const double modelSeconds = 2e-9; // half a second of the clock
    fixture.plot->addMeasurement(modelSeconds, mean, standardError);

    const BandItem* band = fixture.plot->measurementBand();
    QCOMPARE(band->size(), 1);
    QCOMPARE(band->at(0).x, modelSeconds / timeScale);
    const double low = band->at(0).low;
    const double high = band->at(0).high;
    if (std::isnan(standardError)) {
        QVERIFY(std::isnan(low) && std::isnan(high));
    } else {
        QCOMPARE(low, mean - 2 * standardError);
        QCOMPARE(high, mean + 2 * standardError);
    }
    const QPainterPath curve = fixture.plot->measurementCurve()->path();
    QCOMPARE(curve.elementCount() > 0, curvePoint);
    if (curvePoint)
        QCOMPARE(curve.currentPosition(), QPointF(0.5, mean));
    // The curve and its band lie on the graph as the forecast's line does.
    QCOMPARE(fixture.plot->measurementCurve()->transform(), fixture.curve()->transform());
    QCOMPARE(band->transform(), fixture.curve()->transform());
    bool denseLine = false;
    for (const QGraphicsItem* item : fixture.scene()->items()) {
        const auto* line = dynamic_cast<const QGraphicsLineItem*>(item);
        denseLine = denseLine || (line && line->isVisible() && line->line().y1() == 71.0);
    }
    QVERIFY(denseLine);
}

QTEST_MAIN(BehaviourTest)
#include "tst_behaviour.moc"
