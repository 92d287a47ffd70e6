#include "about.h"

#include "aboutform.h"

About::About(QWidget* parent) : QDialog(parent), ui(new AboutForm)
{
    ui->setupForm(this);
    showFullScreen();
}

About::~About() = default;

void About::on_btn_exit_clicked()
{
    close();
}
