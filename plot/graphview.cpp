#include "plot/graphview.h"

#include "plot/ticks.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

const QColor axisColour(90, 90, 90);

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

void GraphView::drawForeground(QPainter* painter, const QRectF&)
{
    if (!(nanosecondsPerSecond > 0) || graph.isIdentity())
        return;
    // Graph coordinates (s, nm) to the viewport's pixels.
    const QTransform toScene = graph * QTransform::fromTranslate(origin.x(), origin.y());
    const QTransform toPixels = toScene * viewportTransform();
    const QTransform fromPixels = toPixels.inverted();
    const QRect pixels = viewport()->rect();
    const QPointF topLeft = fromPixels.map(QPointF(pixels.topLeft()));
    const QPointF bottomRight = fromPixels.map(QPointF(pixels.bottomRight()));
    const double firstSecond = topLeft.x();
    const double lastSecond = bottomRight.x();
    const double lowest = std::max(0.0, bottomRight.y());
    const double highest = topLeft.y();

    painter->save();
    painter->resetTransform();
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QFontMetrics metrics(font());
    const int tickLength = std::max(4, metrics.height() / 4);
    painter->setFont(font());

    // nm up the left edge, from 0, each number standing on its tick; the highest names the unit.
    const double nmStep = tickStep(highest - lowest, 3, tickMantissas::roundNumbers);
    const QString nanometres = QCoreApplication::translate("Demonstration", "нм");
    painter->setPen(axisColour);
    double topmost = -1;
    for (double nm = std::ceil(lowest / nmStep) * nmStep; nm <= highest; nm += nmStep) {
        const int y = qRound(toPixels.map(QPointF(0, nm)).y());
        if (y - metrics.ascent() < reservedTop || y > pixels.bottom() - metrics.height())
            continue;
        painter->drawLine(0, y, metrics.horizontalAdvance(QString::number(nm)) + 4, y);
        painter->drawText(2, y - metrics.descent(), QString::number(nm));
        topmost = nm;
    }
    if (topmost >= 0) {
        const int y = qRound(toPixels.map(QPointF(0, topmost)).y());
        painter->drawText(metrics.horizontalAdvance(QString::number(topmost) + ' ') + 2,
                          y - metrics.descent(), nanometres);
    }
    // ns along the bottom, from the start of the run.
    const double nsFirst = std::max(0.0, firstSecond * nanosecondsPerSecond);
    const double nsLast = lastSecond * nanosecondsPerSecond;
    const QString nanoseconds = QCoreApplication::translate("Demonstration", "нс");
    const int labelWidth =
        metrics.horizontalAdvance(QString::number(qRound(nsLast)) + "  " + nanoseconds);
    const int ticks = std::max(1, pixels.width() / std::max(1, 2 * labelWidth));
    const double nsStep = tickStep(nsLast - nsFirst, ticks, tickMantissas::roundNumbers);
    const int bottom = pixels.bottom();
    for (double ns = std::ceil(nsFirst / nsStep) * nsStep; ns <= nsLast; ns += nsStep) {
        const int x = qRound(toPixels.map(QPointF(ns / nanosecondsPerSecond, 0)).x());
        painter->setPen(axisColour);
        painter->drawLine(x, bottom - tickLength, x, bottom);
        const QString text = QString::number(ns);
        const int width = metrics.horizontalAdvance(text);
        const int unitLeft = pixels.right() - metrics.horizontalAdvance(nanoseconds) - 6;
        if (x - width / 2 > 0 && x + width / 2 < unitLeft)
            painter->drawText(x - width / 2, bottom - tickLength - metrics.descent(), text);
    }
    // The unit of time in the corner the numbers leave free.
    painter->drawText(pixels.right() - metrics.horizontalAdvance(nanoseconds) - 2,
                      bottom - tickLength - metrics.descent(), nanoseconds);
    painter->restore();
}
