#include "plot/banditem.h"

#include <QPainter>
#include <QPolygonF>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

BandItem::BandItem()
{
    // Asks the view for the exposed rectangle in the item's coordinates.
    setFlag(QGraphicsItem::ItemUsesExtendedStyleOption);
}

void BandItem::append(double x, double low, double high)
{
    points.push_back({x, low, high});
    if (std::isnan(low) || std::isnan(high))
        return;
    prepareGeometryChange();
    const QRectF point(QPointF(x, std::min(low, high)), QPointF(x, std::max(low, high)));
    bounds = bounds.isNull() ? point : bounds.united(point);
}

QRectF BandItem::boundingRect() const
{
    return bounds;
}

void BandItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    const QRectF exposed = option->exposedRect;
    const auto before = [](const Point& p, double x) { return p.x < x; };
    auto from = std::lower_bound(points.begin(), points.end(), exposed.left(), before);
    auto to = std::lower_bound(from, points.end(), exposed.right(), before);
    // One point past each edge, so that the band reaches across it.
    if (from != points.begin())
        --from;
    if (to != points.end())
        ++to;
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    // Each unbroken run of points is one polygon: its upper edge forward, its lower back.
    QPolygonF polygon;
    const auto flush = [&](auto end) {
        const auto upper = polygon.size();
        if (upper > 1) {
            for (auto p = end; p-- != end - upper;)
                polygon.append(QPointF(p->x, p->low));
            painter->drawPolygon(polygon);
        }
        polygon.clear();
    };
    for (auto p = from; p != to; ++p) {
        if (std::isnan(p->low) || std::isnan(p->high)) {
            flush(p);
            continue;
        }
        polygon.append(QPointF(p->x, p->high));
    }
    flush(to);
}
