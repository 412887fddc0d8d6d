#include "BirthEntry.h"

#include <charconv>

namespace vuzo {

namespace {

constexpr int kFebruary = 1;

bool hasThirtyDays(int monthPosition)
{
    // April, June, September, November
    return monthPosition == 3 || monthPosition == 5 || monthPosition == 8 || monthPosition == 10;
}

// The year comes from the year list and always converts; text that does not is read as
// a year without a leap day, so a doubtful 29 February is refused rather than accepted.
long long yearFromText(std::string_view text)
{
    long long year = 1;
    const char *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, year);
    if (ec != std::errc() || ptr != end)
        return 1;
    return year;
}

} // namespace

EntryVerdict CheckBirthEntry(const BirthEntry &entry)
{
    if (entry.firstName.empty())
        return {1, "Please Enter Your First Name", EntryField::FirstName};
    if (entry.lastName.empty())
        return {2, "Please Enter Your Last Name", EntryField::LastName};
    if (entry.dayText.empty())
        return {3, "Please Specify Your Birth Date", EntryField::Day};
    if (entry.monthText.empty())
        return {4, "Please Specify Your Birth Month", EntryField::Month};
    if (entry.yearText.empty())
        return {5, "Please Specify Your Birth Year", EntryField::Year};

    if (entry.monthPosition == kFebruary) {
        const int lastDayPosition = IsLeapYear(yearFromText(entry.yearText)) ? 28 : 27;
        if (entry.dayPosition > lastDayPosition)
            return {6, "Please Enter Correct Date Or Month!", EntryField::None};
    }
    if (hasThirtyDays(entry.monthPosition) && entry.dayPosition == 30)
        return {7, "Please Enter Correct Date Or Month !", EntryField::None};

    return {};
}

} // namespace vuzo
