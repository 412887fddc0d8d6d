/*
 * Window that registers with LoadedForms when constructed and calls EndProgram when it is closed
 * or unloaded. Closing the window goes through unload, which runs its steps only once.
 */
#include "frmClosingScreen.h"
#include "ui_frmClosingScreen.h"
#include "modHelp.h"
#include <QCloseEvent>
frmClosingScreen::frmClosingScreen(Load load) : ui(std::make_unique<Ui::frmClosingScreen>()) { ui->setupUi(this); LoadedForms::add(this); if (load == Load::Shown) show(); }
frmClosingScreen::~frmClosingScreen() { LoadedForms::remove(this); }
void frmClosingScreen::showOnTop() { show(); }
// m_unloading returns early on a repeated call, for instance a close event arriving during unload.
// deleteLater defers deletion to the event loop, so the caller's stack frame stays valid. The
// destructor's second remove finds nothing to erase.
void frmClosingScreen::unload() { if (m_unloading) return; m_unloading = true; Form_Unload(); LoadedForms::remove(this); hide(); deleteLater(); }
QString frmClosingScreen::appealMessage(int) { return {}; }
void frmClosingScreen::closeEvent(QCloseEvent *e) { e->accept(); unload(); }
bool frmClosingScreen::eventFilter(QObject *w, QEvent *e) { return QWidget::eventFilter(w, e); }
void frmClosingScreen::Form_Load(Load) {}
void frmClosingScreen::Form_Unload() { EndProgram(); }
void frmClosingScreen::cmdSubmit_Click() {}
void frmClosingScreen::Check1_Click() {}
void frmClosingScreen::cmdClose_Click() {}
