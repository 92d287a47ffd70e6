#include "app/about.h"
#include "app/mainwindow.h"
#include "axesfault.h"
#include "demonstration/demonstration.h"
#include "demonstration/runstate.h"
#include "gas/constants.h"
#include "gas/substeps.h"
#include "menudialogs.h"
#include "plot/graphview.h"
#include "screengrab.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A gas as the spin boxes set it; 0 leaves a box at the form's initial value.
struct Gas
{
    int count = 0;
    int radius = 0;
    int massFirst = 0;
    int massSecond = 0;
};

// The lecture-room screens, as the desktop reports them (a screen with a device pixel ratio of
// 2 reports half its pixels), the form font's point size on each at a ratio of 1 (a screen of
// 3840 x 2160 shows the form of 1920 x 1080 twice as large), the forecasts' and values' point
// size, never smaller than reads from the back of the hall, that of the results' captions and
// the parameter panel, no smaller either where the screen has the room, and whether it has,
// whether the lecturer can enlarge the
// results until their digits are 3 % of the screen's height, and whether it has the room for
// graphs as tall as their legends need to read from the back of the hall.
struct Screen
{
    QSize size;
    int pointSize;
    int numberPoints;
    int panelPoints;
    bool legiblePanel;
    bool enlargesToAThirtieth;
    bool legibleGraphs;
};
const Screen screens[] = {{QSize(640, 480), 7, 9, 7, false, false, false},
                          {QSize(800, 600), 14, 14, 14, true, false, true},
                          {QSize(1024, 768), 15, 15, 15, true, true, true},
                          {QSize(1366, 768), 15, 15, 15, true, true, true},
                          {QSize(1920, 1080), 17, 21, 21, true, true, true},
                          {QSize(3840, 2160), 34, 41, 41, true, true, true}};

const Screen& currentScreen()
{
    const QSize size = QGuiApplication::primaryScreen()->size();
    return *std::find_if(std::begin(screens), std::end(screens),
                         [size](const Screen& screen) { return screen.size == size; });
}

const char* const numberLabels[] = {"expectancy_first", "free_path_length_first",
                                    "expectancy_second", "free_path_length_second"};

QRect onScreenGeometry(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// Where the window system has the window. A full-screen widget's own geometry can keep the
// position it had before the window manager moved it.
QRect windowGeometry(const QWidget* window)
{
    return window->windowHandle()->frameGeometry();
}

bool coversItsScreen(const QWidget* window)
{
    return windowGeometry(window) == window->screen()->geometry();
}

// The first shown widget of the window that reaches past the screen's edge, or an empty text.
QString widgetOffScreen(QWidget* window)
{
    const QRect screen = window->screen()->geometry();
    if (!screen.contains(windowGeometry(window)))
        return QString("the window, %1 x %2")
            .arg(windowGeometry(window).width())
            .arg(windowGeometry(window).height());
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisible() && !screen.contains(onScreenGeometry(widget)))
            return QString("%1 at %2")
                .arg(widget->objectName(), QVariant(onScreenGeometry(widget)).toString());
    }
    return QString();
}

// The form's point size at the screen's device pixel ratio: a ratio of 2 lays out as the screen
// of half the pixels, which is 1920 x 1080.
int formPointSize(const Screen& screen, const QWidget* window)
{
    return window->devicePixelRatioF() >= 2 ? 17 : screen.pointSize;
}

// The texts over the view and the graphs read from the back of a hall where their pixels are a
// fortieth of the screen's height: the point size that gives them that many.
int legiblePoints(const QWidget* window)
{
    const double pixels = window->screen()->size().height() / 40.0;
    return int(std::ceil(pixels * 72 / window->logicalDpiY()));
}

// The point sizes at the normal size of the texts over the view and of the legends and axes
// over the graphs: the form's where it reads from the back of the hall, and the least that reads
// there where it does not, over the graphs where the screen has the room.
struct OverPoints
{
    int view;
    int graphs;
};
OverPoints overPoints(const QWidget* window, int pointSize)
{
    const int legible = std::max(pointSize, legiblePoints(window));
    return {legible, currentScreen().legibleGraphs ? legible : pointSize};
}

// The texts of the parameter panel: its captions, group titles, spin boxes and buttons.
QList<const QWidget*> panelTexts(const QWidget* window)
{
    QList<const QWidget*> texts;
    for (const QWidget* widget : window->findChild<QWidget*>("widget1")->findChildren<QWidget*>()) {
        if (qobject_cast<const QLabel*>(widget) || qobject_cast<const QGroupBox*>(widget) ||
            qobject_cast<const QSpinBox*>(widget) || qobject_cast<const QPushButton*>(widget))
            texts << widget;
    }
    return texts;
}

// The results' captions: the boxes' titles with their units, the counts of paths beside them,
// and the words that tell a forecast from a value.
const char* const captionTexts[] = {"groupBox_5", "paths_first",  "label_8",  "label_9",
                                    "groupBox_6", "paths_second", "label_11", "label_13"};

