// Any five refer-a-friend entries: the address parses as a strict URL on the maker's site,
// and its query decodes back to exactly the five entries and the product page, under the
// keys taf1 ... taf6 in that order.
//
// Input: the five entries as UTF-8, separated by 0xFF bytes (which UTF-8 never uses).

#include "AppInfo.h"
#include "FuzzCheck.h"
#include "modHelp.h"
#include "modTellAFriend.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <cstddef>
#include <cstdint>

namespace {

QString takeText(const std::uint8_t *&data, std::size_t &size)
{
    std::size_t length = 0;
    while (length < size && data[length] != 0xFF)
        ++length;
    if (size == 0)
        return {};
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(length));
    const std::size_t taken = length < size ? length + 1 : length;
    data += taken;
    size -= taken;
    return text;
}

bool hasNoncharacter(const QString &text)
{
    for (const char32_t c : text.toUcs4()) {
        if (QChar::isNonCharacter(c))
            return true;
    }
    return false;
}

QByteArray shown(const QString &text)
{
    return text.toUtf8().toPercentEncoding(" ");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    ReferralRequest request;
    request.senderName = takeText(data, size);
    request.senderEmail = takeText(data, size);
    request.message = takeText(data, size);
    request.friendName = takeText(data, size);
    request.friendEmail = takeText(data, size);

    const QString address = BuildReferralAddress(request);
    const QUrl url(address, QUrl::StrictMode);
    FUZZ_CHECK(url.isValid(), "invalid address %s: %s", qPrintable(address), qPrintable(url.errorString()));
    FUZZ_CHECK(url.toString(QUrl::FullyEncoded) == address, "address %s changes when parsed", qPrintable(address));
    const QUrl site(QString::fromLatin1(AppInfo::kSiteAddress));
    FUZZ_CHECK(url.scheme() == site.scheme() && url.host() == site.host(), "address %s leaves the site",
               qPrintable(address));

    const QString expected[] = {request.senderName, request.senderEmail, request.message,
                                request.friendName, request.friendEmail, Site::productPage()};
    const QUrlQuery query(url);
    const auto encodedItems = query.queryItems(QUrl::FullyEncoded);
    const auto decodedItems = query.queryItems(QUrl::FullyDecoded);
    FUZZ_CHECK(encodedItems.size() == 6 && decodedItems.size() == 6, "%lld query items in %s",
               static_cast<long long>(encodedItems.size()), qPrintable(address));
    for (qsizetype i = 0; i < 6; ++i) {
        const QString key = u"taf" + QString::number(i + 1);
        FUZZ_CHECK(decodedItems.at(i).first == key, "item %lld is %s", static_cast<long long>(i),
                   shown(decodedItems.at(i).first).constData());
        // The page receives the percent-encoded bytes: they must be the entry's UTF-8.
        const QByteArray received = QByteArray::fromPercentEncoding(encodedItems.at(i).second.toLatin1());
        FUZZ_CHECK(received == expected[i].toUtf8(), "%s carries \"%s\", entered \"%s\"", qPrintable(key),
                   received.toPercentEncoding(" ").constData(), shown(expected[i]).constData());
        // QUrl decodes Unicode noncharacters (U+FDD0..U+FDEF, U+xFFFE, U+xFFFF) to U+FFFD,
        // so only text without them reads back unchanged through QUrlQuery.
        if (!hasNoncharacter(expected[i])) {
            FUZZ_CHECK(decodedItems.at(i).second == expected[i], "%s decodes to \"%s\", entered \"%s\"",
                       qPrintable(key), shown(decodedItems.at(i).second).constData(), shown(expected[i]).constData());
        }
    }
    return 0;
}
