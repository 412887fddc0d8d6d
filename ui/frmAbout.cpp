#include "frmAbout.h"
#include "ui_frmAbout.h"

#include "AppInfo.h"
#include "Colours.h"
#include "Desktop.h"
#include "WindowSetUp.h"
#include "modHelp.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>

using namespace Qt::StringLiterals;

frmAbout::frmAbout(QWidget *owner) : QDialog(owner), LoadedForm(this), ui(std::make_unique<Ui::frmAbout>())
{
    ui->setupUi(this);
    WindowSetUp::prepare(this, this, QSize(455, 258));

    using namespace Colours;
    fillBackground(this, kCharcoal, kWhite);
    for (QLabel *label : {ui->Label1, ui->Label2, ui->Label3})
        setTextColour(label, kWhite);
    setTextColour(ui->lblHomePage, kLightYellow);
    setTextColour(ui->lblCoBrand, kLightYellow);
    fillBackground(ui->Line1, kLightYellow, kLightYellow);
    setButtonFace(ui->cmdOK, kLightGrey);
    // Loaded anew for each showing: it draws with the palettes the last one drew with.
    shareAmongWindows(this);

    ui->Label2->setText(QString::fromLatin1(AppInfo::kCaption));
    ui->lblHomePage->setText(u"Click here to visit "_s + QLatin1StringView(AppInfo::kSiteHost));
    ui->Label2->adjustSize();
    ui->lblHomePage->adjustSize();
    ui->lblCoBrand->adjustSize();

    connect(ui->cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(ui->lblCoBrand, &ClickLabel::clicked, this, &OpenFullBrandPage);
    connect(ui->lblHomePage, &ClickLabel::clicked, this, &OpenHomePage);
}

frmAbout::~frmAbout() = default;

void frmAbout::showModal(QWidget *owner)
{
    const QPointer<frmAbout> about = new frmAbout(owner);
    about->exec();
    // Whatever ended the modal loop, the window is unloaded once it is over.
    if (about)
        about->unload();
}

void frmAbout::cmdOK_Click()
{
    unload();
}

void frmAbout::dismiss()
{
    done(QDialog::Accepted);
    deleteLater();
}

void frmAbout::closeEvent(QCloseEvent *event)
{
    event->accept();
    unload();
}

void frmAbout::keyPressEvent(QKeyEvent *event)
{
    // OK is the cancel button too: Esc presses it instead of rejecting the dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        ui->cmdOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
