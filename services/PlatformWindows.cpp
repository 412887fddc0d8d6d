#include "Platform.h"

#include "AppInfo.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <shellapi.h>

using namespace Qt::StringLiterals;

namespace Platform {

// HKEY_CURRENT_USER\Software\<maker>\<application>, read and written there alone: neither
// the maker's key for all its programs nor the machine's keys stand in for a missing value.
std::unique_ptr<QSettings> openSettings(const QString &applicationName)
{
    auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                QString::fromUtf8(AppInfo::kMakerName), applicationName);
    settings->setFallbacksEnabled(false);
    return settings;
}

CopyLock::~CopyLock()
{
    for (const qintptr handle : std::as_const(m_held))
        ::CloseHandle(reinterpret_cast<HANDLE>(handle));
}

// A file in the user's own local application-data folder, opened with no sharing at all and
// deleted when its last handle closes: the system closes the handle when the process ends,
// however it ends, and the next copy finds no file. While a copy holds it, another one's
// open fails with a sharing violation. (A lock named after a process id would be wrong: the
// id of an ended copy is given to the next one soon enough, under wine at once.)
bool CopyLock::heldByAnotherCopy(const QString &applicationName)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    const QString path = QDir::toNativeSeparators(folder + u'/' + applicationName + u".lock"_s);
    if (m_held.contains(path))
        return false;
    const HANDLE file =
        ::CreateFileW(qUtf16Printable(path), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, OPEN_ALWAYS,
                      FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return ::GetLastError() == ERROR_SHARING_VIOLATION;
    m_held.insert(path, reinterpret_cast<qintptr>(file));
    return false;
}

// The shell's open action, as a person's double click would: no owner window, the verb
// "Open", the address as the file, no parameters, the root of drive C as the working folder,
// a normal window. What the shell answers is not looked at.
void openPage(const QString &address)
{
    ::ShellExecuteW(nullptr, L"Open", qUtf16Printable(address), nullptr, L"C:\\", SW_SHOWNORMAL);
}

} // namespace Platform
