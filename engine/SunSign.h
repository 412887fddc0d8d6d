#pragma once

#include <array>
#include <cstddef>

namespace vuzo {

// The twelve sun signs in catalogue order; the same order numbers the sign pictures.
enum class SunSign {
    Aries,
    Taurus,
    Gemini,
    Cancer,
    Leo,
    Virgo,
    Libra,
    Scorpio,
    Sagittarius,
    Capricorn,
    Aquarius,
    Pisces,
};

inline constexpr std::size_t kSignCount = 12;

inline constexpr std::array<SunSign, kSignCount> kAllSigns{
    SunSign::Aries, SunSign::Taurus,  SunSign::Gemini,      SunSign::Cancer,    SunSign::Leo,      SunSign::Virgo,
    SunSign::Libra, SunSign::Scorpio, SunSign::Sagittarius, SunSign::Capricorn, SunSign::Aquarius, SunSign::Pisces,
};

constexpr std::size_t ordinal(SunSign sign)
{
    return static_cast<std::size_t>(sign);
}

} // namespace vuzo
