#include "frmMain.h"
#include "ui_frmMain.h"

#include "Colours.h"
#include "Desktop.h"
#include "DropDownList.h"
#include "EnterKey.h"
#include "NameKeyFilter.h"
#include "SiteCaptions.h"
#include "SiteLinks.h"
#include "WindowSetUp.h"
#include "modHelp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array<const char *, vuzo::kSignCount> kPictureKeys{
    "aries.jpg", "taurus.jpg",  "gemini.jpg",      "cancer.jpg",    "leo.jpg",      "virgo.jpg",
    "libra.jpg", "scorpio.jpg", "sagittarius.jpg", "capricorn.jpg", "aquarius.jpg", "pisces.jpg",
};

constexpr std::array<const char *, 12> kMonthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};

// The character a key would type, as the name boxes judge it, or -1 for a key that types
// nothing (arrows, Home, End, Delete, Tab), which keeps its normal job. The copy, cut and
// paste shortcuts count as the control characters they type.
int typedCharacter(const QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy))
        return 3;
    if (event->matches(QKeySequence::Cut))
        return 24;
    if (event->matches(QKeySequence::Paste))
        return 22;
    const int key = event->key();
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return -1;
    default:
        break;
    }
    if ((event->modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    const QString text = event->text();
    if (text.isEmpty() || text.front() == QChar(0x7f))
        return -1;
    return int(text.toUcs4().constFirst());
}

// Alt (or the logo key) with a key that would type: a command, never text.
bool isCommandChord(const QKeyEvent *event, int code)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    return code >= 32 && (modifiers & (Qt::AltModifier | Qt::MetaModifier)) && !(modifiers & Qt::ControlModifier);
}

} // namespace

QPixmap SunSignPictureList::picture(int position) const
{
    if (position < 1 || position > static_cast<int>(kPictureKeys.size()))
        return {};
    return QPixmap(u":/signs/"_s + QLatin1StringView(kPictureKeys[static_cast<std::size_t>(position - 1)]));
}

frmMain::frmMain(QWidget *parent) : QMainWindow(parent), LoadedForm(this), ui(std::make_unique<Ui::frmMain>())
{
    ui->setupUi(this);
    WindowSetUp::prepare(this, ui->centralWidget, QSize(497, 281));

    // The client area takes the window's colours; the menu bar keeps the desktop's.
    using namespace Colours;
    fillBackground(ui->centralWidget, kCharcoal, kWhite);
    for (QWidget *panel : std::initializer_list<QWidget *>{ui->Frame2, ui->Frame5, ui->fraName, ui->Frame1,
                                                           ui->fraBirthDay, ui->lblFullBrand, ui->lblCobrand})
        fillBackground(panel, kDarkGreen, kWhite);
    setTextColour(ui->Label2, kLightYellow);
    for (QLineEdit *box : {ui->txtFirstName, ui->txtMiddleName, ui->txtLastName})
        setTextBoxColours(box, kWhite, kDarkRed);
    for (QComboBox *list : {ui->cboMonth, ui->cboDate, ui->cboYear}) {
        setListColours(list, kWhite, kDarkGreen);
        openAsScrollingList(list);
    }
    setButtonFace(ui->cmdNext, kLightGrey);
    setButtonFace(ui->cmdExit, kLightBlue);
    pressOnEnter({ui->cmdNext, ui->cmdExit});
    SiteCaptions::setWrapping(ui->Label61, SiteCaptions::banner());
    for (QLabel *label : {ui->Label1, ui->Label4, ui->Label5})
        label->adjustSize();
    WindowSetUp::nameSeparators(ui->mnuHelp, {u"mnuFileSep1"_s, u"mnuFileSep2"_s});

    for (QLineEdit *box : {ui->txtFirstName, ui->txtMiddleName, ui->txtLastName})
        box->installEventFilter(this);

    connect(ui->cmdNext, &QPushButton::clicked, this, &frmMain::cmdNext_Click);
    connect(ui->cmdExit, &QPushButton::clicked, this, &frmMain::cmdExit_Click);
    connect(ui->mnuNext, &QAction::triggered, this, &frmMain::cmdNext_Click);
    connect(ui->mnuExit, &QAction::triggered, this, &frmMain::cmdExit_Click);
    connect(ui->Label2, &ClickLabel::clicked, this, &OpenFullBrandPage);
    connectSiteLinks(this, SiteLinks::of(*ui));

    Form_Load();
}

frmMain::~frmMain() = default;

void frmMain::Form_Load()
{
    for (int day = 1; day <= 31; ++day)
        ui->cboDate->addItem(QString::number(day));
    for (const char *month : kMonthNames)
        ui->cboMonth->addItem(QLatin1StringView(month));
    for (int year = 1900; year <= 2050; ++year)
        ui->cboYear->addItem(QString::number(year));
    ui->cboDate->setCurrentIndex(0);
    ui->cboMonth->setCurrentIndex(0);
    ui->cboYear->setCurrentIndex(0);
}

ClickLabel *frmMain::lblCobrand() const
{
    return ui->lblCobrand;
}

