#include "axesfault.h"
#include "plot/graphview.h"
#include "plot/plot.h"

#include <QFont>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using Label = GraphView::Label;

// A shown plot of the given size with a legend of two lines over its corner, in a font of the
// given point size, as a results box has it.
struct AxesFixture
{
    AxesFixture(QSize size, int pointSize) : plot(std::make_unique<Plot>(nullptr))
    {
        QFont font;
        font.setPointSize(pointSize);
        legend = new QLabel("Плотный газ: 1234.56\nВсе диски: 1234.56 ± 12.34");
        plot->setOverlay(legend, font);
        plot->resize(size);
        plot->show();
        QVERIFY(QTest::qWaitForWindowExposed(plot.get()));
        view = plot->findChild<GraphView*>();
        QVERIFY(view != nullptr);
    }

    // The legend in the viewport's pixels.
    QRect legendOnViewport() const
    {
        return QRect(view->viewport()->mapFrom(plot.get(), legend->pos()), legend->size());
    }

    // The graph as the viewport shows it, with or without the lines and curves of the scene.
    QImage shown(bool withLines) const
    {
        const QList<QGraphicsItem*> items = view->scene()->items();
        QList<bool> visible;
        for (QGraphicsItem* item : items) {
            visible << item->isVisible();
            item->setVisible(withLines && item->isVisible());
        }
        const QImage image =
            view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int i = 0; i < items.size(); ++i)
            items[i]->setVisible(visible[i]);
        return image;
    }

    std::unique_ptr<Plot> plot;
    QLabel* legend = nullptr;
    GraphView* view = nullptr;
};

// The most that a line changes a pixel of the label's glyphs by, in levels of one channel.
int lineOverGlyphs(const QImage& withLines, const QImage& withoutLines, const Label& label)
{
    int most = 0;
    const QRect glyphs = label.glyphs.intersected(withLines.rect());
    for (int y = glyphs.top(); y <= glyphs.bottom(); ++y) {
        for (int x = glyphs.left(); x <= glyphs.right(); ++x) {
            const QRgb p = withLines.pixel(x, y);
            const QRgb q = withoutLines.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return most;
}

} // namespace

// The axes of a graph: labelled ticks on both, legible and apart, at every size of the lecture
// view and for every forecast.
class AxesTest : public QObject
{
    Q_OBJECT

private slots:
    void threeNanometreTicksForEveryForecast_data();
    void threeNanometreTicksForEveryForecast();
    void resizedGraphKeepsItsScale();
    void timeNumbersReadApartThroughALecture_data();
    void timeNumbersReadApartThroughALecture();
    void numbersReadOverTheLines_data();
    void numbersReadOverTheLines();
};

void AxesTest::threeNanometreTicksForEveryForecast_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("pointSize");

    // The graph's 130 pixels in the form's font and in the smaller ones of small screens; on
    // the largest screen; and enlarged, the font growing with the graph.
    QTest::newRow("800x600") << QSize(386, 130) << 14;
    QTest::newRow("640x480") << QSize(306, 130) << 7;
    QTest::newRow("1920x1080") << QSize(935, 130) << 17;
    QTest::newRow("3840x2160") << QSize(1870, 260) << 34;
    QTest::newRow("800x600 enlarged") << QSize(386, 142) << 15;
    QTest::newRow("1920x1080 enlarged") << QSize(935, 246) << 32;
    QTest::newRow("1366x768 enlarged") << QSize(655, 205) << 24;
}

void AxesTest::threeNanometreTicksForEveryForecast()
{
    QFETCH(QSize, size);
    QFETCH(int, pointSize);
    AxesFixture fixture(size, pointSize);
    int fewest = 1000;
    int most = 0;
    // Forecasts from the densest gas of the smallest screen to the sparsest of the largest.
    for (double forecast = 2; forecast < 5000; forecast *= 1.03) {
        fixture.plot->reset(forecast);
        const GraphView::Axes axes = fixture.view->axes();
        const QString fault =
            axesFault(axes, fixture.view->viewport()->rect(), fixture.legendOnViewport());
        QVERIFY2(fault.isEmpty(), qPrintable(QString("%1 nm: %2").arg(forecast).arg(fault)));
        QVERIFY(labelCount(axes, Label::nanoseconds) >= 2);
        fewest = std::min(fewest, labelCount(axes, Label::nanometres));
        most = std::max(most, labelCount(axes, Label::nanometres));
    }
    qInfo("%d to %d nm labels", fewest, most);
}

