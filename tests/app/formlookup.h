#pragma once

#include <QRect>
#include <QWidget>

// Finds a form's widget by its object name, warning when the form lacks it.
template <typename Widget> Widget* child(QWidget* window, const char* name)
{
    auto* widget = window->findChild<Widget*>(QString::fromLatin1(name));
    if (!widget)
        qWarning("no %s in the window", name);
    return widget;
}

// A widget's rectangle in its window's coordinates, to compare widgets of different layouts.
inline QRect geometryIn(QWidget* window, QWidget* widget)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}
