#pragma once

#include <QDialog>

#include <memory>

struct AboutForm;

// The full-screen dialog naming the authors and supervisors; its one button closes it.
class About : public QDialog
{
    Q_OBJECT

public:
    explicit About(QWidget* parent);
    ~About() override;

private slots:
    void on_btn_exit_clicked();

private:
    void fitToScreen();

    std::unique_ptr<AboutForm> ui;
};
