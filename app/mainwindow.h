#pragma once

#include <QMainWindow>

#include <memory>

struct MainWindowForm;

// The full-screen menu: it opens the demonstration, the theory document and the About dialog,
// and its Exit button ends the program.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

private slots:
    void on_btn_exit_clicked();
    void on_btn_demonstration_clicked();
    void on_btn_about_clicked();
    void on_btn_theory_clicked();

private:
    void fitToScreen();

    std::unique_ptr<MainWindowForm> ui;
};
