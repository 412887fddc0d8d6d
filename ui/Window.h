#pragma once

#include <QSize>
#include <QStringList>

class ClickLabel;
class QAction;
class QMenu;
class QWidget;

namespace Window {
// The captions and menu entries that the main and the reading window share.
struct SiteLinks {
    QAction *online;
    QAction *visit;
    QAction *update;
    QAction *about;
    QAction *donate;
    QAction *makeMoney;
    ClickLabel *banner;
    ClickLabel *coBrand;
    ClickLabel *fullBrand;
};

// The shared links of a window's generated form.
template<typename Form>
SiteLinks siteLinksOf(const Form &form)
{
    return {.online = form.mnuOnline,
            .visit = form.mnuVisit,
            .update = form.mnuUpdate,
            .about = form.mnuAbout,
            .donate = form.mnuDonate,
            .makeMoney = form.mnumakemoney,
            .banner = form.Label61,
            .coBrand = form.lblCobrand,
            .fullBrand = form.lblFullBrand};
}

// Gives a top-level window its fixed client size, the caption, the application icon, a
// title bar without minimise and maximise buttons, and a place in the middle of the screen.
void prepare(QWidget *window, QWidget *client, QSize clientSize);
// Connects the captions and menu entries that the main and the reading window share to
// the pages they open and to the About window.
void connectSiteLinks(QWidget *window, const SiteLinks &links);
// Names the menu's separators in order, so they can be found like every other entry.
void nameSeparators(QMenu *menu, const QStringList &names);
} // namespace Window
