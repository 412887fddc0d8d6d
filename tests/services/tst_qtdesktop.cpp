#include "AppInfo.h"
#include "MessageBoxWatch.h"
#include "Platform.h"
#include "QtDesktop.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// Started as `tst_qtdesktop --hold-lock`, the test program is another copy of an application
// of the same name: it takes the single-copy lock, says so, and holds it until it is killed,
// or until its input closes, when it ends as the program does.
constexpr char kHoldLock[] = "--hold-lock";

int holdLock(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QtDesktop desktop;
    if (desktop.anotherCopyRunning()) {
        std::puts("refused");
        return 2;
    }
    std::puts("holding");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    desktop.endProcess(0);
}

// The way a copy that holds the lock ends.
enum class Ending { Normally, Killed };

} // namespace

// The program's own desktop layer on every system: its settings store, its single-copy lock
// and its message boxes, each on the system's own means, in places of the test's own.
class TestQtDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void settingsRoundTrip();

    void lockSeenByAnotherCopy();
    void lockDroppedWithTheCopy_data();
    void lockDroppedWithTheCopy();

    void messageBox_data();
    void messageBox();

    void boxBeforeAnyWindow_data();
    void boxBeforeAnyWindow();

    void openingWritesNoLog();

private:
    // Another copy, started and holding the lock; null when it did not get the lock.
    std::unique_ptr<QProcess> startCopy();
    void clearSettings();

    QTemporaryDir m_folders;
};

void TestQtDesktop::initTestCase()
{
    // On Unix the store and the lock follow these folders; Windows keeps them in the user's
    // registry and local application data, which the test clears of its own name.
    QVERIFY(m_folders.isValid());
    for (const auto &[variable, folder] : {std::pair{"XDG_CONFIG_HOME", "config"}, std::pair{"XDG_CACHE_HOME", "cache"},
                                           std::pair{"XDG_RUNTIME_DIR", "runtime"}}) {
        const QString path = m_folders.filePath(QLatin1StringView(folder));
        QVERIFY(QDir().mkpath(path));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv(variable, QFile::encodeName(path));
    }
}

void TestQtDesktop::init()
{
    clearSettings();
}

void TestQtDesktop::cleanupTestCase()
{
    clearSettings();
}

void TestQtDesktop::clearSettings()
{
    if (const auto settings = Platform::openSettings(QCoreApplication::applicationName())) {
        settings->clear();
        settings->sync();
    }
}

// A missing value reads as empty text; what is written is read back, by a later copy as well.
void TestQtDesktop::settingsRoundTrip()
{
    QString value = u"untouched"_s;
    {
        QtDesktop desktop;
        QVERIFY(desktop.readSetting(u"Settings"_s, u"Duration"_s, &value));
        QCOMPARE(value, QString());
        QVERIFY(desktop.writeSetting(u"Settings"_s, u"Duration"_s, u"2026-12-12"_s));
        QVERIFY(desktop.readSetting(u"Settings"_s, u"Duration"_s, &value));
        QCOMPARE(value, u"2026-12-12"_s);
    }
    QtDesktop later;
    value.clear();
    QVERIFY(later.readSetting(u"Settings"_s, u"Duration"_s, &value));
    QCOMPARE(value, u"2026-12-12"_s);
    QVERIFY(later.readSetting(u"Settings"_s, u"Other"_s, &value));
    QCOMPARE(value, QString());
}

// Two copies see each other; once the first has ended, the next one runs.
void TestQtDesktop::lockSeenByAnotherCopy()
{
    auto first = std::make_unique<QtDesktop>();
    QVERIFY(!first->anotherCopyRunning());
    QVERIFY(!first->anotherCopyRunning()); // asking again, it still holds the lock itself
    {
        QtDesktop second;
        QVERIFY(second.anotherCopyRunning());
    }
    first.reset();
    QtDesktop third;
    QVERIFY(!third.anotherCopyRunning());
}

std::unique_ptr<QProcess> TestQtDesktop::startCopy()
{
    auto copy = std::make_unique<QProcess>();
    copy->setProgram(QCoreApplication::applicationFilePath());
    copy->setArguments({QString::fromLatin1(kHoldLock)});
    copy->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    copy->start();
    if (!copy->waitForStarted(20000))
        return nullptr;
    QByteArray said;
    while (!said.contains('\n') && copy->waitForReadyRead(20000))
        said += copy->readAllStandardOutput();
    if (said.trimmed() != "holding") {
        copy->kill();
        copy->waitForFinished(20000);
        return nullptr;
    }
    return copy;
}

void TestQtDesktop::lockDroppedWithTheCopy_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::newRow("ended as the program ends") << Ending::Normally;
    QTest::newRow("killed") << Ending::Killed;
}

// A copy in a process of its own holds the lock while it runs; however it ends, killed
// included, nothing of it is left to keep the next copy out, again and again.
void TestQtDesktop::lockDroppedWithTheCopy()
{
    QFETCH(Ending, ending);
    for (int round = 0; round < 3; ++round) {
        const std::unique_ptr<QProcess> copy = startCopy();
        QVERIFY2(copy, "a copy could not take the lock");
        {
            QtDesktop asking;
            QVERIFY(asking.anotherCopyRunning());
        }
        if (ending == Ending::Killed) {
            copy->kill();
        } else {
            copy->closeWriteChannel();
        }
        QVERIFY(copy->waitForFinished(20000));
        if (ending == Ending::Normally) {
            QCOMPARE(copy->exitStatus(), QProcess::NormalExit);
            QCOMPARE(copy->exitCode(), 0);
        }
        QtDesktop next;
        QVERIFY2(!next.anotherCopyRunning(), qPrintable(u"round %1"_s.arg(round)));
    }
}

