/*
 * Holds the refer-a-friend entries in one shared request, checks them, and turns them into an
 * address on the maker's site that the desktop opens. kReferralFields drives both steps.
 * SendReferral walks it to find the first entry that is empty after trimming or still holds its
 * box's hint. BuildReferralAddress walks it in the same order to append each entry under its key,
 * then adds the product page.
 */
#include "modTellAFriend.h"

#include "AppInfo.h"
#include "Desktop.h"
#include "modHelp.h"

#include <QUrl>

using namespace Qt::StringLiterals;

const std::array<ReferralField, 5> kReferralFields{{
    {&ReferralRequest::senderName, "Your Name", "Please Enter Your Name", "taf1"},
    {&ReferralRequest::senderEmail, "Your Email Address", "Please Enter Your Email", "taf2"},
    {&ReferralRequest::message, "Your Message", "Please Enter Your Message", "taf3"},
    {&ReferralRequest::friendName, "Friend's Name", "Please Enter Your Friend's Name", "taf4"},
    {&ReferralRequest::friendEmail, "Friend's Email Address", "Please Enter Your Friend's Email", "taf5"},
}};

namespace {

QString encoded(const QString &value)
{
    // toPercentEncoding encodes the UTF-8 bytes and leaves only unreserved ASCII characters, so
    // reading the result as Latin-1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

ReferralRequest &CurrentReferral()
{
    // A function-local static: one request for the whole run, made at the first call.
    static ReferralRequest request;
    return request;
}

QString TrimSpaces(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Only the space character is trimmed: "  Ann \n " becomes "Ann \n", because the line break
    // stops the trailing scan. A text of spaces alone gives an empty string.
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.sliced(first, last - first);
}

QString BuildReferralAddress(const ReferralRequest &request)
{
    QString address = QString::fromLatin1(AppInfo::kSiteAddress) + u"/orvu-refer-a-friend.php"_s;
    // The first entry follows '?' and every later one '&', so the product page's '&' at the end
    // always has a value before it.
    QChar separator = u'?';
    for (const ReferralField &field : kReferralFields) {
        address += separator + QLatin1StringView(field.key) + u'=' + encoded(request.*field.value);
        separator = u'&';
    }
    address += u'&' + QLatin1StringView(kProductPageKey) + u'=' + encoded(Site::productPage());
    return address;
}

void SendReferral()
{
    const ReferralRequest &request = CurrentReferral();
    for (const ReferralField &field : kReferralFields) {
        const QString value = TrimSpaces(request.*field.value);
        // A box that still shows its hint counts as empty.
        if (value.isEmpty() || value == QLatin1StringView(field.placeholder)) {
            Desktop::instance().showMessage(nullptr, QString::fromLatin1(field.missingMessage), Desktop::Icon::Critical,
                                            Desktop::Buttons::Ok);
            return;
        }
    }
    OpenLink(BuildReferralAddress(request));
}
