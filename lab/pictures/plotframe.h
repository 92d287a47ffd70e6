#pragma once

#include <QBrush>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>

class QPainter;

// The size of every picture of the tool, in pixels of a PNG and user units of an SVG.
constexpr int pictureWidth = 1000;
constexpr int pictureHeight = 700;

// What the legend shows for one entry.
struct LegendEntry
{
    enum class Sign
    {
        line,
        mark,
        bar
    };
    QString text;
    Sign sign;
    QPen pen;
    QBrush brush = Qt::NoBrush;
};

// The plotting area of a picture with its axes: a white page, a light grid at the ticks, the
// ticks at 1, 2, 2.5 or 5 times a power of ten, about eight to an axis, titled axes, a title above
// and a legend in a corner. Maps data onto the page.
class PlotFrame
{
public:
    // With legendLines, the top of the plot is raised so that values up to yLast lie below a
    // legend of that many lines.
    PlotFrame(QPainter& painter, double xFirst, double xLast, double yFirst, double yLast,
              int legendLines = 0);

    QPointF at(double x, double y) const;
    // The page, the grid, the axes with their ticks and titles, and the title; the painter is
    // then clipped to the plotting area.
    void drawFrame(const QString& title, const QString& xTitle, const QString& yTitle);
    // In the upper right corner of the plotting area; unclips the painter.
    void drawLegend(const QVector<LegendEntry>& entries);

private:
    QPainter& painter;
    double xFirst;
    double xLast;
    double yFirst;
    double yLast;
    QRectF area;
};

// The first value of a series and the last one, widened by a share of their span.
struct Span
{
    double first;
    double last;
};
Span paddedSpan(double first, double last, double share);
