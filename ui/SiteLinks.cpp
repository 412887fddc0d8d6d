/*
 * Connects a window's shared menu entries and clickable captions to the functions that open the
 * site's pages, and its About entry to a modal About window owned by that window. Every connection
 * has the window as its context, so it ends when the window is destroyed.
 */
#include "SiteLinks.h"

#include "ClickLabel.h"
#include "frmAbout.h"
#include "modHelp.h"

#include <QAction>
#include <QWidget>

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
