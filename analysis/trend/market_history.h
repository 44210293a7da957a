#pragma once

// The market by which an index is rated: three index tickers and the breadth figures of MKTDATA.DAT.

#include "analysis/trend/price_history.h"
#include "lib/prices/market_file.h"

namespace zqr::analysis {

// The entries are those of the price history that was loaded with it.
struct MarketHistory {
    PriceBars indu;
    PriceBars nya;
    PriceBars spx;
    ByHistoryDay<MarketDayRecord> breadth{};
    ChartRange chart;  // of the index that stands for the market
};

struct Histories {
    PriceHistory prices;
    MarketHistory market;
};

// Loads the market on the days that INDU has a close. The price history takes INDU's prices and, as far back
// as MKTDATA.DAT goes, the market's total volume, but keeps its own days: they tell whether the index has
// prices up to the pricing date. After a failure both histories are as they were.
HistoryStatus trd_load_histories(const HistoryRequest& request, Histories& histories);

}  // namespace zqr::analysis
