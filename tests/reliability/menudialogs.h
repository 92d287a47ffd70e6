#pragma once

#include "app/mainwindow.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// Presses one of the menu's buttons as a user does and, once the dialog it opens runs its own
// modal loop, hands that dialog to whileOpen. The dialog is closed afterwards in any case, so a
// failed check inside whileOpen cannot leave the test waiting in the modal loop.
template <class Dialog>
void runFromMenu(MainWindow& menu, const char* button,
                 const std::function<void(Dialog*)>& whileOpen)
{
    QTimer::singleShot(0, &menu, [&menu, &whileOpen] {
        Dialog* dialog = menu.findChild<Dialog*>();
        if (!dialog)
            return;
        whileOpen(dialog);
        if (dialog->isVisible())
            dialog->close();
    });
    QTest::mouseClick(menu.findChild<QPushButton*>(button), Qt::LeftButton);
}
