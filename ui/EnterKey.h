#pragma once

#include <initializer_list>

class QAbstractButton;

// Enter presses a push button that has the focus, as Space does: the desktop's habit for
// every button, not only a dialog's default one.
void pressOnEnter(std::initializer_list<QAbstractButton *> buttons);
