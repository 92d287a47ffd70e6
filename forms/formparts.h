#pragma once

#include <QFont>
#include <QSizePolicy>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

// Small building steps that the form records share.

// Both stretch factors 0; the widget keeps its height-for-width flag.
void setFormSizePolicy(QWidget* widget, QSizePolicy::Policy horizontal,
                       QSizePolicy::Policy vertical);

// The default font at a point size, with the weight left alone or set.
QFont formFont(int pointSize);
QFont formFont(int pointSize, QFont::Weight weight);

QLabel* createLabel(QWidget* parent, const char* name);
// A label with its text centred, and one that also wraps inside a margin.
QLabel* createCentredLabel(QWidget* parent, const char* name, const QFont& font);
QLabel* createWrappedLabel(QWidget* parent, const char* name, const QFont& font, int margin);
// The university's name heading the middle column of the menu and the About dialog.
QLabel* createUniversityLabel(QWidget* parent, const QFont& font);
QPushButton* createButton(QWidget* parent, const char* name);
// Box layouts with spacing 6 and no parent, for adding to another layout.
QVBoxLayout* createColumn(const char* name);
QHBoxLayout* createRow(const char* name);

// Spacers: a growing vertical gap (20 x 40) and a growing horizontal gap (40 x 20).
QSpacerItem* createVerticalGap();
QSpacerItem* createHorizontalGap();

// The columns on either side of the menu and the About dialog: an emblem at its natural size
// over its institution's name (at least 200 wide), pushed up by a growing gap; the first
// institution's on the left, the second's on the right. Returns the column that holds them.
enum class EmblemSide
{
    left,
    right
};
QVBoxLayout* createEmblemColumn(QWidget* parent, EmblemSide side, const QFont& font,
                                QLabel*& emblem, QLabel*& institution, QSpacerItem*& gap);
// The row that centres a column of buttons between two growing gaps; returns the column, for
// the buttons.
QVBoxLayout* createButtonColumn(QHBoxLayout*& row, QSpacerItem*& before, QSpacerItem*& after);
