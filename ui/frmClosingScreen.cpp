#include "frmClosingScreen.h"
#include "ui_frmClosingScreen.h"

#include "AppInfo.h"
#include "Colours.h"
#include "Desktop.h"
#include "EnterKey.h"
#include "Fonts.h"
#include "SiteCaptions.h"
#include "WindowSetUp.h"
#include "modHelp.h"
#include "modTellAFriend.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextCursor>

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int kAppealCount = 4;

// Two paragraphs set apart by a run of spaces: the run is wider than the label, so the
// second paragraph always starts on a line of its own.
constexpr char kPromotionFirst[] =
    "If you have enjoyed this software you will surely be interested in our other Lunevia Softwares. "
    "Our growing collection covers astrology, psychic, tarot, numerology and occult programs. "
    "Each one is made to help you learn more about yourself and about the people who matter most to you.";
constexpr char kPromotionSecond[] =
    "All of them are simple and easy to use, and every one of them is as much fun as it is informative. "
    "Try them for yourself today and see what they can reveal. "
    "Then share the experience with your friends and family, and find out together what the stars have "
    "in store for you.";
constexpr qsizetype kParagraphGap = 61;

// The message box holds no more than a person ever writes to a friend; the name and address
// boxes have their own limits in the layout. Together they keep the referral's address
// within what the desktop accepts as one argument.
constexpr qsizetype kMessageLength = 2000;

// Drops what goes past the limit from the text just typed or pasted, before the cursor, as
// a one-line box does with its maximum length.
void limitLength(QPlainTextEdit *box, qsizetype limit)
{
    const QString text = box->toPlainText();
    qsizetype excess = text.size() - limit;
    if (excess <= 0)
        return;
    QTextCursor cursor = box->textCursor();
    qsizetype end = cursor.position();
    if (end < excess)
        end = text.size(); // the text was set as a whole: its end goes
    qsizetype start = end - excess;
    if (start > 0 && text.at(start - 1).isHighSurrogate() && text.at(start).isLowSurrogate())
        --start; // never half a character
    cursor.setPosition(static_cast<int>(start));
    cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

// The boxes hand their text on with CR LF line breaks, whatever the widget keeps inside.
QString boxValue(const QWidget *box)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    return static_cast<const QPlainTextEdit *>(box)->toPlainText().replace(u'\n', u"\r\n"_s);
}

void setBoxValue(QWidget *box, QString value)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->setText(value);
    else
        static_cast<QPlainTextEdit *>(box)->setPlainText(value.replace(u"\r\n"_s, u"\n"_s));
}

// The fallback fonts of a desktop may be wider than the ones this window was laid out
// with; a caption that would not fit its room is set a point smaller until it does.
void shrinkToFit(QWidget *widget, const QString &text, QSize room, int flags)
{
    QFont font = widget->font();
    while (font.pointSize() > 6) {
        const QRect needed = QFontMetrics(font).boundingRect(QRect(QPoint(), room), flags, text);
        // Wrapped text is judged by its height: its width counts the spaces hanging past a line's end.
        const bool wide = !(flags & Qt::TextWordWrap) && needed.width() > room.width();
        if (!wide && needed.height() <= room.height())
            break;
        font.setPointSize(font.pointSize() - 1);
    }
    widget->setFont(font);
}

void shrinkButtonToFit(QPushButton *button)
{
    const QStyle *style = button->style();
    const int padding = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                             style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
    shrinkToFit(button, button->text(), button->size() - QSize(padding, 0), Qt::TextSingleLine);
}

} // namespace

