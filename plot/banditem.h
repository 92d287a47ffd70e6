#pragma once

#include <QBrush>
#include <QGraphicsItem>

#include <vector>

// A light band between a lower and an upper curve against time, such as a measurement's
// ± 2 standard errors: holds every point, but draws only the stretch in the exposed part of
// the view, found by its time (x), which never decreases.
class BandItem : public QGraphicsItem
{
public:
    BandItem();

    void setBrush(const QBrush& brush) { fill = brush; }
    // Adds the band's edges at time x; NaN edges leave a gap.
    void append(double x, double low, double high);
    struct Point
    {
        double x;
        double low;
        double high;
    };
    int size() const { return int(points.size()); }
    const Point& at(int i) const { return points[i]; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    std::vector<Point> points;
    QRectF bounds;
    QBrush fill;
};
