#pragma once

#include <QGraphicsView>
#include <QLine>
#include <QRect>
#include <QString>
#include <QTransform>
#include <QVector>

// The view of a graph, with its axes drawn over the scene where the view shows it: nm with a
// few labelled ticks up the left edge, from 0 at the foot, and the model's time in ns with its
// ticks along the bottom. The numbers are as large as the view's font, as close as they can
// stand and still read apart, and stand on a light ground that the lines show through faintly.
class GraphView : public QGraphicsView
{
public:
    GraphView(QGraphicsScene* scene, QWidget* parent);

    // How the graph's items map (seconds, nm) into the scene, where they sit, and how many ns
    // of the model's time one second of the graph is.
    void setAxes(const QTransform& graph, const QPointF& origin, double nanosecondsPerSecond);

    // The part of the viewport that something shows over, in its pixels, where no axis
    // number is written.
    void reserve(const QRect& pixels) { reserved = pixels; }

    // A number or a unit that the axes write: its text, and the box its glyphs fill in the
    // viewport's pixels, from the baseline up to the height of a digit.
    struct Label
    {
        enum Axis
        {
            nanometres,
            nanoseconds
        };
        Axis axis;
        QString text;
        QPoint baseline;
        QRect glyphs;
    };
    struct Axes
    {
        QVector<Label> labels;
        QVector<QLine> ticks;
    };
    // The axes as the view now shows them; none before the axes are set.
    Axes axes() const;

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    QTransform graph;
    QPointF origin;
    double nanosecondsPerSecond = 0;
    QRect reserved;
};
