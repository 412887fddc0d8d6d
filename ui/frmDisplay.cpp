#include "frmDisplay.h"
#include "ui_frmDisplay.h"

#include "Colours.h"
#include "Desktop.h"
#include "EnterKey.h"
#include "SignProfile.h"
#include "SiteCaptions.h"
#include "SiteLinks.h"
#include "WindowSetUp.h"

#include <QCloseEvent>
#include <QTabBar>

using namespace Qt::StringLiterals;

namespace {

QString fromEngine(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A value label follows its caption: it grows to the right as one line.
void setValue(QLabel *label, std::string_view value)
{
    label->setText(fromEngine(value));
    label->adjustSize();
}

} // namespace

frmDisplay::frmDisplay(QWidget *parent) : QMainWindow(parent), LoadedForm(this), ui(std::make_unique<Ui::frmDisplay>())
{
    ui->setupUi(this);
    WindowSetUp::prepare(this, ui->centralWidget, QSize(528, 429));

    // The client area takes the window's colours; the menu bar keeps the desktop's.
    using namespace Colours;
    fillBackground(ui->centralWidget, kDarkGrey, kBlack);
    for (QWidget *panel : std::initializer_list<QWidget *>{ui->Frame2, ui->Frame5, ui->lblFullBrand, ui->lblCobrand})
        fillBackground(panel, kDarkGreen, kWhite);
    fillBackground(ui->Frame4, kWhite, kDarkGreen);
    fillBackground(ui->Frame3, kWhite, kDarkGreen);
    setButtonFace(ui->cmdBack, kLightGrey);
    pressOnEnter({ui->cmdBack});
    setButtonFace(ui->SSTab1->tabBar(), kButtonFace, kDarkGreen);
    for (QLabel *value : {ui->lblSunSignElement, ui->lblSunSignBirthStone, ui->lblSunSignNumber, ui->lblSunSignDay,
                          ui->lblSunSignCompatibility})
        setTextColour(value, kMaroon);
    setTextColour(ui->lblSunSign, kMagenta);
    for (QPlainTextEdit *box : {ui->txtSunSignPositiveTraits, ui->txtSunSignNegativeTraits, ui->txtVuzoProfile}) {
        setTextBoxColours(box, kDarkGreen, kWhite);
        // Read-only, yet the keyboard selects and scrolls: the caret shows where the focus is.
        box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        connect(box, &QPlainTextEdit::textChanged, this, &frmDisplay::keepReadingOffClipboard);
        // Moves without a pressed button reach the box only while it tracks the mouse.
        box->viewport()->setMouseTracking(true);
        box->viewport()->installEventFilter(this);
    }
    for (QLabel *label : {ui->Label15, ui->Label11, ui->Label27, ui->Label23, ui->Label21, ui->Label17, ui->Label13,
                          ui->Label10, ui->Label1, ui->lblSunSign, ui->lblSunSignElement, ui->lblSunSignBirthStone,
                          ui->lblSunSignNumber, ui->lblSunSignDay, ui->lblSunSignCompatibility})
        label->adjustSize();
    // Each page shows its content where it would stand under a strip of the classic height;
    // the style's taller strip would otherwise push the trait boxes off the page.
    const int classicStrip = 24;
    const int shift = ui->SSTab1->tabBar()->sizeHint().height() - classicStrip;
    for (QWidget *page : {ui->Frame4, ui->Frame3})
        page->move(0, -std::max(0, shift));
    SiteCaptions::setWrapping(ui->Label61, SiteCaptions::banner());
    WindowSetUp::nameSeparators(ui->mnuHelp, {u"mnuSep1"_s, u"mnuSep2"_s});
    // Loaded anew for each reading: it draws with the palettes the last one drew with.
    shareAmongWindows(this);

    connect(ui->cmdBack, &QPushButton::clicked, this, &frmDisplay::cmdBack_Click);
    connect(ui->mnuBack, &QAction::triggered, this, &frmDisplay::cmdBack_Click);
    connect(ui->mnuExit, &QAction::triggered, this, [this] { unload(); });
    connectSiteLinks(this, SiteLinks::of(*ui));

    // The focus sequence starts at Back.
    ui->cmdBack->setFocus();
}

frmDisplay::~frmDisplay() = default;

bool frmDisplay::focusNextPrevChild(bool next)
{
    // Back, the tab control, the shown page's controls, and round again. The tab control
    // holds the pages, so the order is kept here rather than in the widgets' focus chain.
    QList<QWidget *> order{ui->cmdBack, ui->SSTab1->tabBar()};
    if (ui->SSTab1->currentWidget() == ui->tabVuzoProfile)
        order.append(ui->txtVuzoProfile);
    else
        order.append({ui->txtSunSignPositiveTraits, ui->txtSunSignNegativeTraits});
    const qsizetype at = order.indexOf(focusWidget());
    if (at < 0)
        return QMainWindow::focusNextPrevChild(next);
    const qsizetype count = order.size();
    order.at((at + (next ? 1 : count - 1)) % count)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void frmDisplay::showEvent(QShowEvent *event)
{
    // The picture box starts with the Aquarius picture; every reading replaces it before the
    // window shows, so it is decoded only if the window ever shows without one.
    if (ui->picSunSign->pixmap().isNull())
        ui->picSunSign->setPixmap(QPixmap(u":/signs/aquarius.jpg"_s));
    QMainWindow::showEvent(event);
}

void frmDisplay::showProfile(const vuzo::SignProfile &profile, const QPixmap &picture)
{
    setValue(ui->lblSunSign, profile.sign);
    setValue(ui->lblSunSignElement, profile.element);
    setValue(ui->lblSunSignNumber, profile.number);
    setValue(ui->lblSunSignDay, profile.day);
    setValue(ui->lblSunSignCompatibility, profile.compatibility);
    setValue(ui->lblSunSignBirthStone, profile.birthStone);
    ui->txtSunSignPositiveTraits->setPlainText(fromEngine(profile.positiveTraits));
    ui->txtSunSignNegativeTraits->setPlainText(fromEngine(profile.negativeTraits));
    ui->picSunSign->setPixmap(picture);
    ui->txtVuzoProfile->setPlainText(fromEngine(profile.vuzoProfile));
}

void frmDisplay::keepReadingOffClipboard()
{
    Desktop &desktop = Desktop::instance();
    if (desktop.clipboardHoldsOwnData())
        desktop.clearOwnClipboardData();
}

bool frmDisplay::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
        keepReadingOffClipboard();
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        keepReadingOffClipboard();
        // The box puts what the mouse selected on the selection only when it handles the
        // release, after this filter; a drag that ends outside the box brings no move over it
        // later. Once the box is done with the event, that goes too.
        QMetaObject::invokeMethod(this, &frmDisplay::keepReadingOffClipboard, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmDisplay::cmdBack_Click()
{
    emit backRequested();
}

void frmDisplay::Form_Unload()
{
    emit unloaded();
}

void frmDisplay::closeEvent(QCloseEvent *event)
{
    event->accept();
    unload();
}
