#pragma once

// The trend rating as the analysis loop uses it. For each pricing date:
//
//     if (trd_load_ticker(trend, ticker, kind, day) != HistoryStatus::Loaded) ...
//     trd_analyse_ticker(trend, kind);
//     if (trend.newest_day() == day) {
//         trd_show_trend_text(trd_classify_trend(trend.workspace));
//         value = trd_estimate_indicated_value(trend.closes, trend.workspace, trend.smoother);
//     }

#include <string_view>

#include "analysis/trend/indicated_value.h"
#include "analysis/trend/market_history.h"
#include "analysis/trend/trend_code.h"
#include "analysis/trend/workspace.h"

namespace zqr::analysis {

// Kept for the whole run, since the smoother carries its state from one ticker to the next.
struct TrendAnalysis {
    Histories histories;
    IndicatorSeries closes{};  // the ticker's own, also where the market has taken over the price history
    TrendWorkspace workspace;
    LevelSmoother smoother;

    DayNumber newest_day() const { return histories.prices.day[kHistoryDays - 1]; }
};

// Loads the ticker's history up to a day and, for an index, the market's.
HistoryStatus trd_load_ticker(TrendAnalysis& trend, std::string_view ticker, TickerKind kind,
                              DayNumber last_day);

// Fills the workspace: an index is rated by the market, any other ticker by its own prices and volume.
void trd_analyse_ticker(TrendAnalysis& trend, TickerKind kind);

}  // namespace zqr::analysis
