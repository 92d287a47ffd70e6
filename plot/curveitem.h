#pragma once

#include "plot/growingpathitem.h"

// The curve of a graph against time: holds the whole curve, but draws only the stretch that
// lies in the exposed part of the view, found by its time (x), which never decreases along
// the curve. A frame thus costs the same whatever the length of the hidden history.
class CurveItem : public GrowingPathItem
{
public:
    CurveItem();
    ~CurveItem() override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    // The older half of a full curve lies minutes to the left of any graph's width.
    int firstKept(const QPainterPath& whole) const override;
    void dropped(int) override {}
};
