#pragma once

#include <string>
#include <string_view>

namespace vuzo {

// Snapshot of the main window's entry. List selections are read by position; a list
// without a selection has empty text.
struct BirthEntry {
    std::string firstName;
    std::string middleName; // optional, never checked
    std::string lastName;
    std::string dayText;
    std::string monthText;
    std::string yearText;
    int dayPosition = 0;   // 0 = day 1 ... 30 = day 31
    int monthPosition = 0; // 0 = January ... 11 = December
};

// The control that takes the focus after a failed check.
enum class EntryField {
    None, // the focus stays where it was
    FirstName,
    LastName,
    Day,
    Month,
    Year,
};

struct EntryVerdict {
    int failedCheck = 0; // 0 when the entry is accepted, else 1..7
    std::string_view message;
    EntryField focus = EntryField::None;

    constexpr bool accepted() const { return failedCheck == 0; }
};

// Runs the seven checks in order and answers the first that fails.
EntryVerdict CheckBirthEntry(const BirthEntry &entry);

// Gregorian rule: divisible by 4, except century years not divisible by 400.
constexpr bool IsLeapYear(long long year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

} // namespace vuzo
