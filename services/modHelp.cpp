#include "modHelp.h"

#include "AppInfo.h"
#include "Desktop.h"
#include "WindowLifetime.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace Site {
namespace {
QString onMain(QLatin1StringView path)
{
    return QString::fromLatin1(AppInfo::kSiteAddress) + path;
}
QString onHelp(QLatin1StringView path)
{
    return u"https://help."_s + QLatin1StringView(AppInfo::kSiteDomain) + path;
}
} // namespace
QString homePage()
{
    return QString::fromLatin1(AppInfo::kSiteAddress);
}
QString helpPage()
{
    return onMain("/tesra-free-love-vudavadev/tesra-free-love-astrology-help.html"_L1);
}
QString downloadPage()
{
    return onMain("/tesra-free-love-vudavadev/download-tesra-free-love-vudavadev.html"_L1);
}
QString coBrandPage()
{
    return onHelp("/co-brand.html"_L1);
}
QString fullBrandPage()
{
    return onHelp("/fully-branded.html"_L1);
}
QString donatePage()
{
    return onHelp("/donate.html"_L1);
}
QString softwarePage()
{
    return onMain("/softwares"_L1);
}
QString productPage()
{
    return onMain("/tesra-free-love-vudavadev/"_L1);
}
} // namespace Site

void OpenLink(const QString &address)
{
    Desktop::instance().openUrl(address);
}

void OpenHomePage()
{
    OpenLink(Site::homePage());
}
void OpenHelpPage()
{
    OpenLink(Site::helpPage());
}
void OpenDownloadPage()
{
    OpenLink(Site::downloadPage());
}
void OpenCoBrandPage()
{
    OpenLink(Site::coBrandPage());
}
void OpenFullBrandPage()
{
    OpenLink(Site::fullBrandPage());
}
void OpenDonatePage()
{
    OpenLink(Site::donatePage());
}
void OpenSoftwarePage()
{
    OpenLink(Site::softwarePage());
}

namespace {

constexpr auto kSection = "Settings"_L1;
constexpr auto kDurationKey = "Duration"_L1;
constexpr int kQuietDays = 14;

// The user's short date format, always with a four-digit year: a two-digit year would
// read back a century early and bring the reminder up at every start. Earlier versions
// stored the date this way.
QString localDateFormat()
{
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    QString result;
    for (qsizetype at = 0; at < format.size();) {
        qsizetype run = 0;
        while (at + run < format.size() && format.at(at + run) == u'y')
            ++run;
        if (run == 0) {
            result += format.at(at++);
            continue;
        }
        result += run >= 4 ? format.sliced(at, run) : u"yyyy"_s;
        at += run;
    }
    return result;
}

// The date is stored as yyyy-MM-dd, which reads back under any language and region; a
// date in the short format of the user's locale, as earlier versions stored it, still reads.
QString storedDate(QDate date)
{
    return date.toString(Qt::ISODate);
}

QDate readStoredDate(const QString &stored)
{
    const QDate date = QDate::fromString(stored, Qt::ISODate);
    if (date.isValid())
        return date;
    return QLocale().toDate(stored, localDateFormat());
}

} // namespace

void ShowUpdateReminder()
{
    Desktop &desktop = Desktop::instance();
    const QDate today = desktop.today();

    QString stored;
    if (!desktop.readSetting(kSection, kDurationKey, &stored))
        return;
    if (stored.isEmpty()) {
        // The first start only records the date.
        desktop.writeSetting(kSection, kDurationKey, storedDate(today));
        return;
    }

    const QDate last = readStoredDate(stored);
    if (!last.isValid())
        return;
    const qint64 difference = today.daysTo(last);
    if (difference >= -kQuietDays && difference <= kQuietDays)
        return;

    const Desktop::Answer answer = desktop.showMessage(
        nullptr, u"There maybe an update to this software available\rDo you want to check for an update?"_s,
        Desktop::Icon::Information, Desktop::Buttons::YesNo);
    // The date is written first; the page opens whatever the write did, or a home that
    // cannot be written would ask again at every start with Yes never working.
    desktop.writeSetting(kSection, kDurationKey, storedDate(today));
    if (answer == Desktop::Answer::Yes)
        OpenDownloadPage();
}

void EndProgram()
{
    if (WindowLifetime::current().unloadAll())
        Desktop::instance().endProcess(0);
}