// The first of the forecasts and values, of the texts over the view and the graphs, the axes'
// numbers among them, and of the parameter panel's texts that is smaller on the screen than a
// fortieth of its height, or an empty text; the graphs' and the panel's only where the screen
// has the room for them.
QString textTooSmall(const QWidget* window)
{
    QList<const QWidget*> texts;
    if (currentScreen().legiblePanel) {
        texts << panelTexts(window);
        for (const char* name : captionTexts)
            texts << window->findChild<QWidget*>(name);
    }
    for (const char* name : numberLabels)
        texts << window->findChild<QWidget*>(name);
    for (const char* name : {"run_state", "value_measured", "exact_mode"})
        texts << window->findChild<QWidget*>(name);
    if (currentScreen().legibleGraphs) {
        for (const char* name :
             {"dense_forecast_first", "measured_first", "dense_forecast_second", "measured_second"})
            texts << window->findChild<QWidget*>(name);
        for (const char* name : {"plot_first", "plot_second"})
            texts << window->findChild<QWidget*>(name)->findChild<GraphView*>();
    }
    const int height = window->screen()->size().height();
    for (const QWidget* text : texts) {
        const int pixels = QFontInfo(text->font()).pixelSize();
        if (40 * pixels < height)
            return QString("%1 in %2 pixels on a screen %3 high")
                .arg(text->objectName().isEmpty() ? text->parentWidget()->objectName()
                                                  : text->objectName())
                .arg(pixels)
                .arg(height);
    }
    return QString();
}

// The height of the label's digits as a share of the screen's height.
double digitShare(const QLabel* label)
{
    const QFontMetricsF metrics(label->font());
    return metrics.tightBoundingRect("0123456789").height() / label->screen()->size().height();
}

// Each number whole, the one shown and any up to the largest: forecasts and values on the
// largest screen stay below 10000 nm, and a number takes two decimals.
QString numberNotWhole(const QWidget* window)
{
    for (const char* name : numberLabels) {
        const auto* label = window->findChild<QLabel*>(name);
        const QFontMetrics metrics(label->font());
        const int room = label->contentsRect().width();
        if (label->width() < 60)
            return QString("%1 is %2 wide").arg(name).arg(label->width());
        for (char digit = '0'; digit <= '9'; ++digit) {
            for (const QString& number :
                 {label->text(), QString(4, digit) + '.' + QString(2, digit)}) {
                if (metrics.horizontalAdvance(number) > room)
                    return QString("%1 has %2 pixels for %3").arg(name).arg(room).arg(number);
            }
        }
    }
    return QString();
}

// The first button of the panel too narrow for its text, or an empty text.
QString buttonCut(const QWidget* window)
{
    for (const char* name : {"btn_start", "btn_stop", "btn_menu"}) {
        const auto* button = window->findChild<QPushButton*>(name);
        if (button->minimumSizeHint().width() > button->width())
            return QString("%1 is %2 wide for %3")
                .arg(name)
                .arg(button->width())
                .arg(button->minimumSizeHint().width());
    }
    return QString();
}

// A label over the view that shows all its text inside the view.
QString overlayNotWhole(const QWidget* window, const char* name)
{
    const auto* label = window->findChild<QLabel*>(name);
    const auto* view = window->findChild<QWidget*>("view");
    if (!label->isVisible() || label->text().isEmpty())
        return QString("%1 is not shown").arg(name);
    if (!view->rect().contains(label->geometry()))
        return QString("%1 lies outside the view").arg(name);
    if (label->sizeHint().width() > label->width() || label->sizeHint().height() > label->height())
        return QString("%1 is cut: %2 x %3 for %4 x %5")
            .arg(name)
            .arg(label->width())
            .arg(label->height())
            .arg(label->sizeHint().width())
            .arg(label->sizeHint().height());
    return QString();
}

// The first part of the dialog that reaches past the screen or is cut: a widget, a number or a
// text over the view; empty where the whole dialog shows.
QString dialogNotWhole(QWidget* dialog)
{
    const QString off = widgetOffScreen(dialog);
    if (!off.isEmpty())
        return off + " reaches past the screen";
    for (const QString& cut : {numberNotWhole(dialog), buttonCut(dialog)}) {
        if (!cut.isEmpty())
            return cut;
    }
    for (const char* name : {"run_state", "key_hints"}) {
        const QString overlay = overlayNotWhole(dialog, name);
        if (!overlay.isEmpty())
            return overlay;
    }
    return QString();
}

bool fitsOnOneLine(const QLabel* label)
{
    const QFontMetrics metrics(label->font());
    return metrics.horizontalAdvance(label->text()) <= label->contentsRect().width() &&
           label->contentsRect().height() < 2 * metrics.lineSpacing();
}

