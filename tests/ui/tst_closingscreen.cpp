/*
 * Tests the closing screen. The checks cover which appeal a random draw picks and its exact
 * wording, how the window is loaded, flagged and placed, its focus order, and how the
 * refer-a-friend boxes clear and restore their captions. They also cover refused spaces in e-mail
 * boxes, box length limits, the checks made on submit, the addresses the buttons and links open
 * through the fake desktop, leaving ending the program exactly once, and whether captions fit.
 * Boxes are found by accessible name, and small helpers read and fill them whether they are
 * single-line or multi-line editors.
 */
#include "AppInfo.h"
#include "Faces.h"
#include "Glyphs.h"
#include "ProgramTest.h"
#include "Steps.h"

#include "ClickLabel.h"
#include "frmClosingScreen.h"
#include "modTellAFriend.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTextCursor>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

using Load = frmClosingScreen::Load;

// Lets frmClosingScreen::Load serve as a QTest data column, as it does in loadShowsOnTop_data.
Q_DECLARE_METATYPE(frmClosingScreen::Load)

namespace {

// The appeal as the label gives it to a screen reader: the caption as written, whatever the
// label does to keep the address on one line.
QString appealRead(QWidget *screen)
{
    // Reads the accessible name rather than QLabel::text, because the label's displayed text may
    // differ from the caption. Gives an empty string when the label has no accessible interface.
    const QAccessibleInterface *label = QAccessible::queryAccessibleInterface(child<QLabel>(screen, u"Label2"_s));
    return label ? label->text(QAccessible::Name) : QString();
}

// The refer-a-friend boxes are found the way a screen reader finds them.
QWidget *box(QWidget *window, const QString &accessibleName)
{
    // Only line and plain-text editors count, so a label or button with the same accessible name
    // is passed over. A box that is not found stops the test.
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if ((qobject_cast<QLineEdit *>(widget) || qobject_cast<QPlainTextEdit *>(widget)) &&
            widget->accessibleName() == accessibleName)
            return widget;
    }
    qFatal("no box named %s", qPrintable(accessibleName));
}

// What the box shows, with the line breaks the widget keeps ("\n").
QString shown(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line->text();
    // Every widget that box() returns is one of the two editor types, so the static cast holds for
    // the boxes these helpers receive.
    return static_cast<QPlainTextEdit *>(box)->toPlainText();
}

// Replaces the content without any focus change, as a program would.
void replace(QWidget *box, const QString &text)
{
    // Sets the text by program, with no focus change, so the box's enter and leave handling does
    // not run.
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->setText(text);
    else
        static_cast<QPlainTextEdit *>(box)->setPlainText(text);
}

// Inserts at the cursor, as pasting does: no key events.
void paste(QWidget *box, const QString &text)
{
    // Inserts at the current cursor position, which is why referralBoxesHaveLimits places the
    // cursor before pasting.
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->insert(text);
    else
        static_cast<QPlainTextEdit *>(box)->insertPlainText(text);
}

void clearByKeys(QWidget *box)
{
    // Select all, then Backspace: the box is emptied by keys, as a person empties it.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
}

// Shows the window, asks for activation through both the window and QApplication, then waits.
// Returns false if the window never became active.
bool activate(QWidget *window)
{
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

void focusOn(QWidget *widget)
{
    widget->setFocus(Qt::OtherFocusReason);
    // Handles pending events so the box's focus-in handling has run before the test reads the box.
    QApplication::processEvents();
}

// A window of another kind, counting how often it is unloaded; the test owns it.
class StubForm final : public QWidget, public LoadedForm
{
public:
    // Passing itself to LoadedForm places the stub among the loaded windows. The tests count its
    // Form_Unload calls to see that ending the program reaches windows of other kinds, once each.
    StubForm() : LoadedForm(this) { }
    int unloads = 0;

private:
    void Form_Unload() override { ++unloads; }
    // Only hides, because the stub lives on the test's stack.
    void dismiss() override { hide(); }
};

// The site host as displayed text. Used to count its mentions in each appeal and to build the
// expected button caption.
const QString kSite = QString::fromLatin1(AppInfo::kSiteHost);

} // namespace

// Every screen is created with new and left to the fixture, which ends the program and deletes all
// windows after each test.
class TestClosingScreen : public ProgramTest
{
    Q_OBJECT

private slots:
    void appealChosenByDraw_data();
    void appealChosenByDraw();
    void appealMessagesNameTheSite_data();
    void appealMessagesNameTheSite();
    void appealMessagesInFull_data();
    void appealMessagesInFull();
    void loadShowsOnTop_data();
    void loadShowsOnTop();
    void showOnTopKeepsTheLoadedWindow();
    void focusOrder();

    void enteringBox_data();
    void enteringBox();
    void leavingAndReentering_data();
    void leavingAndReentering();
    void spaceInEmailBoxRefused_data();
    void spaceInEmailBoxRefused();
    void otherBoxesTakeSpaces_data();
    void otherBoxesTakeSpaces();

    void submitChecks_data();
    void submitChecks();
    void untouchedMessageIsHandedOnWithItsLineBreak();
    void referralBoxesShapeJoiningScripts_data();
    void referralBoxesShapeJoiningScripts();
    void referralBoxesHaveLimits_data();
    void referralBoxesHaveLimits();
    void longestReferralFitsOneArgument();

