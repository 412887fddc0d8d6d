/*
 * Gives top-level windows their common setup: caption, icon, title-bar buttons, fixed size and a
 * centred place on the primary screen. It also wires the shared links to the pages they open and
 * names menu separators. Each helper works on widgets that already exist, so it needs the
 * generated form set up first.
 */
#include "Window.h"

#include "ClickLabel.h"
#include "Desktop.h"
#include "Look.h"
#include "frmAbout.h"
#include "modHelp.h"

#include <QAction>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace Window {

void prepare(QWidget *window, QWidget *client, QSize clientSize)
{
    window->setWindowTitle(QString::fromLatin1(AppText::kCaption));
    Look::setAppIcon(window);
    // setWindowFlags replaces every flag, so stays-on-top is carried over from the current flags.
    // Listing only these hints under CustomizeWindowHint leaves out minimise and maximise.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | (window->windowFlags() & Qt::WindowStaysOnTopHint));
    client->setFixedSize(clientSize);
    // With a separate client, the fixed-size constraint makes the window as large as its content,
    // and activating now applies it before adjustSize reads the size.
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
        // Example: a 1280×720 usable area at the origin and a 1400×600 window give a centred left
        // of about −60, raised to 0, and a top of about 60, which is kept.
        window->move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
    }
}

void connectSiteLinks(QWidget *window, const SiteLinks &links)
{
    const auto onTrigger = [window](QAction *action, void (*open)()) {
        QObject::connect(action, &QAction::triggered, window, open);
    };
    const auto onClick = [window](ClickLabel *label, void (*open)()) {
        QObject::connect(label, &ClickLabel::clicked, window, open);
    };
    onTrigger(links.online, &OpenHelpPage);
    onTrigger(links.visit, &OpenHomePage);
    onTrigger(links.update, &OpenDownloadPage);
    onTrigger(links.donate, &OpenDonatePage);
    onTrigger(links.makeMoney, &OpenFullBrandPage);
    onClick(links.banner, &OpenHomePage);
    onClick(links.coBrand, &OpenCoBrandPage);
    onClick(links.fullBrand, &OpenFullBrandPage);
    QObject::connect(links.about, &QAction::triggered, window, [window] { frmAbout::showModal(window); });
}

void nameSeparators(QMenu *menu, const QStringList &names)
{
    // Separators take the names in menu order; separators past the last name keep their names, and
    // spare names go unused.
    qsizetype next = 0;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() && next < names.size())
            action->setObjectName(names.at(next++));
    }
}

} // namespace Window