// Where the picture differs from the same picture without the trajectories by more than the
// given number of levels in some channel.
QImage trajectoryMask(const QImage& picture, const QImage& withoutTrajectories, int levels)
{
    QImage mask(picture.size(), QImage::Format_Mono);
    mask.fill(0);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            const QRgb q = withoutTrajectories.pixel(x, y);
            mask.setPixel(x, y,
                          std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))}) > levels);
        }
    }
    return mask;
}

int maskedPixels(const QImage& mask)
{
    int count = 0;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x)
            count += mask.pixelIndex(x, y);
    }
    return count;
}

// Masked pixels of a picture at twice the resolution with no masked pixel of the half-size
// mask within a pixel of where they fall on it.
int strayPixels(const QImage& fine, const QImage& coarse)
{
    int count = 0;
    for (int y = 0; y < fine.height(); ++y) {
        for (int x = 0; x < fine.width(); ++x) {
            if (!fine.pixelIndex(x, y))
                continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy) {
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const QPoint at(x / 2 + dx, y / 2 + dy);
                    near = coarse.valid(at) && coarse.pixelIndex(at);
                }
            }
            count += !near;
        }
    }
    return count;
}

// The share of the masked pixels that lie in a 2 x 2 block (at even coordinates) of more than
// one colour. A picture scaled up from one of half the size has none.
double shareInFineBlocks(const QImage& picture, const QImage& mask)
{
    int masked = 0;
    int fine = 0;
    for (int y = 0; y + 1 < picture.height(); y += 2) {
        for (int x = 0; x + 1 < picture.width(); x += 2) {
            const int inBlock = mask.pixelIndex(x, y) + mask.pixelIndex(x + 1, y) +
                                mask.pixelIndex(x, y + 1) + mask.pixelIndex(x + 1, y + 1);
            const QRgb corner = picture.pixel(x, y);
            const bool oneColour = picture.pixel(x + 1, y) == corner &&
                                   picture.pixel(x, y + 1) == corner &&
                                   picture.pixel(x + 1, y + 1) == corner;
            masked += inBlock;
            fine += oneColour ? 0 : inBlock;
        }
    }
    return masked > 0 ? double(fine) / masked : 0;
}

// The view drawn into an image at a device pixel ratio of 1, as a screen of half the pixels
// shows it.
QImage atRatioOne(QGraphicsView* view)
{
    QImage image(view->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    // The widget's own render, frame and all, not the view's render of its scene.
    static_cast<QWidget*>(view)->render(&image);
    return image;
}

// A grey of the box's edge: light channels equal, darker than white blended half with it.
bool isEdgeGrey(QRgb pixel)
{
    const int lightest = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    const int darkest = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    return lightest < 200 && lightest - darkest < 30;
}

// The middle of a side of the box on the view where no text lies over it, and no grey of the
// box's edge within two pixels across it there; empty where every side shows its edge.
QString edgeNotDrawn(QGraphicsView* view, const QRect& box)
{
    const QImage shown = onScreen(view);
    const qreal ratio = view->devicePixelRatioF();
    const QPoint offset = view->viewport()->pos();
    const QPoint centre = box.center();
    const std::pair<QPoint, QPoint> sides[] = {{QPoint(box.left(), centre.y()), QPoint(1, 0)},
                                               {QPoint(box.right(), centre.y()), QPoint(1, 0)},
                                               {QPoint(centre.x(), box.top()), QPoint(0, 1)},
                                               {QPoint(centre.x(), box.bottom()), QPoint(0, 1)}};
    for (const auto& [middle, across] : sides) {
        bool covered = false;
        for (const QWidget* text : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (text != view->viewport() && text->isVisible() &&
                text->geometry().adjusted(-3, -3, 3, 3).contains(middle + offset))
                covered = true;
        }
        if (covered)
            continue;
        bool grey = false;
        for (int step = -2; step <= 2 && !grey; ++step) {
            const QPoint at = ((middle + offset + step * across) * ratio);
            grey = shown.valid(at) && isEdgeGrey(shown.pixel(at));
        }
        if (!grey)
            return QString("no edge at %1, %2 of the view")
                .arg(middle.x() + offset.x())
                .arg(middle.y() + offset.y());
    }
    return QString();
}

// The first fault of a species' graph, its legend and its count of paths: the nm axis with
// fewer than three numbers, a number under the legend or touching another, the legend cut, or
// the count over the box's title; the nm axis's numbers are counted into labels.
QString graphFault(const QWidget* window, const QString& suffix, int* labels)
{
    // The legend is placed anew once the texts a frame wrote have laid it out.
    QCoreApplication::sendPostedEvents();
    const auto* plot = window->findChild<QWidget*>("plot_" + suffix);
    auto* view = plot->findChild<GraphView*>();
    const auto* legend = window->findChild<QWidget*>("legend_" + suffix);
    const QRect over(view->viewport()->mapFrom(plot, legend->pos()), legend->size());
    const GraphView::Axes axes = view->axes();
    *labels = labelCount(axes, GraphView::Label::nanometres);
    const QString fault = axesFault(axes, view->viewport()->rect(), over);
    if (!fault.isEmpty())
        return QString("%1: %2").arg(suffix, fault);
    if (!view->viewport()->rect().contains(over) || legend->sizeHint().width() > legend->width())
        return QString("%1: the legend is cut, %2 x %3 for %4 x %5")
            .arg(suffix)
            .arg(legend->width())
            .arg(legend->height())
            .arg(legend->sizeHint().width())
            .arg(legend->sizeHint().height());
    const auto* count = window->findChild<QLabel*>("paths_" + suffix);
    const auto* box = static_cast<const QGroupBox*>(count->parentWidget());
    const QFontMetrics metrics(count->font());
    const int textLeft = count->geometry().right() - metrics.horizontalAdvance(count->text());
    if (!box->rect().contains(count->geometry()) ||
        textLeft <= QFontMetrics(box->font()).horizontalAdvance(box->title()) ||
        count->height() < metrics.height())
        return QString("%1: the count of paths \"%2\" is not whole beside the title")
            .arg(suffix, count->text());
    return QString();
}

// The choices over the view whole inside it, clear of the run's state or of the warning that
// takes its place.
QString choicesFault(const QWidget* window)
{
    const auto* row = window->findChild<QWidget*>("mode_row");
    const auto* view = window->findChild<QWidget*>("view");
    const auto* state = window->findChild<QWidget*>("run_state");
    if (!view->rect().contains(row->geometry()))
        return "the choices lie outside the view";
    if (state->isVisible() && row->geometry().intersects(state->geometry()))
        return QString("the choices reach down to %1 over the run's state, %2 to %3 across")
            .arg(row->geometry().bottom())
            .arg(row->geometry().left())
            .arg(state->geometry().right());
    for (const auto* box : row->findChildren<QCheckBox*>()) {
        if (box->sizeHint().width() > box->width())
            return QString("%1 is cut").arg(box->objectName());
    }
    return QString();
}

} // namespace

