/*
 * Walks back day by day from the requested last day, groups the priced days it reads into daily or
 * weekly entries, and turns the list oldest first. Entries for trading days before the file begins
 * pad the old end and hold no records. The bars are then made from that list, one per entry at the
 * same index, and the chart range is taken last, from the finished bars.
 */
#include "analysis/trend/history_walk.h"

#include <algorithm>
#include <limits>

#include "lib/calendar/market_calendar.h"

namespace zqr::analysis {
namespace {

constexpr float kChartHeightPixels = 100.0F;

// A chart leaves room above its highest price: a share of its range and a little more, up to a limit.
constexpr double kHeadroomShare = 0.1;
constexpr double kLeastHeadroom = 0.5;
constexpr double kMostHeadroom = 4.99;

// Walking back, the weekdays fall until a new week begins.
bool continues_week(const HistoryEntry& week, DayNumber day) {
    // From a Monday back to the Friday before, the weekday rises, which marks the new week. The
    // week must already hold a record.
    return day_weekday(day) <= day_weekday(week.records.back().day);
}

ChartRange chart_range(const PriceBars& bars) {
    constexpr float kAboveAnyPrice = 1e10F;
    float bottom = kAboveAnyPrice;
    float top = 0.0F;
    for (int i = kFirstChartEntry; i < kHistoryCapacity; ++i) {
        // An entry without prices has a low of 0, which would drag the bottom of the chart down to
        // nothing.
        if (bars.low[i] > 0) bottom = std::min(bottom, bars.low[i]);
        top = std::max(top, bars.high[i]);
    }
    if (bottom > top) return {};

    // Prices from 50 to 70 get 20 * 0.1 + 0.5 = 2.5 on top, so the chart ends at 72.5 with a scale
    // of 0.225 a pixel. From a range of about 45 on, the limit of 4.99 holds.
    top = static_cast<float>(top + std::min((top - bottom) * kHeadroomShare + kLeastHeadroom, kMostHeadroom));
    return {.bottom = bottom, .top = top, .scale = (top - bottom) / kChartHeightPixels};
}

// A week opens on its first day, closes on its last and spans the prices of all.
DayRecord merge_days(std::span<const DatedRecord> newest_first) {
    if (newest_first.empty()) return {};
    DayRecord merged = newest_first.front().record;
    for (const auto& [day, record] : newest_first) {
        // Overwritten at each step, so the oldest day's open remains, while the close stays that
        // of the newest day, where the merge began.
        merged.open = record.open;
        merged.high = std::max(merged.high, record.high);
        merged.low = std::min(merged.low, record.low);
    }
    return merged;
}

}  // namespace

HistoryStatus ana_check_day_span(const DaySpan& days, DayNumber last_day) {
    if (days.first_day > last_day) return HistoryStatus::BeforeFirstDay;
    if (days.first_day >= days.last_day) return HistoryStatus::NoData;
    return HistoryStatus::Loaded;
}

HistoryStatus ana_walk_history(PriceFile& file, const HistoryRequest& request,
                               std::vector<HistoryEntry>& entries) {
    const std::size_t count = std::clamp(request.entry_count, 1, kHistoryCapacity);
    const bool weekly = request.period == HistoryPeriod::Weekly;
    entries.clear();

    // A weekly history reads on when it is full, since its oldest week may have more days.
    for (int n = request.last_day; n >= std::numeric_limits<DayNumber>::min(); --n) {
        const auto day = static_cast<DayNumber>(n);
        const bool full = entries.size() == count;
        const bool before_file = day < file.header.days.first_day;
        if (full && (before_file || !weekly)) break;
        if (before_file && entries.empty()) break;
        if (!day_is_trading_day(day)) continue;
        if (before_file) {
            entries.push_back({.day = day});
            continue;
        }

        const std::optional<DayRecord> record = tkr_read_day(file, day);
        if (!record) return HistoryStatus::FileError;
        // A day without a price makes no entry, so an older day takes its place in the count.
        if (record->close <= 0) continue;
        if (!weekly || entries.empty() || !continues_week(entries.back(), day)) {
            if (full) break;
            entries.push_back({.day = day});
        }
        entries.back().records.push_back({day, *record});
    }
    if (entries.empty()) return HistoryStatus::BeforeFirstDay;

    // Done before the reversal, so that empty entries added here land at the old end and the
    // newest entry stays last.
    entries.resize(count);
    std::ranges::reverse(entries);
    return HistoryStatus::Loaded;
}

PriceBars ana_make_bars(std::span<const HistoryEntry> entries) {
    PriceBars bars;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const DayRecord bar = merge_days(entries[i].records);
        bars.open[i] = static_cast<float>(bar.open);
        bars.high[i] = static_cast<float>(bar.high);
        bars.low[i] = static_cast<float>(bar.low);
        bars.close[i] = static_cast<float>(bar.close);
    }
    bars.chart = chart_range(bars);
    return bars;
}

}  // namespace zqr::analysis
