#include "Platform.h"

#include "UserFolders.h"

#include <QDesktopServices>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QUrl>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Where the single-copy lock lives: the session's runtime folder when it has a usable one,
// and a folder of the user's cache, which copies started from other sessions of the same user
// share (a terminal under su or ssh often has no runtime folder). That is the cache folder
// itself when it is the user's own, and otherwise a folder of the user's own made inside it:
// a copy is never left unguarded for want of one. Never the shared temporary folder, where
// another user could take the lock first and keep this one out.
QStringList lockFolders(const QString &applicationName)
{
    QStringList folders;
    if (const QString runtime = UserFolders::ownFolder(qEnvironmentVariable("XDG_RUNTIME_DIR")); !runtime.isEmpty())
        folders.append(runtime);
    const QString cachePath = UserFolders::cache();
    if (cachePath.isEmpty() || !UserFolders::makePrivatePath(cachePath))
        return folders;
    QString cache = UserFolders::ownFolder(cachePath);
    if (cache.isEmpty()) {
        const QString ownPath = cachePath + u'/' + applicationName;
        if (UserFolders::makePrivatePath(ownPath))
            cache = UserFolders::ownFolder(ownPath);
    }
    if (!cache.isEmpty() && !folders.contains(cache))
        folders.append(cache);
    return folders;
}

} // namespace

namespace Platform {

// Anything at the store's path that is not a regular file (a folder, a pipe, a device) counts
// as a store that cannot be read: reading a pipe would wait for a writer that never comes.
std::unique_ptr<QSettings> openSettings(const QString &applicationName)
{
    const QString folder = UserFolders::config();
    if (folder.isEmpty())
        return nullptr;
    const QString path = folder + u'/' + applicationName + u".conf"_s;
    struct stat status { };
    if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
        if (!S_ISREG(status.st_mode))
            return nullptr;
    } else if (errno != ENOENT) {
        return nullptr;
    }
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

CopyLock::~CopyLock()
{
    for (const qintptr fd : std::as_const(m_held))
        ::close(static_cast<int>(fd));
}

// A lock the kernel drops with the process (flock): of copies started at the same instant
// exactly one gets it. It is taken in each of the user's own lock folders, so copies that
// share any of them see each other. No folder of the user's own, a link or something else
// than the user's own file at the lock's path, or a file system without locks lets the
// program run.
bool CopyLock::heldByAnotherCopy(const QString &applicationName)
{
    const QString fileName = applicationName + u".lock"_s;
    for (const QString &folder : lockFolders(applicationName)) {
        const QString path = folder + u'/' + fileName;
        if (m_held.contains(path))
            continue;
        // Never through a link: one planted at the lock's path would have the program create
        // or lock a file of someone else's choosing.
        const int fd =
            ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
        if (fd < 0)
            continue;
        struct stat status { };
        if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) {
            ::close(fd);
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool heldByAnotherCopy = errno == EWOULDBLOCK;
            ::close(fd);
            if (heldByAnotherCopy)
                return true;
            continue;
        }
        m_held.insert(path, fd);
    }
    return false;
}

// The desktop's page opener (xdg-open and its kin) through Qt.
void openPage(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

} // namespace Platform
