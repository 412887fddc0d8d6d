/*
 * Checks that every control which opens a web page hands the expected address to the fake desktop,
 * and that link captions show the right pointer. The first table gives the two windows that share
 * the Help menu and brand captions the same set of rows, and adds single rows for the other
 * windows. Each row opens the named window through OpenWindow and finds the control by object
 * name. It is tried first as a ClickLabel, then as a QPushButton, and otherwise taken as a menu
 * action. The control is used twice, and the fake desktop's record of opened addresses must then
 * hold the expected address exactly twice. The second table compares the cursor shape shown over
 * each caption.
 */
#include "OpenWindow.h"
#include "ProgramTest.h"

#include "ClickLabel.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

// Every caption, button and menu entry of every window that opens a page, against the
// address a person's browser is given, written out here as it must be.
class TestLinks : public ProgramTest
{
    Q_OBJECT

private slots:
    void everyLink_data();
    void everyLink();
    void pointerOverEveryLinkCaption_data();
    void pointerOverEveryLinkCaption();
};

void TestLinks::everyLink_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("address");

    // Each pair is a window's object name and a short label used only in the row tags. One pass of
    // the loop adds eight rows, so the two windows get sixteen rows between them.
    for (const auto &[name, label] : {std::pair{"frmMain", "main"}, std::pair{"frmDisplay", "reading"}}) {
        const QString window = QString::fromLatin1(name);
        const char *window8 = label;
        // addRow formats its tag printf-style, which is why the label is kept as a plain const
        // char * for the %s.
        QTest::addRow("%s Help > Online Help", window8)
            << window << u"mnuOnline"_s
            << u"https://www.lunevia-softwares.example/tesra-free-love-vudavadev/tesra-free-love-astrology-help.html"_s;
        QTest::addRow("%s Help > Visit Us Online", window8)
            << window << u"mnuVisit"_s << u"https://www.lunevia-softwares.example"_s;
        QTest::addRow("%s Help > Check for Software Update", window8)
            << window << u"mnuUpdate"_s
            << u"https://www.lunevia-softwares.example/tesra-free-love-vudavadev/"
               u"download-tesra-free-love-vudavadev.html"_s;
        QTest::addRow("%s Help > Donate", window8)
            << window << u"mnuDonate"_s << u"https://help.lunevia-softwares.example/donate.html"_s;
        QTest::addRow("%s Help > Make Money Online", window8)
            << window << u"mnumakemoney"_s << u"https://help.lunevia-softwares.example/fully-branded.html"_s;
        QTest::addRow("%s banner", window8) << window << u"Label61"_s << u"https://www.lunevia-softwares.example"_s;
        QTest::addRow("%s co-brand caption", window8)
            << window << u"lblCobrand"_s << u"https://help.lunevia-softwares.example/co-brand.html"_s;
        QTest::addRow("%s full-brand caption", window8)
            << window << u"lblFullBrand"_s << u"https://help.lunevia-softwares.example/fully-branded.html"_s;
    }
    // The rows from here on are one per control, for captions found on only one window.
    QTest::newRow("main home-business caption")
        << u"frmMain"_s << u"Label2"_s << u"https://help.lunevia-softwares.example/fully-branded.html"_s;
    QTest::newRow("About home page") << u"frmAbout"_s << u"lblHomePage"_s << u"https://www.lunevia-softwares.example"_s;
    QTest::newRow("About more details") << u"frmAbout"_s << u"lblCoBrand"_s
                                        << u"https://help.lunevia-softwares.example/fully-branded.html"_s;
    QTest::newRow("closing screen other programs")
        << u"frmClosingScreen"_s << u"lblGoToHome"_s << u"https://www.lunevia-softwares.example/softwares"_s;
    QTest::newRow("closing screen visit now")
        << u"frmClosingScreen"_s << u"Check1"_s << u"https://www.lunevia-softwares.example"_s;
}

