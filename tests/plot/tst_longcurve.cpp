#include "plot/plot.h"
#include "plot/viewport.h"
#include "screengrab.h"

#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QtTest>

namespace {

// The view is 402 x 202 pixels, so the graph shows 400 x 200 scene units.
constexpr int graphWidth = 400;
constexpr int graphHeight = 200;

// The curve's colour, black, antialiased over the white background: grey, not the blue of the
// forecast line.
bool curvePixel(const QColor& colour)
{
    return colour.red() < 200 && std::abs(colour.red() - colour.blue()) < 30 &&
           std::abs(colour.green() - colour.blue()) < 30;
}

// Inside the view's frame of one pixel, above the time axis's numbers along the bottom.
int rightmostCurveColumn(const QImage& image)
{
    const int aboveTimeAxis = image.height() * 3 / 4;
    for (int x = image.width() - 2; x >= 1; --x) {
        for (int y = 1; y < aboveTimeAxis; ++y) {
            if (curvePixel(image.pixelColor(x, y)))
                return x;
        }
    }
    return -1;
}

} // namespace

class LongCurveTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void drawsTheVisibleStretchAsTheWholeCurve_data();
    void drawsTheVisibleStretchAsTheWholeCurve();
};

void LongCurveTest::cleanup()
{
    setViewportKind(ViewportKind::Automatic);
}

void LongCurveTest::drawsTheVisibleStretchAsTheWholeCurve_data()
{
    QTest::addColumn<ViewportKind>("kind");

    QTest::newRow("raster") << ViewportKind::Raster;
    QTest::newRow("OpenGL") << ViewportKind::OpenGL;
}

void LongCurveTest::drawsTheVisibleStretchAsTheWholeCurve()
{
    QFETCH(ViewportKind, kind);
    if (kind == ViewportKind::OpenGL && onRasterPlatform())
        QSKIP("no OpenGL viewport on this platform");
    setViewportKind(kind);

    Plot plot(nullptr);
    plot.resize(graphWidth + 2, graphHeight + 2);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    auto* view = plot.findChild<QGraphicsView*>();

    // Ten seconds of frames, so that the first seconds have scrolled out of the graph, with
    // values zigzagging around the forecast.
    plot.reset(80.0);
    for (int point = 0; point < 600; ++point) {
        plot.advanceClock(0.017);
        plot.setCurrentPath(point % 40 < 20 ? 60.0 : 200.0, Plot::Redraw::now);
    }
    QGraphicsPathItem* curve = nullptr;
    for (QGraphicsItem* item : view->scene()->items())
        curve = curve ? curve : qgraphicsitem_cast<QGraphicsPathItem*>(item);
    QVERIFY(curve);
    QCOMPARE(curve->path().elementCount(), 601);
    const QImage drawn = onScreen(view);

    // The newest point at eight tenths of the graph's width, one pixel of frame to its left.
    const int newest = 1 + static_cast<int>(0.8 * graphWidth);
    const int rightmost = rightmostCurveColumn(drawn);
    QVERIFY2(std::abs(rightmost - newest) <= 1, qPrintable(QString::number(rightmost)));

    // The same path drawn whole by a plain path item gives the same picture.
    auto* whole = new QGraphicsPathItem(curve->path());
    whole->setPen(curve->pen());
    whole->setTransform(curve->transform());
    whole->setPos(curve->pos());
    curve->hide();
    view->scene()->addItem(whole);
    const QImage reference = onScreen(view);
    QCOMPARE(rightmostCurveColumn(reference), rightmost);
    QCOMPARE(differingPixels(drawn, reference), 0);
}

QTEST_MAIN(LongCurveTest)
#include "tst_longcurve.moc"
