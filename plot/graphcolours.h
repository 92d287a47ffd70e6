#pragma once

#include <QColor>

// The colours the graph draws its lines and curves in, which the numbers of a results box
// share so that the box explains the graph.
namespace graphColours {
const QColor forecast(0, 0, 200);
const QColor denseForecast(0, 130, 0);
const QColor measured(200, 90, 0);
const QColor measuredBand(255, 215, 170);
const QColor blended(Qt::black);
// The ground of a text over the gas or a graph: light, and clear enough for what lies under it
// to show through.
const QColor textGround(255, 255, 255, 200);
} // namespace graphColours
