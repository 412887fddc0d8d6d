#include "AppInfo.h"
#include "QtDesktop.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>

#include <windows.h>

using namespace Qt::StringLiterals;

namespace {

// The program's key under HKEY_CURRENT_USER, as a person finds it in the registry editor.
QString programKey()
{
    return u"Software\\"_s + QString::fromUtf8(AppInfo::kMakerName) + u"\\tst_qtdesktop_windows"_s;
}

// A string value read straight from the registry; a null string when there is none.
QString registryValue(const QString &key, const QString &name)
{
    wchar_t buffer[256] = {};
    DWORD size = sizeof(buffer);
    if (::RegGetValueW(HKEY_CURRENT_USER, qUtf16Printable(key), qUtf16Printable(name), RRF_RT_REG_SZ, nullptr, buffer,
                       &size) != ERROR_SUCCESS)
        return {};
    return QString::fromWCharArray(buffer);
}

bool setRegistryValue(const QString &key, const QString &name, const QString &value)
{
    return ::RegSetKeyValueW(HKEY_CURRENT_USER, qUtf16Printable(key), qUtf16Printable(name), REG_SZ,
                             qUtf16Printable(value),
                             static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

void deleteRegistryTree(const QString &key)
{
    ::RegDeleteTreeW(HKEY_CURRENT_USER, qUtf16Printable(key));
}

// Where the single-copy lock of this test program lives: the user's local application data.
QString lockPath()
{
    return QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA")) + u"/tst_qtdesktop_windows.lock"_s;
}

} // namespace

// The program's desktop layer on Windows: the registry key of its one setting, the lock in the
// user's local application data, and the shell's open action.
class TestQtDesktopWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void settingInTheRegistry();
    void settingReadFromTheRegistry();
    void lockLeavesNothingBehind();
    void lockThatCannotBeTaken();
    void pageReachesTheShell_data();
    void pageReachesTheShell();
};

void TestQtDesktopWindows::init()
{
    deleteRegistryTree(programKey());
    deleteRegistryTree(u"Software\\tst_qtdesktop_windows"_s);
}

void TestQtDesktopWindows::cleanup()
{
    init();
    QDir().rmdir(lockPath());
}

// The date is a string value "Duration" under the key of the maker and the executable's name,
// section "Settings"; nothing goes under a key of the executable's name alone.
void TestQtDesktopWindows::settingInTheRegistry()
{
    QtDesktop desktop;
    QVERIFY(desktop.writeSetting(u"Settings"_s, u"Duration"_s, u"2026-12-12"_s));
    QCOMPARE(registryValue(programKey() + u"\\Settings"_s, u"Duration"_s), u"2026-12-12"_s);
    HKEY key = nullptr;
    QCOMPARE(::RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\tst_qtdesktop_windows", 0, KEY_READ, &key),
             LSTATUS(ERROR_FILE_NOT_FOUND));
}

// What the registry holds there is what the program reads; the maker's key for all its
// programs does not stand in for a value missing there.
void TestQtDesktopWindows::settingReadFromTheRegistry()
{
    const QString makerDefaults =
        u"Software\\"_s + QString::fromUtf8(AppInfo::kMakerName) + u"\\OrganizationDefaults\\Settings"_s;
    QVERIFY(setRegistryValue(makerDefaults, u"Duration"_s, u"2001-01-01"_s));
    QtDesktop desktop;
    QString value = u"untouched"_s;
    QVERIFY(desktop.readSetting(u"Settings"_s, u"Duration"_s, &value));
    QCOMPARE(value, QString());
    deleteRegistryTree(u"Software\\"_s + QString::fromUtf8(AppInfo::kMakerName) + u"\\OrganizationDefaults"_s);

    QVERIFY(setRegistryValue(programKey() + u"\\Settings"_s, u"Duration"_s, u"2026-11-27"_s));
    QVERIFY(desktop.readSetting(u"Settings"_s, u"Duration"_s, &value));
    QCOMPARE(value, u"2026-11-27"_s);
}

// The lock is a file in the user's local application data while a copy runs, and gone when
// it has ended.
void TestQtDesktopWindows::lockLeavesNothingBehind()
{
    QVERIFY(!qEnvironmentVariableIsEmpty("LOCALAPPDATA"));
    {
        QtDesktop first;
        QVERIFY(!first.anotherCopyRunning());
        QVERIFY(QFileInfo::exists(lockPath()));
        QtDesktop second;
        QVERIFY(second.anotherCopyRunning());
    }
    QVERIFY(!QFileInfo::exists(lockPath()));
}

// A lock that cannot be taken for another reason than a copy holding it (here a folder at its
// path) never keeps the program from running.
void TestQtDesktopWindows::lockThatCannotBeTaken()
{
    QVERIFY(QDir().mkpath(lockPath()));
    QtDesktop first;
    QVERIFY(!first.anotherCopyRunning());
    QtDesktop second;
    QVERIFY(!second.anotherCopyRunning());
    QVERIFY(QFileInfo(lockPath()).isDir());
}

void TestQtDesktopWindows::pageReachesTheShell_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("home page") << u"http://www.lunevia-softwares.example"_s;
    QTest::newRow("help page") << u"http://www.lunevia-softwares.example/tesra-free-love-vudavadev/"
                                  u"tesra-free-love-astrology-help.html"_s;
    QTest::newRow("referral, passed on unchanged")
        << u"http://www.lunevia-softwares.example/orvu-refer-a-friend.php?taf1=Ines%20Oduya&taf2=ines@example.org"
           u"&taf3=Line%0D%0Atwo&taf4=Amara&taf5=amara@example.org&taf6=x%2By"_s;
}

// The address reaches the shell's open action as it was given, and the shell hands it to the
// program registered for web pages. In the tests' wine prefix that is a recorder that writes
// it to the file VUZO_PAGE_LOG names; without one the test would open a real browser.
void TestQtDesktopWindows::pageReachesTheShell()
{
    QFETCH(QString, address);
    const QString logPath = qEnvironmentVariable("VUZO_PAGE_LOG");
    if (logPath.isEmpty())
        QSKIP("no recording page opener here (VUZO_PAGE_LOG): the page would open in a real browser");
    QFile::remove(logPath);

    QtDesktop desktop;
    desktop.openUrl(address);
    // Other tests may open pages at the same time: the address is one line of the log.
    const auto logged = [&] {
        QFile log(logPath);
        return log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()).split(u'\n') : QStringList();
    };
    QTRY_VERIFY_WITH_TIMEOUT(logged().contains(address), 20000);
}

QTEST_MAIN(TestQtDesktopWindows)
#include "tst_qtdesktop_windows.moc"
