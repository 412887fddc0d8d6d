// Any entry gets a verdict: a check number 0..7, a message exactly when a check failed, the
// checks taken in their order, and the focus on the control the failed check names.
//
// Input: day position and month position as two 32-bit numbers, then the first, middle and
// last name and the day, month and year text, separated by 0xFF bytes.

#include "BirthEntry.h"
#include "FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

int takeNumber(const std::uint8_t *&data, std::size_t &size)
{
    std::uint32_t raw = 0;
    const std::size_t taken = size < sizeof raw ? size : sizeof raw;
    if (taken == 0)
        return 0;
    std::memcpy(&raw, data, taken);
    data += taken;
    size -= taken;
    return static_cast<int>(raw);
}

std::string takeText(const std::uint8_t *&data, std::size_t &size)
{
    std::size_t length = 0;
    while (length < size && data[length] != 0xFF)
        ++length;
    if (length == 0 && size == 0)
        return {};
    std::string text(reinterpret_cast<const char *>(data), length);
    const std::size_t taken = length < size ? length + 1 : length;
    data += taken;
    size -= taken;
    return text;
}

// The year when the text is a plain decimal number small enough to be sure of; -1 otherwise.
long long plainYear(std::string_view text)
{
    if (text.empty() || text.size() > 9)
        return -1;
    long long year = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return -1;
        year = year * 10 + (c - '0');
    }
    return year;
}

bool leap(long long year)
{
    if (year % 400 == 0)
        return true;
    if (year % 100 == 0)
        return false;
    return year % 4 == 0;
}

vuzo::EntryField focusFor(int check)
{
    switch (check) {
    case 1:
        return vuzo::EntryField::FirstName;
    case 2:
        return vuzo::EntryField::LastName;
    case 3:
        return vuzo::EntryField::Day;
    case 4:
        return vuzo::EntryField::Month;
    case 5:
        return vuzo::EntryField::Year;
    default:
        return vuzo::EntryField::None;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    vuzo::BirthEntry entry;
    entry.dayPosition = takeNumber(data, size);
    entry.monthPosition = takeNumber(data, size);
    entry.firstName = takeText(data, size);
    entry.middleName = takeText(data, size);
    entry.lastName = takeText(data, size);
    entry.dayText = takeText(data, size);
    entry.monthText = takeText(data, size);
    entry.yearText = takeText(data, size);

    const vuzo::EntryVerdict verdict = vuzo::CheckBirthEntry(entry);
    const int check = verdict.failedCheck;

    FUZZ_CHECK(check >= 0 && check <= 7, "check number %d", check);
    FUZZ_CHECK(verdict.message.empty() == (check == 0), "check %d with message of %zu characters", check,
               verdict.message.size());
    FUZZ_CHECK(verdict.accepted() == (check == 0), "check %d, accepted %d", check, verdict.accepted());
    FUZZ_CHECK(verdict.focus == focusFor(check), "check %d moves the focus to field %d", check,
               static_cast<int>(verdict.focus));

    // The middle name is never checked.
    vuzo::BirthEntry withoutMiddle = entry;
    withoutMiddle.middleName.clear();
    FUZZ_CHECK(vuzo::CheckBirthEntry(withoutMiddle).failedCheck == check, "middle name changed check %d", check);

    // Missing entries are reported first, in the order of the window.
    const std::string *const required[] = {&entry.firstName, &entry.lastName, &entry.dayText, &entry.monthText,
                                           &entry.yearText};
    for (int position = 0; position < 5; ++position) {
        if (required[position]->empty()) {
            FUZZ_CHECK(check == position + 1, "entry %d missing, check %d failed", position + 1, check);
            return 0;
        }
    }

    // A complete entry is refused only for a day its month does not have. Positions count
    // from 0: day position 28 is the 29th, month position 1 is February.
    const int day = entry.dayPosition;
    const int month = entry.monthPosition;
    if (month == 1) {
        FUZZ_CHECK(check == 0 || check == 6, "February entry refused by check %d", check);
        if (day > 28)
            FUZZ_CHECK(check == 6, "day position %d of February accepted", day);
        if (day < 28)
            FUZZ_CHECK(check == 0, "day position %d of February refused", day);
        const long long year = plainYear(entry.yearText);
        if (day == 28 && year >= 0)
            FUZZ_CHECK((check == 0) == leap(year), "29 February %lld: check %d", year, check);
    } else if (day == 30 && (month == 3 || month == 5 || month == 8 || month == 10)) {
        FUZZ_CHECK(check == 7, "31st of month position %d: check %d", month, check);
    } else {
        FUZZ_CHECK(check == 0, "day position %d of month position %d refused by check %d", day, month, check);
    }
    return 0;
}
