/*
 * Draws a sweep as an image: forecast curves and measured mean free paths against the swept
 * setting. drawSweepPlot first finds the highest value to be shown, builds from it the Frame that
 * turns data into image positions, and then paints axes, curves, marks and legend over one another
 * through the same painter. Each helper sets the pen it needs, as the painter's state carries over
 * from one to the next.
 */
#include "lab/sweepplot.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int imageWidth = 1000;
constexpr int imageHeight = 700;
constexpr double marginLeft = 80;
constexpr double marginRight = 30;
constexpr double marginTop = 50;
constexpr double marginBottom = 60;
constexpr double markRadius = 4;
constexpr int curveSamples = 400;

const QColor colourFirst(0xdc, 0, 0);
const QColor colourSecond(0, 0, 0xdc);

// A step of 1, 2 or 5 times a power of ten giving about five ticks over the span.
double tickStep(double span)
{
    // The span must be above 0 for the logarithm. A span of 40 gives 8, where 1, 2 and 5 are too
    // small and the step is 10; a span of 940 gives 188 and a step of 200.
    const double rough = span / 5;
    const double power = std::pow(10, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough)
            return factor * power;
    }
    return 10 * power;
}

// Maps the data ranges onto the plotting area of the image.
struct Frame
{
    double xFirst;
    double xLast;
    double yTop;
    QRectF area;

    // Image rows count downwards, so y is taken up from the bottom edge: 0 lies on it and yTop on
    // the top edge. xFirst and xLast must differ, and yTop must not be 0.
    QPointF at(double x, double y) const
    {
        return {area.left() + (x - xFirst) / (xLast - xFirst) * area.width(),
                area.bottom() - y / yTop * area.height()};
    }
};

double forecastAt(const LabOptions& o, int value, bool first)
{
    // The swept setting is changed in a copy, so the options keep their own point.
    RunPoint point = o.point;
    o.sweep.setting->field(point) = value;
    const Forecasts f = computeForecasts(point.parameters, point.box);
    return first ? f.first : f.second;
}

void drawAxes(QPainter& painter, const Frame& frame, const LabOptions& o)
{
    painter.setPen(Qt::black);
    painter.drawRect(frame.area);
    const QFontMetricsF metrics(painter.font());
    const double xStep = tickStep(frame.xLast - frame.xFirst);
    // Starts at the first multiple of the step within the frame: from 95 with a step of 20 that is
    // 100.
    for (double x = std::ceil(frame.xFirst / xStep) * xStep; x <= frame.xLast; x += xStep) {
        const QPointF p = frame.at(x, 0);
        painter.drawLine(p, p + QPointF(0, 5));
        const QString label = QString::number(x);
        painter.drawText(p + QPointF(-metrics.horizontalAdvance(label) / 2, 20), label);
    }
    const double yStep = tickStep(frame.yTop);
    for (double y = 0; y <= frame.yTop; y += yStep) {
        const QPointF p = frame.at(frame.xFirst, y);
        painter.drawLine(p, p - QPointF(5, 0));
        const QString label = QString::number(y);
        // Text is placed by its baseline; a third of the ascent lowers it so that the digits sit
        // about level with the tick.
        painter.drawText(p + QPointF(-metrics.horizontalAdvance(label) - 8, metrics.ascent() / 3),
                         label);
    }
    const QString xTitle = QString::fromLatin1(o.sweep.setting->meaning);
    painter.drawText(
        QPointF(frame.area.center().x() - metrics.horizontalAdvance(xTitle) / 2, imageHeight - 15),
        xTitle);
    // The title is turned to read upwards around its own centre; restoring brings the later
    // drawing back upright.
    painter.save();
    painter.translate(22, frame.area.center().y());
    painter.rotate(-90);
    const QString yTitle = QStringLiteral("mean free path, nm");
    painter.drawText(QPointF(-metrics.horizontalAdvance(yTitle) / 2, 0), yTitle);
    painter.restore();
}

