#pragma once

class frmMain;
class frmDisplay;
class frmClosingScreen;

// The program's windows and the ways between them. Every window is a single instance owned
// by the application, loaded on first use and gone once unloaded. This is the one place
// that knows the windows; each window only says what its user asked for.
namespace Forms {

frmMain *main(); // the loaded main window, or null
// Loads the main window, hidden, if it is not loaded.
frmMain &loadMain();

frmDisplay *display(); // the loaded reading window, or null
// Loads the reading window, hidden, if it is not loaded.
frmDisplay &loadDisplay();

frmClosingScreen *closingScreen(); // the loaded closing screen, or null
// Shows the closing screen, loading it first. Nothing shows once the program is ending.
void showClosingScreen();
// Hides the closing screen; a closing screen not loaded yet is loaded hidden.
void hideClosingScreen();

} // namespace Forms