// A graph enlarged or shrunk during a run shows zero to twice the forecast again, the forecast
// at mid-height, with its ticks.
void AxesTest::resizedGraphKeepsItsScale()
{
    AxesFixture fixture(QSize(935, 130), 17);
    fixture.plot->reset(116.5);
    for (int point = 0; point < 30; ++point) {
        fixture.plot->advanceClock(0.017);
        fixture.plot->setCurrentPath(100.0, Plot::Redraw::now);
    }
    for (const int height : {246, 130, 180}) {
        fixture.plot->resize(935, height);
        QFont font;
        font.setPointSize(17 * height / 130);
        fixture.plot->setOverlayFont(font);
        QGraphicsView* view = fixture.view;
        QGraphicsLineItem* line = nullptr;
        for (QGraphicsItem* item : view->scene()->items()) {
            if (item->type() == QGraphicsLineItem::Type)
                line = static_cast<QGraphicsLineItem*>(item);
        }
        QVERIFY(line);
        const QRectF shown = view->scene()->sceneRect();
        QCOMPARE(shown.height(), double(view->height() - 2));
        QVERIFY(std::abs(line->mapToScene(line->line().p1()).y() - shown.center().y()) <= 1);
        const QString fault = axesFault(fixture.view->axes(), fixture.view->viewport()->rect(),
                                        fixture.legendOnViewport());
        QVERIFY2(fault.isEmpty(), qPrintable(QString("%1 px: %2").arg(height).arg(fault)));
    }
}

void AxesTest::timeNumbersReadApartThroughALecture_data()
{
    threeNanometreTicksForEveryForecast_data();
}

// As the run's time grows over a lecture, its numbers along the bottom stay apart from one
// another and from the unit in the corner.
void AxesTest::timeNumbersReadApartThroughALecture()
{
    QFETCH(QSize, size);
    QFETCH(int, pointSize);
    AxesFixture fixture(size, pointSize);
    fixture.plot->reset(116.5);
    double clock = 0;
    for (double seconds = 0.1; seconds < 90 * 60; seconds *= 1.01) {
        fixture.plot->advanceClock(seconds - clock);
        clock = seconds;
        fixture.plot->setCurrentPath(100.0, Plot::Redraw::now);
        const QString fault = axesFault(fixture.view->axes(), fixture.view->viewport()->rect(),
                                        fixture.legendOnViewport());
        QVERIFY2(fault.isEmpty(), qPrintable(QString("%1 s: %2").arg(seconds).arg(fault)));
    }
}

void AxesTest::numbersReadOverTheLines_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("pointSize");

    // The graphs as tall as their legends need to read from the back of the hall.
    QTest::newRow("800x600") << QSize(386, 130) << 14;
    QTest::newRow("1920x1080") << QSize(935, 161) << 21;
    QTest::newRow("3840x2160") << QSize(1870, 313) << 41;
}

// The forecasts' lines cross the nm axis, often through one of its numbers: there a line shows
// only faintly, under a quarter of the full contrast, and the number reads over it.
void AxesTest::numbersReadOverTheLines()
{
    QFETCH(QSize, size);
    QFETCH(int, pointSize);
    AxesFixture fixture(size, pointSize);
    const int faintest = 64;
    int crossed = 0;
    for (double forecast = 20; forecast < 2000; forecast *= 1.07) {
        fixture.plot->reset(forecast);
        fixture.plot->setDenseForecast(0.97 * forecast);
        const QImage withLines = fixture.shown(true);
        const QImage withoutLines = fixture.shown(false);
        for (const Label& label : fixture.view->axes().labels) {
            const int change = lineOverGlyphs(withLines, withoutLines, label);
            crossed += change > 0;
            QVERIFY2(change <= faintest,
                     qPrintable(QString("%1 nm: a line changes \"%2\" by %3 levels")
                                    .arg(forecast)
                                    .arg(label.text)
                                    .arg(change)));
        }
    }
    // The lines do cross numbers, for the check to see.
    QVERIFY2(crossed >= 5, qPrintable(QString("%1 numbers crossed").arg(crossed)));
    qInfo("%d numbers crossed by a line", crossed);
}

QTEST_MAIN(AxesTest)
#include "tst_axes.moc"