void drawForecast(QPainter& painter, const Frame& frame, const LabOptions& o, bool first)
{
    QPainterPath curve;
    const int span = o.sweep.last - o.sweep.first;
    // Whole values only, as the setting is an integer: a span of 1000 gives a stride of 2, and any
    // span below 800 a stride of 1.
    const int stride = std::max(1, span / curveSamples);
    for (int v = o.sweep.first; v <= o.sweep.last; v += stride) {
        const QPointF p = frame.at(v, forecastAt(o, v, first));
        if (curve.elementCount() == 0)
            curve.moveTo(p);
        else
            curve.lineTo(p);
    }
    // The stride can step over the last value, as from 0 to 1001 by 2, so the curve is always led
    // to it.
    curve.lineTo(frame.at(o.sweep.last, forecastAt(o, o.sweep.last, first)));
    painter.setPen(QPen(first ? colourFirst : colourSecond, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);
}

// A mark with its error bar; filled for the distance travelled, open for the straight line.
void drawMeasured(QPainter& painter, const Frame& frame, double x, const PathStatistics& s,
                  const QColor& colour, bool filled)
{
    // Without a mean there is nothing to place; without a standard error the mark is drawn alone,
    // with no bar.
    if (std::isnan(s.mean))
        return;
    const QPointF centre = frame.at(x, s.mean);
    painter.setPen(QPen(colour, 1.5));
    if (!std::isnan(s.standardError)) {
        const QPointF low = frame.at(x, s.mean - s.standardError);
        const QPointF high = frame.at(x, s.mean + s.standardError);
        painter.drawLine(low, high);
        painter.drawLine(low - QPointF(markRadius, 0), low + QPointF(markRadius, 0));
        painter.drawLine(high - QPointF(markRadius, 0), high + QPointF(markRadius, 0));
    }
    // Painted after the bar, so that the white of an open mark covers the line behind it.
    painter.setBrush(filled ? QBrush(colour) : QBrush(Qt::white));
    painter.drawEllipse(centre, markRadius, markRadius);
}

void drawLegend(QPainter& painter, const Frame& frame)
{
    const QString lines[] = {QStringLiteral("red: travelled (filled), straight line (open)"),
                             QStringLiteral("blue: travelled (filled), straight line (open)"),
                             QStringLiteral("curves: forecasts; bars: one standard error")};
    const QColor colours[] = {colourFirst, colourSecond, Qt::black};
    for (int i = 0; i < 3; ++i) {
        painter.setPen(colours[i]);
        painter.drawText(QPointF(frame.area.left() + 10, frame.area.top() + 20 + 18 * i), lines[i]);
    }
}

} // namespace

QImage drawSweepPlot(const LabOptions& o, const QVector<Measurement>& measurements)
{
    QImage image(imageWidth, imageHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The height has to hold the forecasts at both ends of the sweep and each mean with its error
    // bar.
    double top = 0;
    for (int v : {o.sweep.first, o.sweep.last})
        top = std::max({top, forecastAt(o, v, true), forecastAt(o, v, false)});
    for (const Measurement& m : measurements) {
        for (const SpeciesMeasurement* s : {&m.first, &m.second}) {
            for (const PathStatistics* p : {&s->travelled, &s->straight}) {
                if (!std::isnan(p->mean))
                    top = std::max(top,
                                   p->mean + (std::isnan(p->standardError) ? 0 : p->standardError));
            }
        }
    }
    // A sweep from 100 to 300 is padded by 10 to 90 and 310. The least pad of 1 keeps a sweep of a
    // single value from having no width, and a top of 0 is replaced by 1 so that the frame never
    // divides by zero.
    const double pad = std::max(1.0, 0.05 * (o.sweep.last - o.sweep.first));
    const Frame frame{o.sweep.first - pad, o.sweep.last + pad, top > 0 ? 1.15 * top : 1,
                      QRectF(marginLeft, marginTop, imageWidth - marginLeft - marginRight,
                             imageHeight - marginTop - marginBottom)};

    const QString title = QStringLiteral("Mean free path against %1, %2 steps of %3 ns")
                              .arg(QLatin1String(o.sweep.setting->name))
                              .arg(o.steps)
                              .arg(o.stepNanoseconds);
    painter.drawText(QPointF(marginLeft, 30), title);
    drawAxes(painter, frame, o);
    // Keeps curves and bars inside the axes. It is set only after drawAxes, whose ticks and labels
    // lie outside the area.
    painter.setClipRect(frame.area);
    drawForecast(painter, frame, o, true);
    drawForecast(painter, frame, o, false);
    for (const Measurement& m : measurements) {
        // The place comes from the measurement's own point, so the measurements may be in any
        // order or cover only some of the sweep.
        const double x = settingValue(*o.sweep.setting, m.point);
        drawMeasured(painter, frame, x, m.first.travelled, colourFirst, true);
        drawMeasured(painter, frame, x, m.first.straight, colourFirst, false);
        drawMeasured(painter, frame, x, m.second.travelled, colourSecond, true);
        drawMeasured(painter, frame, x, m.second.straight, colourSecond, false);
    }
    painter.setClipping(false);
    drawLegend(painter, frame);
    return image;
}
