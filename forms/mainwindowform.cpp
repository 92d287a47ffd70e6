/*
 * Builds the menu window as three columns side by side: an emblem column at either edge and,
 * between them, the headings, the four menu buttons and the year. setupForm creates the pieces
 * from left to right and from top to bottom, since the order of adding is the order on screen, and
 * stores each in its member. It ends by calling retranslateForm, which writes into those members
 * and so needs the whole tree to exist, and then binds the slots by object name. retranslateForm
 * can be called again by itself to renew the texts.
 */
#include "forms/mainwindowform.h"

#include "forms/credits.h"
#include "forms/formparts.h"

#include <QCoreApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

void MainWindowForm::setupForm(QMainWindow* window)
{
    // A name given by the caller is kept; only a nameless window gets the default one.
    if (window->objectName().isEmpty())
        window->setObjectName(QString::fromUtf8("MainWindow"));
    window->resize(950, 495);
    setFormSizePolicy(window, QSizePolicy::Expanding, QSizePolicy::Expanding);

    // Each of these sets a point size explicitly, which marks the size as the widget's own, so it
    // does not follow later changes of the window's font. Where no weight is given, the weight is
    // still inherited.
    const QFont fontA = formFont(16, QFont::Normal);
    const QFont fontB = formFont(21, QFont::Bold);
    const QFont fontC = formFont(18);
    const QFont fontD = formFont(22, QFont::Normal);
    const QFont fontE = formFont(17);
    const QFont fontF = formFont(19);

    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QString::fromUtf8("centralWidget"));
    setFormSizePolicy(centralWidget, QSizePolicy::Expanding, QSizePolicy::Expanding);
    horizontalLayout = new QHBoxLayout(centralWidget);
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(11, 11, 11, 11);
    horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));

    verticalLayout_3 =
        createEmblemColumn(centralWidget, EmblemSide::left, fontA, label, label_4, verticalSpacer);
    horizontalLayout->addLayout(verticalLayout_3);

    verticalLayout_4 = createColumn("verticalLayout_4");
    label_3 = createUniversityLabel(centralWidget, fontB);
    verticalLayout_4->addWidget(label_3);
    label_6 = createWrappedLabel(centralWidget, "label_6", fontC, 3);
    verticalLayout_4->addWidget(label_6);
    label_7 = createWrappedLabel(centralWidget, "label_7", fontC, 3);
    verticalLayout_4->addWidget(label_7);
    label_8 = createWrappedLabel(centralWidget, "label_8", fontD, 15);
    verticalLayout_4->addWidget(label_8);
    verticalSpacer_2 = createVerticalGap();
    verticalLayout_4->addItem(verticalSpacer_2);

    verticalLayout_6 = createButtonColumn(horizontalLayout_2, horizontalSpacer, horizontalSpacer_2);
    // Reads the member verticalLayout_6 when called, so createButtonColumn must have filled it
    // first. The order of the calls is the order on screen and also the default tab order.
    const auto addMenuButton = [&](const char* name, const QFont& font) {
        QPushButton* button = createButton(centralWidget, name);
        button->setMinimumSize(QSize(300, 40));
        button->setFont(font);
        verticalLayout_6->addWidget(button);
        return button;
    };
    btn_demonstration = addMenuButton("btn_demonstration", fontE);
    btn_theory = addMenuButton("btn_theory", fontE);
    btn_about = addMenuButton("btn_about", fontE);
    // The Exit button keeps the class's size policy and takes the larger font.
    btn_exit = addMenuButton("btn_exit", fontC);
    for (QPushButton* button : {btn_demonstration, btn_theory, btn_about})
        setFormSizePolicy(button, QSizePolicy::Minimum, QSizePolicy::Fixed);
    // The row is added, not verticalLayout_6, which already lies in it between the two horizontal
    // gaps.
    verticalLayout_4->addLayout(horizontalLayout_2);

    // Shares the spare height with verticalSpacer_2 above the buttons, which keeps them between
    // the headings and the year as the window grows.
    verticalSpacer_3 = createVerticalGap();
    verticalLayout_4->addItem(verticalSpacer_3);
    label_9 = createCentredLabel(centralWidget, "label_9", fontF);
    verticalLayout_4->addWidget(label_9);
    horizontalLayout->addLayout(verticalLayout_4);

    verticalLayout_5 = createEmblemColumn(centralWidget, EmblemSide::right, fontA, label_2, label_5,
                                          verticalSpacer_4);
    horizontalLayout->addLayout(verticalLayout_5);

    window->setCentralWidget(centralWidget);

    retranslateForm(window);
    // Finds children by object name, so it has to follow the naming of the whole tree: a click on
    // btn_theory reaches a slot called on_btn_theory_clicked. Renaming either side breaks the link
    // without a compile error.
    QMetaObject::connectSlotsByName(window);
}

void MainWindowForm::retranslateForm(QMainWindow* window)
{
    // Translations are looked up under the fixed context "MainWindow"; where none is installed,
    // the source text itself comes back.
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("MainWindow", text, nullptr);
    };
    window->setWindowTitle(tr("Длина свободного пробега"));
    // A QLabel shows either a text or a pixmap, so wording put here would replace the emblem.
    label->setText(QString());
    label_4->setText(tr(credits::firstInstitution));
    label_3->setText(tr(credits::university));
    label_6->setText(tr("Компьютерная демонстрация по курсу лекций"));
    label_7->setText(tr("Статистическая физика"));
    label_8->setText(tr("Вычисление длины свободного пробега молекулы"));
    btn_demonstration->setText(tr("Демонстрация"));
    btn_theory->setText(tr("Теоретические основы"));
    btn_about->setText(tr("Об авторах"));
    btn_exit->setText(tr("Выход"));
    label_9->setText(tr("2011"));
    label_2->setText(QString());
    label_5->setText(tr(credits::secondInstitution));
}
