/*
 * Tests the referral step: how BuildReferralAddress turns a ReferralRequest into a query address,
 * how SendReferral refuses incomplete requests, and how TrimSpaces trims. Address tests parse the
 * result with QUrlQuery and compare its keys in order and its fully decoded values. SendReferral
 * reads the shared CurrentReferral(), so each test sets it after init clears it. With a
 * FakeDesktop alive, the tests check its recorded messages and opened addresses, so no real dialog
 * or browser is involved.
 */
#include "FakeDesktop.h"

#include "modHelp.h"
#include "modTellAFriend.h"

#include <QUrl>
#include <QUrlQuery>
#include <QtTest>

using namespace Qt::StringLiterals;

// Lets ReferralRequest serve as a QTest data column, as missingEntryIsRefused_data needs.
Q_DECLARE_METATYPE(ReferralRequest)

namespace {

// The query keys in the order the address must carry them. The first five hold the request's
// entries and the sixth holds a fixed page address.
const QStringList kKeys{u"taf1"_s, u"taf2"_s, u"taf3"_s, u"taf4"_s, u"taf5"_s, u"taf6"_s};

// A request the page would accept, for rows that spoil one entry of it.
ReferralRequest completeRequest()
{
    return {u"Ann"_s, u"ann@mail.example"_s, u"Hello\r\n"_s, u"Ben"_s, u"ben@mail.example"_s};
}

// Fully decoded, so percent escapes compare as the original text. A key that is absent yields an
// empty string here rather than an error.
QStringList decodedValues(const QUrl &url)
{
    const QUrlQuery query(url);
    QStringList values;
    for (const QString &key : kKeys)
        values.append(query.queryItemValue(key, QUrl::FullyDecoded));
    return values;
}

// Keeps duplicates and order, so an extra, missing or reordered key fails the comparison with
// kKeys.
QStringList keysInOrder(const QUrl &url)
{
    QStringList keys;
    for (const auto &item : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        keys.append(item.first);
    return keys;
}

} // namespace

class tst_Referral : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void addressCarriesEveryEntryUnchanged_data();
    void addressCarriesEveryEntryUnchanged();
    void addressSurvivesStrictEncoding_data();
    void addressSurvivesStrictEncoding();

    void missingEntryIsRefused_data();
    void missingEntryIsRefused();
    void completeRequestOpensItsAddress();

    void trimSpacesKeepsLineBreaks_data();
    void trimSpacesKeepsLineBreaks();

private:
    void addValueRows();
};

void tst_Referral::init()
{
    // Without this reset, a request left by an earlier row could be what SendReferral sees.
    CurrentReferral() = {};
}

// Each value holds something a careless query builder mangles: a separator (&, =, #), a plus, a
// percent sign, non-ASCII text or CR LF.
void tst_Referral::addValueRows()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("spaces") << u"Ann Lee Smith"_s;
    QTest::newRow("ampersand") << u"Ann & Ben"_s;
    QTest::newRow("equals") << u"a=b"_s;
    QTest::newRow("hash") << u"#1 fan"_s;
    QTest::newRow("plus") << u"ann+tag@mail.example"_s;
    QTest::newRow("percent") << u"100% sure %41"_s;
    QTest::newRow("accented") << u"Zoé Müller"_s;
    QTest::newRow("japanese") << u"日本"_s;
    QTest::newRow("line breaks") << u"Hi\r\nthere\r\n"_s;
    QTest::newRow("message") << u"Tom & Jerry = 100% fun"_s;
}

void tst_Referral::addressCarriesEveryEntryUnchanged_data()
{
    addValueRows();
}

void tst_Referral::addressCarriesEveryEntryUnchanged()
{
    QFETCH(QString, value);
    // Each entry gets its own tail, so a value landing under the wrong key shows.
    const ReferralRequest request{value + u'1', value + u'2', value + u'3', value + u'4', value + u'5'};

    const QUrl url(BuildReferralAddress(request));

    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), u"https"_s);
    QCOMPARE(url.host(), u"www.lunevia-softwares.example"_s);
    QCOMPARE(url.path(), u"/orvu-refer-a-friend.php"_s);
    QCOMPARE(keysInOrder(url), kKeys);
    QCOMPARE(decodedValues(url), (QStringList{value + u'1', value + u'2', value + u'3', value + u'4', value + u'5',
                                              u"https://www.lunevia-softwares.example/tesra-free-love-vudavadev/"_s}));
}

void tst_Referral::addressSurvivesStrictEncoding_data()
{
    addValueRows();
}

