#include "forms/boxview.h"

#include "plot/viewport.h"

#include <QGraphicsEllipseItem>
#include <QPainter>
#include <QPen>

namespace {

// A mark's ring in its colour, in lines as wide as the lesson's, with a dark edge on
// either side that sets it apart from the trajectories and the discs of both colours.
constexpr int ringLines = 2;
constexpr int edgeLines = 1;
const QColor edgeColour(Qt::black);

QPen cosmeticPen(const QColor& colour, int width)
{
    QPen pen(colour, width);
    pen.setCosmetic(true);
    return pen;
}

} // namespace

BoxView::BoxView(QWidget* parent) : QGraphicsView(parent) {}

void BoxView::setMarks(const QVector<Mark>& discs)
{
    marked = discs;
    viewport()->update();
}

void BoxView::drawForeground(QPainter* painter, const QRectF&)
{
    if (sceneRect().isEmpty())
        return;
    const int line = lessonLineWidth(this);
    painter->save();
    painter->setPen(cosmeticPen(QColor(90, 90, 90), line));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(sceneRect());
    for (const Mark& mark : marked) {
        const QRectF disc = mark.disc->rect();
        const double radius = disc.width() / 2 + markGap;
        painter->setPen(cosmeticPen(edgeColour, (ringLines + 2 * edgeLines) * line));
        painter->drawEllipse(disc.center(), radius, radius);
        painter->setPen(cosmeticPen(mark.colour, ringLines * line));
        painter->drawEllipse(disc.center(), radius, radius);
    }
    painter->restore();
}
