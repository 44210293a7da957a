#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "lib/calendar/day_number.h"
#include "optmodel/option_code.h"

namespace zqr {

inline constexpr int kMaxListedOptions = 243;
inline constexpr int kMaxTableRows = 244;
inline constexpr std::int16_t kStandardMultiplier = 100;

// One option with its quote of a day. A price of 0 is no price.
struct OptionPriceEntry {
    std::string code;
    OptionSortKey key;
    float bid = 0.0F;
    float ask = 0.0F;
    std::int32_t volume = 0;
    std::int32_t open_interest = 0;
    std::int16_t multiplier = kStandardMultiplier;  // shares to a contract; not kept in the price file

    bool is_quoted() const { return bid > 0 && ask > 0; }
};

// A ticker's options on one day, at most kMaxTableRows of them.
using OptionPriceTable = std::vector<OptionPriceEntry>;

// The latest expiration, seen from a day, that is neither too near nor too far for the searches; 0 for none.
DayNumber opt_latest_expiry(std::span<const OptionPriceEntry> options, DayNumber day);

}  // namespace zqr