Q_DECLARE_METATYPE(Gas)

// The three windows full screen on the screen the test runs on, under a window manager.
class ScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void demonstrationFits_data();
    void demonstrationFits();
    void menuAndAboutFit();
    void enlargedResults();
    void trajectoryAtDeviceResolution();

private:
    std::unique_ptr<Demonstration> showDemonstration();
};

void ScreensTest::initTestCase()
{
    const QSize size = QGuiApplication::primaryScreen()->size();
    QVERIFY2(
        std::any_of(std::begin(screens), std::end(screens),
                    [size](const Screen& screen) { return screen.size == size; }),
        qPrintable(
            QString("no lecture-room screen is %1 x %2").arg(size.width()).arg(size.height())));
}

std::unique_ptr<Demonstration> ScreensTest::showDemonstration()
{
    auto dialog = std::make_unique<Demonstration>(nullptr);
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        qWarning("the dialog was not exposed");
    // The window manager gives a full-screen window the whole screen.
    if (!QTest::qWaitFor([&dialog] { return coversItsScreen(dialog.get()); }))
        qWarning("the dialog never covered the screen: is a window manager running?");
    return dialog;
}

void ScreensTest::demonstrationFits_data()
{
    QTest::addColumn<Gas>("gas");

    // Each CTest entry runs on one of the screens; the rows of the others wait for theirs.
    const QSize current = currentScreen().size;
    const std::pair<const char*, Gas> gases[] = {
        {"defaults", Gas{}}, {"sparsest", Gas{100, 2, 1, 99}}, {"densest", Gas{500, 10, 0, 0}}};
    for (const Screen& screen : screens) {
        if (screen.size != current)
            continue;
        for (const auto& [name, gas] : gases) {
            QTest::addRow("%dx%d %s", screen.size.width(), screen.size.height(), name) << gas;
        }
    }
}

