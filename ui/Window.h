#pragma once

#include <QSize>
#include <QStringList>

class QMenu;
class QWidget;

namespace Window {
// Gives a top-level window its fixed client size, the caption, the application icon, a
// title bar without minimise and maximise buttons, and a place in the middle of the screen.
void prepare(QWidget *window, QWidget *client, QSize clientSize);
// Connects the captions and menu entries that the main and the reading window share to
// the pages they open and to the About window.
void connectSiteLinks(QWidget *window);
// Names the menu's separators in order, so they can be found like every other entry.
void nameSeparators(QMenu *menu, const QStringList &names);
} // namespace Window
