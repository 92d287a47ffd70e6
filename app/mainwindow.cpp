#include "app/mainwindow.h"

#include "app/about.h"
#include "demonstration/demonstration.h"
#include "forms/mainwindowform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), ui(new MainWindowForm)
{
    ui->setupForm(this);
    showFullScreen();
}

MainWindow::~MainWindow() = default;

void MainWindow::on_btn_exit_clicked()
{
    close();
}

void MainWindow::on_btn_demonstration_clicked()
{
    Demonstration dialog(this);
    dialog.exec();
}

void MainWindow::on_btn_about_clicked()
{
    About about(this);
    about.exec();
}

// The document lies beside the executable, whatever the working directory; a missing file or
// viewer fails silently.
void MainWindow::on_btn_theory_clicked()
{
    QDesktopServices::openUrl(
        QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + "/phys.pdf"));
}
