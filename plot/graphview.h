#pragma once

#include <QGraphicsView>
#include <QTransform>

// The view of a graph, with its axes drawn over the scene where the view shows it: nm with a
// few labelled ticks up the left edge, the model's time in ns with its ticks along the bottom.
class GraphView : public QGraphicsView
{
public:
    GraphView(QGraphicsScene* scene, QWidget* parent);

    // How the graph's items map (seconds, nm) into the scene, where they sit, and how many ns
    // of the model's time one second of the graph is.
    void setAxes(const QTransform& graph, const QPointF& origin, double nanosecondsPerSecond);

    // The height at the top that something shows over, where no axis number is written.
    void reserveTop(int pixels) { reservedTop = pixels; }

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    QTransform graph;
    QPointF origin;
    double nanosecondsPerSecond = 0;
    int reservedTop = 0;
};
