#pragma once

#include <QGraphicsPathItem>
#include <QPainterPath>

// A path item for a path that only ever grows by lines at its end, one a frame for as long as
// a run lasts. Appending through extendTo never copies the path, and the bounding rectangle
// is kept up to date point by point instead of being computed from the whole path; how the
// path is drawn is left to the subclasses, which draw stretches of it.
class GrowingPathItem : public QGraphicsPathItem
{
public:
    // A path longer than mostElements is trimmed.
    explicit GrowingPathItem(int mostElements);
    ~GrowingPathItem() override;

    // Appends a line to point to path and makes the result the item's path. The item lets go
    // of its shared copy first, so that the append does not detach the path from it. Past
    // mostElements, the oldest elements that the subclass lets go of are dropped from path.
    void extendTo(QPainterPath& path, const QPointF& point);
    // Makes path a new one that starts at point, and the item forgets what it has drawn.
    void restartAt(QPainterPath& path, const QPointF& point);

    QRectF boundingRect() const override;

protected:
    // The first element of a path grown past mostElements that must stay.
    virtual int firstKept(const QPainterPath& whole) const = 0;
    // The path has lost its first count elements, or been started afresh.
    virtual void dropped(int count) = 0;
    virtual void restarted() {}

    // Strokes the part of the whole path from element from to element to with the item's pen,
    // its ends with the given cap.
    void drawStretch(QPainter* painter, const QPainterPath& whole, int from, int to,
                     Qt::PenCapStyle cap) const;

private:
    void takeInNewElements(const QPainterPath& path);

    int mostElements;
    int countedElements = 0;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    mutable QPainterPath stretch; // reused, so that a paint allocates nothing
};
