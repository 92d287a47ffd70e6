#pragma once

#include "plot/growingpathitem.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QTransform>

// A tracked disc's trajectory. Whole pieces of it are drawn once into a layer the size of the
// view, kept for as long as the view maps the scene the same way, and only the newest piece is
// stroked afresh in each frame; so a frame costs the same however long the run has lasted.
// Every piece has the trajectory's one colour, and blending one colour over itself does not
// depend on the order, so the layer shows what stroking the whole path shows. A resize or a
// scroll of the view redraws the layer once from the path, which keeps the newest stretch of a
// long run.
class TrajectoryItem : public GrowingPathItem
{
public:
    TrajectoryItem();
    ~TrajectoryItem() override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    // How the painter of the last paint mapped the item onto its device.
    struct Mapping
    {
        QTransform transform;
        QSize size;
        qreal pixelRatio = 0;
        int hints = 0;
        bool operator==(const Mapping& other) const;
    };

    // A trajectory grown past the most a path keeps keeps its newer half, and shows it.
    int firstKept(const QPainterPath& whole) const override;
    void dropped(int count) override;
    void restarted() override;
    Qt::PenCapStyle capAt(int from) const;
    void startLayer(const Mapping& mapping);
    void drawPiecesIntoLayer(const QPainterPath& whole);

    Mapping layerMapping;
    QImage layer;
    QRect layerUsed;     // the part of the layer drawn on so far, in the device's units
    int layeredUpTo = 0; // the element the layer's pieces reach
};