frmClosingScreen::frmClosingScreen(Load load)
    : QWidget(nullptr), LoadedForm(this), ui(std::make_unique<Ui::frmClosingScreen>())
{
    ui->setupUi(this);
    WindowSetUp::prepare(this, this, QSize(741, 315));

    using namespace Colours;
    fillBackground(this, kWhite, kBlack);
    fillBackground(ui->Frame2, kNavy, kWhite);
    fillBackground(ui->Frame6, kNavy, kWhite);
    setTextColour(ui->Label3, kWhite);
    setTextColour(ui->lblGoToHome, kYellow);
    setButtonFace(ui->Check1, kButtonFace, kBlue);
    // The tick box answers a click or Space only, as a tick box does.
    pressOnEnter({ui->cmdClose, ui->cmdSubmit});

    const QLatin1StringView site(AppInfo::kSiteHost);
    ui->Check1->setText(u"Click Here To Visit "_s + site + u" Now"_s);
    shrinkButtonToFit(ui->Check1);
    ui->Label3->setText(QLatin1StringView(kPromotionFirst) + QString(kParagraphGap, u' ') +
                        QLatin1StringView(kPromotionSecond));
    shrinkToFit(ui->Label3, ui->Label3->text(), ui->Label3->size(), Qt::TextWordWrap);
    shrinkToFit(ui->lblGoToHome, ui->lblGoToHome->text(), ui->lblGoToHome->size(), Qt::TextSingleLine);
    ui->Label1->setText(QString::fromLatin1(AppInfo::kCaption));
    ui->Label1->adjustSize();
    ui->lblGoToHome->adjustSize();

    // Each box starts with its hint; the message box's hint is followed by a line break, so its
    // first content is not the hint itself.
    const auto boxes = referralBoxes();
    for (std::size_t at = 0; at < boxes.size(); ++at) {
        const QString placeholder = QLatin1StringView(kReferralFields[at].placeholder);
        setBoxValue(boxes[at], boxes[at] == ui->txtMessage ? placeholder + u"\r\n"_s : placeholder);
        boxes[at]->setAccessibleName(placeholder);
        boxes[at]->installEventFilter(this);
        // Names and messages to a friend may be written in any script.
        Fonts::shapeTypedText(boxes[at]);
    }

    connect(ui->txtMessage, &QPlainTextEdit::textChanged, this,
            [box = ui->txtMessage] { limitLength(box, kMessageLength); });

    connect(ui->cmdSubmit, &QPushButton::clicked, this, &frmClosingScreen::cmdSubmit_Click);
    connect(ui->Check1, &QPushButton::toggled, this, &frmClosingScreen::Check1_Click);
    connect(ui->cmdClose, &QPushButton::clicked, this, &frmClosingScreen::cmdClose_Click);
    connect(ui->lblGoToHome, &ClickLabel::clicked, this, &OpenSoftwarePage);

    Form_Load(load);
}

frmClosingScreen::~frmClosingScreen() = default;

QString frmClosingScreen::appealMessage(int index)
{
    static const std::array<QStringList, kAppealCount> pieces{{
        {u"Lunevia Softwares, such as this can be created and maintained only with your support. "
         u"The best way to support "_s,
         u" is to visit "_s, u" regularly and take part in the discussions and other activities on the board."_s},
        {u"Visit "_s, u" regularly. Support "_s,
         u" by taking part in the discussions and other activities. These softwares cannot be supported "
         u"and maintained, without you regularly visiting "_s,
         QString()},
        {QString(), u" is a FREE online discussion forum for all things mystic. To help "_s,
         u" develop and maintain this software visit "_s, u" regularly."_s},
        {QString(), u" needs your help. All you need to do is visit "_s,
         u" regularly and take part in the various discussions and activites to help us maintain and "
         u"develop more Lunevia Softwares."_s},
    }};
    if (index < 0 || index >= kAppealCount)
        return {};
    return pieces[static_cast<std::size_t>(index)].join(QLatin1StringView(AppInfo::kSiteHost));
}

void frmClosingScreen::Form_Load(Load load)
{
    Desktop &desktop = Desktop::instance();
    desktop.seedRandomFromClock();
    const int pick = std::clamp(static_cast<int>(desktop.nextRandom() * kAppealCount), 0, kAppealCount - 1);
    SiteCaptions::setWrapping(ui->Label2, appealMessage(pick));
    shrinkToFit(ui->Label2, ui->Label2->text(), ui->Label2->size(), Qt::TextWordWrap);

    setWindowFlag(Qt::WindowStaysOnTopHint);
    if (load == Load::Shown)
        showOnTop();
}

