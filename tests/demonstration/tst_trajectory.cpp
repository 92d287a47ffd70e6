#include "demonstration/demonstration.h"
#include "gas/constants.h"
#include "plot/viewport.h"
#include "screengrab.h"

#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Pixels that the paths darken by more than a third of the scale, against the picture
// without them.
QImage pathMask(const QImage& picture, const QImage& withoutPaths)
{
    QImage mask(picture.size(), QImage::Format_Mono);
    mask.fill(0);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            mask.setPixel(x, y,
                          colourDifference(picture.pixel(x, y), withoutPaths.pixel(x, y)) > 85);
    }
    return mask;
}

// Pixels of the first mask with none of the second within two pixels.
int strayPixels(const QImage& mask, const QImage& near)
{
    int count = 0;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (!mask.pixelIndex(x, y))
                continue;
            bool found = false;
            for (int dy = -2; dy <= 2 && !found; ++dy) {
                for (int dx = -2; dx <= 2 && !found; ++dx)
                    found = near.valid(x + dx, y + dy) && near.pixelIndex(x + dx, y + dy);
            }
            count += !found;
        }
    }
    return count;
}

// The scene's items from the bottom of the stack up. Without an index the scene's list of all
// its items keeps no stacking order once an item has been removed; a query over an area sorts.
QList<QGraphicsItem*> bottomUp(const QGraphicsScene* scene)
{
    return scene->items(scene->itemsBoundingRect(), Qt::IntersectsItemBoundingRect,
                        Qt::AscendingOrder);
}

} // namespace

class TrajectoryTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void layerShowsTheWholePaths_data();
    void layerShowsTheWholePaths();

private:
    void play(int frames);
    void compareWithWholePaths(const char* stage, ViewportKind kind);

    std::unique_ptr<Demonstration> dialog;
    QGraphicsView* view = nullptr;
};

void TrajectoryTest::cleanup()
{
    dialog.reset();
    setViewportKind(ViewportKind::Automatic);
}

void TrajectoryTest::play(int frames)
{
    // Painted now and then, so that pieces go into the layer both between paints and at once.
    for (int frame = 1; frame <= frames; ++frame) {
        dialog->advanceBy(frameTime);
        if (frame % 100 == 0)
            QTest::qWait(20);
    }
}

// The trajectories as the view shows them against the same paths stroked whole by plain path
// items in their place, stacked as they are, above all discs.
void TrajectoryTest::compareWithWholePaths(const char* stage, ViewportKind kind)
{
    QGraphicsScene* scene = view->scene();
    QList<QGraphicsPathItem*> trajectories;
    for (QGraphicsItem* item : bottomUp(scene)) {
        if (auto* path = qgraphicsitem_cast<QGraphicsPathItem*>(item))
            trajectories.append(path);
    }
    QCOMPARE(trajectories.size(), 2);
    QVERIFY(trajectories[0]->path().elementCount() > 300);
    const QImage drawn = onScreen(view);

    QList<QGraphicsPathItem*> wholes;
    for (QGraphicsPathItem* trajectory : trajectories) {
        auto* whole = new QGraphicsPathItem(trajectory->path());
        whole->setPen(trajectory->pen());
        trajectory->hide();
        scene->addItem(whole);
        wholes.append(whole);
    }
    const QImage reference = onScreen(view);
    for (QGraphicsPathItem* whole : wholes)
        whole->hide();
    const QImage withoutPaths = onScreen(view);
    qDeleteAll(wholes);
    for (QGraphicsPathItem* trajectory : trajectories)
        trajectory->show();

    // Every pixel of the paths lies where the whole paths run, and the whole paths are all
    // there, whichever viewport drew them.
    const QImage drawnPaths = pathMask(drawn, withoutPaths);
    const QImage wholePaths = pathMask(reference, withoutPaths);
    const int pathPixels = differingPixels(reference, withoutPaths, 2);
    QVERIFY2(pathPixels > 300, stage);
    // The OpenGL viewport strokes the whole paths with four samples a pixel and the layer with
    // the raster engine's coverage, so where a segment ends a faint pixel of one can stand
    // alone; a misplaced or missing piece strays by hundreds.
    const int allowed = kind == ViewportKind::OpenGL ? 8 : 0;
    const int strayDrawn = strayPixels(drawnPaths, wholePaths);
    const int strayWhole = strayPixels(wholePaths, drawnPaths);
    QVERIFY2(strayDrawn <= allowed, qPrintable(QString("%1: %2 stray").arg(stage).arg(strayDrawn)));
    QVERIFY2(strayWhole <= allowed,
             qPrintable(QString("%1: %2 missing").arg(stage).arg(strayWhole)));

    // The raster viewport strokes the whole paths with the engine that draws the layer: beyond
    // the rounding of blending through the layer, they differ only where the first piece ends,
    // which the layer caps as a path's end, a spot of up to some twenty pixels per path.
    if (kind == ViewportKind::Raster) {
        const int different = differingPixels(drawn, reference, 2);
        QVERIFY2(
            different <= 60,
            qPrintable(
                QString("%1: %2 of %3 pixels differ").arg(stage).arg(different).arg(pathPixels)));
    }
}

void TrajectoryTest::layerShowsTheWholePaths_data()
{
    QTest::addColumn<ViewportKind>("kind");

    QTest::newRow("raster") << ViewportKind::Raster;
    QTest::newRow("OpenGL") << ViewportKind::OpenGL;
}

void TrajectoryTest::layerShowsTheWholePaths()
{
    QFETCH(ViewportKind, kind);
    if (kind == ViewportKind::OpenGL && onRasterPlatform())
        QSKIP("no OpenGL viewport on this platform");
    setViewportKind(kind);
    dialog = std::make_unique<Demonstration>(nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    view = dialog->findChild<QGraphicsView*>("view");
    auto* start = dialog->findChild<QPushButton*>("btn_start");
    auto* stop = dialog->findChild<QPushButton*>("btn_stop");

    start->click();
    stop->click();
    play(900);
    compareWithWholePaths("after 900 frames", kind);

    // A smaller window maps the scene differently: the layer is drawn again.
    dialog->showNormal();
    dialog->resize(dialog->width() * 3 / 4, dialog->height() * 3 / 4);
    QTest::qWait(100);
    play(300);
    compareWithWholePaths("after a resize", kind);

    // A new run starts with new paths and nothing of the old ones.
    start->click();
    stop->click();
    play(400);
    compareWithWholePaths("after a new Start", kind);
}

QTEST_MAIN(TrajectoryTest)
#include "tst_trajectory.moc"
