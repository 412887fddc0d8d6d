#pragma once

#include <QHash>
#include <QString>

#include <memory>

QT_BEGIN_NAMESPACE
class QSettings;
QT_END_NAMESPACE

// What the desktop layer does differently on each system: where the one setting is kept, the
// single-copy lock and the hand-over of a page to the desktop. One source file for each
// system implements it (PlatformUnix.cpp, PlatformWindows.cpp); the build picks the one.
namespace Platform {

// The program's per-user settings store, or nothing when it cannot be used. The application
// name is the running executable's file name without its extension, so that a renamed copy
// starts afresh.
//  - Unix: the file <config folder>/<application>.conf (XDG_CONFIG_HOME, or ~/.config).
//  - Windows: the registry key HKEY_CURRENT_USER\Software\<maker>\<application>; a section is
//    a key below it and a setting a string value there, so that the reminder's date is
//    HKEY_CURRENT_USER\Software\Lunevia Softwares\TesraFreeVuzoVudavadev\Settings, "Duration".
std::unique_ptr<QSettings> openSettings(const QString &applicationName);

// A lock that the system drops with the process however it ends, a kill included, so that
// nothing left behind keeps the next copy out; one for each user. A lock that cannot be taken
// for any reason other than another copy holding it lets the program run: a person is never
// locked out by a fault of the desktop.
class CopyLock
{
public:
    CopyLock() = default;
    ~CopyLock();
    CopyLock(const CopyLock &) = delete;
    CopyLock &operator=(const CopyLock &) = delete;

    // True when another copy of the application holds the lock. Otherwise this one holds it
    // from then on, and asking again answers false.
    bool heldByAnotherCopy(const QString &applicationName);

private:
    QHash<QString, qintptr> m_held; // where a lock is -> its open descriptor or handle
};

// Hands a web address, unchanged, to the desktop's open action; fire-and-forget.
void openPage(const QString &address);

} // namespace Platform
