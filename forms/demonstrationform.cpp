/*
 * Lays out the demonstration window: the view of the discs with texts over it, a panel of
 * parameters to its right, and below them a results box with a graph for each of the two species.
 * Helpers create the repeated parts and write the pointers into the form's members through
 * references. setupForm has to run before the other methods, which use those members unchecked.
 * Afterwards the sizing methods adapt fonts, widths and gaps to the screen, telling the widgets
 * apart partly by whether they have a font of their own. retranslateForm sets the texts, the units
 * and the range hints.
 */
#include "forms/demonstrationform.h"

#include "forms/boxview.h"
#include "forms/formparts.h"
#include "forms/screenfit.h"

#include "plot/graphcolours.h"
#include "plot/plot.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QFormLayout>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPalette>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The largest size Qt allows a widget, so a maximum set to it restricts nothing. It fills the free
// half of a QSize whose other half is a real limit, as in the panel's 300 by noLimit.
constexpr int noLimit = 16777215;
// Forecast and value labels are never narrower than this, whatever their numbers need.
constexpr int narrowestValueLabel = 60;

// The one font of the form's texts.
QFont demonstrationFont()
{
    return formFont(17);
}

QGroupBox* makeGroupBox(QWidget* parent, const char* name, const QString& styleSheet)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(name);
    box->setMaximumSize(QSize(noLimit, noLimit));
    box->setFont(demonstrationFont());
    box->setStyleSheet(styleSheet);
    return box;
}

// The font set here marks the label as having its own, which is what resizeTexts looks for when
// the sizes change.
QLabel* makeLabel(QWidget* parent, const char* name)
{
    QLabel* label = createLabel(parent, name);
    label->setFont(demonstrationFont());
    return label;
}

// A forecast or value label, which keeps its width whatever it shows.
QLabel* makeValueLabel(QWidget* parent, const char* name)
{
    QLabel* label = makeLabel(parent, name);
    // Equal minimum and maximum widths fix the width and leave the height free. fitValueLabels
    // later replaces both once the largest value is known.
    label->setMinimumSize(QSize(narrowestValueLabel, 0));
    label->setMaximumSize(QSize(narrowestValueLabel, noLimit));
    return label;
}

QSpinBox* makeSpinBox(QWidget* parent, const char* name, int minimum, int maximum, int step,
                      int value)
{
    auto* spinBox = new QSpinBox(parent);
    spinBox->setObjectName(name);
    spinBox->setFont(demonstrationFont());
    // The range goes in before the value: a new QSpinBox holds 0 to 99 and clips what it is given,
    // so a count of 350 set first would end up as 99.
    spinBox->setMinimum(minimum);
    spinBox->setMaximum(maximum);
    spinBox->setSingleStep(step);
    spinBox->setValue(value);
    return spinBox;
}

QPushButton* makeButton(QWidget* parent, const char* name, int maximumWidth)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setMinimumSize(QSize(0, 35));
    button->setMaximumSize(QSize(maximumWidth, noLimit));
    button->setFont(demonstrationFont());
    return button;
}

// As tall as its title, its numbers and its whole graph need, and no taller: a box that could
// grow would take a share of the height that the view of the discs is there to take.
QGroupBox* makeResultBox(QWidget* parent, const char* name, const QString& styleSheet)
{
    QGroupBox* box = makeGroupBox(parent, name, styleSheet);
    setFormSizePolicy(box, QSizePolicy::Expanding, QSizePolicy::Fixed);
    return box;
}

QLabel* makeCaption(QWidget* parent, const char* name)
{
    QLabel* label = makeLabel(parent, name);
    label->setStyleSheet(QString());
    return label;
}

Plot* makePlot(QWidget* parent, const char* name)
{
    auto* plot = new Plot(parent);
    plot->setObjectName(name);
    setFormSizePolicy(plot, QSizePolicy::Expanding, QSizePolicy::Minimum);
    // Equal limits fix the graph's height at 130; enlargeResults has to move both together to
    // change it.
    plot->setMinimumSize(QSize(0, 130));
    plot->setMaximumSize(QSize(noLimit, 130));
    return plot;
}

