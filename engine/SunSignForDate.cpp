/*
 * Turns a month and day picked from lists into a sun sign. Each month has one table row that names
 * the sign before and after that month's cusp, and the day decides which one applies.
 */
#include "SunSignForDate.h"

#include <array>
#include <cassert>

namespace vuzo {

namespace {

struct MonthSplit {
    SunSign earlier;
    SunSign later;
    int lastEarlierDay; // highest day position that still gives the earlier sign
};

constexpr std::array<MonthSplit, 12> kMonths{{
    {SunSign::Capricorn, SunSign::Aquarius, 18},
    {SunSign::Aquarius, SunSign::Pisces, 17},
    {SunSign::Pisces, SunSign::Aries, 19},
    {SunSign::Aries, SunSign::Taurus, 19},
    {SunSign::Taurus, SunSign::Gemini, 19},
    {SunSign::Gemini, SunSign::Cancer, 19},
    {SunSign::Cancer, SunSign::Leo, 19},
    {SunSign::Leo, SunSign::Virgo, 19},
    {SunSign::Virgo, SunSign::Libra, 19},
    {SunSign::Libra, SunSign::Scorpio, 19},
    {SunSign::Scorpio, SunSign::Sagittarius, 19},
    {SunSign::Sagittarius, SunSign::Capricorn, 19},
}};

} // namespace

SunSign SunSignForDate(int monthPosition, int dayPosition)
{
    // The asserts vanish when NDEBUG is defined, so callers must keep to these ranges themselves.
    assert(monthPosition >= 0 && monthPosition < 12);
    assert(dayPosition >= 0 && dayPosition <= 30);
    const MonthSplit &month = kMonths[static_cast<std::size_t>(monthPosition)];
    // January's cusp is 18, so day position 18 (January 19) gives Capricorn and day position 19
    // (January 20) gives Aquarius.
    return dayPosition <= month.lastEarlierDay ? month.earlier : month.later;
}

} // namespace vuzo
