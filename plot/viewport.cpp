#include "plot/viewport.h"

#include <QGraphicsView>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPainter>
#include <QScreen>
#include <QStringList>
#include <QSurfaceFormat>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

ViewportKind requestedKind = ViewportKind::Automatic;

// Platforms without a native window surface, on which an OpenGL viewport crashes.
bool isRasterPlatform(const QString& platformName)
{
    return platformName == QLatin1String("offscreen") || platformName == QLatin1String("minimal");
}

bool isSoftwareRenderer(const QString& renderer)
{
    static const QStringList markers = {QStringLiteral("llvmpipe"), QStringLiteral("softpipe"),
                                        QStringLiteral("swrast"), QStringLiteral("software"),
                                        QStringLiteral("gdi generic")};
    for (const QString& marker : markers) {
        if (renderer.contains(marker, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

// The renderer of the machine's default OpenGL context, empty when none can be made. Making a
// context is slow, so this is asked once per process.
QString openGLRenderer()
{
    static const QString renderer = [] {
        QOpenGLContext context;
        if (!context.create()) {
            return QString();
        }
        QOffscreenSurface surface;
        surface.setFormat(context.format());
        surface.create();
        if (!context.makeCurrent(&surface)) {
            return QString();
        }
        const auto* text =
            reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
        const QString name = text != nullptr ? QString::fromLatin1(text) : QString();
        context.doneCurrent();
        return name;
    }();
    return renderer;
}

} // namespace

ViewportKind viewportKindFor(const QString& platformName, const QString& renderer)
{
    if (isRasterPlatform(platformName) || renderer.isEmpty() || isSoftwareRenderer(renderer)) {
        return ViewportKind::Raster;
    }
    return ViewportKind::OpenGL;
}

void setViewportKind(ViewportKind kind)
{
    requestedKind = kind;
}

ViewportKind effectiveViewportKind()
{
    if (requestedKind != ViewportKind::Automatic) {
        return requestedKind;
    }
    const QString platformName = QGuiApplication::platformName();
    // Checked before any context is made: on the offscreen platform one can be made and
    // still not be usable for a widget.
    if (isRasterPlatform(platformName)) {
        return ViewportKind::Raster;
    }
    return viewportKindFor(platformName, openGLRenderer());
}

void installViewport(QGraphicsView* view)
{
    if (effectiveViewportKind() == ViewportKind::OpenGL) {
        auto* widget = new QOpenGLWidget;
        QSurfaceFormat format;
        format.setSamples(4);
        widget->setFormat(format);
        view->setViewport(widget);
    } else {
        view->setRenderHint(QPainter::Antialiasing);
    }
}

int lessonLineWidth(const QWidget* widget)
{
    const QScreen* screen = widget->screen();
    const double lines = screen->size().height() * screen->devicePixelRatio();
    return std::max(1, int(std::lround(lines / 1080)));
}
