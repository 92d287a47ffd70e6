#include "demonstration/trajectoryitem.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>

namespace {

// Segments a piece holds: the newest piece, stroked in every frame, is never longer.
constexpr int pieceLength = 256;
// The turns a trajectory keeps before it lets the older half go: a run's first minutes whole,
// however dense the gas, in a few megabytes.
constexpr int mostTurns = 1 << 17;

} // namespace

TrajectoryItem::TrajectoryItem() : GrowingPathItem(mostTurns) {}

TrajectoryItem::~TrajectoryItem() = default;

bool TrajectoryItem::Mapping::operator==(const Mapping& other) const
{
    return transform == other.transform && size == other.size && pixelRatio == other.pixelRatio &&
           hints == other.hints;
}

void TrajectoryItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QPainterPath whole = path();
    if (whole.elementCount() < 2)
        return;
    const QPaintDevice* device = painter->device();
    const Mapping mapping{painter->worldTransform(), QSize(device->width(), device->height()),
                          device->devicePixelRatioF(), int(painter->renderHints())};
    if (!(mapping == layerMapping))
        startLayer(mapping);
    drawPiecesIntoLayer(whole);

    if (!layerUsed.isEmpty()) {
        const qreal ratio = layerMapping.pixelRatio;
        const QRectF source(layerUsed.topLeft() * ratio, QSizeF(layerUsed.size()) * ratio);
        painter->save();
        painter->resetTransform();
        painter->drawImage(QRectF(layerUsed), layer, source);
        painter->restore();
    }
    if (layeredUpTo < whole.elementCount() - 1)
        drawStretch(painter, whole, layeredUpTo, whole.elementCount() - 1, capAt(layeredUpTo));
}

int TrajectoryItem::firstKept(const QPainterPath& whole) const
{
    return whole.elementCount() / 2;
}

void TrajectoryItem::dropped(int)
{
    // The picture shows what the path holds: the layer is drawn again from the newer half.
    restarted();
}

void TrajectoryItem::restarted()
{
    layerMapping = Mapping();
    layeredUpTo = 0;
}

Qt::PenCapStyle TrajectoryItem::capAt(int from) const
{
    // Stroked whole, the path has caps only at its two ends; a piece that starts inside it
    // gets none, or the pieces' joints would show. The newest end goes without one: it lies
    // inside the tracked disc, which has the trajectory's colour.
    return from == 0 ? pen().capStyle() : Qt::FlatCap;
}

void TrajectoryItem::startLayer(const Mapping& mapping)
{
    layerMapping = mapping;
    layer = QImage(mapping.size * mapping.pixelRatio, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(mapping.pixelRatio);
    layer.fill(Qt::transparent);
    layerUsed = QRect();
    layeredUpTo = 0;
}

void TrajectoryItem::drawPiecesIntoLayer(const QPainterPath& whole)
{
    const int last = whole.elementCount() - 1;
    if (last - layeredUpTo < pieceLength)
        return;
    QPainter painter(&layer);
    painter.setRenderHints(QPainter::RenderHints(layerMapping.hints));
    painter.setWorldTransform(layerMapping.transform);
    const QRect device(QPoint(0, 0), layerMapping.size);
    for (; last - layeredUpTo >= pieceLength; layeredUpTo += pieceLength) {
        const int end = layeredUpTo + pieceLength;
        drawStretch(&painter, whole, layeredUpTo, end, capAt(layeredUpTo));
        QPolygonF points(end - layeredUpTo + 1);
        for (int i = layeredUpTo; i <= end; ++i)
            points[i - layeredUpTo] = whole.elementAt(i);
        // Two pixels around the points hold the pen and its antialiasing.
        const QRect reach = layerMapping.transform.map(points).boundingRect().toAlignedRect();
        layerUsed |= reach.adjusted(-2, -2, 2, 2) & device;
    }
}
