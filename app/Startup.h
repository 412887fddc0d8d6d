#pragma once

#include <QByteArray>

class frmMain;

// Everything that runs before the first window: the single-copy guard, the generator's
// seed, the update reminder, the main window and the co-brand pick.
void RunStartup();

// The co-brand pick: 1 to 7 from one draw r in [0, 1), x = r * 6 + 1 rounded half to even.
int CoBrandPick(double draw);

// Brings one of the main window's two promotional captions to the front at random.
void CoBrand_Randomize(frmMain &main);

// The last pick, 1 to 7; lives for the run and is never stored.
extern short intCoBrandRandomNumber;

// The platform to ask Qt for, from the command line and the environment: X11, with Wayland
// next, wherever an X display is there and the person chose no platform (QT_QPA_PLATFORM,
// -platform); empty to leave the choice to Qt.
QByteArray PreferredPlatform(int argc, const char *const *argv);

// What the application sets up before the first window: the program's icon for every window
// and message box, the faces of the forms, and that no closed window ends the program.
void PrepareApplication();

// Creates the application and the desktop layer, runs start-up and the event loop.
int RunApplication(int argc, char **argv);