void tst_Referral::addressSurvivesStrictEncoding()
{
    QFETCH(QString, value);
    // All five entries carry the same value, so any one of them coming back changed fails the
    // comparison.
    const ReferralRequest request{value, value, value, value, value};

    // What the page opener receives: the address parsed strictly and encoded again.
    const QUrl strict(BuildReferralAddress(request), QUrl::StrictMode);
    QVERIFY2(strict.isValid(), qPrintable(strict.errorString()));
    // The strict round trip rejects any character left unescaped that strict parsing refuses.
    const QUrl received = QUrl::fromEncoded(strict.toEncoded(), QUrl::StrictMode);

    QCOMPARE(keysInOrder(received), kKeys);
    // Only the five entries are compared; the sixth value is fixed and is not built from the
    // request.
    QCOMPARE(decodedValues(received).mid(0, 5), QStringList(5, value));
}

void tst_Referral::missingEntryIsRefused_data()
{
    QTest::addColumn<ReferralRequest>("request");
    QTest::addColumn<QString>("expected");

    // Ties a field pointer to its placeholder and refusal text, so one loop can spoil each field
    // in four ways.
    struct Entry {
        const char *name;
        QString ReferralRequest::*field;
        QString placeholder;
        QString message;
    };
    const Entry entries[] = {
        {"name", &ReferralRequest::senderName, u"Your Name"_s, u"Please Enter Your Name"_s},
        {"email", &ReferralRequest::senderEmail, u"Your Email Address"_s, u"Please Enter Your Email"_s},
        {"message", &ReferralRequest::message, u"Your Message"_s, u"Please Enter Your Message"_s},
        {"friend's name", &ReferralRequest::friendName, u"Friend's Name"_s, u"Please Enter Your Friend's Name"_s},
        {"friend's email", &ReferralRequest::friendEmail, u"Friend's Email Address"_s,
         u"Please Enter Your Friend's Email"_s},
    };
    for (const Entry &entry : entries) {
        const std::pair<const char *, QString> spoilers[] = {
            {"empty", QString()},
            {"placeholder", entry.placeholder},
            {"spaces only", u"   "_s},
            {"padded placeholder", u"  "_s + entry.placeholder + u' '}};
        for (const auto &[kind, value] : spoilers) {
            ReferralRequest request = completeRequest();
            // Spoils exactly one field through the member pointer; the other four stay valid, so
            // only this entry can be reported.
            request.*entry.field = value;
            QTest::addRow("%s %s", entry.name, kind) << request << entry.message;
        }
    }

    // The entries are checked in order: the first missing one is the one reported.
    QTest::newRow("all empty") << ReferralRequest{} << u"Please Enter Your Name"_s;
    // The name is filled in, so the check moves on and reports the email as the first gap.
    QTest::newRow("all but the name empty")
        << ReferralRequest{u"Ann"_s, {}, {}, {}, {}} << u"Please Enter Your Email"_s;
    // Two entries are spoiled, and the message comes first in check order, so its text is the
    // expected one.
    ReferralRequest lateGaps = completeRequest();
    lateGaps.message = u"Your Message"_s;
    lateGaps.friendEmail.clear();
    QTest::newRow("message and friend's email missing") << lateGaps << u"Please Enter Your Message"_s;
}

void tst_Referral::missingEntryIsRefused()
{
    QFETCH(ReferralRequest, request);
    QFETCH(QString, expected);
    FakeDesktop desktop;
    CurrentReferral() = request;

    SendReferral();

    // Exactly one message: refusal stops at the first gap instead of listing them all.
    QCOMPARE(desktop.messageTexts(), QStringList{expected});
    QCOMPARE(desktop.messages.first().icon, Desktop::Icon::Critical);
    QCOMPARE(desktop.messages.first().buttons, Desktop::Buttons::Ok);
    // A refused request must not open any address.
    QVERIFY(desktop.openedUrls.isEmpty());
}

void tst_Referral::completeRequestOpensItsAddress()
{
    FakeDesktop desktop;
    ReferralRequest request = completeRequest();
    // The untouched message box hands on its placeholder with a line break: that is a message.
    request.message = u"Your Message\r\n"_s;
    CurrentReferral() = request;

    SendReferral();

    QVERIFY(desktop.messages.isEmpty());
    QCOMPARE(desktop.openedUrls.size(), 1);
    // Index 2 is taf3, the message, which must arrive with its line break intact.
    QCOMPARE(decodedValues(QUrl(desktop.openedUrls.first())).at(2), u"Your Message\r\n"_s);
}

void tst_Referral::trimSpacesKeepsLineBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("padded") << u"  Ann  "_s << u"Ann"_s;
    QTest::newRow("inner spaces") << u" Ann  Lee "_s << u"Ann  Lee"_s;
    QTest::newRow("spaces only") << u"    "_s << QString();
    QTest::newRow("line break after") << u"Hi\r\n"_s << u"Hi\r\n"_s;
    // Only spaces are trimmed; the row with a tab shows that it is kept too.
    QTest::newRow("spaces around a line break") << u" \r\n "_s << u"\r\n"_s;
    QTest::newRow("tab") << u"\tAnn "_s << u"\tAnn"_s;
}

void tst_Referral::trimSpacesKeepsLineBreaks()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(TrimSpaces(text), expected);
}

QTEST_GUILESS_MAIN(tst_Referral)
#include "tst_referral.moc"
