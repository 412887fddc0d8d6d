// Any key code: letters insert their capital, backspace, carriage return and space keep
// their job, everything else is refused with nothing to insert.

#include "FuzzCheck.h"
#include "NameKeyFilter.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::uint32_t raw = 0;
    if (size > 0)
        std::memcpy(&raw, data, size < sizeof raw ? size : sizeof raw);
    const int code = static_cast<int>(raw);

    using Action = vuzo::NameKeyDecision::Action;
    const vuzo::NameKeyDecision decision = vuzo::DecideNameKey(code);

    // The C locale's classification is the reference for what a letter is.
    const bool ascii = code >= 0 && code < 128;
    if (ascii && std::isalpha(code)) {
        FUZZ_CHECK(decision.action == Action::Insert, "letter %d not inserted", code);
        FUZZ_CHECK(decision.character == static_cast<char>(std::toupper(code)), "letter %d inserted as %d", code,
                   decision.character);
    } else if (code == 8 || code == 13 || code == 32) {
        FUZZ_CHECK(decision.action == Action::PassOn, "control key %d not passed on", code);
        FUZZ_CHECK(decision.character == 0, "control key %d carries character %d", code, decision.character);
    } else {
        FUZZ_CHECK(decision.action == Action::Refuse, "code %d not refused", code);
        FUZZ_CHECK(decision.character == 0, "refused code %d carries character %d", code, decision.character);
    }
    return 0;
}
