#pragma once

#include "SunSign.h"

#include <string_view>

namespace vuzo {

// One sign's record. Every text is a UTF-8 constant owned by the catalogue.
struct SignProfile {
    std::string_view sign;
    std::string_view element;
    std::string_view number;
    std::string_view day;
    std::string_view compatibility;
    std::string_view birthStone;
    std::string_view positiveTraits;
    std::string_view negativeTraits;
    int pictureNumber = 0; // 1-based position in the sign-picture list
    std::string_view vuzoProfile;
};

// Total, read-only lookup: every sign has a record and every field is non-empty.
const SignProfile &SunSignCatalogue(SunSign sign);

} // namespace vuzo
