#pragma once

class QHBoxLayout;
class QLabel;
class QMainWindow;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

// The widget tree of the menu window. Every pointer is non-owning: widgets and layouts belong
// to the window's object tree, spacers to the layout that holds them.
struct MainWindowForm
{
    QWidget* centralWidget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QLabel* label = nullptr;
    QLabel* label_4 = nullptr;
    QSpacerItem* verticalSpacer = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* label_6 = nullptr;
    QLabel* label_7 = nullptr;
    QLabel* label_8 = nullptr;
    QSpacerItem* verticalSpacer_2 = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QVBoxLayout* verticalLayout_6 = nullptr;
    QPushButton* btn_demonstration = nullptr;
    QPushButton* btn_theory = nullptr;
    QPushButton* btn_about = nullptr;
    QPushButton* btn_exit = nullptr;
    QSpacerItem* horizontalSpacer_2 = nullptr;
    QSpacerItem* verticalSpacer_3 = nullptr;
    QLabel* label_9 = nullptr;
    QVBoxLayout* verticalLayout_5 = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_5 = nullptr;
    QSpacerItem* verticalSpacer_4 = nullptr;

    // Builds the tree on the window, sets the texts and binds the on_<object>_<signal> slots.
    void setupForm(QMainWindow* window);
    void retranslateForm(QMainWindow* window);
};
