#include "forms/boxview.h"

#include "plot/viewport.h"

#include <QPainter>
#include <QPen>

BoxView::BoxView(QWidget* parent) : QGraphicsView(parent) {}

void BoxView::drawForeground(QPainter* painter, const QRectF&)
{
    if (sceneRect().isEmpty())
        return;
    QPen edge(QColor(90, 90, 90), lessonLineWidth(this));
    edge.setCosmetic(true);
    painter->save();
    painter->setPen(edge);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(sceneRect());
    painter->restore();
}
