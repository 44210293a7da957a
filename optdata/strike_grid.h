#pragma once

// The standard strikes: every 2.50 up to 25, and every 5 from there on.

#include <cstdint>
#include <vector>

#include "optmodel/option_type.h"

namespace zqr::optdata {

// In hundredths.
using Strike = std::int32_t;

inline constexpr Strike kLowestStrike = 250;

Strike opt_strike_of(double price);

constexpr double opt_strike_price(Strike strike) {
    return strike / 100.0;
}

// The nearest standard strike at or below a price, and at or above it. A price of 27.50 is not moved down.
Strike opt_align_down(double price);
Strike opt_align_up(double price);

// Both 0 for no strikes at all.
struct StrikeRange {
    Strike low = 0;
    Strike high = 0;

    bool operator==(const StrikeRange&) const = default;
};

// The strikes worth following at a closing price. They reach further out of the money than into it.
StrikeRange opt_propose_strikes(double close, OptionType type);

// A range of 100 would hold two strikes with the same code letter.
enum class RangeFault { None, OneEndMissing, LowAboveHigh, TooWide };
RangeFault opt_check_range(const StrikeRange& range);

// The standard strikes within a range, ascending.
std::vector<Strike> opt_strikes_within(const StrikeRange& range);

}  // namespace zqr::optdata
