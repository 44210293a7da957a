/*
 * Judges one day of the market by testing its indicator series for set situations and turning each
 * hit into a code. A situation function answers First, Second or Neither and knows nothing of
 * codes; the table pairs it with two rows of them, and the day's directional movement picks the
 * column. One rule stands outside the table because it chooses its code itself. Every rule has a
 * fixed place in the results, which are then combined into beliefs. The day is only read: its
 * series must be filled beforehand, and k must leave room for the days that the rules look back.
 */
#include "analysis/trend/market_rules.h"

#include <algorithm>
#include <array>

#include "analysis/trend/indicators.h"

namespace zqr::analysis {
namespace {

// --- The directional movement

enum class MarketDirection { Falling = -1, None = 0, Rising = 1 };

// The market has a direction only while its ADX climbs.
MarketDirection market_direction(const RatedDay& day) {
    constexpr float kClimbingAdxSlope = 1.0F;
    // A slope of exactly 1 is not yet a climb. Past this line only a fall of the average is asked
    // for, so an unchanged average counts as rising.
    if (day.series.adx_slope5[day.k] <= kClimbingAdxSlope) return MarketDirection::None;
    return day.of(day.series.mid_average).fell() ? MarketDirection::Falling : MarketDirection::Rising;
}

// Only a change of side counts, not one of strength: Unclear to StrongUp gives First, but Up to
// StrongUp gives Neither. A jump from Down straight to Up also gives First.
Situation direction_changes(const RatedDay& day) {
    using enum DmiDirection;
    const auto up = [](DmiDirection direction) { return direction == Up || direction == StrongUp; };
    const auto down = [](DmiDirection direction) { return direction == Down || direction == StrongDown; };
    const DmiDirection today = day.series.dmi_direction[day.k];
    const DmiDirection yesterday = day.series.dmi_direction[day.k - 1];
    return either(up(today) && !up(yesterday), down(today) && !down(yesterday));
}

Situation strong_trend_gives_way(const RatedDay& day) {
    const TrendWorkspace& series = day.series;
    const bool all_fell = day.of(series.fast_slow_spread).fell() && day.of(series.di_spread).fell() &&
                          day.of(series.accumulation).fell() && day.of(series.mcclellan).fell();
    // The first situation is never reported, so this rule's first row in the table holds only
    // zeros. All four series must have fallen since yesterday; a single one that held its value
    // blocks the rule.
    return either(false, market_direction(day) == MarketDirection::None &&
                             day.of(series.adx).crossed_below(kStrongAdx) && all_fell);
}

// --- The mid average

Situation close_stays_far_from_average(const RatedDay& day) {
    constexpr float kFarAbove = 103.5F, kFarBelow = 96.5F;
    const Lookback percent = day.of(day.series.close_to_mid);
    // The braces matter: from a list std::minmax returns copies, while its two-argument form would
    // return references to temporaries that are gone by the next line. The list covers four days,
    // today included. With 104, 105, 103.6 and 106 the least is 103.6, which gives First; one day
    // at 103 would prevent it.
    const auto [least, most] = std::minmax({percent.ago(3), percent.ago(2), percent.ago(1), percent.ago(0)});
    return either(least >= kFarAbove, most <= kFarBelow);
}

Situation close_crosses_average_with_accumulation(const RatedDay& day) {
    constexpr float kOnAverage = 100.0F;
    const Lookback percent = day.of(day.series.close_to_mid);
    const Lookback slope = day.of(day.series.accumulation_slope10);
    // A close that stops exactly on the average hides the crossing: for 99, 100, 101 neither the
    // second day nor the third counts, since both sides of a crossing must be clear of the level.
    return either(percent.crossed_above(kOnAverage) && slope.rose(),
                  percent.crossed_below(kOnAverage) && slope.fell());
}

// Both situations speak for a rise.
Situation average_bottoms_out(const RatedDay& day) {
    const AveragePhase phase = day.series.average_phase[day.k];
    return either(phase == AveragePhase::TurningUp, phase == AveragePhase::FallSlowing);
}

// The average tops out or falls, with on-balance volume lower than half a year ago.
TrendRuleCode weak_average_on_lost_volume_code(const RatedDay& day) {
    const Lookback obv = day.of(day.series.obv_line);
    // Volume equal to that of the earlier day does not count as lost, so the rule needs a real
    // drop before the phase is looked at.
    if (obv.ago(kChannelDays) <= obv.today()) return kNotFired;
    switch (day.series.average_phase[day.k]) {
    case AveragePhase::RiseSlowing: return 2372;
    case AveragePhase::TurningDown: return 1677;
    case AveragePhase::Falling: return 2570;
    default: return kNotFired;
    }
}

// --- The oscillators of the price

// Within the last two days, and borne out by another series.
Situation stochastic_leaves_extreme(const RatedDay& day, Lookback witness) {
    // Today's value may lie on the threshold, but the earlier one must be beyond it. Since two
    // earlier days are searched, one exit can count twice: for 18, 20, 21 with a rising witness,
    // both the day at 20 and the day at 21 give First. The witness cannot rise and fall at once,
    // so the two situations exclude each other.
    const Lookback stochastic = day.of(day.series.stochastic);
    const auto [least, most] = std::minmax({stochastic.ago(2), stochastic.ago(1)});
    return either(least < kOversold && stochastic.today() >= kOversold && witness.rose(),
                  most > kOverbought && stochastic.today() <= kOverbought && witness.fell());
}

Situation stochastic_turns_with_spread(const RatedDay& day) {
    return stochastic_leaves_extreme(day, day.of(day.series.fast_slow_spread));
}

Situation stochastic_turns_with_accumulation(const RatedDay& day) {
    return stochastic_leaves_extreme(day, day.of(day.series.accumulation_slope10));
}

Situation money_flow_leaves_extreme(const RatedDay& day) {
    constexpr float kLowFlow = 25.0F, kHighFlow = 75.0F;
    const Lookback flow = day.of(day.series.money_flow_index);
    return either(flow.crossed_above(kLowFlow), flow.crossed_below(kHighFlow));
}

// A slope of the accumulation turns against the averages' spread, and a slope of another length goes along.
Situation accumulation_slope_turns(const RatedDay& day) {
    const float spread = day.series.fast_slow_spread[day.k];
    // The slope must still be on the side of the spread when it turns. With a negative spread,
    // slopes of -2, -3 and -2.5 make an upward turn, while -2, -3 and 0.5 do not, because today's
    // slope is no longer below zero.
    const auto turns = [spread](Lookback slope, Lookback witness) {
        return either(spread < 0 && slope.today() < 0 && slope.turned_up() && witness.rose(),
                      spread > 0 && slope.today() > 0 && slope.turned_down() && witness.fell());
    };
    const Lookback slope10 = day.of(day.series.accumulation_slope10);
    const Lookback slope5 = day.of(day.series.accumulation_slope5);
    const Lookback slope3 = day.of(day.series.accumulation_slope3);
    // The order of the pairs does not affect the answer. The sign of the spread admits only First
    // or only Second for all three, and a spread of 0 admits neither.
    for (const Situation situation :
         {turns(slope10, slope5), turns(slope5, slope10), turns(slope5, slope3)}) {
        if (situation != Situation::Neither) return situation;
    }
    return Situation::Neither;
}

// --- A month's high or low that an indicator does not bear out

Situation extreme_against_mcclellan(const RatedDay& day) {
    return extreme_against_sign(day.low(), day.high(), day.of(day.series.mcclellan));
}

Situation extreme_against_volume_spread(const RatedDay& day) {
    // The close serves as both low and high here, whereas the rules on the McClellan and the
    // accumulation take the day's own low and high.
    return extreme_against_sign(day.close(), day.close(), day.of(day.series.volume_spread));
}

Situation extreme_against_accumulation(const RatedDay& day) {
    return extreme_against_sign(day.low(), day.high(), day.of(day.series.accumulation));
}

// A high counts only while the trend is weak.
Situation extreme_without_breadth(const RatedDay& day) {
    constexpr float kWeakAdx = 28.0F;
    const Situation situation = unconfirmed_extreme(day.close(), day.of(day.series.breadth_average));
    // Only the high is dropped. At an ADX of 30 an unconfirmed low still gives First, while an
    // unconfirmed high becomes Neither; at 27 both are kept.
    return situation == Situation::Second && day.series.adx[day.k] >= kWeakAdx ? Situation::Neither
                                                                               : situation;
}

Situation extreme_without_mcclellan(const RatedDay& day) {
    return unconfirmed_extreme(day.close(), day.of(day.series.mcclellan));
}

// --- The breadth

// One of the three breadth series crosses zero to the side where the other two are.
Situation completes_breadth(const RatedDay& day, const IndicatorSeries& crossing) {
    const TrendWorkspace& series = day.series;
    // The crossing series is among the three, which does no harm: once it has crossed above zero
    // it cannot fail the test on the least. If the breadth average goes from -5 to 3 while the
    // others stand at 10 and 40, the least is 3 and the result First. With one of the others at -2
    // it is Neither.
    const auto [least, most] =
        std::minmax({series.breadth_average[day.k], series.volume_spread[day.k], series.mcclellan[day.k]});
    return either(day.of(crossing).crossed_above(0) && least > 0,
                  day.of(crossing).crossed_below(0) && most < 0);
}

Situation breadth_crosses_zero(const RatedDay& day) {
    return completes_breadth(day, day.series.breadth_average);
}

Situation volume_spread_crosses_zero(const RatedDay& day) {
    return completes_breadth(day, day.series.volume_spread);
}

Situation mcclellan_crosses_zero(const RatedDay& day) {
    return completes_breadth(day, day.series.mcclellan);
}

// Both situations speak for a rise.
Situation mcclellan_or_accumulation_turns_upward(const RatedDay& day) {
    const Lookback mcclellan = day.of(day.series.mcclellan);
    const Lookback accumulation = day.of(day.series.accumulation);
    // Arriving at exactly 0 is enough for the series that rises, but the other must already be
    // above 0. If both come up from below to positive values on the same day, both tests hold and
    // First is reported.
    return first_else(mcclellan.rose_to(0) && accumulation.today() > 0,
                      accumulation.rose_to(0) && mcclellan.today() > 0);
}

// Both situations speak for a fall.
Situation mcclellan_or_accumulation_turns_downward(const RatedDay& day) {
    const Lookback mcclellan = day.of(day.series.mcclellan);
    const Lookback accumulation = day.of(day.series.accumulation);
    // Here the falling series must end below 0: a McClellan that goes from 4 to 0 does not count.
    return first_else(mcclellan.crossed_below(0) && accumulation.today() < 0,
                      accumulation.crossed_below(0) && mcclellan.today() < 0);
}

Situation new_highs_and_lows_turn(const RatedDay& day) {
    const Lookback average = day.of(day.series.new_high_low_average);
    // Unchanged days are allowed on either side of the turn, so 5, 4, 4 gives First and 4, 5, 5
    // gives Second. When all three values are equal both tests hold, and either() then settles on
    // Second.
    return either(!average.before().rose() && !average.fell(), !average.before().fell() && !average.rose());
}

// --- The rule set

// The same situation weighs differently with the day's directional movement: unclear, up, strong up, down and
// strong down. With a code of 0 the rule does not fire. The two weights of 3863 come to 101, which leaves a
// neutral weight just below 0: too small ever to cancel the other two.
using CodesByDirection = std::array<TrendRuleCode, 5>;

// The place, not the row's position in the table, decides where the code goes; the two part
// company after place 17. By the sum given above, a code's last two digits are one weight and the
// digits before them the other: 6434 is 64 and 34, which leaves 2 as neutral, and 595 is 5 and 95.
struct MarketRule {
    int place = 0;
    Situation (*situation)(const RatedDay&) = nullptr;
    CodesByDirection first{};
    CodesByDirection second{};
};

// The results must have room for the highest place plus one. The table fills 21 places and the
// rule below takes the remaining one, so a new rule needs a new place and a larger count.
constexpr int kPlaces = 22;
constexpr int kLostVolumePlace = 18;

// clang-format off
constexpr std::array kRules = std::to_array<MarketRule>({
    { 0, direction_changes,                        {   0, 7030, 7128,    0,    0}, {   0,    0,    0, 2773, 2075}},
    { 1, run_on_growing_volume,                    {6733, 6434, 6629, 7525,    0}, {   0,    0,    0,    0, 2968}},
    { 2, close_stays_far_from_average,             {8020, 8609, 7327,    0,    0}, {   0,    0,    0, 2377, 3863}},
    { 3, stochastic_turns_with_spread,             {7721, 6535, 6436, 7822, 8218}, {3565, 3565,    0,    0, 1585}},
    { 4, stochastic_turns_with_accumulation,       {6930, 6634,    0, 8515, 6929}, {   0,    0,    0, 2773,  991}},
    { 5, close_crosses_average_with_accumulation,  {7720, 6337, 6832, 6832, 8020}, {3862, 3565, 2872, 2276, 2080}},
    { 6, extreme_against_mcclellan,                {9505,    0,    0, 9505, 9505}, {1189, 3863, 1783,    0,    0}},
    { 7, extreme_against_volume_spread,            {   0,    0,    0,    0,    0}, { 595, 3863,  694,    0,    0}},
    { 8, strong_trend_gives_way,                   {   0,    0,    0,    0,    0}, {1882, 3565,    0,    0,    0}},
    { 9, extreme_against_accumulation,             {   0,    0,    0, 7822, 7423}, {   0, 3263, 3761,    0,    0}},
    {10, extreme_without_breadth,                  {   0,    0,    0, 7326, 7025}, {3169, 2872, 1090,    0,    0}},
    {11, extreme_without_mcclellan,                {   0,    0,    0, 7227, 7224}, {   0,    0,    0,    0,    0}},
    {12, breadth_crosses_zero,                     {8020, 6632, 7822,    0,    0}, {1782,  595, 1090, 2570, 2565}},
    {13, volume_spread_crosses_zero,               {5941, 7028,    0,    0,    0}, {2080, 1981,    0, 1882, 1882}},
    {14, mcclellan_crosses_zero,                   {6535, 6335, 7124,    0,    0}, {2872, 1684, 1090, 2570, 1486}},
    {15, accumulation_slope_turns,                 {7624, 7228,    0, 7228, 7623}, {2377,    0,    0,    0, 1676}},
    {16, money_flow_leaves_extreme,                {7624, 7228, 7228,    0, 7623}, {   0,    0,    0,    0,    0}},
    {17, average_bottoms_out,                      {8510,    0,    0,    0, 8015}, {   0,    0, 8015, 8015, 8015}},
    {19, mcclellan_or_accumulation_turns_upward,   {6634, 6733, 7030,    0, 8317}, {7426, 6337,    0,    0,    0}},
    {20, mcclellan_or_accumulation_turns_downward, {3367, 1981, 1981,    0, 1585}, {2476, 1189,    0,    0,    0}},
    {21, new_highs_and_lows_turn,                  {7030, 6931, 6535, 6931, 7624}, {3169, 3465, 3068, 3565, 3664}},
});
// clang-format on

}  // namespace

RuleResults trd_fire_market_rules(const RatedDay& day) {
    // Turns the direction into 0 to 4, which works only while DmiDirection lists its values in the
    // order of the table's columns, beginning with Unclear. A day that is newly Up has column 1,
    // so the first rule puts 7030 into place 0; a newly StrongUp day has column 2 and gets 7128.
    const int column =
        static_cast<int>(day.series.dmi_direction[day.k]) - static_cast<int>(DmiDirection::Unclear);
    RuleResults results = trd_init_rule_results(kPlaces);
    for (const MarketRule& rule : kRules) {
        const Situation situation = rule.situation(day);
        // The place keeps the value it was initialised with. A situation that holds can also end
        // without effect, when its column has a code of 0.
        if (situation == Situation::Neither) continue;
        results[rule.place] = (situation == Situation::First ? rule.first : rule.second)[column];
    }
    results[kLostVolumePlace] = weak_average_on_lost_volume_code(day);
    return results;
}

TrendBeliefs trd_apply_market_rules(const RatedDay& day) {
    return trd_combine_rule_evidence(trd_fire_market_rules(day));
}

}  // namespace zqr::analysis
