#include <algorithm>

#include "lib/calendar/date_text.h"
#include "optmodel/option_list.h"
#include "optmodel/option_price_file.h"
#include "standins/data/store.h"

namespace zqr::standins {
namespace {

// What the folder leaves open stays as it was stored.
TiclistRecord completed_record(const TickerData& ticker, const TiclistRecord& stored) {
    TiclistRecord record = ticker.record;
    if (record.volatility_text.empty()) record.volatility_text = stored.volatility_text;
    if (record.dividend_text.empty()) record.dividend_text = stored.dividend_text;
    record.dividend_date = ticker.dividend_day ? day_format_text(*ticker.dividend_day) : stored.dividend_date;
    record.first_price_date = stored.first_price_date;
    if (record.has_options() && record.first_price_date.empty()) {
        const bool is_quoted = !ticker.quotes.empty();
        record.first_price_date =
            day_format_text(is_quoted ? ticker.quotes.begin()->first : settings().market_date);
    }
    return record;
}

bool store_record(const TickerData& ticker) {
    auto list = opt_open_ticlist();
    if (!list) return false;
    const auto stored = list->get(ticker.record.ticker);
    const TiclistRecord record =
        completed_record(ticker, stored ? opt_decode_ticlist_record(*stored) : TiclistRecord{});
    return opt_store_ticlist_record(*list, record) && opt_write_price_header(record);
}

// Adds options to a table that lacks them, for as long as it has room. Returns those it added.
OptionPriceTable add_missing(const OptionPriceTable& options, OptionPriceTable& table) {
    OptionPriceTable added;
    for (const OptionPriceEntry& option : options) {
        if (std::ssize(table) >= kMaxListedOptions || dat_has_option(table, option)) continue;
        table.push_back(option);
        added.push_back(option);
    }
    return added;
}

bool extend_option_list(const TiclistRecord& ticker, const OptionPriceTable& options) {
    auto listed = opt_load_option_list(ticker.ticker);
    auto list = listed ? opt_open_list(opt_list_name(ticker.ticker)) : std::nullopt;
    if (!listed || !list) return false;

    const PriceDirectory directory = opt_read_price_header(ticker.option_root, LastDay::Stored);
    const bool is_current = directory.status == PriceDirectoryStatus::Current;
    const std::string listing_date =
        day_format_text(day_add(directory.last_day, is_current ? -1 : 0), kMonthDayYear);
    return list->all_or_nothing([&] {
        return std::ranges::all_of(add_missing(options, *listed), [&](const OptionPriceEntry& option) {
            return opt_store_option(*list, {.code = option.code,
                                            .key = option.key,
                                            .multiplier = option.multiplier,
                                            .listing_date = listing_date});
        });
    });
}

// A quote that is on file stays, since the user may have typed it.
bool merge_quotes(std::string_view root, DayNumber day, OptionPriceTable quotes) {
    const PriceDirectory directory = opt_read_price_header(root, LastDay::Stored);
    const bool is_current = directory.status == PriceDirectoryStatus::Current;
    if (day < (is_current ? directory.last_day : opt_earliest_price_day(directory.last_day))) return true;

    const std::string path = opt_price_file_path(root);
    OptionPriceTable options = opt_load_day_prices(path, day).options;
    std::erase_if(quotes, std::not_fn(&OptionPriceEntry::is_quoted));
    if (add_missing(quotes, options).empty()) return true;
    std::ranges::sort(options, {}, &OptionPriceEntry::key);
    return opt_enter_day_prices(path, day, options);
}

}  // namespace

bool dat_store_ticker(const TickerData& ticker) {
    const TiclistRecord& record = ticker.record;
    if (!store_record(ticker)) return false;
    if (ticker.quotes.empty()) return true;

    if (!extend_option_list(record, ticker.quotes.rbegin()->second)) return false;
    for (const auto& [day, quotes] : ticker.quotes) {
        if (!merge_quotes(record.option_root, day, quotes)) return false;
    }
    const DayNumber first_day = opt_read_price_header(record.option_root, LastDay::Stored).first_day;
    return opt_update_ticlist(record.ticker, {.first_price_day = first_day});
}

}  // namespace zqr::standins
