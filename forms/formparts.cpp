/*
 * Builds labels, buttons, layouts and spacers in the shapes that forms repeat, from one named
 * label up to a whole emblem column. The larger steps call the smaller: a wrapped label is a
 * centred one with more set, and the emblem column stacks two labels and a gap. Widgets get their
 * parent at once, while layouts and spacers start without one and join a window through the layout
 * they are added to. No state is kept here; what a caller needs later goes back as the return
 * value or through reference parameters.
 */
#include "forms/formparts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

void setFormSizePolicy(QWidget* widget, QSizePolicy::Policy horizontal,
                       QSizePolicy::Policy vertical)
{
    // A fresh policy: apart from the height-for-width flag nothing of the old one survives, its
    // control type included. The flag has to be read before setSizePolicy overwrites it.
    QSizePolicy policy(horizontal, vertical);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    policy.setHeightForWidth(widget->sizePolicy().hasHeightForWidth());
    widget->setSizePolicy(policy);
}

QFont formFont(int pointSize)
{
    QFont font;
    font.setPointSize(pointSize);
    return font;
}

QFont formFont(int pointSize, QFont::Weight weight)
{
    QFont font = formFont(pointSize);
    // Pins the weight; a font from the one-argument form leaves it open, so a widget given that
    // font still takes its weight from its parent.
    font.setWeight(weight);
    return font;
}

QLabel* createLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromUtf8(name));
    return label;
}

QLabel* createCentredLabel(QWidget* parent, const char* name, const QFont& font)
{
    QLabel* label = createLabel(parent, name);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* createWrappedLabel(QWidget* parent, const char* name, const QFont& font, int margin)
{
    QLabel* label = createCentredLabel(parent, name, font);
    label->setWordWrap(true);
    label->setMargin(margin);
    return label;
}

QLabel* createUniversityLabel(QWidget* parent, const QFont& font)
{
    QLabel* label = createLabel(parent, "label_3");
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setScaledContents(true);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setMargin(3);
    label->setIndent(-1);
    return label;
}

QPushButton* createButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromUtf8(name));
    return button;
}

QVBoxLayout* createColumn(const char* name)
{
    auto* layout = new QVBoxLayout();
    layout->setSpacing(6);
    layout->setObjectName(QString::fromUtf8(name));
    return layout;
}

QHBoxLayout* createRow(const char* name)
{
    auto* layout = new QHBoxLayout();
    layout->setSpacing(6);
    layout->setObjectName(QString::fromUtf8(name));
    return layout;
}

QSpacerItem* createVerticalGap()
{
    // Expanding may also shrink: 40 is only the preferred height, and the gap can close to 0 in a
    // low window, while the Minimum width never drops below 20.
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

QSpacerItem* createHorizontalGap()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

namespace {

QLabel* createEmblemLabel(QWidget* parent, const char* name, const char* resourcePath,
                          Qt::Alignment alignment)
{
    QLabel* label = createLabel(parent, name);
    setFormSizePolicy(label, QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The Fixed policy holds the label at its size hint, which follows the pixmap, so replacing
    // the pixmap with a scaled one resizes the label as well.
    label->setPixmap(QPixmap(QString::fromUtf8(resourcePath)));
    label->setAlignment(alignment);
    return label;
}

QLabel* createInstitutionLabel(QWidget* parent, const char* name, const QFont& font)
{
    QLabel* label = createLabel(parent, name);
    setFormSizePolicy(label, QSizePolicy::Fixed, QSizePolicy::Fixed);
    label->setMinimumSize(QSize(200, 0));
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

QVBoxLayout* createEmblemColumn(QWidget* parent, EmblemSide side, const QFont& font,
                                QLabel*& emblem, QLabel*& institution, QSpacerItem*& gap)
{
    struct Names
    {
        const char* column;
        const char* emblem;
        const char* resourcePath;
        Qt::Alignment alignment;
        const char* institution;
    };
    // These object names match the members of MainWindowForm that receive the pieces. AlignLeading
    // and AlignTrailing are Qt's aliases of AlignLeft and AlignRight.
    const Names names =
        side == EmblemSide::left
            ? Names{"verticalLayout_3", "label", ":/images/kest.png",
                    Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter, "label_4"}
            : Names{"verticalLayout_5", "label_2", ":/images/phys.png",
                    Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter, "label_5"};
    QVBoxLayout* column = createColumn(names.column);
    emblem = createEmblemLabel(parent, names.emblem, names.resourcePath, names.alignment);
    column->addWidget(emblem);
    institution = createInstitutionLabel(parent, names.institution, font);
    column->addWidget(institution);
    gap = createVerticalGap();
    column->addItem(gap);
    return column;
}

QVBoxLayout* createButtonColumn(QHBoxLayout*& row, QSpacerItem*& before, QSpacerItem*& after)
{
    row = createRow("horizontalLayout_2");
    before = createHorizontalGap();
    row->addItem(before);
    QVBoxLayout* column = createColumn("verticalLayout_6");
    // The returned column already sits in the row, so the caller adds the row, not the column, to
    // its own layout.
    row->addLayout(column);
    after = createHorizontalGap();
    row->addItem(after);
    return column;
}
