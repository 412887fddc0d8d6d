#pragma once

#include <functional>

class QWidget;

// Runs a step that need not hold a window up once the window's first frame is out: after its
// first paint, when control is back in the event loop. Nothing runs if the window goes first.
void AfterFirstPaint(QWidget *window, std::function<void()> step);
