/*
 * Works out volume and price indicators from the full history and gives them for the rated days,
 * where rated day k lies at kFirstRatedIndex + k in the history. The windowed ones reach back
 * before the first rated day for their data. On-balance volume is a running total over the whole
 * history, and its line has to be complete before trd_calc_obv_channel takes it.
 */
#include "analysis/trend/indicators.h"

#include <algorithm>

#include "analysis/trend/series.h"

namespace zqr::analysis {
namespace {

constexpr float kStartingObv = 1000.0F;

HistorySeries as_floats(const VolumeSeries& volume) {
    HistorySeries shares{};
    std::ranges::transform(volume, shares.begin(), [](std::uint32_t n) { return static_cast<float>(n); });
    return shares;
}

// From -1 for a close on the low to 1 for a close on the high.
float close_location(const PriceBars& bars, int i) {
    // With a low of 10, a high of 12 and a close of 11.5 this gives (1.5 - 0.5) / 2 = 0.5. A day
    // without a range gives 0 rather than a division by zero.
    const float range = bars.high[i] - bars.low[i];
    return range > 0 ? ((bars.close[i] - bars.low[i]) - (bars.high[i] - bars.close[i])) / range : 0.0F;
}

float typical_price(const PriceBars& bars, int i) {
    constexpr double kThird = 1.0 / 3;
    return static_cast<float>((bars.close[i] + bars.low[i] + bars.high[i]) * kThird);
}

}  // namespace

double trd_in_thousands(std::uint32_t volume) {
    constexpr double kThousandth = 0.001;
    return static_cast<float>(volume) * kThousandth;
}

IndicatorSeries trd_calc_volume_average(float smoothing, const VolumeSeries& volume) {
    return trd_exponential_average(as_floats(volume), smoothing);
}

IndicatorSeries trd_calc_money_flow(int period, const PriceBars& bars, const VolumeSeries& volume) {
    const HistorySeries shares = as_floats(volume);
    HistorySeries flow{};
    float flow_sum = 0.0F;
    float volume_sum = 0.0F;
    IndicatorSeries percent{};
    // Starts early so that day 0 already sums a full period. With a period of 21 the loop begins
    // at k = -20, and day 1 is the first to drop a day, the one at -20.
    for (int k = 1 - period; k < kRatedDays; ++k) {
        const int i = kFirstRatedIndex + k;
        if (bars.high[i] <= 0 || bars.low[i] <= 0) continue;
        flow[i] = shares[i] * close_location(bars, i);

        const bool window_full = k > 0;
        flow_sum += window_full ? flow[i] - flow[i - period] : flow[i];
        volume_sum += window_full ? shares[i] - shares[i - period] : shares[i];
        if (k >= 0 && volume_sum > 0) percent[k] = flow_sum / volume_sum * kToPercent;
    }
    return percent;
}

IndicatorSeries trd_calc_money_flow_index(int period, const PriceBars& bars, const VolumeSeries& volume) {
    IndicatorSeries index{};
    float value = 0.0F;
    for (int k = 0; k < kRatedDays; ++k) {
        float rising = 0.0F;
        float falling = 0.0F;
        for (int i = kFirstRatedIndex + k - period; i <= kFirstRatedIndex + k; ++i) {
            // A close equal to the one before counts as falling.
            const float money = typical_price(bars, i) * static_cast<float>(volume[i]);
            (bars.close[i] > bars.close[i - 1] ? rising : falling) += money;
        }
        // Without a falling day there is no ratio, and the last value stands.
        if (falling != 0) value = static_cast<float>(kToPercent - kToPercent / (rising / falling + 1.0));
        // Rising money of 300 against 100 falling gives 100 - 100 / 4 = 75. Until the first
        // falling day the index is 0.
        index[k] = value;
    }
    return index;
}

IndicatorSeries trd_calc_stochastic(int period, const PriceBars& bars) {
    const auto [highest, lowest] = trd_calc_channel(period, bars.high, bars.low);
    IndicatorSeries percent{};
    for (int k = 1; k < kRatedDays; ++k) {
        const float close = bars.close[kFirstRatedIndex + k];
        if (highest[k] > lowest[k] && close > lowest[k]) {
            percent[k] = (close - lowest[k]) / (highest[k] - lowest[k]) * kToPercent;
        }
    }
    return percent;
}

void trd_calc_on_balance_volume(const HistorySeries& close, const VolumeSeries& volume,
                                OnBalanceVolume& obv) {
    float balance = kStartingObv;
    obv.obv_line[0] = balance;
    for (int i = 1; i < kHistoryDays; ++i) {
        const auto traded = static_cast<float>(trd_in_thousands(volume[i]));
        if (close[i] > 0 && close[i] > close[i - 1]) balance += traded;
        // Without the test for a price, a day with a close of 0 would pass for a fall and take its
        // volume away. Equal closes leave the balance alone.
        if (close[i] > 0 && close[i] < close[i - 1]) balance -= traded;
        obv.obv_line[i] = balance;
    }
    obv.obv_rated = trd_rated_part(obv.obv_line);
}

void trd_calc_price_channel(const PriceBars& bars, Channels& channels) {
    const Channel channel = trd_calc_channel(kChannelDays, bars.high, bars.low);
    channels.price_channel_high = channel.high;
    channels.price_channel_low = channel.low;
}

void trd_calc_obv_channel(const HistorySeries& obv_line, Channels& channels) {
    // The line has one value a day, so it serves as both the high and the low.
    const Channel channel = trd_calc_channel(kChannelDays, obv_line, obv_line);
    channels.obv_channel_high = channel.high;
    channels.obv_channel_low = channel.low;
}

}  // namespace zqr::analysis
