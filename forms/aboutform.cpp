/*
 * Builds the About dialog as one row of three columns: an emblem column on either side and,
 * between them, the university, the authors with their portraits, the supervisors and the exit
 * button. setupForm makes the widgets and layouts and keeps them in the struct's members, then has
 * retranslateForm fill in the texts, several of them from credits. tighten later narrows the gaps
 * of the finished form. Both retranslateForm and tighten use the members without checking them, so
 * setupForm has to come first.
 */
#include "forms/aboutform.h"

#include "forms/credits.h"
#include "forms/formparts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

void AboutForm::setupForm(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QString::fromUtf8("About"));
    dialog->resize(950, 739);
    setFormSizePolicy(dialog, QSizePolicy::Expanding, QSizePolicy::Expanding);

    const QFont fontA = formFont(16, QFont::Normal);
    const QFont fontB = formFont(21, QFont::Bold);
    const QFont fontC = formFont(18, QFont::Normal);
    const QFont fontD = formFont(15);
    const QFont fontE = formFont(18);
    const QFont fontF = formFont(17);
    const QFont fontG = formFont(16);

    gridLayout = new QGridLayout(dialog);
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    gridLayout->setObjectName(QString::fromUtf8("gridLayout"));
    horizontalLayout = createRow("horizontalLayout");

    // The two labels and the spacer are handed over to be filled in by the helper; retranslateForm
    // relies on that when it sets their texts.
    verticalLayout_3 =
        createEmblemColumn(dialog, EmblemSide::left, fontA, label, label_4, verticalSpacer);
    horizontalLayout->addLayout(verticalLayout_3);

    verticalLayout_4 = createColumn("verticalLayout_4");
    label_3 = createUniversityLabel(dialog, fontB);
    verticalLayout_4->addWidget(label_3);
    verticalSpacer_2 = createVerticalGap();
    verticalLayout_4->addItem(verticalSpacer_2);
    label_6 = createWrappedLabel(dialog, "label_6", fontC, 3);
    verticalLayout_4->addWidget(label_6);

    widget = new QWidget(dialog);
    widget->setObjectName(QString::fromUtf8("widget"));
    setFormSizePolicy(widget, QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The people's grid has two columns: portraits in row 0, the authors' names under them in row
    // 2, a fixed gap in row 3, the supervisors' heading across both columns in row 4 and their
    // names in row 5. A name must keep the column of its portrait.
    gridLayout_2 = new QGridLayout(widget);
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(11, 11, 11, 11);
    gridLayout_2->setObjectName(QString::fromUtf8("gridLayout_2"));
    label_11 = createCentredLabel(widget, "label_11", fontD);
    // The name brings its own line break after the surname, so it takes two lines without
    // wrapping.
    label_11->setWordWrap(false);
    gridLayout_2->addWidget(label_11, 2, 0, 1, 1);
    // A portrait is shown at its own size, centred, in a label exactly 260 high.
    const auto createPortrait = [&](const char* name, const char* resourcePath) {
        QLabel* portrait = createLabel(widget, name);
        setFormSizePolicy(portrait, QSizePolicy::Expanding, QSizePolicy::Preferred);
        portrait->setMinimumSize(QSize(200, 260));
        portrait->setMaximumSize(QSize(2000, 260));
        portrait->setPixmap(QPixmap(QString::fromUtf8(resourcePath)));
        portrait->setScaledContents(false);
        portrait->setAlignment(Qt::AlignCenter);
        return portrait;
    };
    label_16 = createPortrait("label_16", ":/images/varu.jpg");
    gridLayout_2->addWidget(label_16, 0, 0, 1, 1);
    label_7 = createPortrait("label_7", ":/images/tovi.jpg");
    gridLayout_2->addWidget(label_7, 0, 1, 1, 1);
    label_12 = createCentredLabel(widget, "label_12", fontD);
    gridLayout_2->addWidget(label_12, 2, 1, 1, 1);
    label_8 = createCentredLabel(widget, "label_8", fontE);
    gridLayout_2->addWidget(label_8, 4, 0, 1, 2);
    label_15 = createCentredLabel(widget, "label_15", fontD);
    gridLayout_2->addWidget(label_15, 5, 1, 1, 1);
    label_14 = createCentredLabel(widget, "label_14", fontD);
    gridLayout_2->addWidget(label_14, 5, 0, 1, 1);
    verticalSpacer_3 = new QSpacerItem(20, 22, QSizePolicy::Minimum, QSizePolicy::Fixed);
    gridLayout_2->addItem(verticalSpacer_3, 3, 0, 1, 2);
    verticalLayout_4->addWidget(widget);

    verticalSpacer_4 = new QSpacerItem(20, 18, QSizePolicy::Minimum, QSizePolicy::Fixed);
    verticalLayout_4->addItem(verticalSpacer_4);
    verticalLayout_6 = createButtonColumn(horizontalLayout_2, horizontalSpacer, horizontalSpacer_2);
    btn_exit = createButton(dialog, "btn_exit");
    btn_exit->setMinimumSize(QSize(300, 40));
    btn_exit->setFont(fontF);
    verticalLayout_6->addWidget(btn_exit);
    verticalLayout_4->addLayout(horizontalLayout_2);
    horizontalLayout->addLayout(verticalLayout_4);

    verticalLayout_5 =
        createEmblemColumn(dialog, EmblemSide::right, fontG, label_2, label_5, verticalSpacer_5);
    horizontalLayout->addLayout(verticalLayout_5);

    gridLayout->addLayout(horizontalLayout, 0, 0, 1, 1);

    // Has to follow the creation of the last widget, because it sets texts through the members.
    retranslateForm(dialog);
    // Finds the widgets by object name among the children that exist now, so it comes last. A
    // clicked signal of btn_exit goes to a slot named on_btn_exit_clicked; renaming the object
    // breaks that link without a compile error.
    QMetaObject::connectSlotsByName(dialog);
}

void AboutForm::tighten()
{
    const int gap = 3;
    gridLayout->setContentsMargins(gap, gap, gap, gap);
    gridLayout_2->setContentsMargins(gap, gap, gap, gap);
    // changeSize replaces the width and the policies too, so they are repeated as built; just the
    // heights change, from 22 and 18 to 3.
    verticalSpacer_3->changeSize(20, gap, QSizePolicy::Minimum, QSizePolicy::Fixed);
    verticalSpacer_4->changeSize(20, gap, QSizePolicy::Minimum, QSizePolicy::Fixed);
}

void AboutForm::retranslateForm(QDialog* dialog)
{
    // Looks a text up in the "About" context and gives the source text back where no translation
    // is installed.
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("About", text, nullptr);
    };
    dialog->setWindowTitle(tr("Длина свободного пробега"));
    label->setText(QString());
    label_4->setText(tr(credits::firstInstitution));
    label_3->setText(tr(credits::university));
    label_6->setText(tr("Авторы:"));
    label_11->setText(tr(credits::firstAuthor));
    // A QLabel shows either a text or a pixmap, so words given to label_16 or label_7 here would
    // take the place of the portrait.
    label_16->setText(QString());
    label_7->setText(QString());
    label_12->setText(tr(credits::secondAuthor));
    label_8->setText(tr("Руководители:"));
    label_15->setText(tr(credits::firstSupervisor));
    label_14->setText(tr(credits::secondSupervisor));
    btn_exit->setText(tr("Закрыть"));
    label_2->setText(QString());
    label_5->setText(tr(credits::secondInstitution));
}