void ScreensTest::demonstrationFits()
{
    QFETCH(Gas, gas);
    const auto dialog = showDemonstration();
    const int pointSize = formPointSize(currentScreen(), dialog.get());
    QVERIFY(coversItsScreen(dialog.get()));

    const auto set = [&dialog](const char* name, int value) {
        if (value > 0)
            dialog->findChild<QSpinBox*>(name)->setValue(value);
    };
    set("num_particles_type_1", gas.count);
    set("num_particles_type_2", gas.count);
    set("radius_type_1", gas.radius);
    set("radius_type_2", gas.radius);
    set("mass_type_1", gas.massFirst);
    set("mass_type_2", gas.massSecond);
    QTest::mouseClick(dialog->findChild<QPushButton*>("btn_start"), Qt::LeftButton);
    // A gas slower than the clock runs for longer than the seconds its rate is measured over.
    const bool slow = dialog->runParticles() && dialog->runSchedule().clockRate() < 1;
    for (int step = 0; step < (slow ? 240 : 30); ++step)
        dialog->advanceBy(frameTime);
    QTest::qWait(50);

    // The model's time, and the rate of a slow gas, written in the form's font or larger.
    const auto* state = dialog->findChild<QLabel*>("run_state");
    if (dialog->runParticles()) {
        QVERIFY2(state->text().contains(QString::fromUtf8("Время модели")),
                 qPrintable(state->text()));
        QCOMPARE(state->text().contains(QString::fromUtf8("Медленнее часов")), slow);
    }
    QVERIFY(state->font().pointSize() >= pointSize);

    // Every widget on the screen and every number whole, and the state of the run and the keys
    // whole over the view: a gas that cannot be says so.
    const QString notWhole = dialogNotWhole(dialog.get());
    QVERIFY2(notWhole.isEmpty(), qPrintable(notWhole));
    // 17 points wherever they fit, and no fewer than the screen needs; the forecasts and values,
    // and the results' captions and the parameter panel where the screen has the room, no
    // smaller than reads from the back of the hall, the other texts giving them room.
    QCOMPARE(dialog->findChild<QWidget*>("key_hints")->font().pointSize(), pointSize);
    for (const char* name : captionTexts)
        QVERIFY2(dialog->findChild<QWidget*>(name)->font().pointSize() ==
                     currentScreen().panelPoints,
                 name);
    for (const char* name : numberLabels)
        QVERIFY2(dialog->findChild<QWidget*>(name)->font().pointSize() ==
                     currentScreen().numberPoints,
                 name);
    // Every text of the panel in its font, down to the spin boxes' own lines; at a device pixel
    // ratio of 2 the screen of half the pixels sets it.
    const int panelPoints = currentScreen().panelPoints;
    for (const char* box : {"groupBox_2", "groupBox", "groupBox_3"}) {
        auto* group = dialog->findChild<QWidget*>(box);
        QList<QWidget*> texts = group->findChildren<QWidget*>();
        texts << group;
        for (const QWidget* widget : texts)
            QVERIFY2(widget->font().pointSize() == panelPoints,
                     qPrintable(QString("%1 in %2").arg(widget->objectName(), box)));
    }
    for (const char* name : {"btn_start", "btn_stop", "btn_menu"})
        QVERIFY2(dialog->findChild<QWidget*>(name)->font().pointSize() == panelPoints, name);

    // Each graph's axes, legend and count whole and apart, and they and the choices over the
    // view in the form's font.
    // A gas that cannot be has no run, and its graphs no axes.
    int labels[2] = {0, 0};
    for (int k = 0; k < 2 && dialog->runParticles(); ++k) {
        const QString graph = graphFault(dialog.get(), k == 0 ? "first" : "second", &labels[k]);
        QVERIFY2(graph.isEmpty(), qPrintable(graph));
    }
    const QFont legend = dialog->findChild<QWidget*>("measured_first")->font();
    const QFont numbers = dialog->findChild<QWidget*>("expectancy_first")->font();
    const QFont panel = dialog->findChild<QWidget*>("btn_start")->font();
    qInfo("nm labels %d and %d, legends %d pt (%d px), numbers %d pt (%d px), form %d pt, panel "
          "%d pt (%d px); %s",
          labels[0], labels[1], legend.pointSize(), QFontInfo(legend).pixelSize(),
          numbers.pointSize(), QFontInfo(numbers).pixelSize(), pointSize, panel.pointSize(),
          QFontInfo(panel).pixelSize(), qPrintable(state->text().section('\n', 0, 0)));
    // The numbers the lesson is about at least as large as the legends beside them.
    QVERIFY2(numbers.pointSize() >= legend.pointSize(),
             qPrintable(QString("numbers %1 pt, legends %2 pt")
                            .arg(numbers.pointSize())
                            .arg(legend.pointSize())));
    const QString choices = choicesFault(dialog.get());
    QVERIFY2(choices.isEmpty(), qPrintable(choices));
    // The texts over the graphs and the view, the axes' numbers among them, in the form's font
    // where it reads from the back of the hall, and no smaller than reads there where it does
    // not.
    const OverPoints over = overPoints(dialog.get(), pointSize);
    for (const char* name : {"value_measured", "exact_mode"})
        QVERIFY2(dialog->findChild<QWidget*>(name)->font().pointSize() == over.view, name);
    for (const char* name :
         {"dense_forecast_first", "measured_first", "dense_forecast_second", "measured_second"})
        QVERIFY2(dialog->findChild<QWidget*>(name)->font().pointSize() == over.graphs, name);
    for (const char* name : {"plot_first", "plot_second"})
        QVERIFY2(dialog->findChild<QWidget*>(name)->findChild<GraphView*>()->font().pointSize() ==
                     over.graphs,
                 name);
    const QString small = textTooSmall(dialog.get());
    QVERIFY2(small.isEmpty(), qPrintable(small));

    // Each graph as tall as its legend, as large as it reads, needs, or as tall as the screen
    // has room for on the way there; whole inside its box's frame, with no more room under it
    // than the margin of the box's layout.
    const int normalGraph = 130 * std::max(17, pointSize) / 17;
    const int legibleGraph = qRound(normalGraph * double(over.view) / pointSize);
    for (const char* name : {"plot_first", "plot_second"}) {
        const auto* plot = dialog->findChild<QWidget*>(name);
        const QWidget* box = plot->parentWidget();
        if (currentScreen().legibleGraphs)
            QCOMPARE(plot->height(), legibleGraph);
        QVERIFY2(plot->height() >= normalGraph && plot->height() <= legibleGraph,
                 qPrintable(QString("%1 is %2 high").arg(name).arg(plot->height())));
        QVERIFY2(box->contentsRect().contains(plot->geometry()), name);
        const int under = box->contentsRect().bottom() - plot->geometry().bottom();
        QVERIFY2(under <= box->layout()->contentsMargins().bottom(),
                 qPrintable(QString("%1 pixels under %2").arg(under).arg(name)));
        // The box is no taller than its title, its numbers and its graph need.
        QCOMPARE(box->height(), box->minimumSizeHint().height());
    }

    // The view takes the height the results strip does not need: between the view and the
    // strip, inside the strip and under it no more room than the layouts' own.
    const auto* view = dialog->findChild<QWidget*>("view");
    const auto* strip = dialog->findChild<QWidget*>("widget_3");
    const auto* grid = dialog->findChild<QGridLayout*>("gridLayout_3");
    const QMargins stripMargins = strip->layout()->contentsMargins();
    const int above = strip->geometry().top() - view->geometry().bottom() - 1;
    const int below = grid->contentsRect().bottom() - strip->geometry().bottom();
    QVERIFY2(above <= grid->verticalSpacing(), qPrintable(QString("%1 above").arg(above)));
    QVERIFY2(below <= grid->verticalSpacing(), qPrintable(QString("%1 below").arg(below)));
    for (const char* name : {"groupBox_5", "groupBox_6"}) {
        const auto* box = dialog->findChild<QWidget*>(name);
        QVERIFY2(box->y() <= stripMargins.top(), name);
        QVERIFY2(strip->height() - box->geometry().bottom() - 1 <= stripMargins.bottom(), name);
    }
}

