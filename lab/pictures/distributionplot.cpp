/*
 * Draws the distributions of a set of runs beside their theory, either as histograms of speeds or
 * free paths with a fitted density, or as mean energies against time with the equipartition line.
 * Both charts follow the same order: find the largest values, build the legend, construct the
 * PlotFrame, draw the frame, then the data and last the legend. The legend must be complete before
 * the frame is constructed, because its number of lines decides how much room is kept above the
 * data. Histogram values are kept in internal units and divided by the kind's unit for display,
 * while densities are multiplied by it.
 */
#include "lab/pictures/distributionplot.h"

#include "lab/measurement/distributionfit.h"
#include "lab/options/options.h"
#include "lab/pictures/plotframe.h"
#include "lab/pictures/plotstyle.h"
#include "lab/text/labtext.h"

#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// The number of intervals, so a curve has 301 points with both ends included.
constexpr int curveSamples = 300;

// The legend's line that says what the speeds are: the gas's kinetic temperature from its mean
// energy per disc (yJ) beside the set one, and the speed draw.
LegendEntry temperatureEntry(const RunParameters& p, double meanEnergy)
{
    // The mean energy comes in yJ and is converted before the temperature is taken from it. The
    // entry has a line sign with no pen, so its sign stays blank and its text still lines up with
    // the other entries.
    return {LabText::tr("kinetic T %1 K, kT per disc; set T %2 K, %3 speeds")
                .arg(kineticTemperature(meanEnergy * yoctojoule), 0, 'g', 4)
                .arg(p.temperature)
                .arg(speedDrawName(p.speeds)),
            LegendEntry::Sign::line, QPen(Qt::NoPen)};
}

// The goodness of the fit, as short as a legend takes it.
QString fitText(const FittedHistogram& h)
{
    if (!hasGoodnessOfFit(h))
        return noGoodnessOfFitText();
    return LabText::tr("chi2/dof %1, D %2")
        .arg(h.chiSquare / h.degreesOfFreedom, 0, 'f', 2)
        .arg(h.distance, 0, 'f', 3);
}

// The bins as the density of the samples per unit, outlined as steps over a light fill.
void drawBins(QPainter& painter, const PlotFrame& frame, const FittedHistogram& h, double unit,
              Species species)
{
    QPainterPath outline;
    // The outline starts on the axis at zero and returns to the axis after the last bin, so that
    // the fill is bounded below by the axis.
    outline.moveTo(frame.at(0, 0));
    for (const HistogramBin& bin : h.bins) {
        // A bin without an upper edge has no width and so no density. The loop stops there, which
        // is right only while such a bin is the last one.
        if (std::isinf(bin.high))
            break;
        // Share of the samples over the bin's width, per displayed unit: 50 of 1000 samples in a
        // bin 0.5 units wide give 0.05 / 0.5 = 0.1. This puts the bars on the same scale as the
        // theory's density, whatever the number of samples or the bin width.
        const double density = double(bin.count) / double(h.samples) / (bin.high - bin.low) * unit;
        outline.lineTo(frame.at(bin.low / unit, density));
        outline.lineTo(frame.at(bin.high / unit, density));
    }
    // Comes down at the upper edge of the last bin but one, as the last is the open one that was
    // not drawn. With fewer than two bins it goes back to zero.
    outline.lineTo(frame.at(h.bins.size() > 1 ? h.bins[h.bins.size() - 2].high / unit : 0, 0));
    QColor fill = speciesColour(species);
    // Mostly transparent, so that the two species' bars and the grid show through where they
    // overlap.
    fill.setAlpha(50);
    painter.setPen(QPen(speciesColour(species), 1.2));
    painter.setBrush(fill);
    painter.drawPath(outline);
}

