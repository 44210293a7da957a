/*
 * Prices are moved onto a grid of strikes whose step changes at 25, and ranges are proposed,
 * checked and listed on that grid. Strikes are integers in hundredths, so stepping and comparing
 * are exact; doubles occur only where a price comes in or goes out. A proposal starts at the grid
 * strikes around the close and steps outwards on both sides.
 */
#include "optdata/strike_grid.h"

#include <algorithm>
#include <cmath>

#include "lib/numbers/saturate.h"

namespace zqr::optdata {
namespace {

constexpr Strike kNarrowStep = 250, kWideStep = 500;
constexpr Strike kWideStepsFrom = 2500;
constexpr Strike kMaxRangeWidth = 10'000;

// Where aligning changes from the narrow step to the wide one.
constexpr Strike kDownPivot = kWideStepsFrom + kNarrowStep;
// Above 22.50 the next strike up is 25, a multiple of both steps, so the wide step already works
// from there: 23 gives 4.6 steps, rounded up to 5, or 25.
constexpr Strike kUpPivot = kWideStepsFrom - kNarrowStep;

// No price file holds more, and stepping from here cannot overflow.
constexpr double kMaxPrice = 1e7;

// A strike this near the close does not count as one of those proposed.
constexpr double kNearTheMoney = 1.0;

// How many strikes are proposed on either side of the close.
struct Reach {
    int in_the_money = 0;
    int out_of_the_money = 0;
};
constexpr double kHighPrice = 125.0;
constexpr Reach kUsualReach{2, 4}, kHighPriceReach{4, 9};

template <typename Round>
Strike align(double price, Strike pivot, Round round) {
    // The pivot itself would be moved by the wide step, 22.50 up to 25, so it is returned as it
    // is.
    if (opt_strike_of(price) == pivot) return pivot;
    const double hundredths = 100 * std::min(price, kMaxPrice);
    const Strike step = hundredths < pivot ? kNarrowStep : kWideStep;
    return saturate<Strike>(round(hundredths / step)) * step;
}

Strike step_up(Strike strike) {
    // 25 already steps to 30, while 22.50 steps to 25.
    return strike + (strike >= kWideStepsFrom ? kWideStep : kNarrowStep);
}

Strike step_down(Strike strike) {
    // The wide step starts only at 30, because 25 steps down to 22.50. The result never falls
    // below the lowest strike.
    return std::max(strike - (strike >= kWideStepsFrom + kWideStep ? kWideStep : kNarrowStep), kLowestStrike);
}

// The aligned strike counts as the first unless it is near the money. For 52 and a count of 2 the
// strikes are 50 and 45; for 50.50 the 50 is extra, and the result is 40.
Strike strike_below(double close, int count) {
    Strike strike = opt_align_down(close);
    if (close - opt_strike_price(strike) < kNearTheMoney) ++count;
    while (--count > 0) strike = step_down(strike);
    return strike;
}

Strike strike_above(double close, int count) {
    Strike strike = opt_align_up(close);
    if (opt_strike_price(strike) - close < kNearTheMoney) ++count;
    while (--count > 0) strike = step_up(strike);
    return strike;
}

}  // namespace

Strike opt_strike_of(double price) {
    // Rounded, not cut off: 1.15 * 100 is slightly below 115 in floating point.
    return round_to<Strike>(price * 100);
}

Strike opt_align_down(double price) {
    return align(price, kDownPivot, [](double steps) { return std::floor(steps); });
}

Strike opt_align_up(double price) {
    return align(price, kUpPivot, [](double steps) { return std::ceil(steps); });
}

StrikeRange opt_propose_strikes(double close, OptionType type) {
    const auto [inside, outside] = close < kHighPrice ? kUsualReach : kHighPriceReach;
    const bool is_call = type == OptionType::Call;
    // At 52 the calls run from 45 to 70 and the puts from 35 to 60.
    return {strike_below(close, is_call ? inside : outside), strike_above(close, is_call ? outside : inside)};
}

RangeFault opt_check_range(const StrikeRange& range) {
    // The missing end is tested first, or a low strike without a high one would be reported as low
    // above high.
    if ((range.low == 0) != (range.high == 0)) return RangeFault::OneEndMissing;
    if (range.low > range.high) return RangeFault::LowAboveHigh;
    return range.high - range.low >= kMaxRangeWidth ? RangeFault::TooWide : RangeFault::None;
}

std::vector<Strike> opt_strikes_within(const StrikeRange& range) {
    std::vector<Strike> strikes;
    if (range.low == 0) return strikes;
    // Both ends move inwards: 20 to 30 gives 20, 22.50, 25 and 30, while 26 to 27 gives nothing.
    const Strike high = opt_align_down(opt_strike_price(range.high));
    for (Strike strike = opt_align_up(opt_strike_price(range.low)); strike <= high;
         strike = step_up(strike)) {
        strikes.push_back(strike);
    }
    return strikes;
}

}  // namespace zqr::optdata
