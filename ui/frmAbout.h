#pragma once

#include "WindowLifetime.h"

#include <QDialog>

#include <memory>

namespace Ui {
class frmAbout;
}

// The modal About window: the program's name and version and two links.
class frmAbout : public QDialog, public LoadedForm
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget *owner = nullptr);
    ~frmAbout() override;

    // Loads a fresh About window, shows it modally over its owner and unloads it once closed.
    static void showModal(QWidget *owner);

private:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void cmdOK_Click();
    void dismiss() override;

    std::unique_ptr<Ui::frmAbout> ui;
};