    void homePageButtonNeverStaysTicked_data();
    void homePageButtonNeverStaysTicked();
    void homePageButtonIgnoresEnter_data();
    void homePageButtonIgnoresEnter();
    void softwareLinkOpensSoftwarePage();

    void leavingEndsProgram_data();
    void leavingEndsProgram();
    void endProgramDuringOwnUnloadEndsOnce_data();
    void endProgramDuringOwnUnloadEndsOnce();

    void captionsFitTheirControls_data();
    void captionsFitTheirControls();

private:
    frmClosingScreen *activeScreen();
};

frmClosingScreen *TestClosingScreen::activeScreen()
{
    // A screen that never becomes active stops the run, because the focus and keyboard checks
    // would mean nothing without it.
    auto *screen = new frmClosingScreen(Load::Shown);
    if (!activate(screen))
        qFatal("the closing screen did not become active");
    return screen;
}

void TestClosingScreen::appealChosenByDraw_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("index");
    // The rows put the boundaries between quarters. 0.0 and 0.24 pick appeal 0, 0.25 picks appeal
    // 1, 0.5 picks appeal 2 and 0.99 picks appeal 3.
    QTest::newRow("0.0") << 0.0 << 0;
    QTest::newRow("0.24") << 0.24 << 0;
    QTest::newRow("0.25") << 0.25 << 1;
    QTest::newRow("0.5") << 0.5 << 2;
    QTest::newRow("0.99") << 0.99 << 3;
}

void TestClosingScreen::appealChosenByDraw()
{
    QFETCH(double, draw);
    QFETCH(int, index);
    // A spare second draw. The log below shows that loading takes only one draw, after exactly one
    // seeding.
    desktop().draws = {draw, 0.0};

    auto *screen = new frmClosingScreen(Load::Shown);

    QCOMPARE(appealRead(screen), frmClosingScreen::appealMessage(index));
    QCOMPARE(desktop().seeds, 1);
    // Seeding comes first, and nothing else is asked of the desktop while the screen loads.
    QCOMPARE(desktop().log, (QStringList{u"seed"_s, u"draw"_s}));
}

void TestClosingScreen::appealMessagesNameTheSite_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("mentions");
    QTest::addColumn<QString>("opening");
    // Each row gives how many times the site host appears in that appeal and the words it opens
    // with.
    QTest::newRow("0") << 0 << 2 << u"Lunevia Softwares, such as this"_s;
    QTest::newRow("1") << 1 << 3 << u"Visit "_s + kSite;
    QTest::newRow("2") << 2 << 3 << kSite + u" is a FREE"_s;
    QTest::newRow("3") << 3 << 2 << kSite + u" needs your help."_s;
}

void TestClosingScreen::appealMessagesNameTheSite()
{
    QFETCH(int, index);
    QFETCH(int, mentions);
    QFETCH(QString, opening);

    const QString message = frmClosingScreen::appealMessage(index);

    QVERIFY(message.startsWith(opening));
    QCOMPARE(message.count(kSite), mentions);
    // No appeal may hold a doubled space or leading or trailing whitespace, and no two appeals may
    // be the same.
    QVERIFY2(!message.contains(u"  "_s), qPrintable(message));
    QCOMPARE(message.trimmed(), message);
    for (int other = 0; other < 4; ++other)
        QVERIFY(other == index || frmClosingScreen::appealMessage(other) != message);
}

void TestClosingScreen::appealMessagesInFull_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("message");
    QTest::newRow("0") << 0
                       << u"Lunevia Softwares, such as this can be created and maintained only with your support. "
                          u"The best way to support www.lunevia-softwares.example is to visit "
                          u"www.lunevia-softwares.example regularly and take part in the discussions and other "
                          u"activities on the board."_s;
    QTest::newRow("1") << 1
                       << u"Visit www.lunevia-softwares.example regularly. Support www.lunevia-softwares.example "
                          u"by taking part in the discussions and other activities. These softwares cannot be "
                          u"supported and maintained, without you regularly visiting www.lunevia-softwares.example"_s;
    QTest::newRow("2") << 2
                       << u"www.lunevia-softwares.example is a FREE online discussion forum for all things mystic. "
                          u"To help www.lunevia-softwares.example develop and maintain this software visit "
                          u"www.lunevia-softwares.example regularly."_s;
    QTest::newRow("3") << 3
                       << u"www.lunevia-softwares.example needs your help. All you need to do is visit "
                          u"www.lunevia-softwares.example regularly and take part in the various discussions and "
                          u"activites to help us maintain and develop more Lunevia Softwares."_s;
}

// Each appeal word for word, as the closing screen shows it after the draw that picks it.
void TestClosingScreen::appealMessagesInFull()
{
    QFETCH(int, index);
    QFETCH(QString, message);
    // Draws the middle of the index's quarter, well away from both edges. For example, index 2
    // draws 2.5 / 4 = 0.625, which lies inside [0.5, 0.75).
    desktop().draws = {(index + 0.5) / 4};
    auto *screen = new frmClosingScreen(Load::Shown);
    QCOMPARE(appealRead(screen), message);
}

void TestClosingScreen::loadShowsOnTop_data()
{
    QTest::addColumn<Load>("load");
    QTest::addColumn<bool>("visible");
    QTest::newRow("shown") << Load::Shown << true;
    // Load::Hidden loads the window without showing it.
    QTest::newRow("loaded by a hide") << Load::Hidden << false;
}

