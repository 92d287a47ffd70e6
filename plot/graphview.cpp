#include "plot/graphview.h"

#include "plot/graphcolours.h"
#include "plot/ticks/ticks.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QColor axisColour(90, 90, 90);

// The ns axis's ticks stand one and a half of their labels' widths apart at least, so that
// a graph's width shows a few of them.
constexpr double labelWidthsPerTick = 1.5;

} // namespace

GraphView::GraphView(QGraphicsScene* scene, QWidget* parent) : QGraphicsView(scene, parent) {}

void GraphView::setAxes(const QTransform& newGraph, const QPointF& newOrigin,
                        double newNanosecondsPerSecond)
{
    graph = newGraph;
    origin = newOrigin;
    nanosecondsPerSecond = newNanosecondsPerSecond;
    viewport()->update();
}

GraphView::Axes GraphView::axes() const
{
    Axes axes;
    if (!(nanosecondsPerSecond > 0) || graph.isIdentity())
        return axes;
    // Graph coordinates (s, nm) to the viewport's pixels.
    const QTransform toScene = graph * QTransform::fromTranslate(origin.x(), origin.y());
    const QTransform toPixels = toScene * viewportTransform();
    const QTransform fromPixels = toPixels.inverted();
    const QRect pixels = viewport()->rect();
    const QPointF topLeft = fromPixels.map(QPointF(pixels.topLeft()));
    const QPointF bottomRight = fromPixels.map(QPointF(pixels.bottomRight()));

    const QFontMetrics metrics(font());
    const int digitHeight = metrics.capHeight();
    // Apart by a third of a digit's height, and a pixel for the rounding, numbers read as two.
    const int apart = digitHeight + std::max(2, digitHeight / 3) + 1;
    const int tickLength = std::max(4, metrics.height() / 4);
    const int edge = 2;
    const auto label = [&metrics, digitHeight](Label::Axis axis, const QString& text,
                                               QPoint baseline) {
        const QRect glyphs(baseline.x(), baseline.y() - digitHeight + 1,
                           metrics.horizontalAdvance(text), digitHeight);
        return Label{axis, text, baseline, glyphs};
    };

    // nm up the left edge, from 0, each number standing on its tick, as close as they read
    // apart; the lowest names the unit.
    const double pixelsPerNanometre =
        std::abs(toPixels.map(QPointF(0, 0)).y() - toPixels.map(QPointF(0, 1)).y());
    const double nmStep = tickStep(apart / pixelsPerNanometre, 1, tickMantissas::withQuarters);
    const double lowest = std::max(0.0, bottomRight.y());
    const QString nanometres = QCoreApplication::translate("Demonstration", "нм");
    int columnRight = 0;
    for (double k = std::ceil(lowest / nmStep); k * nmStep <= topLeft.y(); ++k) {
        const double nm = k * nmStep;
        const int y = qRound(toPixels.map(QPointF(0, nm)).y());
        QString text = QString::number(nm);
        if (axes.labels.isEmpty())
            text += ' ' + nanometres;
        const Label number = label(Label::nanometres, text, QPoint(edge, y - edge));
        if (number.glyphs.top() < pixels.top() || y > pixels.bottom() ||
            number.glyphs.intersects(reserved))
            continue;
        axes.labels.append(number);
        axes.ticks.append(QLine(0, y, number.glyphs.right() + edge, y));
        columnRight = std::max(columnRight, number.glyphs.right());
    }

    // ns along the bottom, from the start of the run, clear of the nm axis's numbers and of
    // the unit in the corner.
    const int bottom = pixels.bottom();
    const int baseline = bottom - tickLength - metrics.descent();
    const QString nanoseconds = QCoreApplication::translate("Demonstration", "нс");
    const Label unit =
        label(Label::nanoseconds, nanoseconds,
              QPoint(pixels.right() - metrics.horizontalAdvance(nanoseconds) - edge, baseline));
    // A gap of a third of a digit's height before the unit, so that the last number does not
    // read as one word with it.
    const int unitGap = std::max(edge, digitHeight / 3 + 1);
    const double nsFirst = std::max(0.0, topLeft.x() * nanosecondsPerSecond);
    const double nsLast = bottomRight.x() * nanosecondsPerSecond;
    // The width of the longest number the axis shows, with a space on either side.
    const int labelWidth = metrics.horizontalAdvance(' ' + QString::number(qRound(nsLast)) + ' ');
    const double pixelsPerNanosecond =
        std::abs(toPixels.map(QPointF(1, 0)).x() - toPixels.map(QPointF(0, 0)).x()) /
        nanosecondsPerSecond;
    const double nsStep = tickStep(labelWidthsPerTick * labelWidth / pixelsPerNanosecond, 1,
                                   tickMantissas::roundNumbers);
    for (double k = std::ceil(nsFirst / nsStep); k * nsStep <= nsLast; ++k) {
        const double ns = k * nsStep;
        const int x = qRound(toPixels.map(QPointF(ns / nanosecondsPerSecond, 0)).x());
        axes.ticks.append(QLine(x, bottom - tickLength, x, bottom));
        const QString text = QString::number(ns);
        const int width = metrics.horizontalAdvance(text);
        const Label number = label(Label::nanoseconds, text, QPoint(x - width / 2, baseline));
        if (number.glyphs.left() > columnRight + apart &&
            number.glyphs.right() < unit.glyphs.left() - unitGap)
            axes.labels.append(number);
    }
    axes.labels.append(unit);
    return axes;
}

void GraphView::drawForeground(QPainter* painter, const QRectF&)
{
    const Axes shown = axes();
    if (shown.labels.isEmpty())
        return;
    painter->save();
    painter->resetTransform();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setFont(font());
    // A number stands on a ground of its own, so that a line crossing it shows through only
    // faintly and the number reads over it. The ground reaches past the glyphs by a pixel or
    // more, for the digits' curves that overshoot a digit's height; the ticks, drawn after it,
    // stay whole.
    const int margin = std::max(1, QFontMetrics(font()).capHeight() / 8);
    for (const Label& label : shown.labels)
        painter->fillRect(label.glyphs.adjusted(-margin, -margin, margin, margin),
                          graphColours::textGround);
    painter->setPen(axisColour);
    painter->drawLines(shown.ticks);
    for (const Label& label : shown.labels)
        painter->drawText(label.baseline, label.text);
    painter->restore();
}
