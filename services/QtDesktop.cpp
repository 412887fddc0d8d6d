#include "QtDesktop.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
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

} // namespace

QtDesktop::QtDesktop() = default;

QtDesktop::~QtDesktop()
{
#ifdef Q_OS_UNIX
    if (m_lockFd >= 0)
        ::close(m_lockFd);
#endif
}

Desktop::Answer QtDesktop::showMessage(QWidget *parent, const QString &text, Icon icon, Buttons buttons)
{
    QMessageBox box(icon == Icon::Critical ? QMessageBox::Critical : QMessageBox::Information,
                    QString::fromLatin1(AppText::kTitle), text,
                    buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    parent ? parent : QApplication::activeWindow());
    box.setDefaultButton(buttons == Buttons::YesNo ? QMessageBox::Yes : QMessageBox::Ok);
    const int result = box.exec();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void QtDesktop::openUrl(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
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
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, applicationName());
    if (settings.status() != QSettings::NoError)
        return false;
    const QVariant stored = settings.value(section + u'/' + key);
    if (stored.isValid() && !stored.canConvert<QString>())
        return false;
    *value = stored.toString();
    return true;
}

bool QtDesktop::writeSetting(const QString &section, const QString &key, const QString &value)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, applicationName());
    if (settings.status() != QSettings::NoError || !settings.isWritable())
        return false;
    settings.setValue(section + u'/' + key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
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
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    const QString path = folder + u'/' + applicationName() + u".lock"_s;
#ifdef Q_OS_UNIX
    // A lock the kernel drops with the process: a crashed or killed copy leaves nothing
    // stale behind, and of copies started at the same instant exactly one gets it.
    if (m_lockFd < 0)
        m_lockFd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lockFd < 0)
        return false;
    return ::flock(m_lockFd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
#else
    static QLockFile lock(path);
    lock.setStaleLockTime(0);
    return !lock.tryLock(0) && lock.error() == QLockFile::LockFailedError;
#endif
}

void QtDesktop::endProcess(int status)
{
    std::fflush(nullptr);
    std::_Exit(status);
}
