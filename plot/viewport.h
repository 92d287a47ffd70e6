#pragma once

class QGraphicsView;
class QString;
class QWidget;

// The viewport every view of the program draws through: an OpenGL widget with multisampling
// where the machine has hardware OpenGL, the raster viewport with antialiasing elsewhere
// (offscreen platforms and software renderers, on which OpenGL composition is slow or crashes).
enum class ViewportKind
{
    Automatic,
    Raster,
    OpenGL
};

// Applies to views set up afterwards. The program keeps Automatic; tests and benchmarks ask
// for one kind explicitly.
void setViewportKind(ViewportKind kind);
// The kind that installViewport gives now, with Automatic resolved.
ViewportKind effectiveViewportKind();
void installViewport(QGraphicsView* view);
// The Automatic choice for a platform name and an OpenGL renderer string (empty when no
// context could be made).
ViewportKind viewportKindFor(const QString& platformName, const QString& renderer);

// The width in device pixels of the lines that carry the lesson (trajectories, the forecast
// line, the curve) on the widget's screen: one pixel per 1080 lines of the screen's device
// pixels, so that they read as wide on a screen of 2160 lines, whatever its pixel ratio.
int lessonLineWidth(const QWidget* widget);
