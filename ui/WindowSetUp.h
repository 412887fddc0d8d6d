#pragma once

#include <QIcon>
#include <QSize>
#include <QStringList>

class QMenu;
class QWidget;

namespace WindowSetUp {

// The application icon shown in every title bar and message box.
QIcon appIcon();

// Gives a top-level window its fixed client size, the caption, the application icon, a
// title bar without minimise and maximise buttons, and a place in the middle of the screen.
void prepare(QWidget *window, QWidget *client, QSize clientSize);

// Names the menu's separators in order, so they can be found like every other entry.
void nameSeparators(QMenu *menu, const QStringList &names);

} // namespace WindowSetUp
