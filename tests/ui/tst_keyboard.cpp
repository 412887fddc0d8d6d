#include "OpenWindow.h"
#include "ProgramTest.h"
#include "Steps.h"

#include "Forms.h"
#include "frmAbout.h"
#include "frmClosingScreen.h"
#include "frmDisplay.h"
#include "frmMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

// What a person who works from the keyboard meets: the access keys, the focus order, Enter
// on a button, where the focus is when a window comes back, and what reaches a name box.
namespace {

// A valid entry for 21 July, a Leo reading.
const Entry kJulyEntry = Entry().bornOn(21, 7);

frmDisplay &openReading()
{
    frmMain &main = startMain();
    enter(main, kJulyEntry);
    main.cmdNext_Click();
    frmDisplay *display = Forms::display();
    if (!display)
        qFatal("the entry was refused");
    QApplication::setActiveWindow(display);
    return *display;
}

// The name a person would give the control with the focus: the tab control for its strip.
QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return u"(none)"_s;
    if (qobject_cast<QTabBar *>(focus) && focus->parentWidget())
        return focus->parentWidget()->objectName();
    return focus->objectName();
}

QStringList tabRound(Qt::KeyboardModifiers modifiers, int presses)
{
    QStringList seen;
    for (int press = 0; press < presses; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        seen.append(focusName());
    }
    return seen;
}

frmClosingScreen &closingScreenShownInactive()
{
    Forms::showClosingScreen();
    frmClosingScreen *screen = Forms::closingScreen();
    if (!screen)
        qFatal("the closing screen did not load");
    QApplication::setActiveWindow(nullptr);
    return *screen;
}

void commit(QWidget *box, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(box, &event);
}

} // namespace

class TestKeyboard : public ProgramTest
{
    Q_OBJECT

private slots:
    void accessKeys_data();
    void accessKeys();
    void readingFocusOrder_data();
    void readingFocusOrder();
    void focusedReadOnlyBoxShowsIt_data();
    void focusedReadOnlyBoxShowsIt();
    void enterPressesFocusedButton_data();
    void enterPressesFocusedButton();
    void focusReturnsAfterBack_data();
    void focusReturnsAfterBack();
    void placeholderClearedOnFirstFocus_data();
    void placeholderClearedOnFirstFocus();
    void returnToTheBoxLeftIsNoEntry();
    void nameBoxInput_data();
    void nameBoxInput();
};

void TestKeyboard::accessKeys_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");

    const auto row = [](const char *window, const char *control, const QString &caption) {
        QTest::addRow("%s %s", window, control)
            << QString::fromLatin1(window) << QString::fromLatin1(control) << caption;
    };
    // The main window: its menus (the File menu's name lacks the leading m) and buttons.
    row("frmMain", "nuFile", u"&File"_s);
    row("frmMain", "mnuNext", u"Get My Vuzo Vudavadev Reading"_s);
    row("frmMain", "mnuExit", u"E&xit"_s);
    row("frmMain", "mnuHelp", u"&Help"_s);
    row("frmMain", "mnuOnline", u"&Online Help"_s);
    row("frmMain", "mnuVisit", u"&Visit Us Online"_s);
    row("frmMain", "mnuUpdate", u"&Check for Software Update"_s);
    row("frmMain", "mnuAbout", u"&About Software"_s);
    row("frmMain", "mnuDonate", u"&Donate"_s);
    row("frmMain", "mnumakemoney", u"Make Money &Online"_s);
    row("frmMain", "cmdNext", u"Get My Vuzo Vudavadev Reading"_s);
    row("frmMain", "cmdExit", u"E&xit"_s);
    // The reading window: Back has no access key in the menu, and the update entry's is U.
    row("frmDisplay", "mnuFile", u"&File"_s);
    row("frmDisplay", "mnuBack", u"Back"_s);
    row("frmDisplay", "mnuExit", u"E&xit"_s);
    row("frmDisplay", "mnuHelp", u"&Help"_s);
    row("frmDisplay", "mnuOnline", u"&Online Help"_s);
    row("frmDisplay", "mnuVisit", u"&Visit Us Online"_s);
    row("frmDisplay", "mnuUpdate", u"Check for Software &Update"_s);
    row("frmDisplay", "mnuAbout", u"&About Software"_s);
    row("frmDisplay", "mnuDonate", u"&Donate"_s);
    row("frmDisplay", "mnumakemoney", u"Make Money &Online"_s);
    row("frmDisplay", "cmdBack", u"&Back"_s);
    row("frmAbout", "cmdOK", u"OK"_s);
    row("frmClosingScreen", "cmdSubmit", u"Refer A Friend &Now"_s);
    row("frmClosingScreen", "cmdClose", u"E&xit"_s);
}

