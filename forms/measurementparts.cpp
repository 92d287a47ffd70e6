#include "forms/measurementparts.h"

#include "forms/formparts.h"
#include "plot/plot.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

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

// Keeps the row of choices in its corner of the view as the view's size changes.
class CornerKeeper : public QObject
{
public:
    CornerKeeper(QObject* parent, const ModeControls& controls)
        : QObject(parent), controls(controls)
    {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)
            placeModeControls(controls);
        return false;
    }

private:
    ModeControls controls;
};

} // namespace

MeasurementLabels addMeasurementLegend(Plot* plot, const char* suffix, const QFont& font)
{
    const QString end = QString("_") + suffix;
    auto* legend = new QWidget(plot);
    legend->setObjectName("legend" + end);
    MeasurementLabels labels{legend, makeLabel(legend, "dense_forecast" + end, font),
                             makeLabel(legend, "paths" + end, font),
                             makeLabel(legend, "measured" + end, font)};
    auto* grid = new QGridLayout(legend);
    grid->setObjectName("legendLayout" + end);
    grid->setContentsMargins(2, 0, 4, 0);
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(6);
    for (QLabel* label : {labels.denseForecast, labels.measured})
        label->setTextFormat(Qt::RichText);
    grid->addWidget(labels.denseForecast, 0, 0);
    // The count of paths in the right corner, its text aligned there in a label as wide as the
    // room beside the dense gas's forecast: a count that grows in every frame then moves no
    // widget, which would paint the graph under it once more.
    grid->setColumnStretch(1, 1);
    labels.paths->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(labels.paths, 0, 1, 1, 2);
    grid->addWidget(labels.measured, 1, 0, 1, 3);
    plot->setOverlay(legend, font);
    return labels;
}

void retranslateMeasurementLegend(const MeasurementLabels& labels)
{
    showDenseForecast(labels, tr("0"));
    showMeasurement(labels, tr("0"), 0);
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

ModeControls addModeControls(QWidget* view, const QFont& font)
{
    auto* row = new QWidget(view);
    row->setObjectName("mode_row");
    row->setStyleSheet("#mode_row { background: rgba(255, 255, 255, 220) }");
    row->setAttribute(Qt::WA_StyledBackground);
    ModeControls controls{row, new QCheckBox(row), new QCheckBox(row),
                          makeLabel(view, "mode_status", font)};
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
    view->installEventFilter(new CornerKeeper(view, controls));
    return controls;
}

void placeModeControls(const ModeControls& controls)
{
    QWidget* row = controls.row;
    row->adjustSize();
    row->move(row->parentWidget()->width() - row->width() - 8, 8);
    row->raise();
}

void showModeStatus(const ModeControls& controls, const QString& text)
{
    controls.modeStatus->setText(text);
    controls.modeStatus->setVisible(!text.isEmpty());
}

void placeModeStatus(const ModeControls& controls, int top)
{
    QLabel* note = controls.modeStatus;
    const int width = note->parentWidget()->width() - 16;
    note->setGeometry(8, top, width, note->heightForWidth(width));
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
