#include "plot/curveitem.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

namespace {

// A curve gains a point a frame: 65,536 points are some eighteen minutes, far more than a
// graph's width shows.
constexpr int mostCurvePoints = 1 << 16;

} // namespace

CurveItem::CurveItem() : GrowingPathItem(mostCurvePoints)
{
    // Asks the view for the exposed rectangle in the item's coordinates.
    setFlag(QGraphicsItem::ItemUsesExtendedStyleOption);
}

CurveItem::~CurveItem() = default;

void CurveItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    const QPainterPath whole = path();
    const int count = whole.elementCount();
    if (count < 2)
        return;
    // The first element past each edge of the exposed rectangle, so that the segments that
    // cross the edges are drawn in full.
    const auto firstAtOrAfter = [&whole, count](double x) {
        int low = 0;
        int high = count;
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (whole.elementAt(middle).x < x)
                low = middle + 1;
            else
                high = middle;
        }
        return low;
    };
    // Two pixels more on each side for the pen and its antialiasing.
    const double scale = std::abs(painter->worldTransform().m11());
    const double margin = scale > 0 ? 2 / scale : 0;
    const QRectF exposed = option->exposedRect;
    const int from = std::max(firstAtOrAfter(exposed.left() - margin) - 1, 0);
    const int to = std::min(firstAtOrAfter(exposed.right() + margin), count - 1);
    // Where the stretch is not the whole curve, its ends lie outside the exposed part, so the
    // caps the pen gives them are not seen.
    if (from < to)
        drawStretch(painter, whole, from, to, pen().capStyle());
}

int CurveItem::firstKept(const QPainterPath& whole) const
{
    return whole.elementCount() - mostCurvePoints / 2;
}
