/*
 * Dialog shell: the constructor builds the designed form, and the other handlers do nothing.
 */
#include "frmAbout.h"
#include "ui_frmAbout.h"
frmAbout::frmAbout(QWidget *owner) : QDialog(owner), ui(std::make_unique<Ui::frmAbout>()) { ui->setupUi(this); }
frmAbout::~frmAbout() = default;
void frmAbout::showModal(QWidget *) {}
void frmAbout::unload() {}
void frmAbout::cmdOK_Click() {}