// Each caption as written, its ampersand included: the letter a person presses with Alt. No
// menu entry has a shortcut key besides.
void TestKeyboard::accessKeys()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, caption);

    const OpenWindow opened(window);
    QVERIFY2(opened.window, "the window could not be reached");
    if (const auto *menu = opened.window->findChild<QMenu *>(control)) {
        QCOMPARE(menu->title(), caption);
    } else if (const auto *action = opened.window->findChild<QAction *>(control)) {
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->shortcut(), QKeySequence());
    } else {
        QCOMPARE(child<QAbstractButton>(opened.window, control)->text(), caption);
    }
}

void TestKeyboard::readingFocusOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("round");

    // Back, the tab control, the shown page's controls in their order, and round again.
    QTest::newRow("Sun Sign Profile") << 0
                                      << QStringList{u"SSTab1"_s, u"txtSunSignPositiveTraits"_s,
                                                     u"txtSunSignNegativeTraits"_s, u"cmdBack"_s};
    QTest::newRow("Vuzo Profile") << 1 << QStringList{u"SSTab1"_s, u"txtVuzoProfile"_s, u"cmdBack"_s};
}

void TestKeyboard::readingFocusOrder()
{
    QFETCH(int, page);
    QFETCH(QStringList, round);

    frmDisplay &display = openReading();
    QCOMPARE(focusName(), u"cmdBack"_s);
    child<QTabWidget>(&display, u"SSTab1"_s)->setCurrentIndex(page);
    QCOMPARE(focusName(), u"cmdBack"_s);

    const qsizetype length = round.size();
    QCOMPARE(tabRound(Qt::NoModifier, int(2 * length)), round + round);

    // Backwards the same round, the other way: from Back to the last of the page.
    QStringList backwards;
    for (qsizetype index = length - 2; index >= 0; --index)
        backwards.append(round.at(index));
    backwards.append(u"cmdBack"_s);
    QCOMPARE(tabRound(Qt::ShiftModifier, int(length)), backwards);
}

void TestKeyboard::focusedReadOnlyBoxShowsIt_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("page");
    QTest::newRow("positive traits") << u"txtSunSignPositiveTraits"_s << 0;
    QTest::newRow("negative traits") << u"txtSunSignNegativeTraits"_s << 0;
    QTest::newRow("love profile") << u"txtVuzoProfile"_s << 1;
}

void TestKeyboard::focusedReadOnlyBoxShowsIt()
{
    QFETCH(QString, box);
    QFETCH(int, page);

    frmDisplay &display = openReading();
    child<QTabWidget>(&display, u"SSTab1"_s)->setCurrentIndex(page);
    auto *text = child<QPlainTextEdit>(&display, box);
    QVERIFY(text->isReadOnly());
    const QImage unfocused = text->grab().toImage();
    text->setFocus(Qt::TabFocusReason);
    QVERIFY(text->hasFocus());
    // A caret or a focus frame: either way, the box looks different while it has the focus.
    QTRY_VERIFY(text->grab().toImage() != unfocused);
}

void TestKeyboard::enterPressesFocusedButton_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");

    for (const auto &[key, keyName] :
         {std::pair{int(Qt::Key_Return), "Return"}, std::pair{int(Qt::Key_Enter), "Enter"}}) {
        const auto row = [&](const char *what) -> QTestData & {
            return QTest::newRow(qPrintable(QLatin1StringView(what) + u' ' + QLatin1StringView(keyName)));
        };
        row("reading") << u"main"_s << u"cmdNext"_s << key << u"reading shown"_s;
        row("back") << u"reading"_s << u"cmdBack"_s << key << u"main shown"_s;
        row("refer a friend") << u"closing"_s << u"cmdSubmit"_s << key
                              << u"message Please Enter Proper Email Address"_s;
        row("home page tick box") << u"closing"_s << u"Check1"_s << key << u"nothing"_s;
        row("exit") << u"closing"_s << u"cmdClose"_s << key << u"program ended"_s;
        row("main exit out of sight") << u"main"_s << u"cmdExit"_s << key << u"closing screen shown"_s;
        row("about OK") << u"about"_s << u"cmdOK"_s << key << u"window closed"_s;
    }
}

