#include "forms/screenfit.h"

#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QSize>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace {

constexpr int designedEmblemSide = 200;
constexpr QSize smallestFormScreen(1024, 768);

// The widgets of the window with a point size of their own; the others follow their parents.
QList<QWidget*> widgetsWithOwnFontSize(QWidget* window)
{
    QList<QWidget*> owners;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->testAttribute(Qt::WA_SetFont) &&
            (widget->font().resolveMask() & QFont::SizeResolved))
            owners.append(widget);
    }
    return owners;
}

// A widget under a style sheet takes its font from the sheet's style, which can keep one it
// handed down before; polished again, it hands down the new ones.
void handStyleSheetFontsDown(QWidget* window)
{
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->styleSheet().isEmpty())
            widget->setStyleSheet(widget->styleSheet());
    }
}

// Brings every layout of the window up to date at once, the innermost first, as the event loop
// would in its own time: a widget's size hint and a minimum that its layout sets for it follow
// its contents only once that layout has been activated again.
void relayout(QWidget* window)
{
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget) {
        (*widget)->updateGeometry();
        if (QLayout* layout = (*widget)->layout()) {
            layout->invalidate();
            layout->activate();
        }
    }
    window->layout()->invalidate();
    window->layout()->activate();
}

} // namespace

bool fitsOnScreen(QWidget* widget, const QSize& screen, const QList<QLabel*>& oneLine)
{
    for (QLabel* label : oneLine)
        label->setWordWrap(false);
    QLayout* layout = widget->layout();
    layout->activate();
    QSize minimum = layout->totalMinimumSize().expandedTo(widget->minimumSize());
    if (layout->hasHeightForWidth())
        minimum.setHeight(std::max(minimum.height(), layout->totalHeightForWidth(screen.width())));
    for (QLabel* label : oneLine)
        label->setWordWrap(true);
    return minimum.width() <= screen.width() && minimum.height() <= screen.height();
}

int stepFontsDownUntil(QWidget* window, const std::function<bool()>& fits,
                       const std::function<void()>& sizeToFonts, int minimumPointSize)
{
    const QList<QWidget*> owners = widgetsWithOwnFontSize(window);
    int smallest = INT_MAX;
    for (const QWidget* widget : owners)
        smallest = std::min(smallest, widget->font().pointSize());
    int steps = 0;
    for (;; ++steps) {
        if (sizeToFonts)
            sizeToFonts();
        relayout(window);
        if (fits() || smallest - steps <= minimumPointSize)
            return steps;
        for (QWidget* widget : owners) {
            QFont font = widget->font();
            font.setPointSize(font.pointSize() - 1);
            widget->setFont(font);
        }
        handStyleSheetFontsDown(window);
    }
}

bool belowFormSize(const QSize& screen)
{
    return screen.width() < smallestFormScreen.width() ||
           screen.height() < smallestFormScreen.height();
}

int emblemSide(int screenWidth)
{
    return std::min(designedEmblemSide,
                    designedEmblemSide * screenWidth / smallestFormScreen.width());
}

void fitEmblem(QLabel* emblem, QLabel* institution, int side)
{
    if (side >= designedEmblemSide)
        return;
    emblem->setPixmap(
        emblem->pixmap().scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    institution->setMinimumWidth(side);
}
