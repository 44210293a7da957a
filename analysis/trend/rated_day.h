#pragma once

// A day as the rules see it, and the words in which they are written.

#include <span>

#include "analysis/trend/series.h"

namespace zqr::analysis {

// The highs and lows that the rules look for are those of about a month.
inline constexpr int kRulePeriodDays = 21;

// The first day that can look back over such a period.
inline constexpr int kFirstJudgedDay = kRulePeriodDays;

// A series, looking back from one of its days.
class Lookback {
public:
    Lookback(std::span<const float> values, int index) : values_(values), index_(index) {}

    float ago(int days) const { return values_[index_ - days]; }
    float today() const { return ago(0); }
    float yesterday() const { return ago(1); }

    // The same series from the day before.
    Lookback before() const { return {values_, index_ - 1}; }

    bool rose() const { return yesterday() < today(); }
    bool fell() const { return yesterday() > today(); }

    // On each of so many days, up to this one.
    bool rose_for(int days) const { return days == 0 || (rose() && before().rose_for(days - 1)); }
    bool fell_for(int days) const { return days == 0 || (fell() && before().fell_for(days - 1)); }
    bool never_fell_for(int days) const {
        return days == 0 || (!fell() && before().never_fell_for(days - 1));
    }
    bool never_rose_for(int days) const {
        return days == 0 || (!rose() && before().never_rose_for(days - 1));
    }

    bool turned_up() const { return before().fell() && rose(); }
    bool turned_down() const { return before().rose() && fell(); }

    // From one side of a level to the other; touching it is not enough.
    bool crossed_above(float level) const { return yesterday() < level && today() > level; }
    bool crossed_below(float level) const { return yesterday() > level && today() < level; }

    // The same, where touching is enough.
    bool rose_to(float level) const { return yesterday() < level && today() >= level; }
    bool fell_to(float level) const { return yesterday() > level && today() <= level; }

    bool at_period_high() const { return trd_is_period_high(values_, kRulePeriodDays, index_); }
    bool at_period_low() const { return trd_is_period_low(values_, kRulePeriodDays, index_); }

private:
    std::span<const float> values_;
    int index_;
};

struct RatedDay {
    const PriceHistory& prices;
    const TrendWorkspace& series;
    int k = kFirstJudgedDay;

    Lookback of(const IndicatorSeries& values) const { return {values, k}; }
    Lookback of(const HistorySeries& values) const { return {values, kFirstRatedIndex + k}; }

    Lookback close() const { return of(prices.bars.close); }
    Lookback high() const { return of(prices.bars.high); }
    Lookback low() const { return of(prices.bars.low); }
    float volume() const { return static_cast<float>(prices.volume[kFirstRatedIndex + k]); }
};

// Which of a rule's two situations holds. In most rules the first speaks for a rise and the second for a
// fall.
enum class Situation { Neither, First, Second };

// The two differ only in which situation counts when both hold.
constexpr Situation either(bool first, bool second) {
    if (second) return Situation::Second;
    return first ? Situation::First : Situation::Neither;
}
constexpr Situation first_else(bool first, bool second) {
    return first ? Situation::First : either(false, second);
}

// Below and above these the stochastic and a stock's money flow index are taken to have gone too far.
inline constexpr float kOversold = 20.0F;
inline constexpr float kOverbought = 80.0F;

// --- The situations that both rule sets look for

// For three days the close has not fallen, or not risen, while the average volume grew.
inline Situation run_on_growing_volume(const RatedDay& day) {
    constexpr int kRunDays = 3;
    if (!day.of(day.series.volume_average).rose_for(kRunDays)) return Situation::Neither;
    return either(day.close().never_fell_for(kRunDays), day.close().never_rose_for(kRunDays));
}

// A price at its low while an indicator is positive, or at its high while it is negative.
inline Situation extreme_against_sign(Lookback low, Lookback high, Lookback indicator) {
    return first_else(low.at_period_low() && indicator.today() > 0,
                      high.at_period_high() && indicator.today() < 0);
}

// The close at its low, or at its high, while an indicator is not at its own.
inline Situation unconfirmed_extreme(Lookback close, Lookback indicator) {
    return first_else(close.at_period_low() && !indicator.at_period_low(),
                      close.at_period_high() && !indicator.at_period_high());
}

}  // namespace zqr::analysis
