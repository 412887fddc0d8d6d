#pragma once

class frmMain;

// Checks the entry, finds the sun sign, fills the reading window and switches to it.
void ShowReading(frmMain &main);