void TestKeyboard::enterPressesFocusedButton()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, expected);

    QWidget *shown = nullptr;
    if (window == u"main"_s) {
        frmMain &main = startMain();
        enter(main, kJulyEntry);
        shown = &main;
    } else if (window == u"reading"_s) {
        shown = &openReading();
    } else if (window == u"about"_s) {
        // Shown without its modal loop, so the test goes on; the key closes it.
        shown = new frmAbout(&startMain());
        shown->show();
        QApplication::setActiveWindow(shown);
    } else {
        startMain().hide();
        shown = &closingScreenShownInactive();
        QApplication::setActiveWindow(shown);
    }
    const QPointer<QWidget> shownWindow = shown;
    auto *pushButton = child<QPushButton>(shown, button);
    pushButton->setFocus(Qt::TabFocusReason);
    QVERIFY(pushButton->hasFocus());
    QTest::keyClick(pushButton, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

    FakeDesktop &desktop = *fixture->desktop;
    if (expected == u"reading shown"_s)
        QTRY_VERIFY(Forms::display() && Forms::display()->isVisible());
    else if (expected == u"main shown"_s)
        QTRY_VERIFY(!Forms::display() && Forms::main()->isVisible());
    else if (expected.startsWith(u"message "_s))
        QTRY_COMPARE(desktop.log.filter(u"message"_s), QStringList{expected});
    else if (expected == u"nothing"_s) {
        // Enter would press it at once and act a moment later.
        QVERIFY(!pushButton->isDown());
        QTest::qWait(250);
        QCOMPARE(desktop.openedUrls, QStringList());
        QCOMPARE(desktop.endedWith, QList<int>());
    } else if (expected == u"closing screen shown"_s)
        QTRY_VERIFY(Forms::closingScreen() && Forms::closingScreen()->isVisible() && !Forms::main());
    else if (expected == u"window closed"_s)
        QTRY_VERIFY(!shownWindow || !shownWindow->isVisible());
    else
        QTRY_COMPARE(desktop.endedWith, QList<int>{0});
    if (expected != u"program ended"_s)
        QVERIFY(desktop.endedWith.isEmpty());
}

void TestKeyboard::focusReturnsAfterBack_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("activation");
    for (const char *control : {"cmdNext", "txtFirstName", "cboYear"}) {
        // Made active by the application, by the window itself, or (as a bare X server without
        // a window manager does it) before the window is on screen again, with the event loop
        // run or not before it shows.
        for (const char *activation : {"application", "window", "before shown", "before shown, loop run"})
            QTest::newRow(qPrintable(QLatin1StringView(control) + u' ' + QLatin1StringView(activation)))
                << QString::fromLatin1(control) << QString::fromLatin1(activation);
    }
}

void TestKeyboard::focusReturnsAfterBack()
{
    QFETCH(QString, control);
    QFETCH(QString, activation);

    frmMain &main = startMain();
    enter(main, kJulyEntry);
    auto *before = child<QWidget>(&main, control);
    // Twice: the second reading starts from a window that has been hidden and shown already.
    for (int round = 0; round < 2; ++round) {
        before->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), before);
        if (control == u"cmdNext"_s)
            QTest::keyClick(before, Qt::Key_Space);
        else
            child<QAction>(&main, u"mnuNext"_s)->trigger();
        QTRY_VERIFY(Forms::display());
        frmDisplay *display = Forms::display();
        QApplication::setActiveWindow(display);
        QTRY_COMPARE(QApplication::focusWidget(), child<QWidget>(display, u"cmdBack"_s));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTRY_VERIFY(!Forms::display() && main.isVisible());

        // However the window becomes active again, the focus is where it was.
        QApplication::setActiveWindow(nullptr);
        if (activation == u"window"_s) {
            main.activateWindow();
        } else if (activation == u"application"_s) {
            QApplication::setActiveWindow(&main);
        } else {
            main.hide();
            QApplication::setActiveWindow(&main);
            if (activation.endsWith(u"loop run"_s))
                QCoreApplication::processEvents();
            main.show();
        }
        QTRY_VERIFY(main.isActiveWindow());
        QTRY_COMPARE(focusName(), control);
        QVERIFY(fixture->desktop->endedWith.isEmpty());
    }
}

void TestKeyboard::placeholderClearedOnFirstFocus_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("afterMessage");
    for (const char *box : {"txtName", "txtEmail", "txtFriendName", "txtFriendEmail"}) {
        QTest::newRow(qPrintable(QLatin1StringView(box) + u" inactive window"_s)) << QString::fromLatin1(box) << false;
        QTest::newRow(qPrintable(QLatin1StringView(box) + u" after a message"_s)) << QString::fromLatin1(box) << true;
    }
}