void TestClosingScreen::loadShowsOnTop()
{
    QFETCH(Load, load);
    QFETCH(bool, visible);

    auto *screen = new frmClosingScreen(load);

    QVERIFY(WindowLifetime::current().isLoaded(screen));
    QCOMPARE(screen->isVisible(), visible);
    // Either way the window stays on top and has no minimise or maximise button. Only a shown
    // window carries WA_ShowWithoutActivating.
    QVERIFY(screen->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!screen->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!screen->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(screen->testAttribute(Qt::WA_ShowWithoutActivating), visible);
    // A fixed size that the caption-fit test relies on.
    QCOMPARE(screen->size(), QSize(741, 315));
    // Centred, give or take the frame the window system adds once it is shown.
    const QPoint offCentre =
        screen->geometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
    // An allowance of 8 in Manhattan length covers the frame offset. For example, an offset of (4,
    // 4) passes and (5, 4) fails.
    QVERIFY2(offCentre.manhattanLength() <= 8, qPrintable(u"%1,%2"_s.arg(offCentre.x()).arg(offCentre.y())));
    QCOMPARE(screen->windowTitle(), QLatin1StringView(AppInfo::kCaption));
    QCOMPARE(child<QLabel>(screen, u"Label1"_s)->text(), QLatin1StringView(AppInfo::kCaption));
}

void TestClosingScreen::showOnTopKeepsTheLoadedWindow()
{
    // 0.99 picks appeal 3. The spare 0.0 would pick appeal 0 if a second draw were taken.
    desktop().draws = {0.99, 0.0};
    auto *screen = new frmClosingScreen(Load::Hidden);
    const QPoint place = screen->pos();

    // Showing a hidden screen must not move it, draw a new appeal or seed again. The log confirms
    // one seed and one draw across load and show together.
    screen->showOnTop();

    QVERIFY(screen->isVisible());
    QVERIFY(screen->testAttribute(Qt::WA_ShowWithoutActivating));
    QCOMPARE(screen->pos(), place);
    QCOMPARE(appealRead(screen), frmClosingScreen::appealMessage(3));
    QCOMPARE(desktop().log, (QStringList{u"seed"_s, u"draw"_s}));
}

void TestClosingScreen::focusOrder()
{
    frmClosingScreen *screen = activeScreen();
    // The Exit button holds the focus when the screen opens.
    QCOMPARE(QApplication::focusWidget(), child(screen, u"cmdClose"_s));

    QStringList visited;
    // Eight Tab presses go around all eight stops and come back to cmdClose.
    for (int step = 0; step < 8; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, (QStringList{u"Check1"_s, u"txtName"_s, u"cmdSubmit"_s, u"txtEmail"_s, u"txtFriendEmail"_s,
                                   u"txtFriendName"_s, u"txtMessage"_s, u"cmdClose"_s}));

    // The message box lies outside its frame: out of sight, yet reachable.
    auto *message = child(screen, u"txtMessage"_s);
    // Its frame's rectangle does not intersect it, yet Tab still stops there.
    QVERIFY(!message->parentWidget()->rect().intersects(message->geometry()));
}

void TestClosingScreen::enteringBox_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("content"); // null: as loaded
    QTest::addColumn<QString>("expected");

    QTest::newRow("name as loaded") << u"Your Name"_s << QString() << QString();
    QTest::newRow("email as loaded") << u"Your Email Address"_s << QString() << QString();
    QTest::newRow("friend's name as loaded") << u"Friend's Name"_s << QString() << QString();
    QTest::newRow("friend's email as loaded") << u"Friend's Email Address"_s << QString() << QString();
    // The loaded message box holds its caption followed by a line break. Entering it leaves that
    // text, unlike the single-line boxes, which are empty on entry.
    QTest::newRow("message as loaded") << u"Your Message"_s << QString() << u"Your Message\n"_s;
    // Without the line break, the caption counts as the placeholder and is cleared on entry.
    QTest::newRow("message placeholder") << u"Your Message"_s << u"Your Message"_s << QString();
    // Matching ignores surrounding spaces but not case, and a box clears only its own placeholder,
    // not another box's.
    QTest::newRow("placeholder in spaces") << u"Friend's Name"_s << u"  Friend's Name "_s << QString();
    QTest::newRow("placeholder in other case") << u"Your Name"_s << u"your name"_s << u"your name"_s;
    QTest::newRow("another box's placeholder")
        << u"Your Email Address"_s << u"Friend's Email Address"_s << u"Friend's Email Address"_s;
    QTest::newRow("user text") << u"Friend's Email Address"_s << u"ben@mail.example"_s << u"ben@mail.example"_s;
}

void TestClosingScreen::enteringBox()
{
    QFETCH(QString, name);
    QFETCH(QString, content);
    QFETCH(QString, expected);
    frmClosingScreen *screen = activeScreen();
    QWidget *target = box(screen, name);
    // A null content keeps the box as the screen loaded it.
    if (!content.isNull())
        replace(target, content);

    focusOn(target);

    // Entering a box keeps the focus there; clearing the text does not move it.
    QCOMPARE(QApplication::focusWidget(), target);
    QCOMPARE(shown(target), expected);
}

