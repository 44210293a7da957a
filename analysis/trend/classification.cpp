/*
 * Gives each judged day a trend state by carrying the current state and its age from day to day.
 * The beliefs drawn from the market or stock rules are asked first; if they are not convinced of
 * something new, the ADX slope, the mid average, the average spread and the accumulation slope
 * decide. Which of these count depends on the state being left. The result of day k is stored for
 * day k + 1.
 */
#include "analysis/trend/classification.h"

#include <optional>

#include "analysis/trend/market_rules.h"
#include "analysis/trend/stock_rules.h"

namespace zqr::analysis {
namespace {

using enum TrendState;

constexpr double kConvinced = 0.915;
constexpr double kStronglyConvinced = 0.955;

// The daily rise of the ADX that starts a trend, that ends one, and that does either for a strong one.
constexpr double kStartingAdxSlope = 1.0;
constexpr double kEndingAdxSlope = 1.5;
constexpr double kSteepAdxSlope = 2.0;

// The indicators leave a younger state alone.
constexpr int kAgeToEnd = 5;
// A state adopted on day k has age 1 when day k + 1 is judged. Its strength can thus change from
// day k + 4, and the trend can end from day k + 5.
constexpr int kAgeToChangeStrength = 4;

constexpr int kAccumulationSlopeDays = 10;

struct Signs {
    double adx_slope;
    Lookback average;
    Lookback spread;
    Lookback accumulation_slope;
    bool may_end;
    bool may_change_strength;
};

// Rules that are convinced decide before any indicator. They never take the strength from a trend they agree
// with, and leave it to the indicators when they only confirm it.
std::optional<TrendState> state_by_beliefs(TrendState state, const TrendBeliefs& beliefs) {
    // With a belief in down of 0.93, Up becomes Down while Down is left to the indicators; with
    // 0.96, Down becomes StrongDown. No age is asked for, so a one-day-old state can be
    // overturned. The beliefs sum to 1, so up and down cannot both be convinced, and testing down
    // first favours neither.
    if (state != StrongDown) {
        if (beliefs.down >= kStronglyConvinced) return StrongDown;
        if (beliefs.down >= kConvinced && state != Down) return Down;
    }
    if (state != StrongUp) {
        if (beliefs.up >= kStronglyConvinced) return StrongUp;
        if (beliefs.up >= kConvinced && state != Up) return Up;
    }
    return std::nullopt;
}

TrendState after_none(const Signs& signs) {
    // The ADX tells how strong a trend is, not its direction, which the mid average supplies. A
    // slope of 1.5 with a rising average gives Up, 2.5 gives StrongUp.
    const bool strong = signs.adx_slope > kSteepAdxSlope;
    if (signs.adx_slope > kStartingAdxSlope && signs.average.rose()) return strong ? StrongUp : Up;
    if (signs.adx_slope > kStartingAdxSlope && signs.average.fell()) return strong ? StrongDown : Down;
    return None;
}

// An up trend ends when the ADX slope reaches its threshold, a down trend only when the slope passes it.

TrendState after_up(const Signs& signs) {
    if (signs.may_end && signs.adx_slope >= kEndingAdxSlope && signs.average.fell()) return None;
    // Reached when the average has not fallen or the slope is below kEndingAdxSlope. The trend
    // then reverses without passing through None.
    if (signs.may_end && signs.adx_slope > 0 && signs.spread.today() < 0 && signs.spread.fell()) return Down;
    return signs.may_change_strength && signs.accumulation_slope.rose_for(2) ? StrongUp : Up;
}

TrendState after_strong_up(const Signs& signs) {
    // The indicators never turn a strong trend straight into its opposite: it ends in None or
    // weakens to Up. Only the beliefs can reverse it in one step.
    if (signs.may_end && signs.adx_slope >= kSteepAdxSlope && signs.average.fell()) return None;
    return signs.may_change_strength && signs.accumulation_slope.fell_for(2) ? Up : StrongUp;
}

TrendState after_down(const Signs& signs) {
    if (signs.may_end && signs.adx_slope > kEndingAdxSlope && signs.average.rose()) return None;
    if (signs.may_end && signs.adx_slope > 0 && signs.spread.today() > 0 && signs.spread.rose()) return Up;
    return signs.may_change_strength && signs.accumulation_slope.fell_for(2) ? StrongDown : Down;
}

TrendState after_strong_down(const Signs& signs) {
    if (signs.may_end && signs.adx_slope > kSteepAdxSlope && signs.average.rose()) return None;
    return signs.may_change_strength && signs.accumulation_slope.rose_for(2) ? Down : StrongDown;
}

}  // namespace

TrendState trd_next_state(const TrendRun& run, const TrendBeliefs& beliefs, const RatedDay& day) {
    if (const std::optional<TrendState> state = state_by_beliefs(run.state, beliefs)) return *state;

    const Signs signs{
        .adx_slope = day.series.adx_slope5[day.k],
        .average = day.of(day.series.mid_average),
        .spread = day.of(day.series.fast_slow_spread),
        .accumulation_slope = day.of(day.series.accumulation_slope10),
        .may_end = run.age >= kAgeToEnd,
        .may_change_strength = run.age >= kAgeToChangeStrength,
    };
    switch (run.state) {
    case Up: return after_up(signs);
    case StrongUp: return after_strong_up(signs);
    case Down: return after_down(signs);
    case StrongDown: return after_strong_down(signs);
    case None: break;
    }
    return after_none(signs);
}

void trd_classify_days(TickerKind kind, const PriceHistory& prices, TrendWorkspace& workspace) {
    const bool market = kind == TickerKind::Index;
    if (!market) {
        // Has to be filled before the loop, since trd_next_state reads it on every day the beliefs
        // leave open. For an index it is left as the workspace has it.
        workspace.accumulation_slope10 =
            trd_calc_slope_series(kAccumulationSlopeDays, workspace.accumulation);
    }

    TrendRun run;
    // The loop writes from the following day on, so the first judged day gets the starting state
    // here.
    workspace.trend_state[kFirstJudgedDay] = run.state;
    for (int k = kFirstJudgedDay; k < kRatedDays; ++k) {
        const RatedDay day{prices, workspace, k};
        const TrendBeliefs beliefs = market ? trd_apply_market_rules(day) : trd_apply_stock_rules(day);
        const TrendState state = trd_next_state(run, beliefs, day);
        // The right side is built from the old run before it is replaced. An unchanged state grows
        // a day older; a new one, even one that differs only in strength, starts again at 1.
        run = {.state = state, .age = state == run.state ? run.age + 1 : 1};
        // The last pass writes place kRatedDays, so the series needs one place more than there are
        // rated days.
        workspace.trend_state[k + 1] = state;
    }
}

}  // namespace zqr::analysis
