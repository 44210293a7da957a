/*
 * Loads one ticker's prices into a history. The file is opened and its span of days checked before
 * its entries are walked, and the caller's history is replaced only when all of this has
 * succeeded.
 */
#include "analysis/trend/price_history.h"

#include <algorithm>

#include "analysis/trend/history_walk.h"

namespace zqr::analysis {
namespace {

// The name is cut to 31 characters before the four of the mark are added, so a marked name has at
// most 35. A name without the mark keeps its length.
std::string marked_name(const PriceFile& file) {
    constexpr std::size_t kRoomBeforeMark = 31;
    const TickerHeaderRec& header = file.header;
    return header.has_options() ? header.name.substr(0, kRoomBeforeMark) + " (O)" : header.name;
}

// A week's volume is kept in tens of shares, so that it fits.
std::uint32_t volume_of(const HistoryEntry& entry, HistoryPeriod period) {
    const std::uint32_t unit = period == HistoryPeriod::Weekly ? 10 : 1;
    std::uint64_t sum = 0;
    // Each day is divided before it is added, so a weekly sum drops up to 9 shares a day: 12,345
    // counts as 1,234. The 64-bit sum cannot wrap before it is saturated.
    for (const auto& [day, record] : entry.records) sum += static_cast<std::uint32_t>(record.volume) / unit;
    return saturate<std::uint32_t>(sum);
}

}  // namespace

HistoryStatus ana_load_price_history(std::string_view symbol, const HistoryRequest& request,
                                     PriceHistory& history) {
    std::optional<PriceFile> file = tkr_open_price_file(symbol, request.quiet);
    if (!file) return HistoryStatus::NotOpened;

    std::vector<HistoryEntry> entries;
    HistoryStatus status = ana_check_day_span(file->header.days, request.last_day);
    if (status == HistoryStatus::Loaded) status = ana_walk_history(*file, request, entries);
    if (status != HistoryStatus::Loaded) return status;

    history = {.name = marked_name(*file), .bars = ana_make_bars(entries)};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        history.day[i] = entries[i].day;
        history.volume[i] = volume_of(entries[i], request.period);
    }
    history.largest_volume = std::ranges::max(std::span(history.volume).subspan(kFirstChartEntry));
    return HistoryStatus::Loaded;
}

}  // namespace zqr::analysis
