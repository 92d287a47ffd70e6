/*
 * Lays out a plot on a page of fixed pixel size: it maps data values to page positions and draws
 * the background, grid, ticks, titles and legend. The constructor fixes the spans and, where a
 * legend is announced, stretches the y span so that the values stay below it. drawFrame must come
 * before the data, as it paints the whole page white, and it leaves the painter clipped to the
 * plot area. The caller then draws through at() and ends with drawLegend, which lifts the
 * clipping. The legend is measured with the label font that drawFrame leaves set.
 */
#include "lab/pictures/plotframe.h"

#include "plot/ticks/ticks.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The margins are in pixels and hold the tick labels and titles, whose offsets in drawFrame are
// fixed numbers; a smaller margin may make them collide or leave the page.
constexpr double marginLeft = 95;
constexpr double marginRight = 30;
constexpr double marginTop = 60;
constexpr double marginBottom = 70;
constexpr int ticksPerAxis = 8;
constexpr int labelPixels = 15;
constexpr int titlePixels = 19;
constexpr double tickLength = 6;

const QColor gridColour(0xdd, 0xdd, 0xdd);

// The legend: the width of an entry's sign, the gap around the entries, and the height of a line
// of the labels' font.
constexpr double legendSign = 30;
constexpr double legendGap = 8;
// Used both for the room reserved in the constructor and for the box in drawLegend, so the two
// agree.
double legendLine(const QFontMetricsF& metrics)
{
    return metrics.height() + 4;
}

QFont fontOfSize(const QFont& base, int pixels)
{
    QFont font = base;
    // A size in pixels keeps the text in proportion to the fixed page, whatever the resolution of
    // the device.
    font.setPixelSize(pixels);
    return font;
}

// The ticks' values from first to last: multiples of the step, with rounding noise removed.
QVector<double> ticks(double first, double last)
{
    const double step = tickStep(last - first, ticksPerAxis, tickMantissas::withQuarters);
    QVector<double> values;
    // Multiplying k by the step avoids the error that repeated adding would build up. The
    // tolerances keep ticks at the ends: 3 * 0.1 comes out slightly above 0.3 and would otherwise
    // be lost. Rounding up -1e-9 gives a negative zero, which the test on k turns into a plain 0.
    for (double k = std::ceil(first / step - 1e-9); k * step <= last + 1e-9 * step; ++k)
        values.append(std::abs(k) < 0.5 ? 0 : k * step);
    return values;
}

} // namespace

Span paddedSpan(double first, double last, double share)
{
    // From 10 to 20 with a share of 0.05 the span becomes 9.5 to 20.5. A single value gets a tenth
    // of its size but at least 1: 50 gives 45 to 55, and 3 gives 2 to 4.
    const double pad = last > first ? share * (last - first) : std::max(1.0, std::abs(first) * 0.1);
    return {first - pad, last + pad};
}

PlotFrame::PlotFrame(QPainter& painter, double xFirst, double xLast, double yFirst, double yLast,
                     int legendLines)
    : painter(painter), xFirst(xFirst), xLast(xLast > xFirst ? xLast : xFirst + 1), yFirst(yFirst),
      yLast(yLast > yFirst ? yLast : yFirst + 1),
      area(marginLeft, marginTop, pictureWidth - marginLeft - marginRight,
           pictureHeight - marginTop - marginBottom)
{
    if (legendLines == 0)
        return;
    // The legend's box stands a gap below the area's top, and the values keep a gap below it.
    const QFontMetricsF metrics(fontOfSize(painter.font(), labelPixels));
    // The three gaps are the one above the box, the one inside its height and the one below it.
    const double legend = legendLine(metrics) * legendLines + 3 * legendGap;
    // Stretches the span so that the old top lands just below the legend: a legend taking a fifth
    // of the height multiplies the span by 1 / 0.8 = 1.25. The legend must be lower than the area.
    // Here this->yLast is the member, already widened if the span was empty, and not the
    // parameter.
    this->yLast = yFirst + (this->yLast - yFirst) * area.height() / (area.height() - legend);
}

QPointF PlotFrame::at(double x, double y) const
{
    // Page positions grow downwards, so y is measured up from the bottom. Values outside the spans
    // land outside the area and are not clamped.
    return {area.left() + (x - xFirst) / (xLast - xFirst) * area.width(),
            area.bottom() - (y - yFirst) / (yLast - yFirst) * area.height()};
}

