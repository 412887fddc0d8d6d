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

using namespace Qt::StringLiterals;

namespace Window {

void prepare(QWidget *window, QWidget *client, QSize clientSize)
{
    window->setWindowTitle(QString::fromLatin1(AppText::kCaption));
    Look::setAppIcon(window);
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | (window->windowFlags() & Qt::WindowStaysOnTopHint));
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

void connectSiteLinks(QWidget *window)
{
    const struct {
        const char *name;
        void (*open)();
    } links[] = {
        {"mnuOnline", &OpenHelpPage},     {"mnuVisit", &OpenHomePage},          {"mnuUpdate", &OpenDownloadPage},
        {"mnuDonate", &OpenDonatePage},   {"mnumakemoney", &OpenFullBrandPage}, {"Label61", &OpenHomePage},
        {"lblCobrand", &OpenCoBrandPage}, {"lblFullBrand", &OpenFullBrandPage},
    };
    for (const auto &link : links) {
        const QString name = QLatin1StringView(link.name);
        if (auto *action = window->findChild<QAction *>(name))
            QObject::connect(action, &QAction::triggered, window, link.open);
        else if (auto *label = window->findChild<ClickLabel *>(name))
            QObject::connect(label, &ClickLabel::clicked, window, link.open);
    }
    if (auto *about = window->findChild<QAction *>(u"mnuAbout"_s))
        QObject::connect(about, &QAction::triggered, window, [window] { frmAbout::showModal(window); });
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
