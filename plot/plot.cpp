#include "plot/plot.h"

#include "gas/constants.h"
#include "plot/banditem.h"
#include "plot/curveitem.h"
#include "plot/graphcolours.h"
#include "plot/graphview.h"
#include "plot/measurementitems.h"
#include "plot/viewport.h"
#include "random/generator.h"

#include <QColor>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>

unsigned int jitterCounter = 1;
double jitterValue = 0.0;

namespace {

// As wide whatever the scale of the graph, as the default pen of older toolkits was; a pen of
// width 1 in graph units would be 50 pixels wide across a vertical step.
QPen graphPen(const QColor& colour, const QWidget* widget)
{
    QPen pen(colour);
    pen.setWidth(lessonLineWidth(widget));
    pen.setCosmetic(true);
    return pen;
}

} // namespace

double jitterAmplitude(double forecast)
{
    return std::min(1.0, 0.01 * forecast);
}

double blendedValue(double forecast, double mean, double seconds)
{
    const double weight = 3.0 / (seconds + 4.0);
    return (1.0 - weight) * forecast + weight * mean;
}

Plot::Plot(QWidget* parent) : QWidget(parent)
{
    plotScene = new QGraphicsScene(this);
    plotScene->setBackgroundBrush(Qt::white);
    plotScene->setItemIndexMethod(QGraphicsScene::NoIndex);

    plotView = new GraphView(plotScene, this);
    installViewport(plotView);
    // A graph takes no keys, and the scene rectangle it follows is always the view's size.
    plotView->setFocusPolicy(Qt::NoFocus);
    plotView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plotView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plotView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    plotLayout = new QGridLayout(this);
    plotLayout->setContentsMargins(0, 0, 0, 0);
    plotLayout->setSpacing(0);
    plotLayout->addWidget(plotView);
}

Plot::~Plot()
{
    delete curvePath;
    delete measuredPath;
}

void Plot::reset(double newForecast)
{
    forecast = newForecast;
    paths = RunningFreePath();
    clockSeconds = 0.0;

    plotScene->clear();
    delete curvePath;
    delete measuredPath;

    // Seconds and nanometres to scene units, values growing upward. The forecast line runs
    // through the middle, and the graph shows from zero to twice the forecast with a little room
    // above and below, whatever the gas: forecasts range from a few nm to thousands.
    const int height = plotView->height() - 2;
    const double unitsPerNanometre = forecast > 0 ? 0.45 * height / forecast : 0.7;
    const QTransform graph = QTransform().scale(50.0 * pixelScale, -unitsPerNanometre);
    const int baseline = height / 2;

    // The line reaches back past the view's left edge at the start, however wide the graph.
    const double firstSecond = std::min(-10.0, -plotView->width() / graph.m11());
    QGraphicsLineItem* forecastLine = plotScene->addLine(firstSecond, forecast, 10000.0, forecast,
                                                         graphPen(graphColours::forecast, this));
    forecastLine->setTransform(graph);
    forecastLine->setPos(0.0, baseline);
    // Hidden until the dense gas's forecast is given.
    denseLine = new DenseForecastLine;
    denseLine->setLine(firstSecond, 0.0, 10000.0, 0.0);
    denseLine->setPen(graphPen(graphColours::denseForecast, this));
    plotScene->addItem(denseLine);
    denseLine->setTransform(graph);
    denseLine->setPos(0.0, baseline);
    denseLine->setVisible(false);

    // Under the blended curve: the band first, then the measurement's curve.
    bandItem = new BandItem;
    bandItem->setBrush(graphColours::measuredBand);
    bandItem->setTransform(graph);
    bandItem->setPos(0.0, baseline);
    plotScene->addItem(bandItem);
    measuredItem = new MeasuredCurveItem;
    measuredItem->setPen(graphPen(graphColours::measured, this));
    measuredPath = new QPainterPath;
    measuredItem->setPath(*measuredPath);
    measuredItem->setTransform(graph);
    measuredItem->setPos(0.0, baseline);
    plotScene->addItem(measuredItem);

    curveItem = new CurveItem;
    curveItem->setPen(graphPen(Qt::black, this));
    curvePath = new QPainterPath;
    curveItem->setPath(*curvePath);
    curveItem->setTransform(graph);
    curveItem->setPos(0.0, baseline);
    plotScene->addItem(curveItem);

    placeSceneRect(graph.map(QPointF(0.0, forecast)), 0.9);
    plotView->setAxes(graph, QPointF(0.0, baseline), timeScale / nanometre);
}

void Plot::setCurrentPath(double path, Redraw redraw)
{
    paths.setCurrentPath(path);
    if (redraw == Redraw::now) {
        addPoint();
    }
}

void Plot::registerCollision(double path, Redraw redraw)
{
    paths.registerCollision(path);
    if (redraw == Redraw::now) {
        addPoint();
    }
}

double Plot::displayedValue()
{
    return blendedValue(forecast, paths.mean(), clockSeconds) +
           jitterAmplitude(forecast) * plotJitter();
}

void Plot::addPoint()
{
    const double seconds = clockSeconds;
    const double value = displayedValue();
    curveItem->extendTo(*curvePath, QPointF(seconds, value));

    const QPointF newest(curvePath->currentPosition().x(), forecast);
    placeSceneRect(curveItem->transform().map(newest), 0.8);
}

void Plot::setOverlay(QWidget* newOverlay, const QFont& font)
{
    plotView->setFont(font);
    // Outside the layout, so that the graph keeps its own size.
    overlay = newOverlay;
    overlay->setParent(this);
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeOverlay();
}

void Plot::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeOverlay();
}

void Plot::placeOverlay()
{
    if (!overlay)
        return;
    const int height = overlay->sizeHint().height();
    overlay->setGeometry(2, 1, width() - 4, height);
    overlay->raise();
    plotView->reserveTop(height + 1);
}

void Plot::setDenseForecast(double value)
{
    denseLine->setLine(QLineF(denseLine->line().x1(), value, denseLine->line().x2(), value));
    denseLine->setVisible(std::isfinite(value));
}

void Plot::addMeasurement(double modelSeconds, double mean, double standardError)
{
    // The graph's seconds are those of the clock, which moves the model on by timeScale a second.
    const double x = modelSeconds / timeScale;
    const double half = bandErrors * standardError;
    bandItem->append(x, mean - half, mean + half);
    if (std::isnan(mean))
        return;
    if (measuredPath->elementCount() == 0) {
        // The path starts at its first point, not at the origin.
        measuredPath->moveTo(x, mean);
        measuredItem->setPath(*measuredPath);
    }
    measuredItem->extendTo(*measuredPath, QPointF(x, mean));
}

void Plot::advanceClock(double seconds)
{
    clockSeconds += seconds;
}

double Plot::plotJitter()
{
    if (jitterCounter % 1000 != 0) {
        ++jitterCounter;
        return jitterValue;
    }
    jitterCounter = 1;
    jitterValue = randomInteger() % 3 - 1;
    return jitterValue;
}

void Plot::placeSceneRect(const QPointF& anchor, double fraction)
{
    // The view's size less its frame.
    const int width = plotView->width() - 2;
    const int height = plotView->height() - 2;
    plotScene->setSceneRect(anchor.x() - fraction * width, anchor.y(), width, height);
}