void frmClosingScreen::showOnTop()
{
    // It comes up over whatever the user is doing, so it must not take the keyboard away.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // A window being shown comes up on top already; one that is up only needs lifting.
    if (isVisible())
        raise();
    else
        show();
}

std::array<QWidget *, kReferralFields.size()> frmClosingScreen::referralBoxes() const
{
    return {ui->txtName, ui->txtEmail, ui->txtMessage, ui->txtFriendName, ui->txtFriendEmail};
}

QString frmClosingScreen::placeholderOf(const QObject *box) const
{
    const auto boxes = referralBoxes();
    for (std::size_t at = 0; at < boxes.size(); ++at) {
        if (boxes[at] == box)
            return QLatin1StringView(kReferralFields[at].placeholder);
    }
    return {};
}

void frmClosingScreen::placeholderFocus(QWidget *box, const QFocusEvent *event)
{
    // The window going away (to another window, a message box, a menu) is no leaving of the
    // box, and coming back to the box that had the focus then is no visit. Any other focus
    // the window gives on becoming active is a visit: a click into a box of an inactive
    // window arrives that way, and the box left behind then is left only now.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) {
        if (event->lostFocus()) {
            m_focusWhenLeft = box;
            return;
        }
        const QPointer<QWidget> left = std::exchange(m_focusWhenLeft, nullptr);
        if (left == box || event->reason() == Qt::PopupFocusReason)
            return;
        if (left)
            leavePlaceholderBox(left);
    }
    if (event->gotFocus())
        enterPlaceholderBox(box);
    else
        leavePlaceholderBox(box);
}

void frmClosingScreen::enterPlaceholderBox(QWidget *box)
{
    if (TrimSpaces(boxValue(box)) == placeholderOf(box))
        setBoxValue(box, QString());
}

void frmClosingScreen::leavePlaceholderBox(QWidget *box)
{
    if (TrimSpaces(boxValue(box)).isEmpty())
        setBoxValue(box, placeholderOf(box));
}

bool frmClosingScreen::emailKeyPress(QWidget *box, const QKeyEvent *event)
{
    if (event->text() != u" "_s)
        return false;
    Desktop::instance().showMessage(this, u"Email Address Cannot Contain Space"_s, Desktop::Icon::Critical,
                                    Desktop::Buttons::Ok);
    box->setFocus();
    return true;
}

bool frmClosingScreen::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (!placeholderOf(watched).isEmpty())
            placeholderFocus(static_cast<QWidget *>(watched), static_cast<QFocusEvent *>(event));
        break;
    case QEvent::KeyPress:
        if (watched == ui->txtEmail || watched == ui->txtFriendEmail)
            return emailKeyPress(static_cast<QWidget *>(watched), static_cast<QKeyEvent *>(event));
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void frmClosingScreen::cmdSubmit_Click()
{
    ReferralRequest &request = CurrentReferral();
    const auto boxes = referralBoxes();
    for (std::size_t at = 0; at < boxes.size(); ++at)
        request.*kReferralFields[at].value = TrimSpaces(boxValue(boxes[at]));

    const auto refuse = [this](const QString &text) {
        Desktop::instance().showMessage(this, text, Desktop::Icon::Critical, Desktop::Buttons::Ok);
    };
    const auto proper = [](const QString &address) { return address.contains(u'@') && address.contains(u'.'); };
    if (request.senderEmail == request.friendEmail) {
        refuse(u"Please Enter Distinct Email Addresses"_s);
        return;
    }
    if (!proper(request.senderEmail) || !proper(request.friendEmail)) {
        refuse(u"Please Enter Proper Email Address"_s);
        return;
    }
    SendReferral();
}

void frmClosingScreen::Check1_Click()
{
    // The button only flashes its ticked state: every press opens the home page once.
    if (!ui->Check1->isChecked())
        return;
    ui->Check1->setChecked(false);
    OpenHomePage();
}

void frmClosingScreen::cmdClose_Click()
{
    EndProgram();
}

void frmClosingScreen::Form_Unload()
{
    EndProgram();
}

void frmClosingScreen::closeEvent(QCloseEvent *event)
{
    event->accept();
    unload();
}