QLabel* makeOverlay(QWidget* parent, const char* name)
{
    QLabel* label = makeLabel(parent, name);
    // A child of the view would take the view's roles, an opaque base under text of the base's
    // colour, and neither the light ground nor a colour given to its text would show.
    label->setBackgroundRole(QPalette::Window);
    label->setForegroundRole(QPalette::WindowText);
    // Without this the label would not paint its Window colour, and the text would stand directly
    // on the discs.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, graphColours::textGround);
    label->setPalette(palette);
    label->setMargin(4);
    // Plain text keeps characters such as < from being read as markup, which QLabel's automatic
    // format might do.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A spin box says its range where the pointer rests on it.
void showRange(QSpinBox* spinBox)
{
    // The suffix brings its own leading blank, so %3 follows %2 directly: a mass reads "От 1 до 99
    // а.е.м.", and a count, which has no suffix, "От 100 до 500". The text is a snapshot, so a
    // later change of range or suffix needs another call.
    spinBox->setToolTip(QCoreApplication::translate("Demonstration", "От %1 до %2%3")
                            .arg(spinBox->minimum())
                            .arg(spinBox->maximum())
                            .arg(spinBox->suffix()));
}

QSpacerItem* makeCaptionSpacer()
{
    return new QSpacerItem(1, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
}

// A member of the form's record and the object name it is made with.
template <typename T> struct Named
{
    // A reference to the form's own pointer, so that a helper assigning to it fills in the form.
    // The pointer may still be null when the record is put together.
    T*& member;
    const char* name;
};

// The parts of a species' group in the panel: a label and a spin box for each of its count,
// mass and radius.
struct SpeciesGroup
{
    // setupForm fills this record by position. The labels share one type and so do the spin boxes,
    // so two swapped entries would still compile and put a parameter in the wrong row with the
    // wrong range.
    Named<QGroupBox> box;
    Named<QFormLayout> layout;
    Named<QLabel> countLabel;
    Named<QSpinBox> count;
    Named<QLabel> massLabel;
    Named<QSpinBox> mass;
    Named<QLabel> radiusLabel;
    Named<QSpinBox> radius;
};

// Makes a species' group, with its default radius in nm, under the others in the column.
void addSpeciesGroup(QWidget* parent, QVBoxLayout* column, const char* styleSheet, int radius,
                     const SpeciesGroup& group)
{
    QGroupBox* box = group.box.member = makeGroupBox(parent, group.box.name, styleSheet);
    // Constructed on the box, the layout becomes the box's own, which is how tighten reaches it
    // through box->layout().
    QFormLayout* layout = group.layout.member = new QFormLayout(box);
    layout->setObjectName(group.layout.name);
    const auto addRow = [&](int row, const Named<QLabel>& label, const Named<QSpinBox>& spinBox,
                            int minimum, int maximum, int step, int value) {
        label.member = makeLabel(box, label.name);
        layout->setWidget(row, QFormLayout::LabelRole, label.member);
        spinBox.member = makeSpinBox(box, spinBox.name, minimum, maximum, step, value);
        layout->setWidget(row, QFormLayout::FieldRole, spinBox.member);
    };
    // The row number decides the place, not the order of the calls: the count is made last but
    // stands on top in row 0, above mass and radius. The numbers after the spin box are minimum,
    // maximum, step and starting value.
    addRow(1, group.massLabel, group.mass, 1, 99, 1, 2);
    addRow(2, group.radiusLabel, group.radius, 2, 10, 1, radius);
    addRow(0, group.countLabel, group.count, 100, 500, 10, 350);
    column->addWidget(box);
}

// The parts of a species' results box: its forecast and value with their captions over its
// graph.
struct ResultBox
{
    Named<QGroupBox> box;
    Named<QGridLayout> layout;
    Named<QLabel> forecastCaption;
    Named<QLabel> forecast;
    Named<QLabel> valueCaption;
    Named<QLabel> value;
    Named<Plot> plot;
    // A spacer is no QObject and has no object name, so a bare reference is enough.
    QSpacerItem*& spacer;
};

// Makes a species' results box beside the others in the row, the measurement's legend over its
// graph; the suffix names the legend's parts.
MeasurementLabels addResultBox(QWidget* parent, QHBoxLayout* row, const char* styleSheet,
                               const char* suffix, const ResultBox& parts)
{
    QGroupBox* box = parts.box.member = makeResultBox(parent, parts.box.name, styleSheet);
    QGridLayout* layout = parts.layout.member = new QGridLayout(box);
    layout->setObjectName(parts.layout.name);
    // Stores the label in the form and puts it in row 0. The captions and numbers take columns 0,
    // 1, 3 and 4; column 2 is left for the spacer that parts the forecast from the measured value.
    const auto addLabel = [&](const Named<QLabel>& label, QLabel* made, int column) {
        label.member = made;
        layout->addWidget(made, 0, column, 1, 1);
    };
    addLabel(parts.forecastCaption, makeCaption(box, parts.forecastCaption.name), 0);
    addLabel(parts.forecast, makeValueLabel(box, parts.forecast.name), 1);
    addLabel(parts.valueCaption, makeCaption(box, parts.valueCaption.name), 3);
    addLabel(parts.value, makeValueLabel(box, parts.value.name), 4);
    Plot* plot = parts.plot.member = makePlot(box, parts.plot.name);
    // Spans the five columns of the caption row, so the graph is as wide as the box allows.
    layout->addWidget(plot, 2, 0, 1, 5);
    parts.spacer = makeCaptionSpacer();
    layout->addItem(parts.spacer, 0, 2, 1, 1);
    row->addWidget(box);
    return addMeasurementLegend(plot, suffix, demonstrationFont());
}

} // namespace

// The order of the steps matters: containers come before their children, the tab order needs its
// widgets made, and texts and slot binding come at the end.
void DemonstrationForm::setupForm(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName("Demonstration");
    dialog->resize(958, 700);

    // The grid starts at column 1. The view takes columns 1 and 2 of row 0 and the panel column 3;
    // the results run under both in row 1, and the empty widget_2 has row 2.
    gridLayout_3 = new QGridLayout(dialog);
    gridLayout_3->setObjectName("gridLayout_3");
    view = new BoxView(dialog);
    view->setObjectName("view");
    view->setFrameShape(QFrame::StyledPanel);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setInteractive(false);
    view->setRenderHints(QPainter::Antialiasing);
    // BoxView draws the box's edge and the rings in its foreground, and a ring lies outside its
    // disc's bounds. Repainting just the areas of the changed items could leave pieces of old
    // rings behind.
    view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    // The view no longer saves and restores the painter around its drawing, so an item or a
    // foreground that changes the painter must put it back, as BoxView::drawForeground does. The
    // margin for antialiased edges matters for partial repaints, and here the whole viewport is
    // redrawn.
    view->setOptimizationFlags(QGraphicsView::DontSavePainterState |
                               QGraphicsView::DontAdjustForAntialiasing);
    gridLayout_3->addWidget(view, 0, 1, 1, 2);
    // Written over the view's corners, where the lecturer looks, on a light ground that lets
    // the discs show through; the dialog places them.
    run_state = makeOverlay(view, "run_state");
    key_hints = makeOverlay(view, "key_hints");
    // Takes run_state, which therefore has to be made first.
    modes = addModeControls(view, demonstrationFont(), run_state);

    widget1 = new QWidget(dialog);
    widget1->setObjectName("widget1");
    widget1->setMinimumSize(QSize(300, 0));
    widget1->setMaximumSize(QSize(300, noLimit));
    verticalLayout = new QVBoxLayout(widget1);
    verticalLayout->setSpacing(3);
    verticalLayout->setObjectName("verticalLayout");
    verticalLayout->setSizeConstraint(QLayout::SetMinimumSize);
    // A margin of -1 leaves the bottom one to the style's default.
    verticalLayout->setContentsMargins(10, 10, 10, -1);

    groupBox_2 = new QGroupBox(widget1);
    groupBox_2->setObjectName("groupBox_2");
    groupBox_2->setMinimumSize(QSize(240, 0));
    groupBox_2->setMaximumSize(QSize(noLimit, noLimit));
    groupBox_2->setFont(demonstrationFont());
    formLayout_4 = new QFormLayout(groupBox_2);
    formLayout_4->setObjectName("formLayout_4");
    formLayout_4->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    label_4 = createLabel(groupBox_2, "label_4");
    formLayout_4->setWidget(0, QFormLayout::LabelRole, label_4);
    // Given no font of its own, the temperature box inherits the group box's. resizeTexts passes
    // it over, and it still follows when the group box's font changes.
    temperature = new QSpinBox(groupBox_2);
    temperature->setObjectName("temperature");
    temperature->setMinimum(1);
    temperature->setMaximum(3000);
    temperature->setSingleStep(10);
    temperature->setValue(1273);
    formLayout_4->setWidget(0, QFormLayout::FieldRole, temperature);
    verticalLayout->addWidget(groupBox_2);

    addSpeciesGroup(widget1, verticalLayout, "QGroupBox { color: red }", 3,
                    {{groupBox, "groupBox"},
                     {formLayout_3, "formLayout_3"},
                     {label, "label"},
                     {num_particles_type_1, "num_particles_type_1"},
                     {label_2, "label_2"},
                     {mass_type_1, "mass_type_1"},
                     {label_3, "label_3"},
                     {radius_type_1, "radius_type_1"}});
    // These settings apply to the first species' count alone and need the pointer that
    // addSpeciesGroup has just filled in.
    num_particles_type_1->setMinimumSize(QSize(90, 0));
    num_particles_type_1->setWrapping(false);
    num_particles_type_1->setFrame(true);
    addSpeciesGroup(widget1, verticalLayout, "QGroupBox { color: blue }", 2,
                    {{groupBox_3, "groupBox_3"},
                     {formLayout, "formLayout"},
                     {label_7, "label_7"},
                     {num_particles_type_2, "num_particles_type_2"},
                     {label_6, "label_6"},
                     {mass_type_2, "mass_type_2"},
                     {label_5, "label_5"},
                     {radius_type_2, "radius_type_2"}});

    gap_spacer = new QSpacerItem(20, 25, QSizePolicy::Minimum, QSizePolicy::Fixed);
    verticalLayout->addItem(gap_spacer);

    widget = new QWidget(widget1);
    widget->setObjectName("widget");
    gridLayout = new QGridLayout(widget);
    gridLayout->setObjectName("gridLayout");
    btn_start = makeButton(widget, "btn_start", 81);
    gridLayout->addWidget(btn_start, 0, 0, 1, 1);
    btn_stop = makeButton(widget, "btn_stop", 82);
    gridLayout->addWidget(btn_stop, 0, 1, 1, 1);
    btn_menu = makeButton(widget, "btn_menu", 81);
    gridLayout->addWidget(btn_menu, 0, 2, 1, 1);
    verticalLayout->addWidget(widget);

    // Takes up the spare height, so that the groups and buttons stay together at the top of the
    // panel.
    bottom_spacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout->addItem(bottom_spacer);
    gridLayout_3->addWidget(widget1, 0, 3, 1, 1);

    widget_2 = new QWidget(dialog);
    widget_2->setObjectName("widget_2");
    // Empty: hidden, it takes no height and the grid leaves out its row's spacing too.
    widget_2->setVisible(false);
    gridLayout_3->addWidget(widget_2, 2, 1, 1, 2);

    widget_3 = new QWidget(dialog);
    widget_3->setObjectName("widget_3");
    horizontalLayout = new QHBoxLayout(widget_3);
    horizontalLayout->setObjectName("horizontalLayout");

    measurement_first =
        addResultBox(widget_3, horizontalLayout, "QGroupBox { color: red }", "first",
                     {{groupBox_5, "groupBox_5"},
                      {gridLayout_5, "gridLayout_5"},
                      {label_8, "label_8"},
                      {expectancy_first, "expectancy_first"},
                      {label_9, "label_9"},
                      {free_path_length_first, "free_path_length_first"},
                      {plot_first, "plot_first"},
                      spacer_first});
    measurement_second =
        addResultBox(widget_3, horizontalLayout, "QGroupBox { color: blue }", "second",
                     {{groupBox_6, "groupBox_6"},
                      {gridLayout_4, "gridLayout_4"},
                      {label_11, "label_11"},
                      {expectancy_second, "expectancy_second"},
                      {label_13, "label_13"},
                      {free_path_length_second, "free_path_length_second"},
                      {plot_second, "plot_second"},
                      spacer_second});

    gridLayout_3->addWidget(widget_3, 1, 1, 1, 3);

    // The box's view takes no keys; Tab goes through the parameters as they read, then the
    // buttons.
    view->setFocusPolicy(Qt::NoFocus);
    const QList<QWidget*> tabOrder = {
        temperature, num_particles_type_1, mass_type_1, radius_type_1, num_particles_type_2,
        mass_type_2, radius_type_2,        btn_start,   btn_stop,      btn_menu};
    // Each call places one widget right after the one before it, so the pairs must run from first
    // to last: temperature to the first count, that count to its mass, and so on to btn_menu,
    // where the view's controls join the chain.
    for (int i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // The choices over the view are reached after the buttons.
    QWidget::setTabOrder(btn_menu, modes.measuredValue);
    QWidget::setTabOrder(modes.measuredValue, modes.exactMode);

    retranslateForm(dialog);
    // Binds the dialog's on_<object>_<signal> slots to the children by name, so the object names
    // above are part of the program's wiring. Coming last, it also keeps the starting values set
    // on the spin boxes from calling those slots.
    QMetaObject::connectSlotsByName(dialog);
}

void DemonstrationForm::fitValueLabels(double largestValue)
{
    // Counts the digits before the decimal point: 1234.7 is cut to 1234 and gives 4. The floor of
    // 1.0 makes zero, fractions and negative values count as one digit, with no minus sign adding
    // to the length.
    const int integerDigits = int(QString::number(qint64(std::max(largestValue, 1.0))).size());
    for (QLabel* label :
         {expectancy_first, free_path_length_first, expectancy_second, free_path_length_second})
        label->setFixedWidth(
            std::max(narrowestValueLabel, widestNumberWidth(label, integerDigits)));
}

// These widgets get their sizes apart from the captions: resizeCaptions leaves out what is listed
// here, so a new number or legend in the results boxes belongs in this list if captions must not
// resize it.
QList<QWidget*> DemonstrationForm::resultWidgets() const
{
    return {expectancy_first,
            free_path_length_first,
            expectancy_second,
            free_path_length_second,
            measurement_first.legend,
            measurement_second.legend,
            run_state,
            modes.modeStatus,
            modes.measuredValue,
            modes.exactMode};
}

// Changes the font but not the fixed widths, so fitValueLabels has to be called again afterwards
// if the numbers are to fit.
void DemonstrationForm::setValueLabelsPointSize(int pointSize)
{
    const QFont numbers = formFont(pointSize);
    for (QWidget* widget :
         {expectancy_first, free_path_length_first, expectancy_second, free_path_length_second})
        widget->setFont(numbers);
}

// Three scales are at work: the numbers grow by factor, the texts over the view by its square root
// so that they cover less of the discs, and the graphs with their legends by graphFactor. With
// factor 2.25, numbers of 20 points become 45 and view texts of 17 become 26 (25.5 rounded). The
// sizes are worked out from the arguments and not from the present fonts, so repeated calls do not
// add up.
void DemonstrationForm::enlargeResults(double factor, double graphFactor, int pointSize,
                                       int numbersPointSize, int graphHeight)
{
    setValueLabelsPointSize(qRound(numbersPointSize * factor));
    const int legible = legiblePointSize(view);
    // The legible size is a lower bound for the texts over the view; the numbers and legends have
    // none here.
    const QFont overView = formFont(std::max(legible, qRound(pointSize * std::sqrt(factor))));
    run_state->setFont(overView);
    setModeControlsFont(modes, overView);
    const QFont legends = formFont(qRound(pointSize * graphFactor));
    for (Plot* plot : {plot_first, plot_second}) {
        plot->setMinimumHeight(qRound(graphHeight * graphFactor));
        plot->setMaximumHeight(qRound(graphHeight * graphFactor));
        plot->setOverlayFont(legends);
    }
}

namespace {

// The texts among the widgets that set a font of their own, in a font of that point size.
void resizeTexts(const QList<QWidget*>& widgets, int pointSize)
{
    const QFont font = formFont(pointSize);
    for (QWidget* widget : widgets) {
        // A widget without its own font inherits its parent's. Setting one on it would cut that
        // link, and later changes to the parent would no longer reach it.
        if (!widget->testAttribute(Qt::WA_SetFont))
            continue;
        widget->setFont(font);
        // A style sheet's font is taken in again only when the sheet is.
        if (!widget->styleSheet().isEmpty())
            widget->setStyleSheet(widget->styleSheet());
    }
}

} // namespace

void DemonstrationForm::resizeCaptions(int pointSize)
{
    const QList<QWidget*> results = resultWidgets();
    QList<QWidget*> captions;
    // The search goes through the whole tree below widget_3, so it also finds the numbers and the
    // insides of the graphs, which have to be filtered out. What remains includes the group boxes
    // with their titles and the captions.
    for (QWidget* widget : widget_3->findChildren<QWidget*>()) {
        // The legends' labels and the graphs' axes take their legend's font.
        const bool inGraph = plot_first->isAncestorOf(widget) || plot_second->isAncestorOf(widget);
        if (!results.contains(widget) && !inGraph)
            captions << widget;
    }
    resizeTexts(captions, pointSize);
}

void DemonstrationForm::setPanelPointSize(int pointSize)
{
    // The fonts change first, because the buttons' minimumSizeHint below depends on them. A button
    // limited to 81 whose text now needs 96 gets a limit of 96; one that needs 70 keeps 81. The
    // limit does not come down again when a smaller size follows.
    resizeTexts(widget1->findChildren<QWidget*>(), pointSize);
    // A button is kept from growing wider than the panel's design, but never narrower than its
    // text.
    for (QPushButton* button : {btn_start, btn_stop, btn_menu})
        button->setMaximumWidth(
            std::max(button->maximumWidth(), button->minimumSizeHint().width()));
}

// Trades the form's spacing for room: the gap above the buttons drops from 25 to 3, and the
// buttons lose their minimum height of 35. Fonts and graph heights stay as they are.
void DemonstrationForm::tighten()
{
    const int margin = 3;
    gridLayout_3->setContentsMargins(margin, margin, margin, margin);
    verticalLayout->setContentsMargins(margin, 0, 0, 0);
    gap_spacer->changeSize(20, margin, QSizePolicy::Minimum, QSizePolicy::Fixed);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* button : {btn_start, btn_stop, btn_menu})
        button->setMinimumHeight(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    // Reaches the layouts through their boxes, so a box added to this list must already have a
    // layout.
    for (QGroupBox* box : {groupBox_2, groupBox, groupBox_3, groupBox_5, groupBox_6})
        box->layout()->setContentsMargins(margin, margin, margin, margin);
}

// Besides the captions this puts the forecasts and values back to "0", so a call during a run
// wipes the numbers shown until they are set again.
void DemonstrationForm::retranslateForm(QDialog* dialog)
{
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("Demonstration", text);
    };
    dialog->setWindowTitle(tr("Dialog"));
    groupBox_2->setTitle(tr("Параметры среды:"));
    label_4->setText(tr("Температура:"));
    temperature->setSuffix(tr(" К"));
    groupBox->setTitle(tr("Красные частицы:"));
    label_2->setText(tr("Масса:"));
    mass_type_1->setSuffix(tr(" а.е.м."));
    label_3->setText(tr("Радиус:"));
    radius_type_1->setSuffix(tr(" нм"));
    label->setText(tr("Количество:"));
    groupBox_3->setTitle(tr("Синие частицы:"));
    label_6->setText(tr("Масса:"));
    mass_type_2->setSuffix(tr(" а.е.м."));
    label_5->setText(tr("Радиус:"));
    radius_type_2->setSuffix(tr(" нм"));
    label_7->setText(tr("Количество:"));
    btn_start->setText(tr("Старт"));
    btn_stop->setText(tr("Стоп"));
    btn_menu->setText(tr("Меню"));
    groupBox_5->setTitle(tr("Длина пробега (нм):"));
    label_8->setText(tr("Прогноз:"));
    expectancy_first->setText(tr("0"));
    label_9->setText(tr("Значение:"));
    free_path_length_first->setText(tr("0"));
    groupBox_6->setTitle(tr("Длина пробега (нм):"));
    label_11->setText(tr("Прогноз:"));
    expectancy_second->setText(tr("0"));
    label_13->setText(tr("Значение:"));
    free_path_length_second->setText(tr("0"));
    // Comes after the suffixes are set, since showRange copies the suffix into the tooltip.
    for (QSpinBox* spinBox : {temperature, mass_type_1, radius_type_1, num_particles_type_1,
                              mass_type_2, radius_type_2, num_particles_type_2})
        showRange(spinBox);
    retranslateMeasurementLegend(measurement_first);
    retranslateMeasurementLegend(measurement_second);
    retranslateModeControls(modes);
}
