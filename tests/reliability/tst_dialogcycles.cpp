/*
 * Opens and closes the demonstration and the about dialog 200 times each from one shared menu
 * window. initTestCase records how many objects and top-level widgets exist before any dialog
 * opens, and each test ends by comparing the counts with that baseline. runFromMenu returns only
 * after the dialog's modal loop has ended, so the cycles follow one another.
 */
#include "app/about.h"
#include "app/mainwindow.h"
#include "demonstration/demonstration.h"
#include "gas/constants.h"
#include "menudialogs.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int cycles = 200;
constexpr int stepsPerRun = 36;
} // namespace

// Every dialog the menu opens is built afresh and destroyed when it closes, so hundreds of them
// in a row leave nothing behind: no widget and no object here, and, in a sanitizer build, no
// block that LeakSanitizer finds unreachable when the process ends.
class DialogCyclesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void demonstrationOpensAndClosesRepeatedly();
    void aboutOpensAndClosesRepeatedly();
    void cleanupTestCase();

private:
    // Kept out of the slots, since Qt Test would run a private slot as a test of its own.
    void expectNothingLeftBehind();

    std::unique_ptr<MainWindow> menu;
    int topLevelWidgets = 0;
    int menuObjects = 0;
};

void DialogCyclesTest::initTestCase()
{
    menu = std::make_unique<MainWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
    // The baseline is taken once the window is exposed, so that objects made while showing it are
    // not counted as leftovers.
    topLevelWidgets = QApplication::topLevelWidgets().size();
    menuObjects = menu->findChildren<QObject*>().size();
}

void DialogCyclesTest::cleanupTestCase()
{
    menu.reset();
}

void DialogCyclesTest::expectNothingLeftBehind()
{
    QCOMPARE(menu->findChildren<QDialog*>().size(), 0);
    QCOMPARE(menu->findChildren<QObject*>().size(), menuObjects);
    QCOMPARE(QApplication::topLevelWidgets().size(), topLevelWidgets);
}

void DialogCyclesTest::demonstrationOpensAndClosesRepeatedly()
{
    int runs = 0;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        runFromMenu<Demonstration>(*menu, "btn_demonstration", [&runs](Demonstration* dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton*>("btn_start"), Qt::LeftButton);
            for (int step = 0; step < stepsPerRun; ++step)
                dialog->advanceBy(frameTime);
            // Only counted here, because a failing QCOMPARE would merely leave the lambda. A cycle
            // that found no dialog adds nothing either, and the comparison after the loop shows
            // both.
            if (dialog->runParticleCount() == 700)
                ++runs;
            QTest::mouseClick(dialog->findChild<QPushButton*>("btn_menu"), Qt::LeftButton);
        });
        // Checked in every cycle, since a dialog left over could be the one findChild returns in
        // the next.
        QCOMPARE(menu->findChildren<QDialog*>().size(), 0);
    }
    QCOMPARE(runs, cycles);
    // A failed check returns from the helper but not from this test, so the call comes last.
    expectNothingLeftBehind();
}

void DialogCyclesTest::aboutOpensAndClosesRepeatedly()
{
    int opened = 0;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        runFromMenu<About>(*menu, "btn_about", [&opened](About* dialog) {
            ++opened;
            QTest::mouseClick(dialog->findChild<QPushButton*>("btn_exit"), Qt::LeftButton);
        });
        QCOMPARE(menu->findChildren<QDialog*>().size(), 0);
    }
    QCOMPARE(opened, cycles);
    expectNothingLeftBehind();
}

// Widgets need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(DialogCyclesTest)
#include "tst_dialogcycles.moc"