ClickLabel *frmMain::lblFullBrand() const
{
    return ui->lblFullBrand;
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod) {
        for (QLineEdit *box : {ui->txtFirstName, ui->txtMiddleName, ui->txtLastName}) {
            if (watched != box)
                continue;
            if (event->type() == QEvent::InputMethod)
                return nameBoxInputMethod(box, static_cast<QInputMethodEvent *>(event));
            return nameBoxKeyPress(box, static_cast<QKeyEvent *>(event));
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool frmMain::nameBoxKeyPress(QLineEdit *box, QKeyEvent *event)
{
    const int code = typedCharacter(event);
    if (code < 0)
        return false;
    if (isCommandChord(event, code))
        return true;
    return nameBoxType(box, code);
}

bool frmMain::nameBoxInputMethod(QLineEdit *box, QInputMethodEvent *event)
{
    // Text an input method commits (a dead key, compose, a conversion) is typing too: each of
    // its characters goes through the same rule as a key. What it is still composing passes
    // on unchanged, since nothing of it is in the box yet.
    if (event->commitString().isEmpty())
        return false;
    const QString committed = event->commitString();
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    QApplication::sendEvent(box, &composing);
    for (const char32_t character : committed.toUcs4()) {
        // A space passed on by the rule is inserted as the box would insert a typed one.
        if (!nameBoxType(box, int(character)) && character == U' ')
            box->insert(u" "_s);
    }
    return true;
}

bool frmMain::nameBoxType(QLineEdit *box, int code)
{
    const vuzo::NameKeyDecision decision = vuzo::DecideNameKey(code);
    switch (decision.action) {
    case vuzo::NameKeyDecision::Action::Insert:
        box->insert(QString(QLatin1Char(decision.character)));
        return true;
    case vuzo::NameKeyDecision::Action::PassOn:
        return false;
    case vuzo::NameKeyDecision::Action::Refuse:
        Desktop::instance().showMessage(this, QLatin1StringView(vuzo::kOnlyAlphabetMessage), Desktop::Icon::Information,
                                        Desktop::Buttons::Ok);
        return true;
    }
    return true;
}

vuzo::BirthEntry frmMain::birthEntry() const
{
    vuzo::BirthEntry entry;
    entry.firstName = ui->txtFirstName->text().toStdString();
    entry.middleName = ui->txtMiddleName->text().toStdString();
    entry.lastName = ui->txtLastName->text().toStdString();
    entry.dayText = ui->cboDate->currentText().toStdString();
    entry.monthText = ui->cboMonth->currentText().toStdString();
    entry.yearText = ui->cboYear->currentText().toStdString();
    entry.dayPosition = ui->cboDate->currentIndex();
    entry.monthPosition = ui->cboMonth->currentIndex();
    return entry;
}

bool frmMain::ValidateBirthEntry(const vuzo::BirthEntry &entry)
{
    const vuzo::EntryVerdict verdict = vuzo::CheckBirthEntry(entry);
    if (verdict.accepted())
        return true;
    Desktop::instance().showMessage(this, QString::fromUtf8(verdict.message.data(), qsizetype(verdict.message.size())),
                                    Desktop::Icon::Information, Desktop::Buttons::Ok);
    switch (verdict.focus) {
    case vuzo::EntryField::FirstName:
        ui->txtFirstName->setFocus();
        break;
    case vuzo::EntryField::LastName:
        ui->txtLastName->setFocus();
        break;
    case vuzo::EntryField::Day:
        ui->cboDate->setFocus();
        break;
    case vuzo::EntryField::Month:
        ui->cboMonth->setFocus();
        break;
    case vuzo::EntryField::Year:
        ui->cboYear->setFocus();
        break;
    case vuzo::EntryField::None:
        break;
    }
    return false;
}

void frmMain::cmdNext_Click()
{
    emit readingRequested();
}

void frmMain::cmdExit_Click()
{
    unload();
}

void frmMain::Form_Unload()
{
    emit unloaded();
}

void frmMain::changeEvent(QEvent *event)
{
    // Made active while it is not on screen (a bare X server may hand the keyboard to the
    // window after a reading has hidden it), the window gives the focus to the next control
    // that can take it: after the reading button, the Exit button out of sight. The control
    // that had the focus takes it back once the window shows. Made active again before it
    // shows, the window still owes the focus to that control, not to the one it moved on to.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && focusWidget() && !focusWidget()->isVisible()) {
        if (!m_focusToRestore)
            m_focusToRestore = focusWidget();
        QMetaObject::invokeMethod(this, &frmMain::restoreFocus, Qt::QueuedConnection);
    }
    QMainWindow::changeEvent(event);
}

void frmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_focusToRestore)
        QMetaObject::invokeMethod(this, &frmMain::restoreFocus, Qt::QueuedConnection);
}

void frmMain::restoreFocus()
{
    if (!m_focusToRestore || !m_focusToRestore->isVisible())
        return;
    // In a window that is not active this only marks the control that takes the focus when
    // the window is activated again.
    if (m_focusToRestore->isEnabled())
        m_focusToRestore->setFocus(Qt::ActiveWindowFocusReason);
    m_focusToRestore = nullptr;
}

void frmMain::closeEvent(QCloseEvent *event)
{
    event->accept();
    unload();
}
