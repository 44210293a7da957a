/*
 * Loads the three indexes and the market's breadth for one request. The walk through INDU settles
 * which days make up each entry, and the other files are then read for just those days, so that a
 * position means the same entry in all of them. Days are summed or merged into their entries, and
 * the results reach the caller's histories only once everything has been read.
 */
#include "analysis/trend/market_history.h"

#include "analysis/trend/history_walk.h"
#include "analysis/trend/market_files.h"

namespace zqr::analysis {
namespace {

// The days whose figures make up an entry. Before INDU's first day, a daily entry still stands for its own.
std::vector<DayNumber> days_of(const HistoryEntry& entry, HistoryPeriod period) {
    if (period == HistoryPeriod::Daily) return {entry.day};
    std::vector<DayNumber> days;
    days.reserve(entry.records.size());
    for (const DatedRecord& dated : entry.records) days.push_back(dated.day);
    return days;
}

// Another index's prices on the days of INDU's entries.
bool read_index(PriceFile& file, std::span<const HistoryEntry> indu, HistoryPeriod period, PriceBars& bars) {
    std::vector<HistoryEntry> entries(indu.size());
    for (std::size_t i = 0; i < indu.size(); ++i) {
        for (const DayNumber day : days_of(indu[i], period)) {
            const std::optional<DayRecord> record = tkr_read_day(file, day);
            if (!record) return false;
            // Days arrive newest first, as INDU's records do, and the merge into bars relies on
            // that order for open and close. A day without a price is left out.
            if (record->close > 0) entries[i].records.push_back({day, *record});
        }
    }
    bars = ana_make_bars(entries);
    return true;
}

// A record gives either the total or the third volume; the other follows from it.
MarketDayRecord with_both_volumes(MarketDayRecord day) {
    // Up 300, down 200 and third 50 without a total give 550. With a total of 600 the third
    // becomes 100, whatever the record held. The 64 bits keep the sum of two large volumes from
    // wrapping.
    const std::int64_t up_and_down = std::int64_t{day.up_volume} + day.down_volume;
    if (day.total_volume == 0) {
        day.total_volume = saturate<std::uint32_t>(up_and_down + day.third_volume);
    } else {
        day.third_volume = saturate<std::uint32_t>(day.total_volume - up_and_down);
    }
    return day;
}

void add_day(MarketDayRecord& sum, const MarketDayRecord& day) {
    const auto add = [&]<typename T>(T MarketDayRecord::*figure) {
        sum.*figure = saturate<T>(std::int64_t{sum.*figure} + day.*figure);
    };
    using Day = MarketDayRecord;
    for (const auto count :
         {&Day::advancing, &Day::declining, &Day::count3, &Day::count4, &Day::new_highs, &Day::new_lows}) {
        add(count);
    }
    for (const auto volume : {&Day::up_volume, &Day::down_volume, &Day::third_volume, &Day::total_volume}) {
        add(volume);
    }
}

bool read_breadth(MarketDataFile& data, std::span<const HistoryEntry> indu, HistoryPeriod period,
                  ByHistoryDay<MarketDayRecord>& breadth) {
    for (std::size_t i = 0; i < indu.size(); ++i) {
        for (const DayNumber day : days_of(indu[i], period)) {
            const std::optional<MarketDayRecord> record = trd_read_market_day(data, day);
            if (!record) return false;
            // Completed day by day, since a week may mix both kinds of record. Days with total
            // 500, up 300, down 100 and with up 200, down 100, third 50 add up to a total of 850
            // and a third of 150. Completing the raw sums instead would start from a total of 500.
            add_day(breadth[i], with_both_volumes(*record));
        }
    }
    return true;
}

HistoryStatus read_market(MarketFiles& files, const HistoryRequest& request, Histories& histories) {
    std::vector<HistoryEntry> entries;
    HistoryStatus status = ana_check_day_span(files.data.days, request.last_day);
    if (status == HistoryStatus::Loaded) status = ana_walk_history(files.indu, request, entries);
    if (status != HistoryStatus::Loaded) return status;

    MarketHistory market{.indu = ana_make_bars(entries)};
    market.chart = market.indu.chart;
    if (!read_index(files.nya, entries, request.period, market.nya) ||
        !read_index(files.spx, entries, request.period, market.spx) ||
        !read_breadth(files.data, entries, request.period, market.breadth)) {
        return HistoryStatus::FileError;
    }

    histories.market = market;
    histories.prices.bars = market.indu;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].day < files.data.days.first_day) continue;
        histories.prices.volume[i] = market.breadth[i].total_volume;
    }
    return HistoryStatus::Loaded;
}

}  // namespace

HistoryStatus trd_load_histories(const HistoryRequest& request, Histories& histories) {
    std::optional<MarketFiles> files = trd_open_market_files(request.quiet);
    if (!files) return HistoryStatus::NotOpened;
    // Kept until the files are closed, which happens after a failed read too.
    const HistoryStatus status = read_market(*files, request, histories);

    // A header that cannot be written back has been shown, and takes nothing from what was read.
    trd_close_market_files(*files, {.day_limit = request.last_day});
    return status;
}

}  // namespace zqr::analysis
