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
#include <QEvent>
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

// One second of the graph's clock, to the right, in pixels of a form of its own scale.
constexpr double pixelsPerSecond = 50;
// The share of the graph's height that the values from zero to twice the forecast take, the
// forecast at mid-height: the rest is room above and below.
constexpr double heightForTwiceTheForecast = 0.9;
// Upward, in pixels a nanometre, where there is no forecast to scale to.
constexpr double pixelsPerNanometreWithoutForecast = 0.7;
// Where time 0 stands at the start of a run, and the newest point after, as shares of the width.
constexpr double startAt = 0.9;
constexpr double newestAt = 0.8;
// The lines at the forecasts reach back 10 s before the run, or further on a wide graph, and
// on past the right edge for close on three hours of the graph's clock, longer than a lecture.
constexpr double linesFromSecond = -10;
constexpr double linesToSecond = 10000;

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
    // The graph is scaled, and the overlay placed, to the viewport's size once it has it.
    plotView->viewport()->installEventFilter(this);
    // The graph scrolls, so it changes as a whole in every frame, and the plot repaints it
    // itself where it changes it. A view updated by its scene paints the window at once,
    // in a paint of its own for each graph on top of the frame's.
    plotView->setViewportUpdateMode(QGraphicsView::NoViewportUpdate);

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
    overlayWidth = 0;

    plotScene->clear();
    delete curvePath;
    delete measuredPath;

    forecastLine = plotScene->addLine(QLineF(), graphPen(graphColours::forecast, this));
    // Hidden until the dense gas's forecast is given.
    denseLine = new DenseForecastLine;
    denseLine->setPen(graphPen(graphColours::denseForecast, this));
    plotScene->addItem(denseLine);
    denseLine->setVisible(false);

    // Under the blended curve: the band first, then the measurement's curve.
    bandItem = new BandItem;
    bandItem->setBrush(graphColours::measuredBand);
    plotScene->addItem(bandItem);
    measuredItem = new MeasuredCurveItem;
    measuredItem->setPen(graphPen(graphColours::measured, this));
    measuredPath = new QPainterPath;
    measuredItem->setPath(*measuredPath);
    plotScene->addItem(measuredItem);

    curveItem = new CurveItem;
    curveItem->setPen(graphPen(Qt::black, this));
    curvePath = new QPainterPath;
    curveItem->setPath(*curvePath);
    plotScene->addItem(curveItem);

    fitToView();
}

void Plot::fitToView()
{
    // Seconds and nanometres to scene units, values growing upward. The forecast line runs
    // through the middle, and the graph shows from zero to twice the forecast with a little room
    // above and below, whatever the gas: forecasts range from a few nm to thousands.
    const int height = plotView->height() - 2;
    const double unitsPerNanometre = forecast > 0
                                         ? heightForTwiceTheForecast * height / (2 * forecast)
                                         : pixelsPerNanometreWithoutForecast;
    const QTransform graph = QTransform().scale(pixelsPerSecond * pixelScale, -unitsPerNanometre);
    const int baseline = height / 2;

    // The lines reach back past the view's left edge at the start, however wide the graph.
    const double firstSecond = std::min(linesFromSecond, -plotView->width() / graph.m11());
    forecastLine->setLine(firstSecond, forecast, linesToSecond, forecast);
    const double dense = denseLine->line().y1();
    denseLine->setLine(firstSecond, dense, linesToSecond, dense);
    for (QGraphicsItem* item : plotScene->items()) {
        item->setTransform(graph);
        item->setPos(0.0, baseline);
    }

    if (curvePath->elementCount() == 0)
        placeSceneRect(graph.map(QPointF(0.0, forecast)), startAt);
    else
        placeSceneRect(graph.map(QPointF(curvePath->currentPosition().x(), forecast)), newestAt);
    // Without a forecast there is no run to measure, and no axes to read it by.
    if (forecast > 0)
        plotView->setAxes(graph, QPointF(0.0, baseline), timeScale / nanometre);
    else
        plotView->setAxes(QTransform(), QPointF(), 0);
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
    placeSceneRect(curveItem->transform().map(newest), newestAt);
}

void Plot::setOverlay(QWidget* newOverlay, const QFont& font)
{
    // Outside the layout, so that the graph keeps its own size.
    overlay = newOverlay;
    overlay->setParent(this);
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Placed afresh whenever its texts ask for another size.
    overlay->installEventFilter(this);
    setOverlayFont(font);
}

void Plot::setOverlayFont(const QFont& font)
{
    plotView->setFont(font);
    // Each widget of the overlay in the font of its own: under a style sheet a widget need not
    // take on its parent's.
    overlay->setFont(font);
    for (QWidget* widget : overlay->findChildren<QWidget*>())
        widget->setFont(font);
    overlayWidth = 0;
    placeOverlay();
}

bool Plot::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == plotView->viewport() && event->type() == QEvent::Resize) {
        if (curvePath)
            fitToView();
        placeOverlay();
    } else if (watched == overlay && event->type() == QEvent::LayoutRequest) {
        placeOverlay();
    }
    return QWidget::eventFilter(watched, event);
}

void Plot::placeOverlay()
{
    if (!overlay)
        return;
    // As wide as its widest text since the run or the font began: a width that followed each
    // new digit would move the overlay, and repaint the graph under it, in a paint of its own.
    const QSize size = overlay->sizeHint();
    overlayWidth = std::max(overlayWidth, size.width());
    const QWidget* viewport = plotView->viewport();
    const QRect inside(viewport->mapTo(this, QPoint(0, 0)), viewport->size());
    overlay->setGeometry(inside.right() + 1 - overlayWidth, inside.top(), overlayWidth,
                         size.height());
    overlay->raise();
    plotView->reserve(overlay->geometry().translated(-inside.topLeft()));
}

void Plot::setDenseForecast(double value)
{
    denseLine->setLine(QLineF(denseLine->line().x1(), value, denseLine->line().x2(), value));
    denseLine->setVisible(std::isfinite(value));
    plotView->viewport()->update();
}

void Plot::addMeasurement(double modelSeconds, double mean, double standardError)
{
    // The graph's seconds are those of the clock, which moves the model on by timeScale a second.
    const double x = modelSeconds / timeScale;
    const double half = bandErrors * standardError;
    bandItem->append(x, mean - half, mean + half);
    plotView->viewport()->update();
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
    plotView->viewport()->update();
}
