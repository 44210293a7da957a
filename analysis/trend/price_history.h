#pragma once

// A ticker's prices up to the pricing date, one entry for each trading day, the oldest first.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "lib/prices/price_file.h"

namespace zqr::analysis {

inline constexpr int kHistoryCapacity = 438;

// How many entries the analysis loads. The last of them is the pricing date.
inline constexpr int kHistoryDays = 346;

template <typename T>
using ByHistoryDay = std::array<T, kHistoryCapacity>;

using HistorySeries = ByHistoryDay<float>;
using VolumeSeries = ByHistoryDay<std::uint32_t>;

// The prices that a chart of a history's newer entries spans.
struct ChartRange {
    float bottom = 0.0F;
    float top = 0.0F;
    float scale = 0.0F;  // the price of one pixel
};

// Entries from before the first day of the price file are zeros.
struct PriceBars {
    HistorySeries open{};
    HistorySeries high{};
    HistorySeries low{};
    HistorySeries close{};
    ChartRange chart;
};

struct PriceHistory {
    std::string name;  // ends in " (O)" when the ticker has options
    PriceBars bars;
    VolumeSeries volume{};
    std::uint32_t largest_volume = 0;  // of the entries on the chart
    ByHistoryDay<DayNumber> day{};
};

enum class HistoryPeriod { Daily, Weekly };

struct HistoryRequest {
    DayNumber last_day = 0;
    int entry_count = kHistoryDays;  // 1 to kHistoryCapacity
    HistoryPeriod period = HistoryPeriod::Daily;
    Quiet quiet = Quiet::No;
};

enum class HistoryStatus {
    Loaded,
    NotOpened,       // shown, unless the request is quiet and the file is missing
    BeforeFirstDay,  // there are no prices up to the day asked for
    NoData,          // the file's first day is not before its last
    FileError,       // and shown
};

// Days without a close are left out. After a failure the history is as it was.
HistoryStatus ana_load_price_history(std::string_view symbol, const HistoryRequest& request,
                                     PriceHistory& history);

}  // namespace zqr::analysis
