#include "app/about.h"
#include "app/mainwindow.h"
#include "demonstration/demonstration.h"
#include "menudialogs.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

// A dialog the menu opens is modal from the moment it shows: while it runs, the menu window
// behind it takes no click, so no second dialog can open inside the first one's loop.
class ModalityTest : public QObject
{
    Q_OBJECT

private slots:
    void dialogBlocksTheMenu_data();
    void dialogBlocksTheMenu();
};

void ModalityTest::dialogBlocksTheMenu_data()
{
    QTest::addColumn<QByteArray>("opener");
    QTest::newRow("demonstration") << QByteArray("btn_demonstration");
    QTest::newRow("about") << QByteArray("btn_about");
}

void ModalityTest::dialogBlocksTheMenu()
{
    QFETCH(QByteArray, opener);
    MainWindow menu;
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    bool opened = false;
    bool dialogWasModal = false;
    QDialog* seenDialog = nullptr;
    int dialogsWhileOpen = 0;
    int secondDialogs = 0;

    runFromMenu<QDialog>(menu, opener, [&](QDialog* dialog) {
        opened = true;
        seenDialog = dialog;
        dialogWasModal = QApplication::activeModalWidget() == dialog;
        // Should the click get through, the second dialog is counted and closed at once.
        QTimer::singleShot(200, &menu, [&] {
            const QList<QDialog*> open = menu.findChildren<QDialog*>();
            for (QDialog* other : open) {
                if (other != seenDialog && other->isVisible()) {
                    ++secondDialogs;
                    other->close();
                }
            }
        });
        // Through the window system, as a real click on the menu's window arrives.
        auto* about = menu.findChild<QPushButton*>("btn_about");
        QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, {},
                          about->mapTo(&menu, about->rect().center()));
        QTest::qWait(300);
        dialogsWhileOpen = menu.findChildren<QDialog*>().size();
    });

    QVERIFY(opened);
    QCOMPARE(secondDialogs, 0);
    QCOMPARE(dialogsWhileOpen, 1);
    QVERIFY(dialogWasModal);
}

QTEST_MAIN(ModalityTest)
#include "tst_modality.moc"
