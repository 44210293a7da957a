#pragma once

// What the two history loaders share: the walk back through a price file, and the chart range.

#include <span>
#include <vector>

#include "analysis/trend/price_history.h"

namespace zqr::analysis {

// One entry of a history: a trading day, or a week of them.
struct HistoryEntry {
    DayNumber day = 0;                 // the newest
    std::vector<DatedRecord> records;  // newest first; none before the file's first day
};

// Whether a file that covers these days can give a history up to the last day.
HistoryStatus ana_check_day_span(const DaySpan& days, DayNumber last_day);

// Gathers the entries of a request, the oldest first.
HistoryStatus ana_walk_history(PriceFile& file, const HistoryRequest& request,
                               std::vector<HistoryEntry>& entries);

// The prices of the entries, with their chart range.
PriceBars ana_make_bars(std::span<const HistoryEntry> entries);

// The first entry that a chart shows.
inline constexpr int kFirstChartEntry = 200;

}  // namespace zqr::analysis