void TestClosingScreen::leavingAndReentering_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<bool>("pasted"); // the e-mail boxes refuse typed spaces
    QTest::addColumn<QString>("afterLeaving");
    QTest::addColumn<QString>("afterReentering");

    // Each row gives the text typed or pasted after clearing, what the box shows after Tab leaves
    // it, and what it shows after Shift+Tab returns.
    QTest::newRow("name left empty") << u"Your Name"_s << QString() << false << u"Your Name"_s << QString();
    QTest::newRow("name spaces only") << u"Your Name"_s << u"   "_s << false << u"Your Name"_s << QString();
    QTest::newRow("name user text") << u"Your Name"_s << u"Ann Lee"_s << false << u"Ann Lee"_s << u"Ann Lee"_s;
    // A box that is left empty, holds only spaces, or holds its own placeholder shows the
    // placeholder after leaving and is empty again on return.
    QTest::newRow("name typed placeholder") << u"Your Name"_s << u"Your Name"_s << false << u"Your Name"_s << QString();
    // A padded placeholder stays as typed when the box is left, yet counts as the placeholder on
    // return and clears.
    QTest::newRow("name placeholder in spaces")
        << u"Your Name"_s << u" Your Name  "_s << false << u" Your Name  "_s << QString();
    // A different case makes it user text, kept both times.
    QTest::newRow("name placeholder in other case")
        << u"Your Name"_s << u"Your name"_s << false << u"Your name"_s << u"Your name"_s;
    QTest::newRow("email left empty") << u"Your Email Address"_s << QString() << false << u"Your Email Address"_s
                                      << QString();
    QTest::newRow("email spaces only") << u"Your Email Address"_s << u"  "_s << true << u"Your Email Address"_s
                                       << QString();
    QTest::newRow("email user text") << u"Your Email Address"_s << u"ann@mail.example"_s << false
                                     << u"ann@mail.example"_s << u"ann@mail.example"_s;
    // Pasted because typing a space into an e-mail box is refused, and the placeholder contains
    // spaces.
    QTest::newRow("email placeholder pasted")
        << u"Your Email Address"_s << u"Your Email Address"_s << true << u"Your Email Address"_s << QString();
    QTest::newRow("friend's name left empty")
        << u"Friend's Name"_s << QString() << false << u"Friend's Name"_s << QString();
    QTest::newRow("friend's name user text") << u"Friend's Name"_s << u"Ben"_s << false << u"Ben"_s << u"Ben"_s;
    QTest::newRow("friend's email spaces only")
        << u"Friend's Email Address"_s << u" "_s << true << u"Friend's Email Address"_s << QString();
    QTest::newRow("friend's email user text") << u"Friend's Email Address"_s << u"ben@mail.example"_s << false
                                              << u"ben@mail.example"_s << u"ben@mail.example"_s;
    QTest::newRow("message left empty") << u"Your Message"_s << QString() << false << u"Your Message"_s << QString();
    QTest::newRow("message spaces only") << u"Your Message"_s << u"    "_s << false << u"Your Message"_s << QString();
    // A lone line break is not treated as blank, unlike spaces alone, so it stays both times.
    QTest::newRow("message line break only") << u"Your Message"_s << u"\n"_s << false << u"\n"_s << u"\n"_s;
    QTest::newRow("message typed placeholder")
        << u"Your Message"_s << u"Your Message"_s << false << u"Your Message"_s << QString();
    // The caption followed by a line break is kept on leaving and on return.
    QTest::newRow("message placeholder and line break")
        << u"Your Message"_s << u"Your Message\n"_s << false << u"Your Message\n"_s << u"Your Message\n"_s;
}

void TestClosingScreen::leavingAndReentering()
{
    QFETCH(QString, name);
    QFETCH(QString, entered);
    QFETCH(bool, pasted);
    QFETCH(QString, afterLeaving);
    QFETCH(QString, afterReentering);
    frmClosingScreen *screen = activeScreen();
    QWidget *target = box(screen, name);

    focusOn(target);
    // Cleared by keys first, because entering the box may have left the loaded text or the
    // placeholder in it.
    clearByKeys(target);
    if (pasted)
        paste(target, entered);
    else
        type(target, entered);
    // Tab leaves for the next stop and Shift+Tab below comes back, so the leave and enter handling
    // each run once.
    QTest::keyClick(target, Qt::Key_Tab);

    QVERIFY(QApplication::focusWidget() != target);
    QCOMPARE(shown(target), afterLeaving);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);

    QCOMPARE(QApplication::focusWidget(), target);
    QCOMPARE(shown(target), afterReentering);
    // Neither leaving nor coming back puts up a message.
    QVERIFY(desktop().messages.isEmpty());
}

void TestClosingScreen::spaceInEmailBoxRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("focusElsewhere");
    QTest::newRow("email") << u"Your Email Address"_s << false;
    QTest::newRow("friend's email") << u"Friend's Email Address"_s << false;
    // As when the message took the focus: the box takes it back.
    QTest::newRow("email, focus taken away") << u"Your Email Address"_s << true;
    QTest::newRow("friend's email, focus taken away") << u"Friend's Email Address"_s << true;
}