void PlotFrame::drawFrame(const QString& title, const QString& xTitle, const QString& yTitle)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, pictureWidth, pictureHeight), Qt::white);
    const QFont base = painter.font();
    painter.setFont(fontOfSize(base, labelPixels));
    const QFontMetricsF metrics(painter.font());

    const QVector<double> xTicks = ticks(xFirst, xLast);
    const QVector<double> yTicks = ticks(yFirst, yLast);
    // The grid is drawn first, so that the black border and ticks lie over it.
    painter.setPen(QPen(gridColour, 1));
    for (double x : xTicks)
        painter.drawLine(at(x, yFirst), at(x, yLast));
    for (double y : yTicks)
        painter.drawLine(at(xFirst, y), at(xLast, y));

    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
    for (double x : xTicks) {
        const QPointF p = at(x, yFirst);
        painter.drawLine(p, p + QPointF(0, tickLength));
        const QString label = QString::number(x);
        painter.drawText(p + QPointF(-metrics.horizontalAdvance(label) / 2, 8 + metrics.ascent()),
                         label);
    }
    for (double y : yTicks) {
        const QPointF p = at(xFirst, y);
        painter.drawLine(p, p - QPointF(tickLength, 0));
        const QString label = QString::number(y);
        // The label ends 10 pixels left of the axis, 4 beyond the tick's end, and is lowered by a
        // third of the ascent to centre it on the tick.
        painter.drawText(p + QPointF(-metrics.horizontalAdvance(label) - 10, metrics.ascent() / 3),
                         label);
    }
    painter.drawText(
        QPointF(area.center().x() - metrics.horizontalAdvance(xTitle) / 2, pictureHeight - 18),
        xTitle);
    // Saving and restoring confines the shifted and turned coordinates to the y title, which reads
    // upwards and is centred on the area.
    painter.save();
    painter.translate(24, area.center().y());
    painter.rotate(-90);
    painter.drawText(QPointF(-metrics.horizontalAdvance(yTitle) / 2, 0), yTitle);
    painter.restore();

    painter.setFont(fontOfSize(base, titlePixels));
    painter.drawText(QPointF(area.left(), 36), title);
    painter.setFont(fontOfSize(base, labelPixels));
    // Cuts off data drawn beyond the axes until drawLegend lifts it.
    painter.setClipRect(area);
}

void PlotFrame::drawLegend(const QVector<LegendEntry>& entries)
{
    painter.setClipping(false);
    const QFontMetricsF metrics(painter.font());
    const double line = legendLine(metrics);
    double widest = 0;
    for (const LegendEntry& e : entries)
        widest = std::max(widest, metrics.horizontalAdvance(e.text));
    // The box's right edge stands one gap inside the area. Its height holds the lines and one gap,
    // half of it above the first line and half below the last.
    const QRectF box(area.right() - widest - legendSign - 3 * legendGap, area.top() + legendGap,
                     widest + legendSign + 2 * legendGap, line * entries.size() + legendGap);
    painter.setPen(QPen(QColor(0xaa, 0xaa, 0xaa), 1));
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRect(box);
    for (int i = 0; i < entries.size(); ++i) {
        const LegendEntry& e = entries[i];
        const double middle = box.top() + legendGap / 2 + line * (i + 0.5);
        const QPointF left(box.left() + legendGap, middle);
        painter.setPen(e.pen);
        painter.setBrush(e.brush);
        switch (e.sign) {
        case LegendEntry::Sign::line:
            painter.drawLine(left, left + QPointF(legendSign, 0));
            break;
        case LegendEntry::Sign::mark:
            painter.drawLine(left + QPointF(legendSign / 2, -line / 2 + 2),
                             left + QPointF(legendSign / 2, line / 2 - 2));
            // Drawn after the vertical stroke, so that a filled circle covers the stroke's middle.
            painter.drawEllipse(left + QPointF(legendSign / 2, 0), 4, 4);
            break;
        case LegendEntry::Sign::bar:
            painter.drawRect(
                QRectF(left + QPointF(4, -line / 3), QSizeF(legendSign - 8, 2 * line / 3)));
            break;
        }
        // Text takes the pen's colour, so the entry's own pen must be replaced; an entry without a
        // pen would otherwise lose its text.
        painter.setPen(Qt::black);
        painter.drawText(left + QPointF(legendSign + legendGap, metrics.ascent() / 2 - 1), e.text);
    }
}
