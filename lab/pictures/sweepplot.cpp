#include "lab/pictures/sweepplot.h"

#include "lab/pictures/plotframe.h"
#include "lab/pictures/plotstyle.h"
#include "lab/text/labtext.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int curveSamples = 400;
constexpr double markRadius = 3.5;
constexpr double capHalfWidth = 7;
// Pixels between the four marks of one x: red travelled, red straight, blue travelled, blue
// straight.
constexpr double markSpacing = 7;

// How drawMeasured draws a mark.
enum class Mark
{
    filled,
    open
};

double forecastAt(const SweepSeries& series, double value, Species species)
{
    const RunPoint point = series.pointAt(value);
    const RunParameters& p = point.parameters;
    if (speciesOf(p)[indexOf(species)].count == 0)
        return std::nan("");
    const Forecasts f = computeForecasts(p, point.box);
    return species == Species::first ? f.first : f.second;
}

// The values at which the forecast is known: every whole value of a setting of the point (up
// to curveSamples of them), or the two ends of a sweep over the seed or the step, which the
// forecast does not depend on.
QVector<double> forecastValues(const Sweep& sweep)
{
    QVector<double> values;
    if (!sweep.setting)
        return {sweep.first, sweep.last};
    const double stride = std::max(1.0, std::floor((sweep.last - sweep.first) / curveSamples));
    for (double v = sweep.first; v < sweep.last; v += stride)
        values.append(v);
    values.append(sweep.last);
    return values;
}

// A smooth curve through the points, as Catmull-Rom splines drawn as cubic Béziers; a point
// without a value breaks it.
QPainterPath smoothCurve(const QVector<QPointF>& points)
{
    QPainterPath path;
    QVector<QPointF> run;
    const auto flush = [&] {
        if (run.isEmpty())
            return;
        path.moveTo(run.front());
        for (int i = 0; i + 1 < run.size(); ++i) {
            const QPointF before = run[std::max(0, i - 1)];
            const QPointF after = run[std::min(int(run.size()) - 1, i + 2)];
            path.cubicTo(run[i] + (run[i + 1] - before) / 6, run[i + 1] - (after - run[i]) / 6,
                         run[i + 1]);
        }
        run.clear();
    };
    for (const QPointF& p : points) {
        if (std::isnan(p.y()))
            flush();
        else
            run.append(p);
    }
    flush();
    return path;
}

void drawForecast(QPainter& painter, const PlotFrame& frame, const SweepSeries& series,
                  Species species)
{
    QVector<QPointF> points;
    for (double v : forecastValues(series.sweep)) {
        const double f = forecastAt(series, v, species);
        points.append(std::isnan(f) ? QPointF(0, f) : frame.at(v, f));
    }
    painter.setPen(QPen(speciesColour(species), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(smoothCurve(points));
}

// A mark with its error bar, shifted sideways by offset pixels; filled for the distance
// travelled, open for the straight line. The bar is drawn over the mark and its caps are wider
// than the mark, so that a short bar still shows.
void drawMeasured(QPainter& painter, const PlotFrame& frame, double x, double offset,
                  const PathStatistics& s, Species species, Mark mark)
{
    const bool filled = mark == Mark::filled;
    if (std::isnan(s.mean))
        return;
    const QPointF shift(offset, 0);
    const QColor colour = speciesColour(species);
    painter.setPen(QPen(colour, 1.5));
    painter.setBrush(filled ? QBrush(colour) : QBrush(Qt::white));
    painter.drawEllipse(frame.at(x, s.mean) + shift, markRadius, markRadius);
    if (std::isnan(s.standardError))
        return;
    const QPointF low = frame.at(x, s.mean - s.standardError) + shift;
    const QPointF high = frame.at(x, s.mean + s.standardError) + shift;
    painter.setPen(QPen(filled ? QColor(Qt::black) : colour, 1.2));
    painter.drawLine(low, high);
    for (const QPointF& end : {low, high})
        painter.drawLine(end - QPointF(capHalfWidth, 0), end + QPointF(capHalfWidth, 0));
}

double highestValue(const SweepSeries& series)
{
    double top = 0;
    for (double v : {series.sweep.first, series.sweep.last}) {
        for (Species species : bothSpecies) {
            const double f = forecastAt(series, v, species);
            if (!std::isnan(f))
                top = std::max(top, f);
        }
    }
    for (const Measurement& m : series.measurements) {
        for (const SpeciesMeasurement* s : {&m.first, &m.second}) {
            for (const PathStatistics* p : {&s->travelled, &s->straight}) {
                if (!std::isnan(p->mean))
                    top = std::max(top,
                                   p->mean + (std::isnan(p->standardError) ? 0 : p->standardError));
            }
        }
    }
    return top;
}

} // namespace

void drawSweepPlot(QPainter& painter, const SweepSeries& series)
{
    const Sweep& sweep = series.sweep;
    const double top = highestValue(series);
    const Span x = paddedSpan(sweep.first, sweep.last, 0.05);
    QVector<LegendEntry> legend;
    for (Species species : bothSpecies) {
        const QColor colour = speciesColour(species);
        const QString name = speciesName(species);
        legend << LegendEntry{LabText::tr("%1, travelled, ± one standard error").arg(name),
                              LegendEntry::Sign::mark, QPen(colour, 1.5), QBrush(colour)}
               << LegendEntry{LabText::tr("%1, straight line").arg(name), LegendEntry::Sign::mark,
                              QPen(colour, 1.5), QBrush(Qt::white)}
               << LegendEntry{LabText::tr("%1, forecast").arg(name), LegendEntry::Sign::line,
                              QPen(colour, 2)};
    }

    PlotFrame frame(painter, x.first, x.last, 0, top > 0 ? 1.1 * top : 1, int(legend.size()));
    // The count of frames takes its own plural form, apart from the sub-steps'.
    const QString frames = LabText::tr("%n frames", nullptr, series.frames);
    const QString title = series.substeps == 1
                              ? LabText::tr("Mean free path against %1, %2 in one sub-step each")
                              : LabText::tr("Mean free path against %1, %2 in %n sub-steps each",
                                            nullptr, series.substeps);
    frame.drawFrame(title.arg(sweep.name, frames), sweptMeaning(sweep),
                    LabText::tr("mean free path, nm"));
    for (Species species : bothSpecies)
        drawForecast(painter, frame, series, species);
    for (const Measurement& m : series.measurements) {
        const double v = m.setting.swept;
        drawMeasured(painter, frame, v, -1.5 * markSpacing, m.first.travelled, Species::first,
                     Mark::filled);
        drawMeasured(painter, frame, v, -0.5 * markSpacing, m.first.straight, Species::first,
                     Mark::open);
        drawMeasured(painter, frame, v, 0.5 * markSpacing, m.second.travelled, Species::second,
                     Mark::filled);
        drawMeasured(painter, frame, v, 1.5 * markSpacing, m.second.straight, Species::second,
                     Mark::open);
    }
    frame.drawLegend(legend);
}
