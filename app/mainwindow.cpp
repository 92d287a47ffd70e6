#include "app/mainwindow.h"

#include "app/about.h"
#include "demonstration/demonstration.h"
#include "forms/mainwindowform.h"
#include "forms/screenfit.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), ui(new MainWindowForm)
{
    ui->setupForm(this);
    fitToScreen();
    showFullScreen();
}

MainWindow::~MainWindow() = default;

// Full screen, the whole form must lie on the screen: on a large one it is scaled up as a whole,
// on a narrow one the emblems shrink, and
// the fonts step down where their sizes need more room than the screen has. The course's two
// lines are short enough to read on one line each, and a word left alone on a line of its own
// reads badly.
void MainWindow::fitToScreen()
{
    const QSize screenSize = screen()->size();
    scaleForm(this, formScale(screenSize));
    const int side = emblemSide(screenSize.width());
    fitEmblem(ui->label, ui->label_4, side);
    fitEmblem(ui->label_2, ui->label_5, side);
    stepFontsDownUntil(this, [this, screenSize] {
        return fitsOnScreen(ui->centralWidget, screenSize, {ui->label_6, ui->label_7});
    });
}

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

// The document lies beside the executable, whatever the working directory. Where it is missing,
// or nothing on the machine opens it, the screen says so and names the file.
void MainWindow::on_btn_theory_clicked()
{
    const QString document = QCoreApplication::applicationDirPath() + "/phys.pdf";
    if (QFileInfo::exists(document) && QDesktopServices::openUrl(QUrl::fromLocalFile(document)))
        return;
    auto* message = new QMessageBox(QMessageBox::Warning, tr("Теория"),
                                    tr("Не удалось открыть файл теории:\n%1\n\nОткройте его "
                                       "программой для просмотра PDF.")
                                        .arg(QDir::toNativeSeparators(document)),
                                    QMessageBox::Ok, this);
    message->setObjectName("theory_message");
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->open();
}
