/*
 * Runs a fast, a mid and a slow exponential average over the daily closes and writes them, with
 * their ratios to the prices, into series for the rated days. Bars are indexed by i and the series
 * by k = i - kFirstRatedIndex; earlier days only warm the averages up. The day's change of the mid
 * average and the change of that change give a raw phase, which is then corrected by the phase of
 * the day before. Days must therefore be worked through in ascending order.
 */
#include "analysis/trend/averages.h"

#include "analysis/trend/series.h"

namespace zqr::analysis {
namespace {

// The weights of each pair sum to 1, so a close equal to an average leaves it where it is, apart
// from float rounding.
constexpr Smoothing kFast{0.18, 0.82};
constexpr Smoothing kMid{0.0725, 0.9275};
constexpr Smoothing kSlow{0.04, 0.96};
constexpr Smoothing kAcceleration{0.1, 0.9};

constexpr double kToBasisPoints = 10000.0;

// A rise counts as slowing once it loses this share of its pace in a day.
constexpr double kSlowingShare = 0.3;

struct RunningAverages {
    float fast, mid, slow;

    // Seed it with a positive close: the spread divides by the slow average and the change by the
    // mid one.
    explicit RunningAverages(float close) : fast(close), mid(close), slow(close) {}

    void add(float close) {
        fast = static_cast<float>(kFast(fast, close));
        mid = static_cast<float>(kMid(mid, close));
        slow = static_cast<float>(kSlow(slow, close));
    }

    float fast_slow_spread() const { return (fast / slow - 1) * kToPercent; }

