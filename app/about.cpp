#include "app/about.h"

#include "forms/aboutform.h"

About::About(QWidget* parent) : QDialog(parent), ui(new AboutForm)
{
    ui->setupForm(this);
    // exec() makes a dialog modal only when it shows it; this one is visible before that.
    setWindowModality(Qt::ApplicationModal);
    showFullScreen();
}

About::~About() = default;

void About::on_btn_exit_clicked()
{
    close();
}
