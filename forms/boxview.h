#pragma once

#include <QGraphicsView>

// The view of the box, with the box's edge drawn over it: a box fitted into a view of other
// proportions leaves bands beside it, and the class sees where the gas ends.
class BoxView : public QGraphicsView
{
public:
    explicit BoxView(QWidget* parent);

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;
};
