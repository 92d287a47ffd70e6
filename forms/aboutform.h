#pragma once

class QDialog;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

// The widget tree of the About dialog. Every pointer is non-owning: widgets and layouts belong
// to the dialog's object tree, spacers to the layout that holds them.
struct AboutForm
{
    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QLabel* label = nullptr;
    QLabel* label_4 = nullptr;
    QSpacerItem* verticalSpacer = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QLabel* label_3 = nullptr;
    QSpacerItem* verticalSpacer_2 = nullptr;
    QLabel* label_6 = nullptr;
    QWidget* widget = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* label_11 = nullptr;
    QLabel* label_16 = nullptr;
    QLabel* label_7 = nullptr;
    QLabel* label_12 = nullptr;
    QLabel* label_8 = nullptr;
    QLabel* label_15 = nullptr;
    QLabel* label_14 = nullptr;
    QSpacerItem* verticalSpacer_3 = nullptr;
    QSpacerItem* verticalSpacer_4 = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QVBoxLayout* verticalLayout_6 = nullptr;
    QPushButton* btn_exit = nullptr;
    QSpacerItem* horizontalSpacer_2 = nullptr;
    QVBoxLayout* verticalLayout_5 = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_5 = nullptr;
    QSpacerItem* verticalSpacer_5 = nullptr;

    // Builds the tree on the dialog, sets the texts and binds the on_<object>_<signal> slots.
    void setupForm(QDialog* dialog);
    void retranslateForm(QDialog* dialog);
    // For screens too small for the form's own gaps: the margins around the people and the
    // fixed gaps shrink to a few pixels.
    void tighten();
};
