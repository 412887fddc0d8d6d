#pragma once

class QComboBox;

// A drop-down list opens under itself at a height a person can scan, its entry shown, and
// scrolls through the rest. Some desktop styles open a list as tall as all its entries; the
// year list has 151 and would fill the screen.
void openAsScrollingList(QComboBox *list);
