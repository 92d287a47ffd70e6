#include "app/about.h"
#include "app/mainwindow.h"
#include "demonstration/demonstration.h"
#include "gas/constants.h"
#include "menudialogs.h"
#include "screengrab.h"

#include <QFontMetrics>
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
// 2 reports half its pixels), the form font's point size on each, and whether About fits whole:
// two portraits 260 high and 200 wide each cannot, on the smallest.
struct Screen
{
    QSize size;
    int pointSize;
    bool wholeAbout;
};
const Screen screens[] = {{QSize(640, 480), 7, false},   {QSize(800, 600), 14, true},
                          {QSize(1024, 768), 15, true},  {QSize(1366, 768), 15, true},
                          {QSize(1920, 1080), 17, true}, {QSize(3840, 2160), 17, true}};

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
        return QString("the window, at %1").arg(QVariant(windowGeometry(window)).toString());
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisible() && !screen.contains(onScreenGeometry(widget)))
            return QString("%1 at %2")
                .arg(widget->objectName(), QVariant(onScreenGeometry(widget)).toString());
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
    QTest::addColumn<int>("pointSize");

    // Each CTest entry runs on one of the screens; the rows of the others wait for theirs.
    const QSize current = currentScreen().size;
    const std::pair<const char*, Gas> gases[] = {
        {"defaults", Gas{}}, {"sparsest", Gas{100, 2, 1, 99}}, {"densest", Gas{500, 10, 0, 0}}};
    for (const Screen& screen : screens) {
        if (screen.size != current)
            continue;
        for (const auto& [name, gas] : gases) {
            QTest::addRow("%dx%d %s", screen.size.width(), screen.size.height(), name)
                << gas << screen.pointSize;
        }
    }
}

void ScreensTest::demonstrationFits()
{
    QFETCH(Gas, gas);
    QFETCH(int, pointSize);
    const auto dialog = showDemonstration();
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
    for (int step = 0; step < 30; ++step)
        dialog->advanceBy(frameTime);
    QTest::qWait(50);

    const QString off = widgetOffScreen(dialog.get());
    QVERIFY2(off.isEmpty(), qPrintable(off + " reaches past the screen"));
    // 17 points wherever they fit, and no fewer than the screen needs.
    for (const char* name : {"btn_start", "groupBox_5", "expectancy_first", "label"})
        QCOMPARE(dialog->findChild<QWidget*>(name)->font().pointSize(), pointSize);
    // Every text of the parameter boxes in that font, down to the spin boxes' own lines.
    for (const char* box : {"groupBox_2", "groupBox", "groupBox_3"}) {
        for (const QWidget* widget : dialog->findChild<QWidget*>(box)->findChildren<QWidget*>())
            QVERIFY2(widget->font().pointSize() == pointSize,
                     qPrintable(QString("%1 in %2").arg(widget->objectName(), box)));
    }

    // Each number whole, the one shown and any up to the largest: forecasts and values on the
    // largest screen stay below 10000 nm, and a number takes two decimals.
    for (const char* name : numberLabels) {
        const auto* label = dialog->findChild<QLabel*>(name);
        const QFontMetrics metrics(label->font());
        const int room = label->contentsRect().width();
        QVERIFY(label->width() >= 60);
        QVERIFY2(
            metrics.horizontalAdvance(label->text()) <= room,
            qPrintable(QString("%1 shows %2 in %3 pixels").arg(name, label->text()).arg(room)));
        for (char digit = '0'; digit <= '9'; ++digit) {
            const QString widest = QString(4, digit) + '.' + QString(2, digit);
            QVERIFY2(
                metrics.horizontalAdvance(widest) <= room,
                qPrintable(QString("%1 has %2 pixels for %3").arg(name).arg(room).arg(widest)));
        }
    }

    // Each graph whole inside its box's frame, with no more room under it than the margin of
    // the box's layout.
    for (const char* name : {"plot_first", "plot_second"}) {
        const auto* plot = dialog->findChild<QWidget*>(name);
        const QWidget* box = plot->parentWidget();
        QCOMPARE(plot->height(), 130);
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

    if (!currentScreen().wholeAbout)
        QSKIP("About does not fit this screen whole");
    bool seen = false;
    QString aboutOff;
    runFromMenu<About>(menu, "btn_about", [&](About* about) {
        seen = QTest::qWaitFor([about] { return coversItsScreen(about); });
        aboutOff = widgetOffScreen(about);
    });
    QVERIFY2(seen, "About never covered the screen");
    QVERIFY2(aboutOff.isEmpty(), qPrintable(aboutOff + " reaches past the screen"));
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