void TestClosingScreen::spaceInEmailBoxRefused()
{
    QFETCH(QString, name);
    QFETCH(bool, focusElsewhere);
    frmClosingScreen *screen = activeScreen();
    QWidget *target = box(screen, name);
    focusOn(target);
    type(target, u"ann"_s);
    // The space then arrives while another control holds the focus, as it does after the refusal
    // message has taken it.
    if (focusElsewhere)
        focusOn(child(screen, u"cmdClose"_s));

    // Sent to the box directly, even when the box does not hold the focus.
    QTest::keyClick(target, Qt::Key_Space);
    type(target, u"@mail.example"_s);

    // The space is dropped, the typing on both sides of it stays, and the box has the focus again.
    QCOMPARE(shown(target), u"ann@mail.example"_s);
    QCOMPARE(QApplication::focusWidget(), target);
    // Exactly one message, critical, with OK only, and parented to the screen.
    QCOMPARE(desktop().messageTexts(), QStringList{u"Email Address Cannot Contain Space"_s});
    const FakeDesktop::Message &message = desktop().messages.first();
    QCOMPARE(message.icon, Desktop::Icon::Critical);
    QCOMPARE(message.buttons, Desktop::Buttons::Ok);
    QCOMPARE(message.parent.data(), screen);
}

void TestClosingScreen::otherBoxesTakeSpaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("name") << u"Your Name"_s;
    QTest::newRow("friend's name") << u"Friend's Name"_s;
    QTest::newRow("message") << u"Your Message"_s;
}

void TestClosingScreen::otherBoxesTakeSpaces()
{
    QFETCH(QString, name);
    frmClosingScreen *screen = activeScreen();
    QWidget *target = box(screen, name);
    focusOn(target);
    clearByKeys(target);

    // Inner and trailing spaces stay as typed, and no message appears.
    type(target, u"Ann Lee "_s);

    QCOMPARE(shown(target), u"Ann Lee "_s);
    QVERIFY(desktop().messages.isEmpty());
}

void TestClosingScreen::submitChecks_data()
{
    // Null entries stay as loaded.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("friendEmail");
    QTest::addColumn<QString>("expected"); // empty: accepted and sent

    const QString ann = u"ann@mail.example"_s;
    const QString ben = u"ben@mail.example"_s;
    const QString none;
    // Addresses are compared after trimming and case-sensitively. Distinctness is checked before
    // form, so two equal improper addresses get the distinct-address message.
    QTest::newRow("same address") << u"Ann"_s << ann << u"Ben"_s << ann << u"Please Enter Distinct Email Addresses"_s;
    QTest::newRow("same address once trimmed")
        << u"Ann"_s << u"  "_s + ann << u"Ben"_s << ann + u' ' << u"Please Enter Distinct Email Addresses"_s;
    QTest::newRow("same improper address")
        << u"Ann"_s << u"ann"_s << u"Ben"_s << u"ann"_s << u"Please Enter Distinct Email Addresses"_s;
    QTest::newRow("same address in other case") << u"Ann"_s << u"Ann@mail.example"_s << u"Ben"_s << ann << none;
    QTest::newRow("no @ in yours") << u"Ann"_s << u"ann.mail.example"_s << u"Ben"_s << ben
                                   << u"Please Enter Proper Email Address"_s;
    QTest::newRow("no @ in friend's") << u"Ann"_s << ann << u"Ben"_s << u"ben.mail.example"_s
                                      << u"Please Enter Proper Email Address"_s;
    QTest::newRow("no . in yours") << u"Ann"_s << u"ann@mail"_s << u"Ben"_s << ben
                                   << u"Please Enter Proper Email Address"_s;
    QTest::newRow("no . in friend's") << u"Ann"_s << ann << u"Ben"_s << u"ben@mail"_s
                                      << u"Please Enter Proper Email Address"_s;
    // The untouched placeholders differ from each other but have no @, so the form check fails
    // before any name check. A name still showing its placeholder is reported only after both
    // addresses pass.
    QTest::newRow("untouched placeholders")
        << QString() << QString() << QString() << QString() << u"Please Enter Proper Email Address"_s;
    QTest::newRow("name still placeholder") << QString() << ann << u"Ben"_s << ben << u"Please Enter Your Name"_s;
    QTest::newRow("friend's name placeholder")
        << u"Ann"_s << ann << QString() << ben << u"Please Enter Your Friend's Name"_s;
    // Surrounding spaces are accepted, and the values sent are trimmed.
    QTest::newRow("all filled") << u"  Ann Lee "_s << ann << u"Ben"_s << u" "_s + ben << none;
}

