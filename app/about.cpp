#include "app/about.h"

#include "forms/aboutform.h"
#include "forms/screenfit.h"

#include <QScreen>

About::About(QWidget* parent) : QDialog(parent), ui(new AboutForm)
{
    ui->setupForm(this);
    fitToScreen();
    // exec() makes a dialog modal only when it shows it; this one is visible before that.
    setWindowModality(Qt::ApplicationModal);
    showFullScreen();
}

About::~About() = default;

// Full screen, the whole form must lie on the screen: on a small one the gaps and the emblems
// shrink, and the fonts step down where their sizes need more room than the screen has.
void About::fitToScreen()
{
    const QSize screenSize = screen()->size();
    if (belowFormSize(screenSize))
        ui->tighten();
    const int side = emblemSide(screenSize.width());
    fitEmblem(ui->label, ui->label_4, side);
    fitEmblem(ui->label_2, ui->label_5, side);
    stepFontsDownUntil(this, [this, screenSize] { return fitsOnScreen(this, screenSize); });
}

void About::on_btn_exit_clicked()
{
    close();
}
