#include "forms/measurementparts.h"

#include "forms/formparts.h"
#include "plot/graphcolours.h"
#include "plot/plot.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPalette>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The gap between an overlay and the view's edge, and between two overlays one under the other.
constexpr int edgeGap = 8;
constexpr int underGap = 4;

QString tr(const char* text)
{
    return QCoreApplication::translate("Demonstration", text);
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QFont& font)
{
    QLabel* label = createLabel(parent, name.toUtf8().constData());
    label->setFont(font);
    return label;
}

// A number in the colour of its line on the graph, in a label's rich text.
QString coloured(const QString& text, const QColor& colour)
{
    return QString("<span style=\"color: %1\">%2</span>").arg(colour.name(), text.toHtmlEscaped());
}

QChar widestDigit(const QFontMetricsF& metrics)
{
    QChar widest('0');
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widest))
            widest = QChar(digit);
    }
    return widest;
}

// Keeps a widget in a corner of its parent as the parent's size or the fonts change.
class CornerKeeper : public QObject
{
public:
    CornerKeeper(QObject* parent, std::function<void()> place) : QObject(parent), place(place) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)
            place();
        return false;
    }

private:
    std::function<void()> place;
};

// The count of paths in the box's title line, from the title's end to the box's right edge,
// the text at the right; the count shares the title's font, and with it its line.
void placeCount(QLabel* count)
{
    const auto* box = static_cast<QGroupBox*>(count->parentWidget());
    const QFontMetrics title(box->font());
    const int left = title.horizontalAdvance(box->title() + "  ");
    const int right = box->width() - box->layout()->contentsMargins().right();
    count->setGeometry(left, 0, std::max(0, right - left), title.height());
}

} // namespace

MeasurementLabels addMeasurementLegend(Plot* plot, const char* suffix, const QFont& font)
{
    const QString end = QString("_") + suffix;
    auto* legend = new QWidget(plot);
    legend->setObjectName("legend" + end);
    // Light enough for the curves under it to show through.
    legend->setAutoFillBackground(true);
    QPalette palette = legend->palette();
    palette.setColor(QPalette::Window, graphColours::textGround);
    legend->setPalette(palette);
    auto* box = plot->parentWidget();
    MeasurementLabels labels{legend, createLabel(legend, ("dense_forecast" + end).toUtf8()),
                             makeLabel(box, "paths" + end, font),
                             createLabel(legend, ("measured" + end).toUtf8())};
    auto* column = new QVBoxLayout(legend);
    column->setObjectName("legendLayout" + end);
    column->setContentsMargins(4, 0, 4, 0);
    column->setSpacing(0);
    for (QLabel* label : {labels.denseForecast, labels.measured}) {
        label->setTextFormat(Qt::RichText);
        column->addWidget(label);
    }
    labels.paths->setTextFormat(Qt::PlainText);
    QPalette measured = labels.paths->palette();
    measured.setColor(QPalette::WindowText, graphColours::measured);
    labels.paths->setPalette(measured);
    labels.paths->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->installEventFilter(new CornerKeeper(box, [count = labels.paths] { placeCount(count); }));
    labels.paths->installEventFilter(
        new CornerKeeper(labels.paths, [count = labels.paths] { placeCount(count); }));
    plot->setOverlay(legend, font);
    return labels;
}

void retranslateMeasurementLegend(const MeasurementLabels& labels)
{
    showDenseForecast(labels, tr("0"));
    showMeasurement(labels, tr("0"), QString());
    labels.denseForecast->setToolTip(
        tr("Прогноз для плотного газа, F/g, зелёная линия графика. Прогноз F считает "
           "свободной и площадь, занятую дисками; у диска соседи теснее, чем в среднем, "
           "в g = (1 − 7η/16)/(1 − η)² раз при доле площади η, и пробеги короче в g раз"));
    labels.measured->setToolTip(
        tr("Средний путь между столкновениями всех дисков этого цвета, ± стандартная ошибка; "
           "на графике оранжевая кривая, полоса — ± 2 ошибки"));
}

void showDenseForecast(const MeasurementLabels& labels, const QString& nanometres)
{
    labels.denseForecast->setText(
        tr("Плотный газ: %1").arg(coloured(nanometres, graphColours::denseForecast)));
}

void showMeasurement(const MeasurementLabels& labels, const QString& value, const QString& paths)
{
    labels.measured->setText(tr("Все диски: %1").arg(coloured(value, graphColours::measured)));
    // Asked for its size now, the label lays its rich text out now: laid out in its paint, a
    // text rewritten in every frame would paint the window a second time in every frame.
    labels.measured->sizeHint();
    labels.paths->setText(paths);
}