void TestClosingScreen::submitChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, friendName);
    QFETCH(QString, friendEmail);
    QFETCH(QString, expected);
    frmClosingScreen *screen = activeScreen();
    // Pairs each box's accessible name with the row's value, in the order the index checks below
    // expect: 1 is the sender's e-mail and 2 is the friend's name.
    const std::pair<const char *, QString> entries[] = {{"Your Name", name},
                                                        {"Your Email Address", email},
                                                        {"Friend's Name", friendName},
                                                        {"Friend's Email Address", friendEmail}};
    QStringList before;
    for (const auto &[boxName, value] : entries) {
        if (!value.isNull())
            replace(box(screen, QLatin1StringView(boxName)), value);
        // Records what each box shows before the submit, so the test can check that nothing
        // changes it.
        before.append(shown(box(screen, QLatin1StringView(boxName))));
    }

    QTest::mouseClick(child(screen, u"cmdSubmit"_s), Qt::LeftButton);

    // An empty expected text means the entries must be accepted and one address opened.
    if (expected.isEmpty()) {
        QVERIFY(desktop().messages.isEmpty());
        QCOMPARE(desktop().openedUrls.size(), 1);
        // The query fields taf1, taf2, taf4 and taf5 carry the four entries, each trimmed.
        const QUrlQuery query{QUrl(desktop().openedUrls.first())};
        QCOMPARE(query.queryItemValue(u"taf1"_s, QUrl::FullyDecoded), name.trimmed());
        QCOMPARE(query.queryItemValue(u"taf2"_s, QUrl::FullyDecoded), email.trimmed());
        QCOMPARE(query.queryItemValue(u"taf4"_s, QUrl::FullyDecoded), friendName.trimmed());
        QCOMPARE(query.queryItemValue(u"taf5"_s, QUrl::FullyDecoded), friendEmail.trimmed());
    } else {
        // A rejected submit shows only that one critical message and opens nothing.
        QCOMPARE(desktop().messageTexts(), QStringList{expected});
        QCOMPARE(desktop().messages.first().icon, Desktop::Icon::Critical);
        QVERIFY(desktop().openedUrls.isEmpty());
    }
    // The entries are kept, trimmed, for the referral; the boxes and the window stay as they were.
    QCOMPARE(CurrentReferral().senderEmail, before.at(1).trimmed());
    QCOMPARE(CurrentReferral().friendName, before.at(2).trimmed());
    // Whether the submit passed or failed, every box shows what it showed before.
    for (qsizetype i = 0; i < before.size(); ++i)
        QCOMPARE(shown(box(screen, QLatin1StringView(entries[i].first))), before.at(i));
    QVERIFY(screen->isVisible());
    QVERIFY(WindowLifetime::current().isLoaded(screen));
}

void TestClosingScreen::untouchedMessageIsHandedOnWithItsLineBreak()
{
    frmClosingScreen *screen = activeScreen();
    replace(box(screen, u"Your Name"_s), u"Ann"_s);
    replace(box(screen, u"Your Email Address"_s), u"ann@mail.example"_s);
    replace(box(screen, u"Friend's Name"_s), u"Ben"_s);
    replace(box(screen, u"Friend's Email Address"_s), u"ben@mail.example"_s);
    // Visiting the message box leaves its loaded text alone.
    QWidget *message = box(screen, u"Your Message"_s);
    focusOn(message);
    // Leaves the message box for the submit button, so that Space below presses that button.
    focusOn(child(screen, u"cmdSubmit"_s));

    QTest::keyClick(child(screen, u"cmdSubmit"_s), Qt::Key_Space);

    // The box holds a plain \n line break, but the kept referral and the taf3 field both carry it
    // as \r\n.
    QCOMPARE(CurrentReferral().message, u"Your Message\r\n"_s);
    QCOMPARE(desktop().openedUrls.size(), 1);
    const QUrlQuery query{QUrl(desktop().openedUrls.first())};
    QCOMPARE(query.queryItemValue(u"taf3"_s, QUrl::FullyDecoded), u"Your Message\r\n"_s);
}

void TestClosingScreen::referralBoxesShapeJoiningScripts_data()
{
    QTest::addColumn<QString>("box");
    // Each row is named by a box's object name, and the test finds the box by that name.
    for (const char *box : {"txtName", "txtEmail", "txtMessage", "txtFriendName", "txtFriendEmail"})
        QTest::newRow(box) << QString::fromLatin1(box);
}

// A name or message in Arabic shows its letters joined, as that script is written.
void TestClosingScreen::referralBoxesShapeJoiningScripts()
{
    QFETCH(QString, box);
    const QFont font = child(activeScreen(), box)->font();
    const QString word = u"\u0633\u0644\u0627\u0645"_s;
    QList<quint32> isolated;
    // Laying out each letter alone gives its isolated glyphs, the baseline to compare against.
    for (const QChar letter : word)
        isolated += glyphsOf(QString(letter), font);
    // Glyph index 0 is the font's missing-glyph slot, so a 0 means no face here covers these
    // letters.
    if (isolated.contains(0))
        QSKIP("this machine has no face for Arabic");
    // Set together, the letters must take different glyphs than they do alone; that difference is
    // joining.
    QVERIFY(glyphsOf(word, font) != isolated);
}

void TestClosingScreen::referralBoxesHaveLimits_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<int>("limit");
    // Each box's greatest length in characters.
    QTest::newRow("your name") << u"Your Name"_s << 100;
    QTest::newRow("your e-mail") << u"Your Email Address"_s << 254;
    QTest::newRow("message") << u"Your Message"_s << 2000;
    QTest::newRow("friend's name") << u"Friend's Name"_s << 100;
    QTest::newRow("friend's e-mail") << u"Friend's Email Address"_s << 254;
}

