/*
 * Finds the latest usable expiration among a day's options.
 */
#include "optmodel/option_table.h"

#include <algorithm>

#include "optmodel/expiration.h"

namespace zqr {

DayNumber opt_latest_expiry(std::span<const OptionPriceEntry> options, DayNumber day) {
    DayNumber latest = 0;
    for (const OptionPriceEntry& option : options) {
        const Expiry expiry = opt_years_to_expiry(option.key.month, day);
        // Strictly above the minimum, up to and including the maximum; otherwise the expiry is
        // ignored.
        if (expiry.years > kMinYearsToExpiry && expiry.years <= kMaxYearsToExpiry) {
            latest = std::max(latest, expiry.day);
        }
    }
    return latest;
}

}  // namespace zqr
