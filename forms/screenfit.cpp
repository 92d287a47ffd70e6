/*
 * Adapts a built window to its screen by changing fonts, sizes, spacings and pictures in place.
 * For large screens formScale works out a factor, and scaleForm multiplies the window's font, its
 * descendant widgets and their layouts by the factor it is given. For small ones
 * stepFontsDownUntil lowers the fonts a point at a time, laying the window out anew before it asks
 * the caller's test, and fitsOnScreen measures a layout against a screen. Nothing remembers the
 * original sizes, so the changes add up over repeated calls.
 */
#include "forms/screenfit.h"

#include <QFont>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QScreen>
#include <QSize>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr int designedEmblemSide = 200;
constexpr QSize smallestFormScreen(1024, 768);
constexpr QSize designedScreen(1920, 1080);
constexpr int legibleLinesPerScreen = 40;
constexpr double pointsPerInch = 72;

// The widgets of the window with a point size of their own; the others follow their parents.
QList<QWidget*> widgetsWithOwnFontSize(QWidget* window)
{
    QList<QWidget*> owners;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // The font attribute alone is not enough: a widget that set only its weight still inherits
        // its size.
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

int scaled(int size, double factor)
{
    // QWIDGETSIZE_MAX means "no maximum" and must stay as it is; other sizes are rounded, so 25 at
    // 1.5 becomes 38.
    return size >= QWIDGETSIZE_MAX ? size : qRound(size * factor);
}

QSize scaled(const QSize& size, double factor)
{
    return QSize(scaled(size.width(), factor), scaled(size.height(), factor));
}

void scaleLayout(QLayout* layout, double factor)
{
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(scaled(margins.left(), factor), scaled(margins.top(), factor),
                               scaled(margins.right(), factor), scaled(margins.bottom(), factor));
    // Grid and form layouts hold two spacings that may differ, so each is scaled by itself; box
    // layouts have just one.
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        grid->setHorizontalSpacing(scaled(grid->horizontalSpacing(), factor));
        grid->setVerticalSpacing(scaled(grid->verticalSpacing(), factor));
    } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        form->setHorizontalSpacing(scaled(form->horizontalSpacing(), factor));
        form->setVerticalSpacing(scaled(form->verticalSpacing(), factor));
    } else {
        layout->setSpacing(scaled(layout->spacing(), factor));
    }
    // Only spacers are handled here. Nested layouts are reached by scaleForm's own search, and
    // scaling them here too would apply the factor twice.
    for (int i = 0; i < layout->count(); ++i) {
        if (QSpacerItem* spacer = layout->itemAt(i)->spacerItem()) {
            const QSize hint = scaled(spacer->sizeHint(), factor);
            const QSizePolicy policy = spacer->sizePolicy();
            // changeSize resets both policies to Minimum unless they are passed again, which would
            // stop the growing gaps from growing. It also takes effect only after the layout is
            // invalidated, as below.
            spacer->changeSize(hint.width(), hint.height(), policy.horizontalPolicy(),
                               policy.verticalPolicy());
        }
    }
    layout->invalidate();
}

} // namespace

void scaleWidget(QWidget* widget, double factor)
{
    widget->setMinimumSize(scaled(widget->minimumSize(), factor));
    widget->setMaximumSize(scaled(widget->maximumSize(), factor));
    // A widget without its own size already follows its scaled parent; setting a font here would
    // scale it a second time.
    if (widget->testAttribute(Qt::WA_SetFont) &&
        (widget->font().resolveMask() & QFont::SizeResolved)) {
        QFont font = widget->font();
        font.setPointSize(qRound(font.pointSize() * factor));
        widget->setFont(font);
    }
    if (auto* label = qobject_cast<QLabel*>(widget); label && !label->pixmap().isNull()) {
        const QPixmap picture = label->pixmap();
        label->setPixmap(picture.scaled(scaled(picture.size(), factor), Qt::KeepAspectRatio,
                                        Qt::SmoothTransformation));
    }
}