// No box takes more than a person ever writes there, however the text comes in; what
// stood there before a paste stays, and what the paste brings beyond the limit is dropped.
void TestClosingScreen::referralBoxesHaveLimits()
{
    QFETCH(QString, boxName);
    QFETCH(int, limit);
    frmClosingScreen *screen = activeScreen();
    QWidget *field = box(screen, boxName);

    // 500 characters past the limit: text set by program is cut to exactly the limit.
    replace(field, QString(limit + 500, u'x'));
    QCOMPARE(shown(field).size(), limit);

    // "head tail" is 9 characters long, and the cursor goes at 5, just after "head ".
    replace(field, u"head tail"_s);
    if (auto *line = qobject_cast<QLineEdit *>(field))
        line->setCursorPosition(5);
    else {
        auto *text = static_cast<QPlainTextEdit *>(field);
        QTextCursor cursor = text->textCursor();
        cursor.setPosition(5);
        text->setTextCursor(cursor);
    }
    // A paste of limit characters finds room for only limit - 9 of them. For a name box, 100 - 9 =
    // 91 p's land between "head " and "tail".
    paste(field, QString(limit, u'p'));
    QCOMPARE(shown(field), u"head "_s + QString(limit - 9, u'p') + u"tail"_s);

    focusOn(field);
    if (auto *line = qobject_cast<QLineEdit *>(field))
        line->end(false);
    else
        static_cast<QPlainTextEdit *>(field)->moveCursor(QTextCursor::End);
    // A key typed at the end of a full box is refused, and the length stays at the limit.
    type(field, u"z"_s);
    QCOMPARE(shown(field).size(), limit);
    QVERIFY(!shown(field).contains(u'z'));
}

// The fullest referral the boxes allow, in characters that take the most room once
// encoded, still opens as one address short enough to be handed on as one argument
// (128 KiB on Linux).
void TestClosingScreen::longestReferralFitsOneArgument()
{
    frmClosingScreen *screen = activeScreen();
    const QString wide(5000, QChar(0x20AC)); // three bytes in UTF-8, nine once percent-encoded
    // Far over every limit, so each box keeps only as many characters as it allows: 100 in a name
    // box and 2000 in the message box.
    replace(box(screen, u"Your Name"_s), wide);
    // 240 wide characters plus the 13 of "@mail.example" make 253, one under the e-mail limit. The
    // friend's 241 make 254, exactly at it.
    replace(box(screen, u"Your Email Address"_s), wide.left(240) + u"@mail.example"_s);
    replace(box(screen, u"Your Message"_s), wide);
    replace(box(screen, u"Friend's Name"_s), wide);
    replace(box(screen, u"Friend's Email Address"_s), wide.left(241) + u"@mail.example"_s);

    QTest::mouseClick(child(screen, u"cmdSubmit"_s), Qt::LeftButton);

    // No message appears, because the entries pass every check.
    QCOMPARE(desktop().messageTexts(), QStringList());
    QCOMPARE(desktop().openedUrls.size(), 1);
    const QByteArray handedOn = QUrl(desktop().openedUrls.first()).toEncoded();
    // After the cuts, the encoded fields come to about 900 + 2173 + 18000 + 900 + 2182 = 24155
    // bytes, well below 131072.
    QVERIFY2(handedOn.size() < 128 * 1024, QByteArray::number(handedOn.size()).constData());
    const QUrlQuery query{QUrl(desktop().openedUrls.first())};
    QCOMPARE(query.queryItemValue(u"taf1"_s, QUrl::FullyDecoded), wide.left(100));
    // What comes through is exactly what each box kept, with nothing lost in encoding.
    QCOMPARE(query.queryItemValue(u"taf3"_s, QUrl::FullyDecoded), wide.left(2000));
}

void TestClosingScreen::homePageButtonNeverStaysTicked_data()
{
    QTest::addColumn<bool>("byKeyboard");
    // The number of presses; the button's state is checked after each one.
    QTest::addColumn<int>("presses");
    QTest::newRow("one click") << false << 1;
    QTest::newRow("three clicks") << false << 3;
    QTest::newRow("space bar") << true << 1;
    QTest::newRow("space bar twice") << true << 2;
}

void TestClosingScreen::homePageButtonNeverStaysTicked()
{
    QFETCH(bool, byKeyboard);
    QFETCH(int, presses);
    frmClosingScreen *screen = activeScreen();
    auto *button = child<QPushButton>(screen, u"Check1"_s);
    // The button is checkable, so a press would tick it, yet it must read unchecked after every
    // press.
    QVERIFY(button->isCheckable());
    QCOMPARE(button->text(), u"Click Here To Visit "_s + kSite + u" Now"_s);
    if (byKeyboard)
        focusOn(button);

    for (int press = 0; press < presses; ++press) {
        if (byKeyboard)
            QTest::keyClick(button, Qt::Key_Space);
        else
            QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!button->isChecked());
    }

    // One home-page opening per press; three clicks give three.
    QCOMPARE(desktop().openedUrls, QStringList(presses, Site::homePage()));
}

void TestClosingScreen::homePageButtonIgnoresEnter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // The key and modifiers travel through the data table as ints and are cast back in the test.
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// The tick box answers a click or Space; Enter on it opens nothing, now or a moment later.
void TestClosingScreen::homePageButtonIgnoresEnter()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    frmClosingScreen *screen = activeScreen();
    auto *button = child<QPushButton>(screen, u"Check1"_s);
    focusOn(button);

    QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Enter must not leave the button held down. After a quarter-second wait, nothing may have
    // opened, which also covers an action fired after a delay.
    QVERIFY(!button->isDown());
    QTest::qWait(250);

    QVERIFY(!button->isChecked());
    QCOMPARE(desktop().openedUrls, QStringList());
    // Space still works on the same button afterwards, so Enter disturbed nothing.
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(desktop().openedUrls, QStringList{Site::homePage()});
}

void TestClosingScreen::softwareLinkOpensSoftwarePage()
{
    frmClosingScreen *screen = activeScreen();

    QTest::mouseClick(child(screen, u"lblGoToHome"_s), Qt::LeftButton);

    QCOMPARE(desktop().openedUrls, QStringList{Site::softwarePage()});
    // The link leaves the screen up and loaded.
    QVERIFY(screen->isVisible());
    QVERIFY(WindowLifetime::current().isLoaded(screen));
}

