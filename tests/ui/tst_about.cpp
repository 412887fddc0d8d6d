/*
 * Tests the About window shown modally over an owner window. Its two link captions open pages
 * through the fake desktop and leave the window up, each way of closing it unloads it and later
 * deletes it, the owner takes no input while it is up, each showing loads a new window, and its
 * captions fit. Every check runs through showModal: a zero-delay timer reaches the window from
 * inside its modal loop, runs the test's action there and records what it saw in a Showing.
 */
#include "Faces.h"
#include "ProgramTest.h"

#include "AppInfo.h"
#include "ClickLabel.h"
#include "frmAbout.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// What a test saw of one showing.
struct Showing {
    // Guarded, so that after flushDeletes a test can tell whether the window was deleted.
    QPointer<frmAbout> about;
    QWidget *parent = nullptr;
    bool modal = false;
    bool registered = false;
    bool leftOpen = false; // the test's own action did not close it
};

// Finds the shown About window among the top-level windows. It returns null when none is visible;
// the probe in showModal then records nothing and runs no action.
frmAbout *visibleAboutWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *about = qobject_cast<frmAbout *>(window); about && about->isVisible())
            return about;
    }
    return nullptr;
}

// Shows the About window over the owner the way the program does and runs `act` on it
// once it is up. A window the action leaves open is closed afterwards, so a failing
// test never hangs in the modal loop.
Showing showModal(QWidget *owner, const std::function<void(frmAbout *)> &act)
{
    Showing showing;
    // Calls still pending when the function returns are dropped with their context.
    QObject context;
    // No events are processed between here and frmAbout::showModal below, so this call and the one
    // nested in it can only run inside that call, while the window is up.
    QTimer::singleShot(0, &context, [&] {
        showing.about = visibleAboutWindow();
        if (!showing.about)
            return;
        // Read before the action runs, because the action may close the window and so change the
        // active modal widget.
        showing.modal = QApplication::activeModalWidget() == showing.about;
        showing.parent = showing.about->parentWidget();
        showing.registered = WindowLifetime::current().isLoaded(showing.about);
        act(showing.about);
        // Queued behind whatever the action posted, so a window the action is still closing is not
        // counted as left open.
        QTimer::singleShot(0, &context, [&] {
            if (showing.about && showing.about->isVisible()) {
                showing.leftOpen = true;
                showing.about->done(QDialog::Rejected);
            }
        });
    });
    frmAbout::showModal(owner);
    return showing;
}

// Keys go where the keyboard would send them: to the focused control of the window.
void press(frmAbout *about, Qt::Key key)
{
    QWidget *target = QApplication::focusWidget();
    // Falls back to the About window itself when the focus lies outside it, so a key never reaches
    // a control of another window.
    QTest::keyClick(target && about->isAncestorOf(target) ? target : about, key);
}

} // namespace

// Each test runs in its own program, set up by ProgramTest. The owner window is kept in a member
// so that it outlives the modal showing; cleanup deletes it.
class TestAbout : public ProgramTest
{
    Q_OBJECT

private slots:
    void cleanup() override
    {
        // The owner is deleted before ProgramTest::cleanup ends the program and flushes the
        // deferred deletes.
        owner.reset();
        ProgramTest::cleanup();
    }

    void linkOpensPageAndKeepsWindowOpen_data();
    void linkOpensPageAndKeepsWindowOpen();
    void closing_data();
    void closing();
    void ownerIgnoresInputMeanwhile();
    void eachShowingStartsFresh();
    void captionsFitTheWindow();

private:
    QWidget *activeOwner();

    std::unique_ptr<QWidget> owner;
};

QWidget *TestAbout::activeOwner()
{
    // Each call replaces the previous owner and deletes it.
    owner = std::make_unique<QWidget>();
    owner->resize(300, 200);
    owner->show();
    QApplication::setActiveWindow(owner.get());
    // The modal-block and focus checks depend on an active owner, so an owner that never becomes
    // active stops the whole run.
    if (!QTest::qWaitForWindowActive(owner.get()))
        qFatal("the owner did not become active");
    return owner.get();
}

void TestAbout::linkOpensPageAndKeepsWindowOpen_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("page");
    // Despite its name, the co-brand caption leads to the fully-branded offer.
    QTest::newRow("more details") << u"lblCoBrand"_s << Site::fullBrandPage();
    QTest::newRow("home page") << u"lblHomePage"_s << Site::homePage();
}

void TestAbout::linkOpensPageAndKeepsWindowOpen()
{
    QFETCH(QString, link);
    QFETCH(QString, page);
    bool openAfterLink = false;
    QStringList openedMeanwhile;

    // The action clicks the link, notes what was opened and whether the window is still up and
    // loaded, and then closes the window with OK.
    const Showing showing = showModal(activeOwner(), [&](frmAbout *about) {
        QTest::mouseClick(child(about, link), Qt::LeftButton);
        openedMeanwhile = fixture->desktop->openedUrls;
        openAfterLink = about->isVisible() && WindowLifetime::current().isLoaded(about);
        QTest::mouseClick(child(about, u"cmdOK"_s), Qt::LeftButton);
    });

    QCOMPARE(openedMeanwhile, QStringList{page});
    // Neither link may open the co-brand page itself.
    QVERIFY(!fixture->desktop->openedUrls.contains(Site::coBrandPage()));
    QVERIFY(openAfterLink);
    QVERIFY(!showing.leftOpen);
}

void TestAbout::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("okPresses");
    // OK is both the default and the cancel button: Enter and Esc press it.
    QTest::newRow("OK clicked") << u"click"_s << 1;
    QTest::newRow("Enter") << u"enter"_s << 1;
    QTest::newRow("Esc") << u"escape"_s << 1;
    // The close box goes past OK, so OK's clicked signal must not fire at all.
    QTest::newRow("close box") << u"close"_s << 0;
}