int widestNumberWidth(const QLabel* label, int integerDigits, const QString& around)
{
    const QFontMetricsF metrics(label->font());
    const QChar widest = widestDigit(metrics);
    const QString number = QString(integerDigits, widest) + '.' + QString(2, widest);
    return int(std::ceil(metrics.horizontalAdvance(around.arg(number)))) + 2;
}

ModeControls addModeControls(QWidget* view, const QFont& font, const QWidget* corner)
{
    auto* row = new QWidget(view);
    row->setObjectName("mode_row");
    row->setStyleSheet("#mode_row { background: rgba(255, 255, 255, 220) }");
    row->setAttribute(Qt::WA_StyledBackground);
    ModeControls controls{row, new QCheckBox(row), new QCheckBox(row),
                          makeLabel(view, "mode_status", font), corner};
    auto* layout = new QHBoxLayout(row);
    layout->setObjectName("modeLayout");
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    controls.measuredValue->setObjectName("value_measured");
    controls.exactMode->setObjectName("exact_mode");
    for (QCheckBox* box : {controls.measuredValue, controls.exactMode}) {
        box->setFont(font);
        layout->addWidget(box);
    }
    controls.modeStatus->setWordWrap(true);
    controls.modeStatus->setMargin(6);
    controls.modeStatus->setStyleSheet(
        "QLabel { color: #a00000; background: rgba(255, 255, 255, 220) }");
    controls.modeStatus->setVisible(false);
    view->installEventFilter(new CornerKeeper(view, [controls] { placeModeControls(controls); }));
    return controls;
}

void placeModeControls(const ModeControls& controls)
{
    QWidget* row = controls.row;
    row->adjustSize();
    const int left = row->parentWidget()->width() - row->width() - edgeGap;
    const QRect corner = controls.corner->geometry();
    const bool besideCorner = controls.corner->isHidden() || corner.right() + edgeGap < left;
    row->move(left, besideCorner ? edgeGap : corner.bottom() + 1 + underGap);
    row->raise();
}

void setModeControlsFont(const ModeControls& controls, const QFont& font)
{
    // A square as tall as a capital, its edge and the gap inside it growing with the text, and
    // filled when checked: the style's own square has an edge of one pixel and a small tick,
    // which at the back of a hall vanish on a large screen.
    const int side = QFontMetrics(font).capHeight();
    const int edge = std::max(1, (side + 4) / 8);
    const int gap = std::max(1, (side + 3) / 6);
    const QString sheet =
        QString("QCheckBox { spacing: %4px }"
                "QCheckBox::indicator { width: %1px; height: %1px; padding: %3px;"
                " border: %2px solid rgb(40, 40, 40); background: white; background-clip: content }"
                "QCheckBox::indicator:checked { background: rgb(40, 40, 40) }")
            .arg(std::max(1, side - 2 * (edge + gap)))
            .arg(edge)
            .arg(gap)
            .arg(2 * gap);
    for (QCheckBox* box : {controls.measuredValue, controls.exactMode}) {
        box->setFont(font);
        box->setStyleSheet(sheet);
    }
    controls.modeStatus->setFont(font);
    // A style sheet's font is taken in again only when the sheet is.
    controls.modeStatus->setStyleSheet(controls.modeStatus->styleSheet());
    placeModeControls(controls);
}

void showModeStatus(const ModeControls& controls, const QString& text)
{
    controls.modeStatus->setText(text);
    controls.modeStatus->setVisible(!text.isEmpty());
}

void placeModeStatus(const ModeControls& controls)
{
    QLabel* note = controls.modeStatus;
    int top = controls.row->geometry().bottom() + 1 + underGap;
    if (!controls.corner->isHidden())
        top = std::max(top, controls.corner->geometry().bottom() + 1 + underGap);
    const int width = note->parentWidget()->width() - 2 * edgeGap;
    note->setGeometry(edgeGap, top, width, note->heightForWidth(width));
    note->raise();
}

void retranslateModeControls(const ModeControls& controls)
{
    controls.measuredValue->setText(tr("Все диски"));
    controls.measuredValue->setToolTip(
        tr("«Значение» — измерение по всем дискам; выключено — значение, сглаженное к "
           "прогнозу, как чёрная кривая"));
    controls.exactMode->setText(tr("Точно"));
    controls.exactMode->setToolTip(
        tr("Точный расчёт: каждое столкновение в свой момент времени (по событиям), вместо "
           "шагов"));
}