double formScale(const QSize& screen)
{
    // The tighter direction decides, and the factor never falls below 1: 2560 x 1440 gives 1.33,
    // 3840 x 1080 gives 1, and 1366 x 768 gives 1 instead of 0.71.
    return std::max(1.0, std::min(double(screen.width()) / designedScreen.width(),
                                  double(screen.height()) / designedScreen.height()));
}

void scaleForm(QWidget* window, double factor)
{
    if (factor == 1.0)
        return;
    QFont font = window->font();
    font.setPointSize(qRound(font.pointSize() * factor));
    // Reaches the widgets that inherit their size; the loop below then handles those with their
    // own. The search leaves out the window itself, so its minimum and maximum sizes stay
    // unscaled.
    window->setFont(font);
    for (QWidget* widget : window->findChildren<QWidget*>())
        scaleWidget(widget, factor);
    for (QLayout* layout : window->findChildren<QLayout*>())
        scaleLayout(layout, factor);
}

// A widget's size hint and a minimum that its layout sets for it follow
// its contents only once that layout has been activated again.
void relayout(QWidget* window)
{
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // findChildren lists a parent before its descendants, so going backwards renews the innermost
    // layouts first and each outer one reads hints that are already up to date.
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

bool fitsOnScreen(QWidget* widget, const QSize& screen, const QList<QLabel*>& oneLine)
{
    // Unwrapped, these labels demand the full width of their text, so a window that would fit only
    // by breaking them counts as too wide. Wrapping is switched on again afterwards whatever it
    // was before, so pass only labels that wrap.
    for (QLabel* label : oneLine)
        label->setWordWrap(false);
    QLayout* layout = widget->layout();
    layout->activate();
    QSize minimum = layout->totalMinimumSize().expandedTo(widget->minimumSize());
    // Wrapped texts need more height the narrower they are; the height is taken at the full screen
    // width.
    if (layout->hasHeightForWidth())
        minimum.setHeight(std::max(minimum.height(), layout->totalHeightForWidth(screen.width())));
    for (QLabel* label : oneLine)
        label->setWordWrap(true);
    return minimum.width() <= screen.width() && minimum.height() <= screen.height();
}

int stepFontsDownUntil(QWidget* window, const std::function<bool()>& fits,
                       const std::function<void()>& sizeToFonts, int minimumPointSize)
{
    // Collected once, so the callbacks must not delete these widgets. The window's own font is not
    // among them.
    const QList<QWidget*> owners = widgetsWithOwnFontSize(window);
    int smallest = INT_MAX;
    for (const QWidget* widget : owners)
        smallest = std::min(smallest, widget->font().pointSize());
    int steps = 0;
    for (;; ++steps) {
        if (sizeToFonts)
            sizeToFonts();
        relayout(window);
        // Also stops at the minimum without a fit: with 16 the smallest font and a minimum of 12
        // it returns 4 at the latest. All fonts drop by the same number of points, so 16 and 21
        // end as 12 and 17.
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

int legiblePointSize(const QWidget* widget)
{
    const double pixels = double(widget->screen()->size().height()) / legibleLinesPerScreen;
    // Turns a fortieth of the screen's height into points, rounded up: 1080 pixels at 96 dpi give
    // 27 pixels, or 20.25 points, so 21.
    return int(std::ceil(pixels * pointsPerInch / widget->logicalDpiY()));
}

bool belowFormSize(const QSize& screen)
{
    return screen.width() < smallestFormScreen.width() ||
           screen.height() < smallestFormScreen.height();
}

int emblemSide(int screenWidth)
{
    // Multiplies before the integer division to keep precision: a width of 800 gives 156, and from
    // 1024 upwards the side stays 200.
    return std::min(designedEmblemSide,
                    designedEmblemSide * screenWidth / smallestFormScreen.width());
}

void fitEmblem(QLabel* emblem, QLabel* institution, int side)
{
    if (side >= designedEmblemSide)
        return;
    emblem->setPixmap(
        emblem->pixmap().scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The label's minimum of 200 from createInstitutionLabel would otherwise keep the column wide
    // under the smaller emblem.
    institution->setMinimumWidth(side);
}
