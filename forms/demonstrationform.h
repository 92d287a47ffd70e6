#pragma once

#include "forms/boxview.h"
#include "forms/measurementparts.h"

#include <QList>

class Plot;
class QDialog;
class QFormLayout;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QSpinBox;
class QVBoxLayout;
class QWidget;

// The widget tree of the Demonstration dialog: the view of the box, the parameter panel with the
// run buttons and, below, each species' forecast, value and graph. The record owns nothing; the
// widgets belong to the dialog, the spacers to their layouts.
class DemonstrationForm
{
public:
    void setupForm(QDialog* dialog);
    void retranslateForm(QDialog* dialog);
    // Makes the forecast and value labels wide enough, each in its own font, for any number up
    // to largestValue written with two decimals; they keep that width whatever they show.
    void fitValueLabels(double largestValue);
    // The forecast and value labels in a font of that point size.
    void setValueLabelsPointSize(int pointSize);
    // For screens too small for the form's own gaps: the margins and fixed gaps around the
    // groups shrink to a few pixels and the buttons to their text's height.
    void tighten();
    // The numbers of the results at factor times numbersPointSize; the run's state and the
    // choices over the view at its square root times pointSize; the graphs at graphFactor times
    // graphHeight, their legends and axes at graphFactor times pointSize. The texts over the
    // view are never smaller than the screen's legible size.
    void enlargeResults(double factor, double graphFactor, int pointSize, int numbersPointSize,
                        int graphHeight);
    // The results' captions and titles in a font of that point size, so that they can give the
    // numbers room.
    void resizeCaptions(int pointSize);
    // The parameter panel's texts, its spin boxes and buttons among them, in a font of that
    // point size.
    void setPanelPointSize(int pointSize);
    // The widgets whose texts enlargeResults sizes: the numbers, the legends, and the state,
    // the note and the choices over the view.
    QList<QWidget*> resultWidgets() const;

    QGridLayout* gridLayout_3;
    BoxView* view;
    QWidget* widget1;
    QVBoxLayout* verticalLayout;
    QGroupBox* groupBox_2;
    QFormLayout* formLayout_4;
    QLabel* label_4;
    QSpinBox* temperature;
    QGroupBox* groupBox;
    QFormLayout* formLayout_3;
    QLabel* label_2;
    QSpinBox* mass_type_1;
    QLabel* label_3;
    QSpinBox* radius_type_1;
    QLabel* label;
    QSpinBox* num_particles_type_1;
    QGroupBox* groupBox_3;
    QFormLayout* formLayout;
    QLabel* label_6;
    QSpinBox* mass_type_2;
    QLabel* label_5;
    QSpinBox* radius_type_2;
    QLabel* label_7;
    QSpinBox* num_particles_type_2;
    QSpacerItem* gap_spacer;
    QWidget* widget;
    QGridLayout* gridLayout;
    QPushButton* btn_start;
    QPushButton* btn_stop;
    QPushButton* btn_menu;
    QSpacerItem* bottom_spacer;
    QWidget* widget_2;
    QWidget* widget_3;
    QHBoxLayout* horizontalLayout;
    QGroupBox* groupBox_5;
    QGridLayout* gridLayout_5;
    QLabel* label_8;
    QLabel* expectancy_first;
    Plot* plot_first;
    QLabel* label_9;
    QLabel* free_path_length_first;
    QSpacerItem* spacer_first;
    QGroupBox* groupBox_6;
    QGridLayout* gridLayout_4;
    QLabel* label_11;
    QLabel* expectancy_second;
    QLabel* label_13;
    QLabel* free_path_length_second;
    Plot* plot_second;
    QSpacerItem* spacer_second;
    MeasurementLabels measurement_first;
    MeasurementLabels measurement_second;
    ModeControls modes;
    // Children of the view, over its top and bottom left corners: the run's state, and the keys.
    QLabel* run_state;
    QLabel* key_hints;
};
