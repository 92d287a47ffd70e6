#pragma once

// What the GUI tests see on the screen, with either viewport.

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QOpenGLWidget>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

// Platforms without a windowing system, on which views draw through the raster viewport only.
inline bool onRasterPlatform()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

// The widget as it is on the screen once it has settled: a software OpenGL frame can take a
// good part of a second, more on a busy machine. A grab of the widget itself would call an OpenGL
// viewport's own empty paintGL.
inline QImage onScreen(QWidget* widget)
{
    // An OpenGL viewport tells when its newest frame has reached the window.
    for (QOpenGLWidget* viewport : widget->findChildren<QOpenGLWidget*>()) {
        QSignalSpy swapped(viewport, &QOpenGLWidget::frameSwapped);
        viewport->update();
        swapped.wait(10000);
    }
    const auto grab = [widget] {
        const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
        return widget->screen()
            ->grabWindow(widget->window()->winId(), at.x(), at.y(), widget->width(),
                         widget->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    QTest::qWait(100);
    QImage image = grab();
    for (int attempt = 0; attempt < 30; ++attempt) {
        QTest::qWait(100);
        const QImage again = grab();
        if (again == image)
            break;
        image = again;
    }
    return image;
}

// The largest difference of two colours in one channel, in levels.
inline int colourDifference(QRgb p, QRgb q)
{
    return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                     std::abs(qBlue(p) - qBlue(q))});
}

// Pixels whose colours differ by more than the given number of levels in some channel.
inline int differingPixels(const QImage& a, const QImage& b, int levels = 0)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += colourDifference(a.pixel(x, y), b.pixel(x, y)) > levels;
    }
    return count;
}

// Pixels of a clear red, as red strokes draw them.
inline int redPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            count += colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
        }
    }
    return count;
}