void ScreensTest::menuAndAboutFit()
{
    MainWindow menu;
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QTRY_VERIFY(coversItsScreen(&menu));
    const QString menuOff = widgetOffScreen(&menu);
    QVERIFY2(menuOff.isEmpty(), qPrintable(menuOff + " reaches past the screen"));
    // The two lines naming the course read whole, with no word left alone on a line.
    for (const char* name : {"label_6", "label_7"})
        QVERIFY2(fitsOnOneLine(menu.findChild<QLabel*>(name)), name);

    bool seen = false;
    QString aboutOff;
    runFromMenu<About>(menu, "btn_about", [&](About* about) {
        seen = QTest::qWaitFor([about] { return coversItsScreen(about); });
        aboutOff = widgetOffScreen(about);
    });
    QVERIFY2(seen, "About never covered the screen");
    QVERIFY2(aboutOff.isEmpty(), qPrintable(aboutOff + " reaches past the screen"));
}

void ScreensTest::enlargedResults()
{
    const auto dialog = showDemonstration();
    QTest::mouseClick(dialog->findChild<QPushButton*>("btn_start"), Qt::LeftButton);
    const auto run = [&dialog] {
        for (int step = 0; step < 30; ++step)
            dialog->advanceBy(frameTime);
        QTest::qWait(50);
    };
    run();
    const auto* value = dialog->findChild<QLabel*>("free_path_length_first");
    const double normal = digitShare(value);
    const auto press = [&dialog](Qt::Key key, int times) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(dialog.get(), key, Qt::ControlModifier);
    };
    press(Qt::Key_Plus, 20);
    run();
    const double largest = digitShare(value);

    // Lines that carry the lesson, in device pixels.
    const qreal ratio = dialog->devicePixelRatioF();
    auto* view = dialog->findChild<QGraphicsView*>("view");
    QList<QPen> trajectoryPens;
    for (QGraphicsItem* item : view->scene()->items()) {
        if (auto* path = qgraphicsitem_cast<QGraphicsPathItem*>(item))
            trajectoryPens << path->pen();
    }
    QList<QPen> graphPens;
    for (const char* name : {"plot_first", "plot_second"}) {
        for (QGraphicsItem* item :
             dialog->findChild<QWidget*>(name)->findChild<QGraphicsView*>()->scene()->items()) {
            if (auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(item))
                graphPens << line->pen();
            else if (auto* curve = qgraphicsitem_cast<QGraphicsPathItem*>(item))
                graphPens << curve->pen();
        }
    }
    QCOMPARE(trajectoryPens.size(), 2);
    QCOMPARE(graphPens.size(), 4);
    double thinnest = 1e9;
    for (const QPen& pen : trajectoryPens + graphPens) {
        QVERIFY(pen.isCosmetic());
        thinnest = std::min(thinnest, std::max(1.0, pen.widthF()));
    }
    const QSize screen = dialog->screen()->size();
    qInfo("%dx%d at ratio %g: digits %.2f %% of the screen's height at the normal size, %.2f %% "
          "at the largest (step %d); lines %g device pixels",
          screen.width(), screen.height(), ratio, 100 * normal, 100 * largest, resultsEnlargement,
          thinnest);
    if (screen.height() * ratio >= 2160)
        QVERIFY2(thinnest >= 2, qPrintable(QString("a line %1 device pixels wide").arg(thinnest)));
    if (currentScreen().enlargesToAThirtieth)
        QVERIFY2(largest >= 0.03, qPrintable(QString("digits %1 of the height").arg(largest)));
    QVERIFY(largest >= normal);

    // The legends and the axes grow with their graphs, the choices over the view with the
    // run's state; the axes keep three numbers at least, clear of the legend.
    const int pointSize = formPointSize(currentScreen(), dialog.get());
    const int normalGraph = 130 * std::max(17, pointSize) / 17;
    const int graphHeight = dialog->findChild<QWidget*>("plot_first")->height();
    const OverPoints over = overPoints(dialog.get(), pointSize);
    const int legendPoints = qRound(pointSize * double(graphHeight) / normalGraph);
    const int choicePoints =
        std::max(over.view, qRound(pointSize * std::sqrt(std::pow(1.2, resultsEnlargement))));
    int labels[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        const QString suffix = k == 0 ? "first" : "second";
        const QString graph = graphFault(dialog.get(), suffix, &labels[k]);
        QVERIFY2(graph.isEmpty(), qPrintable(graph));
        for (const QString& name : {"dense_forecast_" + suffix, "measured_" + suffix})
            QCOMPARE(dialog->findChild<QWidget*>(name)->font().pointSize(), legendPoints);
    }
    for (const char* name : {"value_measured", "exact_mode"})
        QCOMPARE(dialog->findChild<QWidget*>(name)->font().pointSize(), choicePoints);
    // The numbers grow from their own normal size, still at least as large as the legends.
    const int numberPoints =
        qRound(currentScreen().numberPoints * std::pow(1.2, resultsEnlargement));
    for (const char* name : numberLabels)
        QCOMPARE(dialog->findChild<QWidget*>(name)->font().pointSize(), numberPoints);
    QVERIFY2(
        numberPoints >= legendPoints,
        qPrintable(QString("numbers %1 pt, legends %2 pt").arg(numberPoints).arg(legendPoints)));
    // The choices grow at every step; the legends as far as the screen lets the graphs grow.
    if (resultsEnlargement > 0)
        QVERIFY(choicePoints > pointSize);
    if (graphHeight * 17 >= normalGraph * 18)
        QVERIFY(legendPoints > pointSize);
    const QString choices = choicesFault(dialog.get());
    QVERIFY2(choices.isEmpty(), qPrintable(choices));
    // The results' captions and the panel give way to the numbers down to the size that reads
    // from the back of the hall; below it, first the captions and then the panel, to 10 points on
    // a form of its own scale, and only for a step that the digits need to reach 3 % of the
    // screen's height.
    const int captionPoints = dialog->findChild<QWidget*>("label_8")->font().pointSize();
    const int panelPoints = dialog->findChild<QWidget*>("btn_start")->font().pointSize();
    const int legibleTexts = std::min(currentScreen().panelPoints, legiblePoints(dialog.get()));
    const int smallestTexts = std::min(legibleTexts, 10 * std::max(1, pointSize / 17));
    QVERIFY2(
        captionPoints >= smallestTexts && panelPoints >= smallestTexts,
        qPrintable(QString("captions %1 pt, panel %2 pt").arg(captionPoints).arg(panelPoints)));
    QVERIFY2(panelPoints >= legibleTexts || captionPoints == smallestTexts,
             qPrintable(QString("the panel at %1 pt, under %2, with the captions at %3 pt")
                            .arg(panelPoints)
                            .arg(legibleTexts)
                            .arg(captionPoints)));
    QFont before = value->font();
    before.setPointSize(
        qRound(currentScreen().numberPoints * std::pow(1.2, resultsEnlargement - 1)));
    const double stepBefore =
        QFontMetricsF(before, value).tightBoundingRect("0123456789").height() / screen.height();
    if (std::min(captionPoints, panelPoints) < legibleTexts)
        QVERIFY2(stepBefore < 0.03,
                 qPrintable(QString("captions %1 pt and panel %2 pt under %3 for a step past "
                                    "digits of %4 of the height")
                                .arg(captionPoints)
                                .arg(panelPoints)
                                .arg(legibleTexts)
                                .arg(stepBefore)));
    qInfo("at the largest: graphs %d px, nm labels %d and %d; numbers %d pt, legend %d pt, "
          "choices %d pt, captions %d pt, panel %d pt, form %d pt; %s",
          graphHeight, labels[0], labels[1], numberPoints, legendPoints, choicePoints,
          captionPoints, panelPoints, pointSize,
          qPrintable(dialog->findChild<QLabel*>("run_state")->text().section('\n', 0, 0)));

    // At the largest, everything still on the screen and whole.
    const QString notWhole = dialogNotWhole(dialog.get());
    QVERIFY2(notWhole.isEmpty(), qPrintable(notWhole));
    for (const char* name : {"plot_first", "plot_second"}) {
        const auto* plot = dialog->findChild<QWidget*>(name);
        QVERIFY2(plot->parentWidget()->contentsRect().contains(plot->geometry()), name);
    }
    // The whole box still in the view, and its edge drawn where the gas ends.
    const QRect boxOnView = view->mapFromScene(view->sceneRect()).boundingRect();
    QVERIFY(view->viewport()->rect().adjusted(-1, -1, 1, 1).contains(boxOnView));
    const QString edge = edgeNotDrawn(view, boxOnView);
    QVERIFY2(edge.isEmpty(), qPrintable(edge));

    // The size is kept for the next dialog, and the lecturer can go back.
    const int step = resultsEnlargement;
    {
        const auto next = showDemonstration();
        QCOMPARE(resultsEnlargement, step);
        QCOMPARE(digitShare(next->findChild<QLabel*>("free_path_length_first")), largest);
    }
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    press(Qt::Key_Minus, 20);
    QCOMPARE(resultsEnlargement, 0);
    QCOMPARE(digitShare(value), normal);
    QCOMPARE(value->font().pointSize(), currentScreen().numberPoints);
    QCOMPARE(dialog->findChild<QWidget*>("btn_start")->font().pointSize(),
             currentScreen().panelPoints);
    QCOMPARE(dialog->findChild<QWidget*>("measured_first")->font().pointSize(), over.graphs);
    QCOMPARE(dialog->findChild<QWidget*>("exact_mode")->font().pointSize(), over.view);
    const QString small = textTooSmall(dialog.get());
    QVERIFY2(small.isEmpty(), qPrintable(small));
}