void TestKeyboard::placeholderClearedOnFirstFocus()
{
    QFETCH(QString, box);
    QFETCH(bool, afterMessage);

    startMain().hide();
    frmClosingScreen &screen = closingScreenShownInactive();
    QLineEdit *email = nullptr;
    if (afterMessage) {
        // A space refused in an e-mail box: the message box is a window of its own that takes
        // the keyboard while it is up; when it closes, a desktop without a window manager
        // gives the keyboard to no window, and the closing screen is left inactive with the
        // focus put back into the e-mail box.
        QApplication::setActiveWindow(&screen);
        email = child<QLineEdit>(&screen, box == u"txtEmail"_s ? u"txtFriendEmail"_s : u"txtEmail"_s);
        email->setFocus(Qt::MouseFocusReason);
        QCOMPARE(email->text(), QString());
        fixture->desktop->whileMessageShown = [] {
            QWidget message;
            message.setWindowTitle(u"message"_s);
            message.show();
            QApplication::setActiveWindow(&message);
            QTRY_VERIFY(message.isActiveWindow());
            message.hide();
            QApplication::setActiveWindow(nullptr);
        };
        QTest::keyClick(email, Qt::Key_Space);
        QCOMPARE(fixture->desktop->messages.size(), 1);
        QCOMPARE(email->text(), QString());
    }
    QVERIFY(!screen.isActiveWindow());

    // The click lands in the box while the window is not active; the window then becomes
    // active and gives the box the focus.
    auto *line = child<QLineEdit>(&screen, box);
    const QString placeholder = line->text();
    QVERIFY(!placeholder.isEmpty());
    QTest::mouseClick(line, Qt::LeftButton);
    QApplication::setActiveWindow(&screen);
    QTRY_VERIFY(line->hasFocus());
    QCOMPARE(line->text(), QString());
    QTest::keyClicks(line, u"ann"_s);
    QCOMPARE(line->text(), u"ann"_s);
    // The e-mail box, left empty when the click went elsewhere, shows its placeholder again.
    if (email)
        QVERIFY2(!email->text().isEmpty(), "the e-mail box was left without its placeholder");
}

void TestKeyboard::returnToTheBoxLeftIsNoEntry()
{
    startMain().hide();
    frmClosingScreen &screen = closingScreenShownInactive();
    QApplication::setActiveWindow(&screen);
    auto *name = child<QLineEdit>(&screen, u"txtName"_s);
    name->setFocus(Qt::MouseFocusReason);
    QCOMPARE(name->text(), QString());
    // The person types the placeholder's words themselves, leaves the window and comes back.
    QTest::keyClicks(name, u"Your Name"_s);
    QApplication::setActiveWindow(nullptr);
    QCOMPARE(name->text(), u"Your Name"_s);
    QApplication::setActiveWindow(&screen);
    QTRY_VERIFY(name->hasFocus());
    QCOMPARE(name->text(), u"Your Name"_s);
}

void TestKeyboard::nameBoxInput_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("altLetters");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("refusals");

    QTest::newRow("commit with a digit and an accent")
        << u"txtFirstName"_s << u"ab1\u00e9"_s << QString() << u"AB"_s << 2;
    QTest::newRow("commit of letters") << u"txtMiddleName"_s << u"zoe"_s << QString() << u"ZOE"_s << 0;
    QTest::newRow("commit from a dead key") << u"txtLastName"_s << u"\u00e8"_s << QString() << QString() << 1;
    QTest::newRow("commit of a space") << u"txtLastName"_s << u"a b"_s << QString() << u"A B"_s << 0;
    QTest::newRow("alt with letters") << u"txtFirstName"_s << QString() << u"qmz"_s << QString() << 0;
}

void TestKeyboard::nameBoxInput()
{
    QFETCH(QString, box);
    QFETCH(QString, committed);
    QFETCH(QString, altLetters);
    QFETCH(QString, expected);
    QFETCH(int, refusals);

    frmMain &main = startMain();
    auto *edit = child<QLineEdit>(&main, box);
    edit->setFocus(Qt::TabFocusReason);
    if (!committed.isEmpty())
        commit(edit, committed);
    for (const QChar letter : altLetters)
        QTest::keyClick(edit, letter.toLatin1(), Qt::AltModifier);
    QCOMPARE(edit->text(), expected);
    QCOMPARE(fixture->desktop->messages.size(), refusals);
    for (const FakeDesktop::Message &message : fixture->desktop->messages)
        QCOMPARE(message.text, u"Please Enter Only Alphabet"_s);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
