#pragma once

#include <QWidget>

class QGraphicsPathItem;
class QGraphicsScene;
class QGraphicsView;
class QGridLayout;
class QPainterPath;

// One species' graph: accumulates the tracked particle's free paths, computes the value its
// label shows and draws that value against time over a line at the forecast.
class Plot : public QWidget
{
    Q_OBJECT

public:
    explicit Plot(QWidget* parent);
    ~Plot() override;

    void reset(double forecast);
    void setCurrentPath(double path, bool redraw);
    void registerCollision(double path, bool redraw);
    double displayedValue();
};
