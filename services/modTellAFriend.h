#pragma once

#include <QString>

#include <array>

// The five refer-a-friend entries, each with leading and trailing spaces removed.
struct ReferralRequest {
    QString senderName;
    QString senderEmail;
    QString message;
    QString friendName;
    QString friendEmail;
};

// One refer-a-friend entry: where it goes in the request, the hint its box shows while
// empty, what is said when it is missing, and its key in the referral address.
struct ReferralField {
    QString ReferralRequest::*value;
    const char *placeholder;
    const char *missingMessage;
    const char *key;
};

// The five entries, in the order they are checked and sent.
extern const std::array<ReferralField, 5> kReferralFields;
// The key of the address's last value, the product page.
inline constexpr char kProductPageKey[] = "taf6";

// Filled by the closing screen at each press of its button; read by SendReferral.
ReferralRequest &CurrentReferral();

// Removes leading and trailing spaces only; line breaks stay.
QString TrimSpaces(const QString &text);

// The address on the maker's site that carries the five entries and the product page.
// Every value is percent-encoded as UTF-8, so the page receives exactly the text typed.
QString BuildReferralAddress(const ReferralRequest &request);

// Checks the five entries in order; on the first missing one shows its message and
// returns, otherwise opens the referral address.
void SendReferral();
