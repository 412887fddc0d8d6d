// A service reaches its own layer and the engine, but no window.
#include "frmMain.h"
#include "modHelp.h"