    std::int16_t mid_change_from(float earlier) const {
        // Relative to the new average, not the earlier one: from 100 to 100.25 is 0.25 / 100.25,
        // about 25 basis points.
        return saturate<std::int16_t>((mid - earlier) / mid * kToBasisPoints);
    }
};

void write_averages(const RunningAverages& running, int k, PriceAverages& out) {
    out.fast_average[k] = running.fast;
    out.mid_average[k] = running.mid;
    out.slow_average[k] = running.slow;
}

void write_priced_day(const RunningAverages& running, const PriceBars& bars, int k, PriceAverages& out) {
    const int i = kFirstRatedIndex + k;
    write_averages(running, k, out);
    out.close_to_mid[k] = bars.close[i] / running.mid * kToPercent;
    out.high_to_mid[k] = bars.high[i] / running.mid * kToPercent;
    out.low_to_mid[k] = bars.low[i] / running.mid * kToPercent;
}

void write_unpriced_day(float close, float percent_of_mid, int k, PriceAverages& out) {
    // All three averages take the same close. The ratio is the caller's choice: 0 for a stock, 100
    // percent for an index.
    write_averages(RunningAverages(close), k, out);
    out.close_to_mid[k] = out.high_to_mid[k] = out.low_to_mid[k] = percent_of_mid;
}

void write_movement(float fast_slow_spread, AveragePhase phase, int k, PriceAverages& out) {
    out.fast_slow_spread[k] = fast_slow_spread;
    out.average_phase[k] = phase;
}

// The averages leave the oldest day out.
int first_priced_index(const PriceBars& bars) {
    int i = 1;
    while (i < kHistoryDays && bars.close[i] <= 0) ++i;
    return i;
}

AveragePhase raw_phase(int change, int acceleration) {
    using enum AveragePhase;
    // With a change of 20, an acceleration of 25 gives TurningUp, 5 gives Rising, -5 still Rising
    // as 0.3 * 20 is more than 5, -10 RiseSlowing, and -20 or less TurningDown. A change and an
    // acceleration of 0 also give TurningDown.
    if (change >= 0) {
        if (acceleration > change) return TurningUp;
        if (acceleration > 0) return Rising;
        if (-acceleration >= change) return TurningDown;
        return kSlowingShare * change > -acceleration ? Rising : RiseSlowing;
    }
    // With a change of -20, an acceleration of -25 gives TurningDown, -5 Falling, 0 to 19
    // FallSlowing, and 20 or more TurningUp. Falls have no counterpart to kSlowingShare.
    if (acceleration < change) return TurningDown;
    if (acceleration < 0) return Falling;
    return -change > acceleration ? FallSlowing : TurningUp;
}

// The market's phase follows a smoothed acceleration, taken against the level of the index.
class IndexPhase {
public:
    AveragePhase next(const RunningAverages& running, float previous_mid, AveragePhase previous) {
        const std::int16_t change = running.mid_change_from(previous_mid);
        // Must come before change_ is overwritten, as it needs yesterday's change. At a mid
        // average of 500, a change that grows by 5 gives a step of 100.
        const double step = static_cast<float>(change - change_) / running.mid * kToBasisPoints;
        acceleration_ = saturate<std::int16_t>(kAcceleration(acceleration_, step));
        change_ = change;
        return trd_classify_average_phase(change_, acceleration_, previous);
    }

private:
    std::int16_t change_ = 0;
    std::int16_t acceleration_ = 0;
};

}  // namespace

AveragePhase trd_classify_average_phase(std::int16_t change, std::int16_t acceleration,
                                        AveragePhase previous) {
    using enum AveragePhase;
    // A turn is passed through phase by phase. If the raw phase is Rising three days in a row
    // after Falling, the results are FallSlowing, TurningUp and then Rising. Raw TurningUp and
    // TurningDown are taken at once, whatever came before.
    const AveragePhase raw = raw_phase(change, acceleration);
    const bool was_falling = previous == TurningDown || previous == Falling;
    switch (raw) {
    case Rising:
        if (was_falling) return FallSlowing;
        return previous == FallSlowing ? TurningUp : raw;
    case RiseSlowing:
        if (was_falling) return Falling;
        return previous == FallSlowing ? TurningDown : raw;
    case Falling:
        return previous == TurningUp || previous == Rising || previous == RiseSlowing ? TurningDown : raw;
    case FallSlowing:
        if (previous == TurningUp || previous == Rising) return Rising;
        return previous == RiseSlowing ? TurningUp : raw;
    case TurningUp:
    case TurningDown: break;
    }
    return raw;
}

void trd_calc_stock_averages(const PriceBars& bars, PriceAverages& averages) {
    const int first = first_priced_index(bars);
    for (int k = 0; kFirstRatedIndex + k < first; ++k) {
        write_unpriced_day(bars.close[kFirstRatedIndex + k + 1], 0.0F, k, averages);
        write_movement(0.0F, AveragePhase::TurningUp, k, averages);
    }

    RunningAverages running(bars.close[first]);
    AveragePhase phase = AveragePhase::TurningUp;
    std::int16_t previous_change = 0;
    for (int i = first; i < kHistoryDays; ++i) {
        // A day without a close changes neither the averages nor the phase, so the next close is
        // compared with the last priced day.
        if (bars.close[i] <= 0) continue;
        const float previous_mid = running.mid;
        running.add(bars.close[i]);
        const std::int16_t change = running.mid_change_from(previous_mid);
        // The difference of two 16-bit changes can exceed 16 bits, so it is clamped: 30000 after
        // -30000 gives 32767, not a wrapped negative.
        phase = trd_classify_average_phase(change, saturate<std::int16_t>(change - previous_change), phase);
        previous_change = change;

        const int k = i - kFirstRatedIndex;
        // Comes after the updates, so that days before the first rated one still shape the
        // averages, the phase and the previous change.
        if (k < 0) continue;
        write_priced_day(running, bars, k, averages);
        write_movement(running.fast_slow_spread(), phase, k, averages);
    }
}

void trd_calc_index_averages(const PriceBars& index, IndexRole role, Histories& histories,
                             PriceAverages& averages) {
    // Each call overwrites these, so the index passed last is the one that stands for the market.
    histories.prices.bars = index;
    histories.market.chart = index.chart;
    write_unpriced_day(index.close[1], kToPercent, 0, averages);
    // The loop below never writes a phase for k = 0. This one stays, and is the previous phase
    // when k is 1.
    write_movement(0.0F, AveragePhase::TurningUp, 0, averages);

    const int first = first_priced_index(index);
    for (int k = 0; kFirstRatedIndex + k < first; ++k) {
        write_unpriced_day(index.close[kFirstRatedIndex + k + 1], kToPercent, k, averages);
        if (role == IndexRole::Main) write_movement(0.0F, AveragePhase::TurningUp, k, averages);
    }

    RunningAverages running(index.close[first]);
    IndexPhase phase;
    for (int i = first; i < kHistoryDays; ++i) {
        if (index.close[i] <= 0) continue;
        running.add(index.close[i]);

        const int k = i - kFirstRatedIndex;
        if (k < 0) continue;
        write_priced_day(running, index, k, averages);
        if (role != IndexRole::Main) continue;
        averages.fast_slow_spread[k] = running.fast_slow_spread();
        // There is no rated day before the first one to read the mid average and the phase from.
        if (k == 0) continue;
        averages.average_phase[k] =
            phase.next(running, averages.mid_average[k - 1], averages.average_phase[k - 1]);
    }
}

}  // namespace zqr::analysis