// Each use opens the page once more; the window stays and says nothing.
void TestLinks::everyLink()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, address);

    // The window handle may be null when the window could not be reached, so it is checked before
    // any use.
    const OpenWindow opened(window);
    QWidget *shown = opened.window;
    QVERIFY(shown);
    QVERIFY(shown->isVisible());

    // Two uses let the comparison below tell a control that opens its page on every use from one
    // that works only the first time.
    for (int use = 0; use < 2; ++use) {
        // Lookup order decides how a name is used: caption first, then push button, and a name
        // matching neither is taken to be a menu action.
        if (auto *label = shown->findChild<ClickLabel *>(control)) {
            // The brand captions share one place, so the caption under test is raised; otherwise
            // the click would land on whichever one is on top.
            label->raise();
            QTest::mouseClick(label, Qt::LeftButton);
        } else if (auto *button = shown->findChild<QPushButton *>(control)) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            // An action has no area of its own to click, so it is triggered directly.
            child<QAction>(shown, control)->trigger();
        }
    }
    // Comparing the whole list also proves that nothing else was opened and that the order is
    // kept.
    QCOMPARE(fixture->desktop->openedUrls, (QStringList{address, address}));
    QVERIFY(shown->isVisible());
    // messages is where the fake desktop records every message box, so an empty list means no box
    // was shown during either use.
    QVERIFY(fixture->desktop->messages.isEmpty());
}

void TestLinks::pointerOverEveryLinkCaption_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pointer");

    // Cursor shapes are stored as int so that QTRY_COMPARE can match them with the shape read
    // back, which is cast the same way.
    const int link = Qt::PointingHandCursor;
    for (const char *window : {"frmMain", "frmDisplay"}) {
        QTest::addRow("%s banner", window) << QString::fromLatin1(window) << u"Label61"_s << link;
        QTest::addRow("%s co-brand caption", window) << QString::fromLatin1(window) << u"lblCobrand"_s << link;
        QTest::addRow("%s full-brand caption", window) << QString::fromLatin1(window) << u"lblFullBrand"_s << link;
    }
    // The tagline opens a page too, yet keeps the plain arrow.
    QTest::newRow("frmMain tagline") << u"frmMain"_s << u"Label2"_s << int(Qt::ArrowCursor);
    QTest::newRow("frmAbout home page") << u"frmAbout"_s << u"lblHomePage"_s << link;
    QTest::newRow("frmAbout more details") << u"frmAbout"_s << u"lblCoBrand"_s << link;
    QTest::newRow("frmClosingScreen other programs") << u"frmClosingScreen"_s << u"lblGoToHome"_s << link;
    QTest::newRow("frmClosingScreen visit now") << u"frmClosingScreen"_s << u"Check1"_s << link;
}

// The pointer a person sees once the mouse rests on the caption: the window's own, as the
// caption under the mouse sets it.
void TestLinks::pointerOverEveryLinkCaption()
{
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(int, pointer);

    const OpenWindow opened(window);
    QVERIFY2(opened.window, "the window could not be reached");
    // The pointer is read from the top-level native window, because that is the cursor a person
    // sees once the caption has set it.
    QWindow *shown = opened.window->windowHandle();
    QVERIFY(shown);
    auto *control = child(opened.window, caption);
    // The two brand captions share one place: the one under test is brought in front.
    control->raise();
    QVERIFY(control->isVisible());

    // From a bare part of the window onto the caption.
    QTest::mouseMove(opened.window, QPoint(1, 1));
    // The move to (1, 1) comes first so that this move enters the caption anew, even if an earlier
    // row left the mouse resting there.
    QTest::mouseMove(control, control->rect().center());
    // The cursor change can arrive through the event loop after the move, so the comparison is
    // retried for a while.
    QTRY_COMPARE(int(shown->cursor().shape()), pointer);
}

QTEST_MAIN(TestLinks)
#include "tst_links.moc"
