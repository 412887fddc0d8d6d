#pragma once

class ClickLabel;
class QAction;
class QWidget;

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

    // The shared links of a window's generated form.
    template<typename Form>
    static SiteLinks of(const Form &form)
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
};

// Connects the shared captions and menu entries of a window to the pages they open and to
// the About window.
void connectSiteLinks(QWidget *window, const SiteLinks &links);
