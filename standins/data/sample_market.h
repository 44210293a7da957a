#pragma once

// A made-up market. Its prices take the same course whatever day they end on, so that every sample has a
// rising, a falling and a sideways stock, and options at the money.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "lib/prices/market_file.h"
#include "lib/prices/trend_lines.h"
#include "optmodel/option_table.h"

namespace zqr::standins {

// Which options are listed. The months count from the nearest that the searches take.
struct SampleSeries {
    std::string_view root;  // empty for a ticker without options
    std::span<const int> months;
    int strikes = 0;  // in each month, around the last close
};

struct SampleTicker {
    std::string_view symbol;
    std::string_view name;
    TickerKind kind = TickerKind::Stock;
    std::uint32_t seed = 0;  // tickers with the same seed move together
    double last_close = 0.0;
    double drift = 0.0;  // a year, as a fraction
    int volatility = 0;  // in percent
    double dividend = 0.0;
    double volume = 0.0;  // on a usual day
    SampleSeries series;
};

// Two years of trading days up to a day, the oldest first.
std::vector<DatedRecord> dat_sample_prices(const SampleTicker& ticker, DayNumber last_day);

// A line under the lows of the last months, and one over their highs.
TrendLines dat_sample_trend_lines(std::span<const DatedRecord> prices);

// Breadth and volume that go with the day's move of the market index.
MarketDayRecord dat_sample_breadth(const DatedRecord& index_day);

// The options listed on the last day, with their quotes of a day some weeks before it at most.
OptionPriceTable dat_sample_quotes(const SampleTicker& ticker, const DatedRecord& day, DayNumber last_day);

}  // namespace zqr::standins
