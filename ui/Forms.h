#pragma once

class frmMain;
class frmDisplay;
class frmClosingScreen;

// Every window is a single instance owned by the application, loaded on first use and
// gone once unloaded.
namespace Forms {

frmMain *main(); // the loaded main window, or null
frmMain &loadMain();

frmDisplay *display(); // the loaded reading window, or null
frmDisplay &loadDisplay();

frmClosingScreen *closingScreen(); // the loaded closing screen, or null
// Shows the closing screen, loading it first. Nothing shows once the program is ending.
void showClosingScreen();
// Hides the closing screen, loading it first (its load shows it, the hide follows).
void hideClosingScreen();

} // namespace Forms