void drawDensity(QPainter& painter, const PlotFrame& frame, const FittedHistogram& h, double unit,
                 double last, Species species)
{
    QPainterPath curve;
    for (int i = 0; i <= curveSamples; ++i) {
        const double x = last * i / curveSamples;
        // x is in displayed units, but the density expects internal ones, hence x * unit. The
        // result is per internal unit and is multiplied by unit to match the bars.
        const QPointF p = frame.at(x, h.density(x * unit) * unit);
        if (i == 0)
            curve.moveTo(p);
        else
            curve.lineTo(p);
    }
    painter.setPen(QPen(speciesColour(species).darker(150), 2.5, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);
}

void drawHistograms(QPainter& painter, const DistributionSeries& series)
{
    const Histogram kind = series.kind;
    const std::vector<const Distributions*>& runs = series.runs;
    const double unit = histogramUnit(kind);
    // The order must agree with indexOf(species), which picks from this array below.
    const FittedHistogram histograms[] = {fittedHistogram(kind, runs, Species::first),
                                          fittedHistogram(kind, runs, Species::second)};
    // Both stay zero when neither species has samples; PlotFrame then widens the empty spans, so
    // the page still gets axes and a legend.
    double right = 0;
    double top = 0;
    for (const FittedHistogram& h : histograms) {
        if (h.samples == 0)
            continue;
        // The axis ends where the last bin begins, the open bin having no upper edge to show. The
        // wider of the two species decides.
        right = std::max(right, h.bins.back().low / unit);
        for (const HistogramBin& bin : h.bins) {
            if (!std::isinf(bin.high))
                top = std::max(top,
                               double(bin.count) / double(h.samples) / (bin.high - bin.low) * unit);
        }
        // The theory can peak above the highest bar, so the curve is searched as well, at evenly
        // spaced points.
        for (int i = 0; i <= curveSamples; ++i)
            top = std::max(top, h.density(right * unit * i / curveSamples) * unit);
    }
    const bool speed = kind == Histogram::speed;
    QVector<LegendEntry> legend;
    // Filled before the frame is made, as its size goes to the PlotFrame constructor. A species
    // adds one line, or two when it has samples.
    for (Species species : bothSpecies) {
        const FittedHistogram& h = histograms[indexOf(species)];
        QColor fill = speciesColour(species);
        fill.setAlpha(50);
        const QString measured = (speed ? LabText::tr("%1, measured: %n discs", nullptr, h.samples)
                                        : LabText::tr("%1, measured: %n paths", nullptr, h.samples))
                                     .arg(speciesName(species));
        legend << LegendEntry{measured, LegendEntry::Sign::bar, QPen(speciesColour(species), 1.2),
                              fill};
        // A species with nothing to draw still says so, so that an empty picture is not taken
        // for a broken one.
        if (h.samples == 0)
            continue;
        const QString theory = (speed ? LabText::tr("%1, 2-D Maxwell, sigma %2 m/s; %3")
                                      : LabText::tr("%1, exponential, measured mean %2 nm; %3"))
                                   .arg(speciesName(species))
                                   .arg(h.scale / unit, 0, 'f', 2)
                                   .arg(fitText(h));
        legend << LegendEntry{theory, LegendEntry::Sign::line,
                              QPen(speciesColour(species).darker(150), 2.5, Qt::DashLine)};
    }
    if (speed && !runs.empty()) {
        // Each run weighs the same in this mean of the runs' mean energies, whatever its number of
        // discs.
        double energy = 0;
        for (const Distributions* run : runs)
            energy += run->meanEnergy / double(runs.size());
        legend << temperatureEntry(series.parameters, energy);
    }

    // A tenth of headroom above the highest value, on top of the room that the frame reserves for
    // the legend.
    PlotFrame frame(painter, 0, right, 0, 1.1 * top, int(legend.size()));
    frame.drawFrame(
        speed ? LabText::tr("Speeds after %1 ns against the 2-D Maxwell distribution")
                    .arg(series.nanoseconds)
              : LabText::tr("Free paths (distance travelled) against the exponential distribution"),
        speed ? LabText::tr("speed, m/s") : LabText::tr("free path, nm"),
        speed ? LabText::tr("probability density, s/m") : LabText::tr("probability density, 1/nm"));
    for (Species species : bothSpecies) {
        const FittedHistogram& h = histograms[indexOf(species)];
        if (h.samples == 0)
            continue;
        // The bins go first, so that the dashed curve lies over the fill of its own species.
        drawBins(painter, frame, h, unit, species);
        drawDensity(painter, frame, h, unit, right, species);
    }
    frame.drawLegend(legend);
}

QPainterPath polyline(const PlotFrame& frame, const std::vector<double>& x,
                      const std::vector<double>& y)
{
    // Needs at least as many values in y as in x. Empty data give an empty path, which draws
    // nothing.
    QPainterPath path;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (i == 0)
            path.moveTo(frame.at(x[i], y[i]));
        else
            path.lineTo(frame.at(x[i], y[i]));
    }
    return path;
}

void drawEnergies(QPainter& painter, const DistributionSeries& series)
{
    const EnergySeries e = energySeries(series.runs);
    const RunParameters& p = series.parameters;
    // Starting from the even share keeps its dashed line inside the plot even when both species'
    // values lie below it.
    double top = e.evenShare;
    // Inside this loop, series names the list of energies and hides the function's parameter.
    for (const std::vector<double>* series : {&e.first, &e.second}) {
        for (double v : *series)
            top = std::max(top, v);
    }
    // A species without discs gets neither a curve nor a legend line.
    const auto present = [&p](Species species) { return speciesOf(p)[indexOf(species)].count > 0; };
    QVector<LegendEntry> legend;
    for (Species species : bothSpecies) {
        if (!present(species))
            continue;
        legend << LegendEntry{
            LabText::tr("%1, measured; last quarter %2 of the even share")
                .arg(speciesName(species))
                .arg(species == Species::first ? e.shareFirst : e.shareSecond, 0, 'f', 3),
            LegendEntry::Sign::line, QPen(speciesColour(species), 2)};
    }
    legend << LegendEntry{
        LabText::tr("equipartition: the mean energy per disc, %1 yJ").arg(e.evenShare, 0, 'f', 3),
        LegendEntry::Sign::line, QPen(Qt::black, 2, Qt::DashLine)};
    legend << temperatureEntry(p, e.evenShare);

    // Without recorded times the axis runs from 0 to 1, as back() needs a value.
    const double last = e.times.empty() ? 1 : e.times.back();
    PlotFrame frame(painter, 0, last, 0, 1.15 * top, int(legend.size()));
    frame.drawFrame(LabText::tr("Mean kinetic energy per disc against time, m1 %1 amu, m2 %2 amu")
                        .arg(p.massFirst)
                        .arg(p.massSecond),
                    LabText::tr("simulated time, ns"), LabText::tr("mean kinetic energy, yJ"));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 2, Qt::DashLine));
    // Drawn before the species' curves, so that they stay visible where they meet the even share.
    painter.drawLine(frame.at(0, e.evenShare), frame.at(last, e.evenShare));
    for (Species species : bothSpecies) {
        if (!present(species))
            continue;
        painter.setPen(QPen(speciesColour(species), 2));
        painter.drawPath(polyline(frame, e.times, species == Species::first ? e.first : e.second));
    }
    frame.drawLegend(legend);
}

} // namespace

void drawDistributionPlot(QPainter& painter, const DistributionSeries& series)
{
    // Energy is the one kind plotted against time; the other kinds go through the histogram code.
    if (series.kind == Histogram::energy)
        drawEnergies(painter, series);
    else
        drawHistograms(painter, series);
}