void TestClosingScreen::leavingEndsProgram_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit button") << u"click"_s;
    QTest::newRow("close box") << u"close"_s;
}

void TestClosingScreen::leavingEndsProgram()
{
    QFETCH(QString, how);
    // Another loaded window, so the test can see that leaving unloads it too.
    StubForm other;
    // Guarded, so the deletion after flushDeletes can be seen.
    const QPointer<frmClosingScreen> screen = activeScreen();
    auto *exit = child<QPushButton>(screen, u"cmdClose"_s);
    // The & marks x as the Exit button's mnemonic.
    QCOMPARE(exit->text(), u"E&xit"_s);

    if (how == u"click")
        QTest::mouseClick(exit, Qt::LeftButton);
    else
        QVERIFY(screen->close());

    // Both ways, the program ends once with status 0, and every loaded window, the stub included,
    // is unloaded.
    QCOMPARE(desktop().endedWith, QList<int>{0});
    QCOMPARE(other.unloads, 1);
    QVERIFY(WindowLifetime::current().loaded().empty());
    // Hidden but not yet deleted, because deletion waits for the posted deletes.
    QVERIFY(screen && screen->isHidden());
    ProgramFixture::flushDeletes();
    QVERIFY(!screen);
}

void TestClosingScreen::endProgramDuringOwnUnloadEndsOnce_data()
{
    QTest::addColumn<bool>("unloadFirst");
    QTest::newRow("window unloaded") << true;
    QTest::newRow("program ended") << false;
}

void TestClosingScreen::endProgramDuringOwnUnloadEndsOnce()
{
    QFETCH(bool, unloadFirst);
    // Stubs loaded before and after the screen, so the test checks unloading on both sides of it
    // in the loaded list.
    StubForm before;
    auto *screen = new frmClosingScreen(Load::Hidden);
    StubForm after;

    // Either the screen is unloaded, which ends the program, or the program is ended directly. In
    // both cases the screen is then unloaded a second time.
    if (unloadFirst)
        screen->unload();
    else
        EndProgram();
    screen->unload();

    // However the two calls meet, the program ends once with status 0, and each stub is unloaded
    // once.
    QCOMPARE(desktop().endedWith, QList<int>{0});
    QCOMPARE(before.unloads, 1);
    QCOMPARE(after.unloads, 1);
    QVERIFY(WindowLifetime::current().loaded().empty());
}

void TestClosingScreen::captionsFitTheirControls_data()
{
    QTest::addColumn<double>("draw");
    // One row per appeal, each drawn at the middle of its quarter, because each appeal's length
    // changes how Label2 fits.
    for (int index = 0; index < 4; ++index)
        QTest::addRow("appeal %d", index) << (index + 0.5) / 4;
}

void TestClosingScreen::captionsFitTheirControls()
{
    QFETCH(double, draw);
    desktop().draws = {draw};
    auto *screen = new frmClosingScreen(Load::Shown);
    // Any control shown in a fixed-pitch face for a missing family skips the test, not only the
    // captions checked below.
    for (const QWidget *control : screen->findChildren<QWidget *>()) {
        if (!measurableAsNamed(control->font()))
            QSKIP("this machine lacks a caption's family and shows a fixed-pitch face for it");
    }

    // A caption fits when its bounding rectangle is no taller than the room, and, if it does not
    // wrap, no wider either.
    const auto fits = [](const QWidget *widget, const QString &text, const QRect &room, int flags) {
        const QRect needed = QFontMetrics(widget->font()).boundingRect(room, flags, text);
        // Wrapped text is judged by its height: spaces hanging past a line's end show nothing.
        return needed.height() <= room.height() && ((flags & Qt::TextWordWrap) || needed.width() <= room.width());
    };
    for (const char *name : {"Label1", "Label2", "Label3", "lblGoToHome"}) {
        auto *label = child<QLabel>(screen, QLatin1StringView(name));
        const int flags = Qt::AlignLeft | Qt::AlignTop | (label->wordWrap() ? Qt::TextWordWrap : 0);
        QVERIFY2(fits(label, label->text(), label->rect(), flags), name);
        // Each label must also lie wholly inside its parent.
        QVERIFY2(label->parentWidget()->rect().contains(label->geometry()), name);
    }
    for (const char *name : {"Check1", "cmdClose", "cmdSubmit"}) {
        auto *button = child<QPushButton>(screen, QLatin1StringView(name));
        // The style's button margin is taken off each side, leaving the room the caption may use.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        // The & mnemonic marker takes no room, so it is removed before measuring.
        const QString text = QString(button->text()).remove(u'&');
        QVERIFY2(fits(button, text, button->rect().adjusted(margin, 0, -margin, 0), Qt::AlignCenter), name);
    }
    for (const char *name : {"Frame2", "Frame6"}) {
        auto *frame = child<QGroupBox>(screen, QLatin1StringView(name));
        // A group title must be narrower than its frame by more than 16 pixels.
        QVERIFY2(QFontMetrics(frame->font()).horizontalAdvance(frame->title()) < frame->width() - 16, name);
    }
}

QTEST_MAIN(TestClosingScreen)
#include "tst_closingscreen.moc"
