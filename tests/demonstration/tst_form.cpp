/*
 * Checks the widgets that setupForm puts on a dialog: their ranges, texts and view settings, then
 * their sizes and arrangement once shown. Qt Test calls init and cleanup around each test and each
 * data row, so a value, window size or label text changed by one never reaches the next. The tests
 * reach widgets through the form's pointers or by object name through the dialog, so both must
 * stay in step. Those that measure geometry show the dialog and wait for its exposure first,
 * because the layout has not settled before that.
 */
#include "forms/demonstrationform.h"
#include "plot/plot.h"

#include <QDialog>
#include <QFontMetrics>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

// The form on a bare dialog: what the Demonstration window starts from before any run.
class FormTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void spinBoxes_data();
    void spinBoxes();
    void countsStopAtTheirEnds();
    void labelsStartAtZero();
    void viewSettings();
    void fixedSizesHoldInAnyWindowSize();
    void valueLabelsFitTheirWidestNumber_data();
    void valueLabelsFitTheirWidestNumber();
    void arrangement();

private:
    // Owned by the test: made in init, deleted in cleanup, null in between.
    QDialog* dialog = nullptr;
    DemonstrationForm form;
};

void FormTest::init()
{
    dialog = new QDialog;
    form.setupForm(dialog);
}

void FormTest::cleanup()
{
    // The dialog takes its child widgets with it, so the form's pointers to them must not be used
    // until the next init.
    delete dialog;
    dialog = nullptr;
}

void FormTest::spinBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("suffix");

    // Each suffix carries its own leading space, because the spin box puts nothing between number
    // and suffix.
    QTest::newRow("temperature") << "temperature" << 1 << 3000 << 10 << 1273 << u8" К";
    QTest::newRow("red mass") << "mass_type_1" << 1 << 99 << 1 << 2 << u8" а.е.м.";
    QTest::newRow("red radius") << "radius_type_1" << 2 << 10 << 1 << 3 << u8" нм";
    QTest::newRow("red count") << "num_particles_type_1" << 100 << 500 << 10 << 350 << "";
    QTest::newRow("blue mass") << "mass_type_2" << 1 << 99 << 1 << 2 << u8" а.е.м.";
    QTest::newRow("blue radius") << "radius_type_2" << 2 << 10 << 1 << 2 << u8" нм";
    QTest::newRow("blue count") << "num_particles_type_2" << 100 << 500 << 10 << 350 << "";
}

void FormTest::spinBoxes()
{
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, step);
    QFETCH(int, value);
    QFETCH(QString, suffix);

    // Looked up by object name, so renaming a widget in the form fails here; findChild gives null
    // for an unknown name, and the check stops the row before it is used.
    auto* box = dialog->findChild<QSpinBox*>(name);
    QVERIFY(box);
    QCOMPARE(box->minimum(), minimum);
    QCOMPARE(box->maximum(), maximum);
    QCOMPARE(box->singleStep(), step);
    QCOMPARE(box->value(), value);
    QCOMPARE(box->suffix(), suffix);
    QCOMPARE(box->prefix(), QString());
    // With wrapping on, a step past the maximum would jump to the minimum, which
    // countsStopAtTheirEnds rules out.
    QVERIFY(!box->wrapping());
    QVERIFY(box->hasFrame());
    QVERIFY(box->text().endsWith(suffix));
}

void FormTest::countsStopAtTheirEnds()
{
    // 500 is the maximum and the step is 10, so stepUp aims at 510 and is held at 500. Likewise
    // the temperature at 1 would go down to -9 and is held at 1.
    form.num_particles_type_1->setValue(500);
    form.num_particles_type_1->stepUp();
    QCOMPARE(form.num_particles_type_1->value(), 500);
    form.temperature->setValue(1);
    form.temperature->stepDown();
    QCOMPARE(form.temperature->value(), 1);
    // The suffix's letter is the Cyrillic Ka, not the Latin K.
    QCOMPARE(form.temperature->suffix().at(1).unicode(), char16_t(0x041A));
}

void FormTest::labelsStartAtZero()
{
    QCOMPARE(dialog->windowTitle(), QString("Dialog"));
    QCOMPARE(dialog->objectName(), QString("Demonstration"));
    for (QLabel* label : {form.expectancy_first, form.expectancy_second,
                          form.free_path_length_first, form.free_path_length_second})
        QCOMPARE(label->text(), QString("0"));
    QCOMPARE(form.btn_start->text(), QString(u8"Старт"));
    QCOMPARE(form.btn_stop->text(), QString(u8"Стоп"));
    QCOMPARE(form.btn_menu->text(), QString(u8"Меню"));
    QCOMPARE(form.groupBox->styleSheet(), QString("QGroupBox { color: red }"));
    QCOMPARE(form.groupBox_6->styleSheet(), QString("QGroupBox { color: blue }"));
    QCOMPARE(form.groupBox_5->title(), QString(u8"Длина пробега (нм):"));
}

void FormTest::viewSettings()
{
    QGraphicsView* view = form.view;
    QCOMPARE(view->frameShape(), QFrame::StyledPanel);
    QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!view->isInteractive());
    QCOMPARE(view->renderHints(), QPainter::RenderHints(QPainter::Antialiasing));
    QCOMPARE(view->viewportUpdateMode(), QGraphicsView::FullViewportUpdate);
    // Compared as a bare bit mask: 3 is the two lowest flag bits, 1 + 2, and no other.
    QCOMPARE(int(view->optimizationFlags()), 3);
    QCOMPARE(form.btn_stop->maximumWidth(), 82);
    QCOMPARE(form.btn_start->maximumWidth(), 81);
    QCOMPARE(form.btn_start->font().pointSize(), 17);
    QCOMPARE(form.label_4->font().pointSize(), 17); // from its group box
}

