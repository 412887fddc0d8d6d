#include "UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace UserFolders {

namespace {

// A home of the root folder would put the program's files straight into "/".
bool usableHome(const QString &path)
{
    return QDir::isAbsolutePath(path) && QDir::cleanPath(path) != QDir::rootPath();
}

// An XDG base folder: the variable when it holds an absolute path, otherwise the folder
// under the home.
QString baseFolder(const char *variable, QLatin1StringView underHome, QStandardPaths::StandardLocation location)
{
#ifdef Q_OS_UNIX
    Q_UNUSED(location)
    const QString set = qEnvironmentVariable(variable);
    if (QDir::isAbsolutePath(set))
        return QDir::cleanPath(set);
    const QString base = home();
    return base.isEmpty() ? QString() : base + u'/' + underHome;
#else
    Q_UNUSED(variable)
    Q_UNUSED(underHome)
    return QStandardPaths::writableLocation(location);
#endif
}

#ifdef Q_OS_UNIX
// The user's private group: the user's primary group, named after the user, with no one
// else among its members. Where every user has one, a umask of 002 is usual and leaves the
// user's folders group-writable and still the user's alone.
bool isPrivateGroup(gid_t group)
{
    const passwd *user = ::getpwuid(::geteuid());
    if (!user || user->pw_gid != group || !user->pw_name)
        return false;
    const QByteArray userName(user->pw_name);
    const struct group *entry = ::getgrgid(group);
    if (!entry || !entry->gr_name || userName != entry->gr_name)
        return false;
    for (char **member = entry->gr_mem; member && *member; ++member) {
        if (userName != *member)
            return false;
    }
    return true;
}
#endif

} // namespace

QString home()
{
    const QString fromEnvironment = qEnvironmentVariable("HOME");
    if (usableHome(fromEnvironment))
        return QDir::cleanPath(fromEnvironment);
#ifdef Q_OS_UNIX
    if (const passwd *user = ::getpwuid(::geteuid()); user && user->pw_dir) {
        const QString fromDatabase = QFile::decodeName(user->pw_dir);
        if (usableHome(fromDatabase))
            return QDir::cleanPath(fromDatabase);
    }
    return {};
#else
    return QDir::homePath();
#endif
}

QString config()
{
    return baseFolder("XDG_CONFIG_HOME", ".config"_L1, QStandardPaths::GenericConfigLocation);
}

QString cache()
{
    return baseFolder("XDG_CACHE_HOME", ".cache"_L1, QStandardPaths::GenericCacheLocation);
}

QString ownFolder(const QString &path)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return {};
    const QString folder = QDir(path).canonicalPath();
    if (folder.isEmpty())
        return {};
#ifdef Q_OS_UNIX
    struct stat status { };
    if (::lstat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != ::geteuid() || (status.st_mode & S_IWOTH) != 0)
        return {};
    if ((status.st_mode & S_IWGRP) != 0 && !isPrivateGroup(status.st_gid))
        return {};
#endif
    return folder;
}

bool makePrivatePath(const QString &path)
{
    if (!QDir::isAbsolutePath(path))
        return false;
    const QString clean = QDir::cleanPath(path);
    if (QFileInfo(clean).isDir())
        return true;
#ifdef Q_OS_UNIX
    const QString parent = QFileInfo(clean).path();
    if (parent == clean || !makePrivatePath(parent))
        return false;
    return ::mkdir(QFile::encodeName(clean).constData(), 0700) == 0 || QFileInfo(clean).isDir();
#else
    return QDir().mkpath(clean);
#endif
}

} // namespace UserFolders
