#include "Window.h"

#include "Desktop.h"
#include "Look.h"

#include <QAction>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QScreen>
#include <QWidget>

namespace Window {

void prepare(QWidget *window, QWidget *client, QSize clientSize)
{
    window->setWindowTitle(QString::fromLatin1(AppText::kCaption));
    Look::setAppIcon(window);
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                           | (window->windowFlags() & Qt::WindowStaysOnTopHint));
    client->setFixedSize(clientSize);
    if (window != client && window->layout()) {
        window->layout()->setSizeConstraint(QLayout::SetFixedSize);
        window->layout()->activate();
    }
    window->adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), window->size());
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

void nameSeparators(QMenu *menu, const QStringList &names)
{
    qsizetype next = 0;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() && next < names.size())
            action->setObjectName(names.at(next++));
    }
}

} // namespace Window