void FormTest::fixedSizesHoldInAnyWindowSize()
{
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // -1 means not measured yet: the first window size only records the width and height, and the
    // later ones must repeat them.
    int panelWidth = -1;
    int boxHeight = -1;
    for (const QSize& size : {QSize(1000, 800), QSize(1920, 1080), QSize(1200, 1400)}) {
        dialog->resize(size);
        // Lets the event loop deliver the resize and lay the form out before anything is measured.
        QTest::qWait(20);
        // 300 wide unless the texts at 17 points need more; then that, in every window.
        QVERIFY(form.widget1->width() >= 300);
        QVERIFY(panelWidth < 0 || form.widget1->width() == panelWidth);
        panelWidth = form.widget1->width();
        // Each box as tall as its graph needs, whatever the window's height.
        QVERIFY(boxHeight < 0 || form.groupBox_5->height() == boxHeight);
        boxHeight = form.groupBox_5->height();
        for (Plot* plot : {form.plot_first, form.plot_second}) {
            QCOMPARE(plot->height(), 130);
            // A plot's geometry is given in its parent's coordinates, so it can be held against
            // the parent's contentsRect directly. Both boxes are compared with the one boxHeight,
            // so they must also equal each other.
            auto* box = static_cast<QWidget*>(plot->parent());
            QCOMPARE(box->height(), boxHeight);
            QVERIFY(box->contentsRect().contains(plot->geometry()));
        }
        for (QLabel* label : {form.expectancy_first, form.expectancy_second,
                              form.free_path_length_first, form.free_path_length_second})
            QCOMPARE(label->width(), 60);
    }
}

void FormTest::valueLabelsFitTheirWidestNumber_data()
{
    QTest::addColumn<double>("largest");
    QTest::addColumn<QString>("widest");
    // True where the labels must stay at exactly their 60 pixel minimum, false where they must
    // grow beyond it.
    QTest::addColumn<bool>("narrowest");

    QTest::newRow("short numbers keep 60") << 5.0 << "5.55" << true;
    // 640.5 has three digits before the point, so the text to fit has three as well, plus two
    // decimals, all of them 8s: any value of that length should fit, not just 640.50.
    QTest::newRow("three digits") << 640.5 << "888.88" << false;
    QTest::newRow("four digits") << 4403.6 << "8888.88" << false;
    QTest::newRow("five digits") << 12000.0 << "88888.88" << false;
}

void FormTest::valueLabelsFitTheirWidestNumber()
{
    QFETCH(double, largest);
    QFETCH(QString, widest);
    QFETCH(bool, narrowest);
    form.fitValueLabels(largest);
    dialog->resize(1900, 900);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));

    // The four labels share one width, so the first one's stands for all.
    const int width = form.expectancy_first->width();
    for (QLabel* label : {form.expectancy_first, form.expectancy_second,
                          form.free_path_length_first, form.free_path_length_second}) {
        QCOMPARE(label->width(), width);
        QVERIFY(width >= 60);
        // Measured against contentsRect rather than the full width, since a frame or margin leaves
        // less room for the text.
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(widest) <=
                     label->contentsRect().width(),
                 qPrintable(QString("%1 in %2").arg(widest).arg(width)));
        // The width stays whatever the label shows.
        label->setText(widest.left(1));
        // A new text may ask for a new layout, which happens only in the event loop; without the
        // wait the old width would be read and the check would prove nothing.
        QTest::qWait(20);
        QCOMPARE(label->width(), width);
    }
    // Tests both directions: the short row must give exactly 60, and the others, already known to
    // be at least 60, must give more.
    QCOMPARE(width == 60, narrowest);
}

void FormTest::arrangement()
{
    dialog->resize(1200, 900);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));

    const QRect view = form.view->geometry();
    const QRect panel = form.widget1->geometry();
    const QRect results = form.widget_3->geometry();
    // QRect's right() is left + width - 1, so the strict comparison allows touching but no
    // overlap: a view 800 wide at 0 ends at 799, and a panel starting at 800 passes.
    QVERIFY(panel.left() > view.right());
    QVERIFY(results.top() > view.bottom());
    // The results strip must reach at least from the view's left edge to the panel's right edge.
    QVERIFY(results.left() <= view.left() && results.right() >= panel.right());
    // Count above mass above radius in each species box.
    QVERIFY(form.num_particles_type_1->y() < form.mass_type_1->y());
    QVERIFY(form.mass_type_1->y() < form.radius_type_1->y());
    QVERIFY(form.num_particles_type_2->y() < form.mass_type_2->y());
    // Forecast, then value, then the graph under both.
    QVERIFY(form.expectancy_first->x() < form.free_path_length_first->x());
    // y() counts from the parent's top, so this order means something only while graph and label
    // share a parent.
    QVERIFY(form.plot_first->y() > form.free_path_length_first->y());
    QVERIFY(form.groupBox_6->x() > form.groupBox_5->x());
}

// Widgets need a full QApplication, which this macro creates before running the tests.
QTEST_MAIN(FormTest)
#include "tst_form.moc"
