/*
 * Loads a ticker's history, then fills the workspace with its indicators and the rating of each
 * day. Loading has to succeed before the analysis, which reads the histories it left.
 */
#include "analysis/trend/trend.h"

#include "analysis/trend/classification.h"
#include "analysis/trend/market_indicators.h"
#include "analysis/trend/series.h"
#include "analysis/trend/stock_indicators.h"

namespace zqr::analysis {

HistoryStatus trd_load_ticker(TrendAnalysis& trend, std::string_view ticker, TickerKind kind,
                              DayNumber last_day) {
    const HistoryRequest request{.last_day = last_day};
    const HistoryStatus status = ana_load_price_history(ticker, request, trend.histories.prices);
    // The closes still belong to the ticker loaded before.
    if (status != HistoryStatus::Loaded) return status;

    // Taken before the market's histories are loaded, because these may replace the prices.
    trend.closes = trd_rated_part(trend.histories.prices.bars.close);
    return kind == TickerKind::Index ? trd_load_histories(request, trend.histories) : status;
}

void trd_analyse_ticker(TrendAnalysis& trend, TickerKind kind) {
    if (kind == TickerKind::Index) {
        trd_calc_market_indicators(trend.histories, trend.workspace);
    } else {
        trd_calc_stock_indicators(trend.histories.prices, trend.workspace);
    }
    trd_classify_days(kind, trend.histories.prices, trend.workspace);
}

}  // namespace zqr::analysis
