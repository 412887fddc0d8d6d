#pragma once

#include "LoadedForms.h"

#include <QDialog>

#include <memory>

namespace Ui {
class frmAbout;
}

// The modal About window: the program's name and version and two links.
class frmAbout : public QDialog, public Unloadable
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget *owner = nullptr);
    ~frmAbout() override;

    // Loads a fresh About window, shows it modally over its owner and unloads it once closed.
    static void showModal(QWidget *owner);

    void unload() override;

private:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void cmdOK_Click();

    std::unique_ptr<Ui::frmAbout> ui;
    bool m_unloading = false;
};
