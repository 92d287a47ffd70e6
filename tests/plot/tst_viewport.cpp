/*
 * Checks how the kind of a graphics view's viewport, raster or OpenGL, is chosen and installed.
 * The choice is first tested as a plain function of platform and renderer names, then against the
 * machine the test runs on, and last by forcing each kind and inspecting the widget a view ends up
 * with. The forced kind is state shared by the whole process, so it has to be set before a view or
 * plot is given its viewport and put back after each test.
 */
#include "plot/plot.h"
#include "plot/viewport.h"
#include "screengrab.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QScreen>
#include <QtTest>

class ViewportTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void choice_data();
    void choice();
    void automaticOnThisMachine();
    void rasterKind();
    void openGLKind();
};

// Qt Test runs this after each test function and data row, also after a skip or a failure, so a
// forced kind can't leak into automaticOnThisMachine, which relies on Automatic being in force.
void ViewportTest::cleanup()
{
    setViewportKind(ViewportKind::Automatic);
}

void ViewportTest::choice_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("renderer");
    QTest::addColumn<ViewportKind>("kind");

    const QString hardware = QStringLiteral("Mesa Intel(R) UHD Graphics 620 (KBL GT2)");
    // The same hardware renderer appears with raster and with OpenGL platforms, so these rows show
    // that the platform alone can rule OpenGL out.
    QTest::newRow("offscreen") << "offscreen" << hardware << ViewportKind::Raster;
    QTest::newRow("minimal") << "minimal" << hardware << ViewportKind::Raster;
    QTest::newRow("xcb, hardware") << "xcb" << hardware << ViewportKind::OpenGL;
    QTest::newRow("wayland, hardware") << "wayland"
                                       << "AMD Radeon RX 6600" << ViewportKind::OpenGL;
    QTest::newRow("xcb, no context") << "xcb"
                                     << "" << ViewportKind::Raster;
    QTest::newRow("llvmpipe") << "xcb"
                              << "llvmpipe (LLVM 15.0.6, 256 bits)" << ViewportKind::Raster;
    QTest::newRow("softpipe") << "xcb"
                              << "softpipe" << ViewportKind::Raster;
    // The software renderers' names come in different letter cases, here capitals, and must be
    // recognised in each.
    QTest::newRow("swrast") << "xcb"
                            << "Mesa X11 SWRAST" << ViewportKind::Raster;
    QTest::newRow("software rasterizer") << "windows"
                                         << "Software Rasterizer" << ViewportKind::Raster;
}

void ViewportTest::choice()
{
    QFETCH(QString, platform);
    QFETCH(QString, renderer);
    QFETCH(ViewportKind, kind);

    QCOMPARE(viewportKindFor(platform, renderer), kind);
}

void ViewportTest::automaticOnThisMachine()
{
    if (onRasterPlatform()) {
        QCOMPARE(effectiveViewportKind(), ViewportKind::Raster);
        // A shown plot must not crash here.
        Plot plot(nullptr);
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        QVERIFY(qobject_cast<QOpenGLWidget*>(plot.findChild<QGraphicsView*>()->viewport()) ==
                nullptr);
        return;
    }
    // Finds the renderer's name independently of the code under test. glGetString needs a current
    // context, hence the offscreen surface in the context's own format; the name is copied into a
    // QString before the context is released.
    QOpenGLContext context;
    QVERIFY(context.create());
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    QVERIFY(context.makeCurrent(&surface));
    const QString renderer = QString::fromLatin1(
        reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER)));
    context.doneCurrent();

    QCOMPARE(effectiveViewportKind(), viewportKindFor(QGuiApplication::platformName(), renderer));
    // Pins the outcome itself, as the comparison above would also pass if both sides were wrong in
    // the same way.
    if (renderer.contains(QLatin1String("llvmpipe"))) {
        QCOMPARE(effectiveViewportKind(), ViewportKind::Raster);
    }
}

void ViewportTest::rasterKind()
{
    setViewportKind(ViewportKind::Raster);
    QCOMPARE(effectiveViewportKind(), ViewportKind::Raster);
    QGraphicsView view;
    installViewport(&view);
    QVERIFY(qobject_cast<QOpenGLWidget*>(view.viewport()) == nullptr);
    // A new QGraphicsView has no antialiasing hint, so it must come from installViewport.
    QVERIFY(view.renderHints().testFlag(QPainter::Antialiasing));
}

void ViewportTest::openGLKind()
{
    if (onRasterPlatform()) {
        QSKIP("An OpenGL viewport needs a windowing system");
    }
    setViewportKind(ViewportKind::OpenGL);
    QCOMPARE(effectiveViewportKind(), ViewportKind::OpenGL);

    QGraphicsScene scene(0, 0, 200, 100);
    scene.addRect(50, 25, 100, 50, QPen(Qt::NoPen), QBrush(Qt::red));
    QGraphicsView view(&scene);
    installViewport(&view);
    auto* widget = qobject_cast<QOpenGLWidget*>(view.viewport());
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->format().samples(), 4);

    // Larger than the 200 x 100 scene, so the whole rectangle is in sight without scrolling.
    view.resize(240, 140);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // A grab of the view itself would call the OpenGL widget's own empty paintGL, and a
    // software renderer on a busy machine may take a while over its first frame.
    const auto redOnScreen = [&view] {
        return redPixels(view.screen()->grabWindow(view.winId()).toImage());
    };
    // The rectangle covers 100 x 50 = 5000 pixels at a scale of one; 4000 leaves room for its
    // edges. The macro keeps events running while it polls, for up to ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(redOnScreen() > 4000, 10000);

    // The plots take the viewport the same way.
    Plot plot(nullptr);
    // The plot is never shown, so its viewport must already be in place after construction.
    QVERIFY(qobject_cast<QOpenGLWidget*>(plot.findChild<QGraphicsView*>()->viewport()) != nullptr);
}

QTEST_MAIN(ViewportTest)
#include "tst_viewport.moc"
