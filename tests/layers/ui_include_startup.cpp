// A window reaches the services, but not the program that starts it.
#include "Startup.h"
#include "frmMain.h"
