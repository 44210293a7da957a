/*
 * Judges one rated day of a stock and combines the results into beliefs. Most rules are functions
 * that look at the day and answer with a Situation, which a table turns into one of two codes. The
 * phase of the mid average and a turn of the money flow index yield their codes directly. A place
 * in the results is written only when its rule fires, except for the phase, whose code is stored
 * in any case. Throughout, the first situation and the first weight belong to the upward reading.
 */
#include "analysis/trend/stock_rules.h"

#include <algorithm>
#include <array>

namespace zqr::analysis {
namespace {

// --- The averages

TrendRuleCode average_phase_code(const RatedDay& day) {
    // Slowing and turning down share one code. The enumerators start at 1, so the 0 of a series
    // that was never filled matches no case and ends as not fired.
    switch (day.series.average_phase[day.k]) {
    case AveragePhase::TurningUp: return 4518;
    case AveragePhase::Rising: return 2533;
    case AveragePhase::RiseSlowing:
    case AveragePhase::TurningDown: return 1750;
    case AveragePhase::Falling: return 3325;
    case AveragePhase::FallSlowing: return 4321;
    }
    return kNotFired;
}

// Today's comparison accepts equality and yesterday's does not, so a crossing is reported once.
// With the average at 50, closes of 49, 50 and 51 give the first situation on the second day, when
// the close lands on the average, and nothing on the third, since 50 is not below 50.
Situation close_crosses(Lookback close, Lookback average) {
    return either(close.today() >= average.today() && close.yesterday() < average.yesterday(),
                  close.today() <= average.today() && close.yesterday() > average.yesterday());
}

Situation close_crosses_mid_average(const RatedDay& day) {
    return close_crosses(day.close(), day.of(day.series.mid_average));
}

Situation close_crosses_slow_average(const RatedDay& day) {
    return close_crosses(day.close(), day.of(day.series.slow_average));
}

Situation close_crosses_fast_average(const RatedDay& day) {
    return close_crosses(day.close(), day.of(day.series.fast_average));
}

Situation spread_keeps_moving(const RatedDay& day) {
    const Lookback spread = day.of(day.series.fast_slow_spread);
    return either(spread.rose_for(2), spread.fell_for(2));
}

// --- The price

Situation stochastic_leaves_extreme(const RatedDay& day) {
    // The stochastic alone does not fire the rule: the spread of the averages has to move the same
    // way on that day.
    const Lookback stochastic = day.of(day.series.stochastic);
    const Lookback spread = day.of(day.series.fast_slow_spread);
    return either(stochastic.rose_to(kOversold) && spread.rose(),
                  stochastic.fell_to(kOverbought) && spread.fell());
}

Situation gap_up_or_down(const RatedDay& day) {
    constexpr double kLeastGap = 0.25;  // an amount, whatever the price
    // The whole range of the day has to clear yesterday's by more than the least gap. After a high
    // of 50, a low of 50.25 is no gap yet, but a low of 50.50 is.
    const bool gap_up = day.low().today() > day.high().yesterday() + kLeastGap;
    const bool gap_down = day.high().today() < day.low().yesterday() - kLeastGap;
    return either(gap_up, gap_down);
}

// --- A month's high or low that an indicator does not bear out

Situation extreme_without_obv(const RatedDay& day) {
    return unconfirmed_extreme(day.close(), day.of(day.series.obv_rated));
}

Situation extreme_against_accumulation(const RatedDay& day) {
    return extreme_against_sign(day.close(), day.close(), day.of(day.series.accumulation));
}

Situation extreme_against_spread(const RatedDay& day) {
    return extreme_against_sign(day.close(), day.close(), day.of(day.series.fast_slow_spread));
}

// --- The half-year channels

// How far a day stays from either edge of its channel: 0 on the edge.
struct ChannelRoom {
    float above = 0.0F;
    float below = 0.0F;
};

// Measured from the day's high and low, not its close, so a day that only touches the edge has no
// room left there. The channel's window ends on the day itself, so a day that sets the extreme
// yields exactly 0, and the rules can compare with 0 without a tolerance.
ChannelRoom price_room(const RatedDay& day) {
    return {.above = day.series.price_channel_high[day.k] - day.high().today(),
            .below = day.low().today() - day.series.price_channel_low[day.k]};
}

ChannelRoom obv_room(const RatedDay& day) {
    const float obv = day.series.obv_rated[day.k];
    return {.above = day.series.obv_channel_high[day.k] - obv,
            .below = obv - day.series.obv_channel_low[day.k]};
}

// The low comes first here: a price at the bottom of its channel while the volume line holds above
// its own bottom gets the same code as a price at the top on heavy volume in the next rule.
Situation price_breakout_without_obv(const RatedDay& day) {
    const ChannelRoom price = price_room(day);
    const ChannelRoom obv = obv_room(day);
    return either(price.below == 0 && obv.below > 0, price.above == 0 && obv.above > 0);
}

Situation price_breakout_on_heavy_volume(const RatedDay& day) {
    constexpr double kHeavyTimesAverage = 2.0;
    const bool heavy = day.volume() > kHeavyTimesAverage * day.series.volume_average[day.k];
    const ChannelRoom price = price_room(day);
    return either(heavy && price.above == 0, heavy && price.below == 0);
}

// The reverse of the rule without volume support: the volume line is at its edge while the price
// still has room on the same side.
Situation obv_breakout_ahead_of_price(const RatedDay& day) {
    const ChannelRoom price = price_room(day);
    const ChannelRoom obv = obv_room(day);
    return either(price.above > 0 && obv.above == 0, price.below > 0 && obv.below == 0);
}

// --- The money flow index

constexpr float kMiddleFlow = 50.0F;
constexpr float kLowestPeak = 70.0F;
constexpr float kHighestTrough = 30.0F;

// In whole percent.
struct TurnWeights {
    int with = 0;
    int against = 0;
};

// The further from the middle the index turns, the more the turn weighs.
TurnWeights weights_of_turn(float distance) {
    constexpr double kBaseWeight = 0.33;
    constexpr double kWeightPerPoint = 0.02;
    constexpr float kMostPoints = 30.0F;
    constexpr float kRestPerAgainst = 3.0F;

    // A peak of 75 lies 25 from the middle, so it weighs 0.33 + 0.02 * 25 = 0.83 with the turn and
    // (1 - 0.83) / 3, about 0.057, against it. The cap holds the first weight at 0.93. Without it,
    // a distance of 50 would give 1.33 and make the second weight negative.
    const auto with = static_cast<float>(kBaseWeight + kWeightPerPoint * std::min(distance, kMostPoints));
    const float against = (1 - with) / kRestPerAgainst;
    const auto percent = [](double weight) { return saturate<int>(weight * kToPercent); };
    return {.with = percent(with), .against = percent(against)};
}

// Looks for a turn two days back, so that the two days since can confirm it. Values of 68, 72, 75,
// 75 and 71 make 75 a peak: no fall led up to it, the next day did not rise, and today fell. A
// trough is the mirror image. A turn at exactly 70 or 30 does not count.
TrendRuleCode money_flow_turn_code(const RatedDay& day) {
    const Lookback flow = day.of(day.series.money_flow_index);
    const Lookback turn = flow.before().before();
    if (turn.today() > kLowestPeak && turn.never_fell_for(2) && !flow.before().rose() && flow.fell()) {
        const TurnWeights peak = weights_of_turn(turn.today() - kMiddleFlow);
        // The upward weight goes first, so a peak passes its smaller weight there and a trough its
        // larger one.
        return trd_encode_rule_code(peak.against, peak.with);
    }
    if (turn.today() < kHighestTrough && turn.never_rose_for(2) && !flow.before().fell() && flow.rose()) {
        const TurnWeights trough = weights_of_turn(kMiddleFlow - turn.today());
        return trd_encode_rule_code(trough.with, trough.against);
    }
    return kNotFired;
}

Situation money_flow_leaves_extreme(const RatedDay& day) {
    const Lookback flow = day.of(day.series.money_flow_index);
    return either(flow.crossed_above(kOversold), flow.crossed_below(kOverbought));
}

// --- The rule set

struct StockRule {
    // The index in the results that this rule may write.
    int place = 0;
    Situation (*situation)(const RatedDay&) = nullptr;
    TrendRuleCode first = kNotFired;
    TrendRuleCode second = kNotFired;
};

constexpr int kPlaces = 15;
// Not in the table below, because the phase gives a code of its own instead of a Situation.
constexpr int kPhasePlace = 0;
constexpr int kMoneyFlowPlace = 14;

// Each row needs a place of its own below kPlaces, since a later row would overwrite an earlier
// one at the same place. The codes follow the order in which the function passes its two cases to
// either(), so swapping those cases reverses the rule.
constexpr std::array kRules = std::to_array<StockRule>({
    {1, close_crosses_mid_average, 4720, 2047},
    {2, close_crosses_slow_average, 4720, 2047},
    {3, close_crosses_fast_average, 4720, 2047},
    {4, run_on_growing_volume, 4720, 2047},
    {5, stochastic_leaves_extreme, 7010, 1070},
    {6, extreme_without_obv, 9003, 390},
    {7, gap_up_or_down, 7015, 1570},
    {8, extreme_against_accumulation, 9003, 390},
    {9, extreme_against_spread, 9003, 390},
    {10, price_breakout_without_obv, 7015, 1570},
    {11, price_breakout_on_heavy_volume, 7015, 1570},
    {12, obv_breakout_ahead_of_price, 7015, 1570},
    {13, spread_keeps_moving, 7010, 1070},
    {kMoneyFlowPlace, money_flow_leaves_extreme, 8510, 1085},
});

}  // namespace

RuleResults trd_fire_stock_rules(const RatedDay& day) {
    RuleResults results = trd_init_rule_results(kPlaces);
    results[kPhasePlace] = average_phase_code(day);
    for (const StockRule& rule : kRules) {
        const Situation situation = rule.situation(day);
        // The place keeps its initial value.
        if (situation == Situation::Neither) continue;
        results[rule.place] = situation == Situation::First ? rule.first : rule.second;
    }
    // A peak or a trough of the money flow says more than a crossing.
    if (const TrendRuleCode turn = money_flow_turn_code(day); turn != kNotFired) {
        // Has to come after the loop, which may already have written the code of a crossing here.
        results[kMoneyFlowPlace] = turn;
    }
    return results;
}

TrendBeliefs trd_apply_stock_rules(const RatedDay& day) {
    return trd_combine_rule_evidence(trd_fire_stock_rules(day));
}

}  // namespace zqr::analysis
