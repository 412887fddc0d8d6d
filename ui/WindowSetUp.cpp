#include "WindowSetUp.h"

#include "AppInfo.h"
#include "Desktop.h"

#include <QAction>
#include <QGuiApplication>
#include <QIcon>
#include <QLayout>
#include <QMenu>
#include <QScreen>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace WindowSetUp {

QIcon appIcon()
{
    static const QIcon icon(u":/icons/app.png"_s);
    return icon;
}

void prepare(QWidget *window, QWidget *client, QSize clientSize)
{
    window->setWindowTitle(QString::fromLatin1(AppInfo::kCaption));
    window->setWindowIcon(appIcon());
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | (window->windowFlags() & Qt::WindowStaysOnTopHint));
    client->setFixedSize(clientSize);
    if (window != client && window->layout()) {
        window->layout()->setSizeConstraint(QLayout::SetFixedSize);
        window->layout()->activate();
    }
    window->adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Centred, but never with its top-left corner off the usable screen: a window larger
        // than the screen (a large scale, a small screen) keeps its title bar and its first
        // controls in reach and hangs over the right or bottom edge instead.
        const QRect available = screen->availableGeometry();
        QRect frame(QPoint(), window->size());
        frame.moveCenter(available.center());
        window->move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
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

} // namespace WindowSetUp