void ScreensTest::trajectoryAtDeviceResolution()
{
    const auto dialog = showDemonstration();
    const qreal ratio = dialog->devicePixelRatioF();
    if (ratio < 2)
        QSKIP("the screen's device pixel ratio is 1");
    auto* view = dialog->findChild<QGraphicsView*>("view");
    QTest::mouseClick(dialog->findChild<QPushButton*>("btn_start"), Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QPushButton*>("btn_stop"), Qt::LeftButton);
    // Long enough for most of each trajectory to be drawn from the layer.
    for (int frame = 1; frame <= 900; ++frame) {
        dialog->advanceBy(frameTime);
        if (frame % 100 == 0)
            QTest::qWait(20);
    }
    QList<QGraphicsItem*> trajectories;
    for (QGraphicsItem* item : view->scene()->items()) {
        if (qgraphicsitem_cast<QGraphicsPathItem*>(item))
            trajectories.append(item);
    }
    QCOMPARE(trajectories.size(), 2);

    const QImage shown = onScreen(view);
    QCOMPARE(shown.size(), view->size() * ratio);
    const QImage halfSize = atRatioOne(view);
    for (QGraphicsItem* trajectory : trajectories)
        trajectory->hide();
    // The trajectories' clear pixels on the device, and every pixel they touch at a ratio of 1,
    // where an antialiased line can fade to a few levels between two columns of pixels.
    const QImage onDevice = trajectoryMask(shown, onScreen(view), 85);
    const QImage atOne = trajectoryMask(halfSize, atRatioOne(view), 8);
    const int devicePixels = maskedPixels(onDevice);
    QVERIFY(maskedPixels(atOne) > 300);
    // The same trajectories as at a ratio of 1, in the same places.
    const int stray = strayPixels(onDevice, atOne);
    QVERIFY2(stray <= devicePixels / 100,
             qPrintable(QString("%1 of %2 device pixels stray").arg(stray).arg(devicePixels)));
    // Drawn at the device's resolution: the line's edges are smoothed pixel by device pixel,
    // not in blocks of four.
    const double fine = shareInFineBlocks(shown, onDevice);
    QVERIFY2(fine > 0.5,
             qPrintable(QString("%1 of the trajectory in blocks of one colour").arg(1 - fine)));
}

QTEST_MAIN(ScreensTest)
#include "tst_screens.moc"
