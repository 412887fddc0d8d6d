#include "QtDesktop.h"

#include "AppInfo.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSettings>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The settings live under the executable's own name, so a renamed copy starts afresh.
QString applicationName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

} // namespace

QtDesktop::QtDesktop() = default;

QtDesktop::~QtDesktop() = default;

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
    Platform::openPage(address);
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
    const std::unique_ptr<QSettings> settings = Platform::openSettings(applicationName());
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
    const std::unique_ptr<QSettings> settings = Platform::openSettings(applicationName());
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
    return m_copyLock.heldByAnotherCopy(applicationName());
}

void QtDesktop::endProcess(int status)
{
    std::fflush(nullptr);
    std::_Exit(status);
}