void TestAbout::closing()
{
    QFETCH(QString, how);
    QFETCH(int, okPresses);
    QWidget *owner = activeOwner();
    int presses = 0;

    const Showing showing = showModal(owner, [&](frmAbout *about) {
        auto *ok = child<QPushButton>(about, u"cmdOK"_s);
        // Connected inside the action, because the window does not exist until showModal creates
        // it.
        connect(ok, &QPushButton::clicked, this, [&] { ++presses; });
        if (how == u"click")
            QTest::mouseClick(ok, Qt::LeftButton);
        else if (how == u"enter")
            press(about, Qt::Key_Return);
        else if (how == u"escape")
            press(about, Qt::Key_Escape);
        else
            about->close();
    });

    QVERIFY(showing.registered);
    QVERIFY(showing.modal);
    QCOMPARE(showing.parent, owner);
    QVERIFY(!showing.leftOpen);
    QCOMPARE(presses, okPresses);
    // Deletion is deferred. The window leaves WindowLifetime as soon as it closes, but the guard
    // drops it only after the posted deletes are flushed.
    QVERIFY(!WindowLifetime::current().isLoaded(showing.about.data()));
    ProgramFixture::flushDeletes();
    QVERIFY(!showing.about);
    QVERIFY(fixture->desktop->openedUrls.isEmpty());
}

void TestAbout::ownerIgnoresInputMeanwhile()
{
    QWidget *owner = activeOwner();
    // A child of the owner. The About window's modality must keep it from being clicked while the
    // About window is up.
    auto *button = new QPushButton(u"Next"_s, owner);
    button->setGeometry(10, 10, 80, 30);
    button->show();
    int clicks = 0;
    connect(button, &QPushButton::clicked, this, [&] { ++clicks; });
    // A click as the window system delivers it, so the modal block applies.
    const auto clickOwnerButton = [&] {
        QTest::mouseClick(owner->windowHandle(), Qt::LeftButton, {}, button->geometry().center());
    };

    const Showing showing = showModal(owner, [&](frmAbout *about) {
        clickOwnerButton();
        QTest::mouseClick(child(about, u"cmdOK"_s), Qt::LeftButton);
    });
    QVERIFY(showing.modal);
    QVERIFY(!showing.leftOpen);
    QCOMPARE(clicks, 0);

    // After the About window is gone, the same click reaches the button. This shows the earlier
    // refusal came from modality, not from a bad click position.
    clickOwnerButton();
    QCOMPARE(clicks, 1);
}

void TestAbout::eachShowingStartsFresh()
{
    QWidget *owner = activeOwner();
    // Counts the frmAbout entries among the loaded forms. dynamic_cast picks them out because
    // WindowLifetime holds every window as a LoadedForm.
    const auto loadedAboutWindows = [] {
        int count = 0;
        for (const LoadedForm *form : WindowLifetime::current().loaded())
            count += dynamic_cast<const frmAbout *>(form) != nullptr;
        return count;
    };
    QList<QPointer<frmAbout>> seen;
    QList<int> loadedDuring;

    // Two rounds, so the second showing has to load a new window rather than reuse the first.
    for (int round = 0; round < 2; ++round) {
        const Showing showing = showModal(owner, [&](frmAbout *about) {
            loadedDuring.append(loadedAboutWindows());
            QTest::mouseClick(child(about, u"cmdOK"_s), Qt::LeftButton);
        });
        seen.append(showing.about);
        QCOMPARE(loadedAboutWindows(), 0);
        ProgramFixture::flushDeletes();
    }

    // One About window is loaded during each showing and none after it. Both guards are null, so
    // neither window survived its flush.
    QCOMPARE(loadedDuring, (QList<int>{1, 1}));
    QVERIFY(!seen.at(0) && !seen.at(1));
}

void TestAbout::captionsFitTheWindow()
{
    auto *about = new frmAbout;
    // Created without being shown, only to read its fixed size and captions. It is unloaded by
    // hand on every path out of the test.
    QCOMPARE(about->size(), QSize(455, 258));
    QCOMPARE(about->windowTitle(), QLatin1StringView(AppInfo::kCaption));
    QCOMPARE(child<QLabel>(about, u"Label2"_s)->text(), QLatin1StringView(AppInfo::kCaption));
    QCOMPARE(child<QLabel>(about, u"lblHomePage"_s)->text(),
             u"Click here to visit "_s + QLatin1StringView(AppInfo::kSiteHost));

    for (const char *name : {"Label1", "Label2", "Label3", "lblHomePage", "lblCoBrand"}) {
        // If any caption's font cannot be measured as named, the widths below would mean nothing,
        // so the window is unloaded and the whole test skipped before any fit is checked.
        if (!measurableAsNamed(child<QLabel>(about, QLatin1StringView(name))->font())) {
            about->unload();
            QSKIP("this machine lacks the captions' family and shows a fixed-pitch face for it");
        }
    }
    for (const char *name : {"Label1", "Label2", "Label3", "lblHomePage", "lblCoBrand"}) {
        auto *label = child<QLabel>(about, QLatin1StringView(name));
        // Word wrap is passed on, so the bounding rectangle matches the way the label itself lays
        // out its text.
        const int flags = Qt::AlignLeft | Qt::AlignTop | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = QFontMetrics(label->font()).boundingRect(label->rect(), flags, label->text());
        // Each caption must fit inside its label, and each label inside the window.
        QVERIFY2(label->rect().contains(needed), name);
        QVERIFY2(about->rect().contains(label->geometry()), name);
    }
    about->unload();
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
