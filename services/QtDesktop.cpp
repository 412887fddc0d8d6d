#include "QtDesktop.h"

#include "AppInfo.h"
#include "UserFolders.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSettings>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QLockFile>
#endif

using namespace Qt::StringLiterals;

namespace {

// The settings live under the executable's own name, so a renamed copy starts afresh.
QString applicationName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

// The per-user settings store, or nothing when it cannot be used. Anything at the store's
// path that is not a regular file (a folder, a pipe, a device) counts as a store that cannot
// be read: reading a pipe would wait for a writer that never comes.
std::unique_ptr<QSettings> openSettings()
{
#ifdef Q_OS_UNIX
    const QString folder = UserFolders::config();
    if (folder.isEmpty())
        return nullptr;
    const QString path = folder + u'/' + applicationName() + u".conf"_s;
    struct stat status { };
    if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
        if (!S_ISREG(status.st_mode))
            return nullptr;
    } else if (errno != ENOENT) {
        return nullptr;
    }
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
#else
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, applicationName());
#endif
}

// Where the single-copy lock lives: the session's runtime folder when it has a usable one,
// and a folder of the user's cache, which copies started from other sessions of the same user
// share (a terminal under su or ssh often has no runtime folder). That is the cache folder
// itself when it is the user's own, and otherwise a folder of the user's own made inside it:
// a copy is never left unguarded for want of one. Never the shared temporary folder, where
// another user could take the lock first and keep this one out.
QStringList lockFolders()
{
    QStringList folders;
    if (const QString runtime = UserFolders::ownFolder(qEnvironmentVariable("XDG_RUNTIME_DIR")); !runtime.isEmpty())
        folders.append(runtime);
    const QString cachePath = UserFolders::cache();
    if (cachePath.isEmpty() || !UserFolders::makePrivatePath(cachePath))
        return folders;
    QString cache = UserFolders::ownFolder(cachePath);
    if (cache.isEmpty()) {
        const QString ownPath = cachePath + u'/' + applicationName();
        if (UserFolders::makePrivatePath(ownPath))
            cache = UserFolders::ownFolder(ownPath);
    }
    if (!cache.isEmpty() && !folders.contains(cache))
        folders.append(cache);
    return folders;
}

} // namespace

QtDesktop::QtDesktop() = default;

QtDesktop::~QtDesktop()
{
    for (const auto &lock : std::as_const(m_heldLocks)) {
#ifdef Q_OS_UNIX
        ::close(lock);
#else
        delete lock;
#endif
    }
}

Desktop::Answer QtDesktop::showMessage(QWidget *parent, const QString &text, Icon icon, Buttons buttons)
{
    QWidget *owner = parent ? parent : QApplication::activeWindow();
    QMessageBox box(icon == Icon::Critical ? QMessageBox::Critical : QMessageBox::Information,
                    QString::fromLatin1(AppInfo::kTitle), text,
                    buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, owner);
    box.setDefaultButton(buttons == Buttons::YesNo ? QMessageBox::Yes : QMessageBox::Ok);
    // A box shown while the program has no window (the update question, "Application is
    // already running") is all a person sees of it: it comes up in front of every window,
    // another copy's closing screen, which stays on top, included, and takes the keyboard.
    const QWidgetList windows = QApplication::topLevelWidgets();
    if (!owner &&
        std::none_of(windows.begin(), windows.end(), [](const QWidget *window) { return window->isVisible(); })) {
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        QMetaObject::invokeMethod(
            &box,
            [&box] {
                box.raise();
                box.activateWindow();
            },
            Qt::QueuedConnection);
    }
    const int result = box.exec();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void QtDesktop::openUrl(const QString &address)
{
    // Opening is silent whatever happens. Qt's own warning when the opener cannot be started
    // would write out the whole address, and a referral's carries names, e-mail addresses and
    // a message, which belong in no log.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
    qInstallMessageHandler(previous);
}

bool QtDesktop::clipboardHoldsOwnData()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard->ownsClipboard() || clipboard->ownsSelection();
}

void QtDesktop::clearOwnClipboardData()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard->ownsClipboard())
        clipboard->clear(QClipboard::Clipboard);
    if (clipboard->ownsSelection())
        clipboard->clear(QClipboard::Selection);
}

bool QtDesktop::readSetting(const QString &section, const QString &key, QString *value)
{
    const std::unique_ptr<QSettings> settings = openSettings();
    if (!settings || settings->status() != QSettings::NoError)
        return false;
    const QVariant stored = settings->value(section + u'/' + key);
    if (stored.isValid() && !stored.canConvert<QString>())
        return false;
    *value = stored.toString();
    return true;
}

bool QtDesktop::writeSetting(const QString &section, const QString &key, const QString &value)
{
    const std::unique_ptr<QSettings> settings = openSettings();
    if (!settings || settings->status() != QSettings::NoError || !settings->isWritable())
        return false;
    settings->setValue(section + u'/' + key, value);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

QDate QtDesktop::today()
{
    return QDate::currentDate();
}

void QtDesktop::seedRandomFromClock()
{
    m_generator.seed(static_cast<std::mt19937::result_type>(QDateTime::currentMSecsSinceEpoch()));
}

double QtDesktop::nextRandom()
{
    return std::generate_canonical<double, 32>(m_generator);
}

bool QtDesktop::anotherCopyRunning()
{
    // A lock the kernel drops with the process: a crashed or killed copy leaves nothing
    // stale behind, and of copies started at the same instant exactly one gets it. It is
    // taken in each of the user's own lock folders, so copies that share any of them see
    // each other. A lock that cannot be taken for any reason other than another copy holding
    // it (no folder of the user's own, a link or something else than the user's own file at
    // its path, a file system without locks) lets the program run: a person is never
    // locked out by a fault of the desktop.
    const QString fileName = applicationName() + u".lock"_s;
    for (const QString &folder : lockFolders()) {
        const QString path = folder + u'/' + fileName;
        if (m_heldLocks.contains(path))
            continue;
#ifdef Q_OS_UNIX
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
        m_heldLocks.insert(path, fd);
#else
        auto lock = std::make_unique<QLockFile>(path);
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            m_heldLocks.insert(path, lock.release());
            continue;
        }
        if (lock->error() == QLockFile::LockFailedError)
            return true;
#endif
    }
    return false;
}

void QtDesktop::endProcess(int status)
{
    std::fflush(nullptr);
    std::_Exit(status);
}
