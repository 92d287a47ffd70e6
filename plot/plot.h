#pragma once

#include "gas/runningfreepath.h"

#include <QWidget>

class BandItem;
class CurveItem;
class GraphView;
class QGraphicsLineItem;
class QGraphicsScene;
class QGridLayout;
class QPainterPath;
class QPointF;

// The jitter of the displayed values, shared by all plots for the whole process and written
// only by Plot: the calls counted since the last draw (1 at start) and the value drawn.
extern unsigned int jitterCounter;
extern double jitterValue;

// How far the jitter moves a value of that forecast: 1 nm, or 1 % of the forecast where that
// is less, so that the jitter never outweighs a small forecast nor makes a value negative.
double jitterAmplitude(double forecast);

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

    // Whether a new path draws the graph's next point now or leaves it to a later redraw.
    enum class Redraw
    {
        now,
        later
    };

    void reset(double forecast);
    void setCurrentPath(double path, Redraw redraw);
    void registerCollision(double path, Redraw redraw);
    double displayedValue();
    // The forecast of the last reset, at which the graph draws its line.
    double forecastValue() const { return forecast; }
    // The tracked disc's free paths since the last reset, before the blend with the forecast.
    const RunningFreePath& freePaths() const { return paths; }
    // Shows the widget over the top right corner of the graph, as large as it asks to be; the
    // axes write no number under it. The overlay and the axes take the font given.
    void setOverlay(QWidget* overlay, const QFont& font);
    // The font of the overlay and of the axes' numbers.
    void setOverlayFont(const QFont& font);
    // The dense gas's forecast, at which the graph draws a second line beside the forecast's.
    void setDenseForecast(double value);
    // The measurement over every disc of the species at that model time (s): its running mean
    // as a curve in a band of bandErrors standard errors. NaN while there is none.
    void addMeasurement(double modelSeconds, double mean, double standardError);
    static constexpr double bandErrors = 2;
    // The measurement's curve and band, for tests.
    const CurveItem* measurementCurve() const { return measuredItem; }
    const BandItem* measurementBand() const { return bandItem; }
    // Moves the graph's clock on. It counts the gas's time, in seconds of the clock that the
    // gas keeps up with, so that a paused or slowed gas does not settle before it has lived.
    void advanceClock(double seconds);
    double clock() const { return clockSeconds; }
    // Draws the graph on a form scaled up by the factor: as many pixels a second more.
    void setPixelScale(double factor) { pixelScale = factor; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Scales the graph to the view's size: time at its fixed pace, the values from zero to
    // twice the forecast in most of the height.
    void fitToView();
    void placeOverlay();
    void addPoint();
    static double plotJitter();
    // Shows a graph-sized part of the scene with the anchor at the given fraction of its width
    // and the anchor's height at its top.
    void placeSceneRect(const QPointF& anchor, double fraction);

    RunningFreePath paths;
    double forecast = 0.0;
    GraphView* plotView = nullptr;
    QGraphicsScene* plotScene = nullptr;
    QGridLayout* plotLayout = nullptr;
    QGraphicsLineItem* forecastLine = nullptr;
    CurveItem* curveItem = nullptr;
    QPainterPath* curvePath = nullptr;
    QGraphicsLineItem* denseLine = nullptr;
    CurveItem* measuredItem = nullptr;
    QPainterPath* measuredPath = nullptr;
    BandItem* bandItem = nullptr;
    QWidget* overlay = nullptr;
    int overlayWidth = 0;
    double clockSeconds = 0.0;
    double pixelScale = 1.0;
};
