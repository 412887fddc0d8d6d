#pragma once

#include <QString>

// The five refer-a-friend entries, each with leading and trailing spaces removed.
struct ReferralRequest {
    QString senderName;
    QString senderEmail;
    QString message;
    QString friendName;
    QString friendEmail;
};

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
