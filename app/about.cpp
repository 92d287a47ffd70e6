#include "app/about.h"

#include "forms/aboutform.h"
#include "forms/screenfit.h"

#include <QLabel>
#include <QPushButton>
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

// Full screen, the whole form must lie on the screen: on a large one it is scaled up as a whole,
// on a small one the gaps and the pictures shrink, and the fonts step down where their sizes need
// more room than the screen has.
void About::fitToScreen()
{
    const QSize screenSize = screen()->size();
    scaleForm(this, formScale(screenSize));
    const int side = emblemSide(screenSize.width());
    if (belowFormSize(screenSize)) {
        ui->tighten();
        // The portraits and the button shrink with the emblems, or the row is wider than
        // the screen.
        for (QWidget* widget :
             {static_cast<QWidget*>(ui->label_16), static_cast<QWidget*>(ui->label_7),
              static_cast<QWidget*>(ui->btn_exit)})
            scaleWidget(widget, double(side) / emblemSide(1024));
    }
    fitEmblem(ui->label, ui->label_4, side);
    fitEmblem(ui->label_2, ui->label_5, side);
    stepFontsDownUntil(this, [this, screenSize] { return fitsOnScreen(this, screenSize); });
}

void About::on_btn_exit_clicked()
{
    close();
}
