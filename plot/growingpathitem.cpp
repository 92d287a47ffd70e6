/*
 * Appends points to a path the caller keeps and trims its old end past a limit. Extending and
 * restarting both empty the item, change the path, set it again, then take the uncounted elements
 * into the bounds. This relies on the caller passing the same path each time, since
 * countedElements refers to it.
 */
#include "plot/growingpathitem.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

GrowingPathItem::GrowingPathItem(int most) : mostElements(most) {}

GrowingPathItem::~GrowingPathItem() = default;

void GrowingPathItem::extendTo(QPainterPath& path, const QPointF& point)
{
    setPath(QPainterPath());
    path.lineTo(point);
    const int count = path.elementCount();
    // The clamp keeps at least the newest element, whatever the subclass answers.
    const int kept = count > mostElements ? std::clamp(firstKept(path), 0, count - 1) : 0;
    if (kept > 0) {
        QPainterPath tail(path.elementAt(kept));
        for (int i = kept + 1; i < count; ++i)
            tail.lineTo(path.elementAt(i));
        path = tail;
        // Leaves just the new point uncounted: 65,536 counted less 32,769 dropped is 32,767, for a
        // tail of 32,768. The bounds still span the dropped elements.
        countedElements -= kept;
        dropped(kept);
    }
    setPath(path);
    takeInNewElements(path);
}

void GrowingPathItem::restartAt(QPainterPath& path, const QPointF& point)
{
    setPath(QPainterPath());
    countedElements = 0;
    path = QPainterPath(point);
    setPath(path);
    takeInNewElements(path);
    restarted();
}

QRectF GrowingPathItem::boundingRect() const
{
    if (countedElements == 0)
        return QRectF();
    const QRectF points(QPointF(left, top), QPointF(right, bottom));
    const qreal margin = pen().style() == Qt::NoPen ? 0.0 : pen().widthF();
    return points.adjusted(-margin, -margin, margin, margin);
}

void GrowingPathItem::drawStretch(QPainter* painter, const QPainterPath& whole, int from, int to,
                                  Qt::PenCapStyle cap) const
{
    stretch.clear();
    stretch.moveTo(whole.elementAt(from));
    for (int i = from + 1; i <= to; ++i)
        stretch.lineTo(whole.elementAt(i));
    QPen stroke = pen();
    stroke.setCapStyle(cap);
    painter->setPen(stroke);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(stretch);
}

void GrowingPathItem::takeInNewElements(const QPainterPath& path)
{
    for (; countedElements < path.elementCount(); ++countedElements) {
        const QPainterPath::Element& e = path.elementAt(countedElements);
        // The first element replaces the bounds, as widening the initial zeros or a former path's
        // bounds would cover too much.
        if (countedElements == 0) {
            left = right = e.x;
            top = bottom = e.y;
        }
        left = std::min(left, e.x);
        right = std::max(right, e.x);
        top = std::min(top, e.y);
        bottom = std::max(bottom, e.y);
    }
}
