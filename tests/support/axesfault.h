#pragma once

// What a graph's axes show, as the tests check it.

#include "plot/graphview.h"

#include <QRect>
#include <QString>

#include <algorithm>

inline int labelCount(const GraphView::Axes& axes, GraphView::Label::Axis axis)
{
    return int(std::count_if(axes.labels.begin(), axes.labels.end(),
                             [axis](const GraphView::Label& label) { return label.axis == axis; }));
}

// The first fault of the axes' labels: fewer than three numbers up the nm axis, a label outside
// the viewport or under what shows over it, two labels less than a pixel apart, or two along the
// ns axis closer than a third of their height, which reads as one word; empty where there is
// none.
inline QString axesFault(const GraphView::Axes& axes, const QRect& viewport, const QRect& over)
{
    const int nanometres = labelCount(axes, GraphView::Label::nanometres);
    if (nanometres < 3)
        return QString("%1 nm labels").arg(nanometres);
    for (int i = 0; i < axes.labels.size(); ++i) {
        const GraphView::Label& label = axes.labels[i];
        if (!viewport.contains(label.glyphs))
            return QString("\"%1\" outside the view").arg(label.text);
        if (label.glyphs.intersects(over))
            return QString("\"%1\" under the legend").arg(label.text);
        for (int j = i + 1; j < axes.labels.size(); ++j) {
            const GraphView::Label& other = axes.labels[j];
            if (label.glyphs.adjusted(-1, -1, 1, 1).intersects(other.glyphs))
                return QString("\"%1\" touches \"%2\"").arg(label.text, other.text);
            const int gap = label.glyphs.height() / 3;
            if (label.axis == GraphView::Label::nanoseconds &&
                other.axis == GraphView::Label::nanoseconds &&
                label.glyphs.adjusted(-gap, 0, gap, 0).intersects(other.glyphs))
                return QString("\"%1\" runs into \"%2\"").arg(label.text, other.text);
        }
    }
    return QString();
}
