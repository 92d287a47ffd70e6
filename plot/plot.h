#pragma once

#include "gas/runningfreepath.h"

#include <QElapsedTimer>
#include <QWidget>

class BandItem;
class CurveItem;
class GraphView;
class QGraphicsLineItem;
class QGraphicsScene;
class QGridLayout;
class QPainterPath;
class QPointF;
class QResizeEvent;

// The jitter of the displayed values, shared by all plots for the whole process and written
// only by Plot: the calls counted since the last draw (1 at start) and the value drawn.
extern unsigned int jitterCounter;
extern double jitterValue;

// The displayed value without its jitter: the forecast and the running mean blended with the
// mean's weight 3 / (seconds + 4), seconds counted from the last reset.
double blendedValue(double forecast, double mean, double seconds);

// One species' graph: accumulates the tracked particle's free paths, computes the value its
// label shows and draws that value against time over a line at the forecast.
class Plot : public QWidget
{
    Q_OBJECT

public:
    explicit Plot(QWidget* parent);
    ~Plot() override;

    void reset(double forecast);
    void setCurrentPath(double path, bool redraw);
    void registerCollision(double path, bool redraw);
    double displayedValue();
    // The forecast of the last reset, at which the graph draws its line.
    double forecastValue() const { return forecast; }
    // The tracked disc's free paths since the last reset, before the blend with the forecast.
    const RunningFreePath& freePaths() const { return paths; }
    // Shows the widget over the top of the graph, as wide as the graph; the nm axis numbers
    // keep below it. The axes write their numbers in the font given, the overlay's.
    void setOverlay(QWidget* overlay, const QFont& font);
    // The dense gas's forecast, at which the graph draws a second line beside the forecast's.
    void setDenseForecast(double value);
    // The measurement over every disc of the species at that model time (s): its running mean
    // as a curve in a band of bandErrors standard errors. NaN while there is none.
    void addMeasurement(double modelSeconds, double mean, double standardError);
    static constexpr double bandErrors = 2;
    // The measurement's curve and band, for tests.
    const CurveItem* measurementCurve() const { return measuredItem; }
    const BandItem* measurementBand() const { return bandItem; }
    // Moves the graph's clock on as if that much more time had passed since the reset, so that
    // a benchmark or a test can play a long run without waiting for it.
    void skipTime(qint64 milliseconds);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeOverlay();
    void addPoint();
    qint64 elapsedMilliseconds() const;
    static double plotJitter();
    // Shows a graph-sized part of the scene with the anchor at the given fraction of its width
    // and the anchor's height at its top.
    void placeSceneRect(const QPointF& anchor, double fraction);

    RunningFreePath paths;
    double forecast = 0.0;
    GraphView* plotView = nullptr;
    QGraphicsScene* plotScene = nullptr;
    QGridLayout* plotLayout = nullptr;
    CurveItem* curveItem = nullptr;
    QPainterPath* curvePath = nullptr;
    QGraphicsLineItem* denseLine = nullptr;
    CurveItem* measuredItem = nullptr;
    QPainterPath* measuredPath = nullptr;
    BandItem* bandItem = nullptr;
    QWidget* overlay = nullptr;
    QElapsedTimer plotClock;
    qint64 skippedMilliseconds = 0;
};
