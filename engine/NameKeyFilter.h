#pragma once

namespace vuzo {

// What the name boxes do with a typed character code.
struct NameKeyDecision {
    enum class Action {
        Insert, // insert `character` (letters, always as a capital)
        PassOn, // backspace, carriage return and space keep their normal job
        Refuse, // "Please Enter Only Alphabet", nothing inserted
    };
    Action action = Action::Refuse;
    char character = 0;
};

inline constexpr char kOnlyAlphabetMessage[] = "Please Enter Only Alphabet";

constexpr NameKeyDecision DecideNameKey(int code)
{
    if (code >= 'A' && code <= 'Z')
        return {NameKeyDecision::Action::Insert, static_cast<char>(code)};
    if (code >= 'a' && code <= 'z')
        return {NameKeyDecision::Action::Insert, static_cast<char>(code - 32)};
    if (code == 8 || code == 13 || code == 32)
        return {NameKeyDecision::Action::PassOn, 0};
    return {NameKeyDecision::Action::Refuse, 0};
}

} // namespace vuzo