void TestQtDesktop::messageBox_data()
{
    QTest::addColumn<Desktop::Icon>("icon");
    QTest::addColumn<Desktop::Buttons>("buttons");
    QTest::addColumn<QMessageBox::Icon>("shownIcon");
    QTest::addColumn<QStringList>("shownButtons");
    QTest::addColumn<QString>("defaultButton");
    QTest::addColumn<Desktop::Answer>("enterAnswers");

    QTest::newRow("information, OK") << Desktop::Icon::Information << Desktop::Buttons::Ok << QMessageBox::Information
                                     << QStringList{u"OK"_s} << u"OK"_s << Desktop::Answer::Ok;
    QTest::newRow("stop, OK") << Desktop::Icon::Critical << Desktop::Buttons::Ok << QMessageBox::Critical
                              << QStringList{u"OK"_s} << u"OK"_s << Desktop::Answer::Ok;
    QTest::newRow("information, Yes and No")
        << Desktop::Icon::Information << Desktop::Buttons::YesNo << QMessageBox::Information
        << QStringList{u"No"_s, u"Yes"_s} << u"Yes"_s << Desktop::Answer::Yes;
}

// What a person sees of a message box of the real desktop layer, and what Enter answers.
void TestQtDesktop::messageBox()
{
    QFETCH(Desktop::Icon, icon);
    QFETCH(Desktop::Buttons, buttons);
    QFETCH(QMessageBox::Icon, shownIcon);
    QFETCH(QStringList, shownButtons);
    QFETCH(QString, defaultButton);
    QFETCH(Desktop::Answer, enterAnswers);

    const QString text = u"There maybe an update to this software available\rDo you want to check for an update?"_s;
    struct Seen {
        bool found = false;
        QString title, text, defaultButton;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
        bool modal = false;
    } seen;
    QtDesktop desktop;
    Desktop::Answer answered = Desktop::Answer::No;
    whileMessageBoxShown([&] { answered = desktop.showMessage(nullptr, text, icon, buttons); },
                         [&](QMessageBox *box) {
                             seen.found = true;
                             seen.title = box->windowTitle();
                             seen.text = box->text();
                             seen.icon = box->icon();
                             seen.modal = box->isModal();
                             for (QAbstractButton *button : box->buttons())
                                 seen.buttons.append(button->text().remove(u'&'));
                             seen.buttons.sort();
                             if (box->defaultButton())
                                 seen.defaultButton = box->defaultButton()->text().remove(u'&');
                             QTest::keyClick(box, Qt::Key_Return);
                         });

    QVERIFY(seen.found);
    QCOMPARE(seen.title, QLatin1StringView(AppInfo::kTitle));
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.icon, shownIcon);
    QCOMPARE(seen.buttons, shownButtons);
    QCOMPARE(seen.defaultButton, defaultButton);
    QVERIFY(seen.modal);
    QCOMPARE(answered, enterAnswers);
}

void TestQtDesktop::boxBeforeAnyWindow_data()
{
    QTest::addColumn<bool>("windowShown");
    QTest::addColumn<bool>("windowIsParent");
    QTest::addColumn<bool>("onTop");
    QTest::newRow("no window of the program") << false << false << true;
    QTest::newRow("over a window of the program") << true << true << false;
    QTest::newRow("a window of the program shown, no parent given") << true << false << false;
}

// A box shown while the program has no window (the update question, "Application is already
// running") stays on top, so another copy's closing screen cannot cover it, and takes the
// keyboard; a box over a window of the program is that window's and stays with it.
void TestQtDesktop::boxBeforeAnyWindow()
{
    QFETCH(bool, windowShown);
    QFETCH(bool, windowIsParent);
    QFETCH(bool, onTop);

    QWidget window;
    if (windowShown) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    bool seenOnTop = !onTop;
    bool seenActive = false;
    QtDesktop desktop;
    whileMessageBoxShown(
        [&] {
            desktop.showMessage(windowIsParent ? &window : nullptr, u"Application is already running"_s,
                                Desktop::Icon::Information, Desktop::Buttons::Ok);
        },
        [&](QMessageBox *box) {
            seenOnTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            seenActive = QTest::qWaitForWindowActive(box);
            box->accept();
        });
    QCOMPARE(seenOnTop, onTop);
    QVERIFY(seenActive);
}

// Whatever the page opener makes of an address, nothing of it reaches a log: a referral's
// address carries names, e-mail addresses and a message.
void TestQtDesktop::openingWritesNoLog()
{
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { logged.append(message); });
    QtDesktop desktop;
    desktop.openUrl(u"https://www.lunevia-softwares.example/orvu-refer-a-friend.php?taf1=Ines%20Oduya"
                    u"&taf2=ines@example.org&taf3=Private%20words&taf4=Amara&taf5=amara@example.org"_s);
    qInstallMessageHandler(previous);
    for (const QString &message : std::as_const(logged)) {
        for (const QString &value : {u"Oduya"_s, u"ines@example.org"_s, u"Private"_s, u"amara"_s})
            QVERIFY2(!message.contains(value, Qt::CaseInsensitive), qPrintable(u"logged: "_s + message));
    }
}

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], kHoldLock) == 0)
        return holdLock(argc, argv);
    QApplication application(argc, argv);
    TestQtDesktop test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qtdesktop.moc"
