#pragma once

#include <QColor>
#include <QGraphicsView>
#include <QVector>

class QGraphicsEllipseItem;

// The view of the box, with the box's edge drawn over it: a box fitted into a view of other
// proportions leaves bands beside it, and the class sees where the gas ends. Over everything
// it rings the discs it is given to mark, so that a tracked disc is found in the tangle of its
// trajectory from across a hall.
class BoxView : public QGraphicsView
{
public:
    explicit BoxView(QWidget* parent);

    struct Mark
    {
        const QGraphicsEllipseItem* disc;
        QColor colour;
    };
    // The discs to ring, in their colours; the items must outlive the marks or be unmarked.
    void setMarks(const QVector<Mark>& discs);
    const QVector<Mark>& marks() const { return marked; }
    // How far out from its disc a ring is drawn, in scene units.
    static constexpr double markGap = 10;

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    QVector<Mark> marked;
};
