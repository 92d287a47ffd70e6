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
// the viewport or under what shows over it, or two labels less than a pixel apart; empty where
// there is none.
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
            if (label.glyphs.adjusted(-1, -1, 1, 1).intersects(axes.labels[j].glyphs))
                return QString("\"%1\" touches \"%2\"").arg(label.text, axes.labels[j].text);
        }
    }
    return QString();
}
