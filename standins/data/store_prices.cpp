/*
 * Builds the price file and the breadth file anew from the given days joined with those already on
 * file. Both paths gather the days in a map that starts with the given ones, so a stored day fills
 * a gap and does not replace a given figure. The map also keeps the days in order and yields the
 * first and last day for the header. The stored days have to be read before the file is created,
 * since the new file is made from the map alone.
 */
#include <algorithm>

#include "standins/data/store.h"

namespace zqr::standins {
namespace {

// Steps in the count of weekdays, so one step back from a Monday lands on the Friday before.
DayNumber weekday_after(DayNumber day, int weekdays) {
    return saturate<DayNumber>(day_from_weekday_count(day_count_weekdays(day) + weekdays));
}

// The weekdays of a span that a file could have been given.
std::vector<DayNumber> weekdays_of(const DaySpan& span) {
    std::vector<DayNumber> days;
    // Day 0 is passed over, and a span whose last day lies before its first gives no days.
    for (int n = std::max<int>(span.first_day, 1); n <= span.last_day; ++n) {
        const auto day = static_cast<DayNumber>(n);
        if (day_weekday(day) <= DayKind::Friday) days.push_back(day);
    }
    return days;
}

template <typename Dated, typename Record>
std::vector<Dated> in_order(const std::map<DayNumber, Record>& days) {
    std::vector<Dated> dated;
    dated.reserve(days.size());
    for (const auto& [day, record] : days) dated.push_back({day, record});
    return dated;
}

// Adds the days of the ticker's file that are not among the given ones.
bool add_stored_prices(std::string_view symbol, std::map<DayNumber, DayRecord>& days) {
    if (!fil_exists(tkr_file_path(symbol, PriceFormat::Ticker))) return true;
    auto prices = tkr_open_ticker_file(symbol, Quiet::No);
    if (!prices) return false;
    for (const DayNumber day : weekdays_of(prices->header.days)) {
        const auto record = tkr_read_day(*prices, day);
        if (!record) return false;
        // A day with a close of 0 or less is left out; emplace does not touch a day that the
        // caller gave.
        if (record->close > 0) days.emplace(day, *record);
    }
    return true;
}

// The same for the market file, less its first day, whose record lies under the header.
bool add_stored_breadth(std::map<DayNumber, MarketDayRecord>& days) {
    if (!fil_exists(mkt_file_path())) return true;
    const File file = fil_open_checked(mkt_file_path(), OpenMode::Read);
    if (!file.is_open()) return false;
    Page page{};
    if (!fil_read_page(file, 1, page)) return true;

    // Decoded before the loop, which reads its pages into the same buffer.
    const DaySpan span = mkt_decode_header(page);
    for (const DayNumber day : weekdays_of(span)) {
        const auto place = mkt_record_place(span.first_day, day);
        if (!place || day_count_weekdays(day) == day_count_weekdays(span.first_day)) continue;
        if (!fil_read_page(file, place->page, page)) break;
        days.emplace(day, mkt_decode_day(page, place->offset));
    }
    return true;
}

}  // namespace

bool dat_store_prices(const TickerData& ticker, const TiclistRecord& record) {
    std::map<DayNumber, DayRecord> days = ticker.prices;
    if (!add_stored_prices(record.ticker, days)) return false;
    if (days.empty()) return true;

    TrendLines lines{};
    std::ranges::copy(ticker.trend_lines, lines.begin());
    // Without given lines the stored ones are kept, so they are read before the file is created
    // below; failing that, they stay zero.
    if (ticker.trend_lines.empty()) lines = tkr_read_trend_lines(record.ticker).value_or(lines);

    const DayNumber last_day = days.rbegin()->first;
    const TickerHeaderRec header{.symbol = record.ticker,
                                 .name = record.name,
                                 .kind = record.kind,
                                 .storage_type = record.storage_type,
                                 .display_type = record.display_type,
                                 .options_flag = record.options_flag,
                                 .status = record.status,
                                 .days = {days.begin()->first, last_day, last_day, last_day}};
    return tkr_create_ticker_file(header, in_order<DatedRecord>(days)) &&
           tkr_write_trend_lines(lines, record.ticker);
}

bool dat_store_breadth(const DataSet& data) {
    if (data.breadth.empty()) return true;
    std::map<DayNumber, MarketDayRecord> days = data.breadth;
    if (!add_stored_breadth(days)) return false;

    // The file starts a day early, so that its header covers no figures.
    const DayNumber last_day = days.rbegin()->first;
    // Figures from a Monday on give a span from the Friday before, the day that add_stored_breadth
    // skips at the next store.
    const DaySpan span{weekday_after(days.begin()->first, -1), last_day, last_day, last_day};
    return mkt_create_file(span, in_order<DatedMarketRecord>(days));
}

}  // namespace zqr::standins
