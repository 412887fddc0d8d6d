/*
 * Builds, at compile time, one fixed profile per sun sign and hands it out by sign. Texts made of
 * several pieces from the prose header are copied end to end into JoinedText buffers, some with a
 * blank-line break between pieces. Single-piece texts are viewed in place. Every string_view in
 * the table points into static storage, so a reference that SunSignCatalogue returns stays valid
 * for the whole run.
 */
#include "SignProfile.h"
#include "SignProse.h"

#include <algorithm>
#include <array>

namespace vuzo {

namespace {

// Texts made of several pieces are joined here, at compile time, and handed out whole.
template<std::size_t N>
struct JoinedText {
    // Holds exactly N characters with no terminating null, so view() spans the whole buffer.
    std::array<char, N> chars{};
    constexpr std::string_view view() const { return {chars.data(), N}; }
};

template<std::size_t... Ns>
constexpr auto join(const char (&...pieces)[Ns])
{
    // The length adds up each piece's size less its terminating null. Joining kAriesLove1,
    // kParagraph and kAriesLove2 counts 4 characters for the paragraph break, not 5, and the
    // copies below lay the pieces end to end from offset 0.
    JoinedText<((Ns - 1) + ...)> out{};
    std::size_t at = 0;
    ((std::copy_n(pieces, Ns - 1, out.chars.begin() + static_cast<std::ptrdiff_t>(at)), at += Ns - 1), ...);
    return out;
}

template<std::size_t N>
constexpr std::string_view text(const char (&piece)[N])
{
    // Drops the literal's terminating null so the view holds only the text.
    return {piece, N - 1};
}

// A paragraph break leaves an empty line between two pieces in a multi-line box.
constexpr char kParagraph[] = "\r\n\r\n";

using namespace prose;

// These buffers must stay namespace-scope constexpr objects defined before kCatalogue, because the
// table keeps views into them. Some joins insert kParagraph between pieces and others run the
// pieces together.
constexpr auto kLeoPositive = join(kLeoPositive1, kLeoPositive2);
constexpr auto kAriesLove = join(kAriesLove1, kParagraph, kAriesLove2);
constexpr auto kTaurusLove = join(kTaurusLove1, kTaurusLove2);
constexpr auto kGeminiLove = join(kGeminiLove1, kParagraph, kGeminiLove2, kParagraph, kGeminiLove3);
constexpr auto kVirgoLove = join(kVirgoLove1, kVirgoLove2);
constexpr auto kLibraLove = join(kLibraLove1, kParagraph, kLibraLove2);
constexpr auto kScorpioLove = join(kScorpioLove1, kScorpioLove2);
constexpr auto kSagittariusLove = join(kSagittariusLove1, kParagraph, kSagittariusLove2);

constexpr std::array<SignProfile, kSignCount> kCatalogue{{
    {"Aries", "Fire", "9", "Tuesday", "Leo and Sagittarius", "Diamond", text(kAriesPositive), text(kAriesNegative), 1,
     kAriesLove.view()},
    {"Taurus", "Earth", "6", "Friday", "Capricorn and Virgo", "Emerald", text(kTaurusPositive), text(kTaurusNegative),
     2, kTaurusLove.view()},
    {"Gemini", "Air", "5", "Wednesday", "Aquarius and Libra", "Agate", text(kGeminiPositive), text(kGeminiNegative), 3,
     kGeminiLove.view()},
    {"Cancer", "Water", "2", "Monday", "Pisces and Scorpio", "Pearl", text(kCancerPositive), text(kCancerNegative), 4,
     text(kCancerLove)},
    {"Leo", "Fire", "8 and 9", "Sunday", "Aries and Sagittarius", "Ruby", kLeoPositive.view(), text(kLeoNegative), 5,
     text(kLeoLove)},
    {"Virgo", "Earth", "3 and 5", "Wednesday", "Capricorn and Taurus", "Sapphire", text(kVirgoPositive),
     text(kVirgoNegative), 6, kVirgoLove.view()},
    {"Libra", "Air", "6 and 9", "Friday", "Aquarius and Gemini", "Opal", text(kLibraPositive), text(kLibraNegative), 7,
     kLibraLove.view()},
    {"Scorpio", "Water", "2 and 4", "Tuesday", "Cancer and Pisces", "Topaz", text(kScorpioPositive),
     text(kScorpioNegative), 8, kScorpioLove.view()},
    {"Sagittarius", "Fire", "5 and 7", "Thursday", "Aries and Leo", "Turquoise", text(kSagittariusPositive),
     text(kSagittariusNegative), 9, kSagittariusLove.view()},
    {"Capricorn", "Earth", "8 and 2", "Saturday", "Taurus and Virgo", "Garnet", text(kCapricornPositive),
     text(kCapricornNegative), 10, text(kCapricornLove)},
    {"Aquarius", "Air", "1 and 7", "Wednesday", "Taurus and Virgo", "Amethyst", text(kAquariusPositive),
     text(kAquariusNegative), 11, text(kAquariusLove)},
    {"Pisces", "Water", "2 and 6", "Friday", "Taurus and Virgo", "Aquamarine", text(kPiscesPositive),
     text(kPiscesNegative), 12, text(kPiscesLove)},
}};

} // namespace

const SignProfile &SunSignCatalogue(SunSign sign)
{
    // The table is indexed by ordinal, so its rows must stay in SunSign order. The modulo keeps a
    // value outside the enumerators inside the array; for example, 13 reads the Taurus row.
    return kCatalogue[ordinal(sign) % kSignCount];
}

} // namespace vuzo
