#pragma once

#include <string_view>

namespace zqr {

// The messages of the dialogs that the option programs share.
inline constexpr std::string_view kLibraryHelpFile = "ZQRLIB.MSG";

enum class LibraryHelp {
    RolloverAll = 3,
    VolatilityReminder = 4,
    PricingDay = 5,
    NoVolatility = 6,
};

}  // namespace zqr
