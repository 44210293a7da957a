#pragma once

// A market that wanders through rallies and slumps, the same for the same seed on every machine.

#include <algorithm>
#include <random>

#include "analysis/trend/market_history.h"

namespace zqr::test {

// Prices move in eighths, so that ties happen. The entries before the first have no figures.
inline analysis::Histories wandering_market(unsigned seed, int first_entry = 0) {
    std::minstd_rand random(seed);
    const auto draw = [&random](int least, int most) {
        return least + static_cast<int>(random() % (most - least + 1));
    };
    const auto price = [](int eighths) { return static_cast<float>(eighths) / 8; };

    analysis::Histories histories;
    analysis::PriceBars& bars = histories.prices.bars;
    int close = 800;
    int drift = 0;
    for (int i = first_entry; i < analysis::kHistoryDays; ++i) {
        if (i % 17 == 0) drift = draw(-7, 7);
        const int step = drift + draw(-10, 10);
        close = std::max(close + step, 40);
        bars.open[i] = bars.close[i] = price(close);
        bars.high[i] = price(close + draw(0, 8));
        bars.low[i] = price(close - draw(0, 8));

        MarketDayRecord& day = histories.market.breadth[i];
        day.advancing = saturate<std::int16_t>(20 * step + draw(600, 1200));
        day.declining = saturate<std::int16_t>(draw(600, 1200));
        day.new_highs = saturate<std::int16_t>(3 * drift + draw(30, 90));
        day.new_lows = saturate<std::int16_t>(draw(30, 90));
        day.up_volume = 1000 * step + draw(20000, 60000);
        day.down_volume = draw(20000, 60000);
        day.total_volume = (day.up_volume + day.down_volume) * (draw(0, 7) == 0 ? 4 : 1);
        histories.prices.volume[i] = day.total_volume;
    }
    histories.market.indu = bars;
    return histories;
}

}  // namespace zqr::test
