/*
 * Stores a ticker in steps that build on one another: its list record first, then its prices under
 * that record, then its quotes. The row's empty fields are completed from the stored record or
 * from defaults before anything is written. Options and quotes are merged rather than replaced:
 * what the files hold stays, and what they lack is added while there is room. A step that fails
 * ends the sequence, and the later ones are not tried.
 */
#include <algorithm>
#include <functional>

#include "lib/calendar/date_text.h"
#include "optmodel/option_list.h"
#include "optmodel/option_price_file.h"
#include "standins/data/store.h"

namespace zqr::standins {
namespace {

// Gives a field that the row has left empty its stored value, or else its default.
template <typename Value>
void fill(Value& field, const Value& stored, const Value& standard = {}) {
    // Value{} counts as empty, so a row cannot clear a stored field: an empty status takes the
    // stored one, or 'A' if that is empty too.
    if (field == Value{}) field = stored == Value{} ? standard : stored;
}

TiclistRecord completed_record(const TickerData& ticker, const TiclistRecord& stored) {
    TiclistRecord record = ticker.record;
    // Set ahead of the fill below, so the row's day wins over the stored date.
    if (ticker.dividend_day) record.dividend_date = day_format_text(*ticker.dividend_day);
    fill(record.name, stored.name);
    fill(record.kind, stored.kind, TickerKind::Stock);
    fill(record.storage_type, stored.storage_type, PriceType::TwoDecimals);
    // Comes after the storage type, whose completed value is its default.
    fill(record.display_type, stored.display_type, record.storage_type);
    fill(record.status, stored.status, 'A');
    fill(record.options_flag, stored.options_flag, 'N');
    fill(record.option_root, stored.option_root);
    fill(record.volatility_text, stored.volatility_text);
    fill(record.dividend_text, stored.dividend_text);
    fill(record.dividend_date, stored.dividend_date);
    if (record.has_options()) {
        // A new file starts afresh, also where the user has deleted one to change what it keeps.
        const bool has_file = fil_exists(opt_price_file_path(record.option_root));
        const DayNumber first_day =
            ticker.quotes.empty() ? settings().market_date : ticker.quotes.begin()->first;
        // Without a price file the stored date is passed as empty, so the default takes its place.
        fill(record.first_price_date, has_file ? stored.first_price_date : std::string(),
             day_format_text(first_day));
        fill(record.price_file_status, stored.price_file_status, PriceFileStatus::Historical);
    }
    return record;
}

// Returns the record as it has been stored.
std::optional<TiclistRecord> store_record(const TickerData& ticker) {
    auto list = opt_open_ticlist();
    if (!list) return std::nullopt;
    const auto stored = list->get(ticker.record.ticker);
    TiclistRecord record =
        completed_record(ticker, stored ? opt_decode_ticlist_record(*stored) : TiclistRecord{});
    if (!opt_store_ticlist_record(*list, record) || !opt_write_price_header(record)) return std::nullopt;
    return record;
}

// Sharing either the key or the code makes two options the same, so add_missing brings in neither
// a second key nor a second code.
bool has_option(const OptionPriceTable& options, const OptionPriceEntry& option) {
    return std::ranges::any_of(options, [&](const OptionPriceEntry& other) {
        return other.key == option.key || other.code == option.code;
    });
}

// Adds options to a table that lacks them, for as long as it has room. Returns those it added.
OptionPriceTable add_missing(const OptionPriceTable& options, OptionPriceTable& table) {
    OptionPriceTable added;
    for (const OptionPriceEntry& option : options) {
        // The check runs against the growing table, so an option given twice is added once.
        if (std::ssize(table) >= kMaxListedOptions || has_option(table, option)) continue;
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
    // When the status is Current, the listing date is the day before the last day: 15 March gives
    // 14 March.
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
    // The added quotes stand at the end, so the table is put back in key order before it is
    // entered.
    std::ranges::sort(options, {}, &OptionPriceEntry::key);
    return opt_enter_day_prices(path, day, options);
}

// Needs at least one day of quotes, since the option list is extended from the last of them.
bool store_quotes(const TickerData& ticker) {
    const TiclistRecord& record = ticker.record;
    if (!extend_option_list(record, ticker.quotes.rbegin()->second)) return false;
    for (const auto& [day, quotes] : ticker.quotes) {
        if (!merge_quotes(record.option_root, day, quotes)) return false;
    }
    // Read again after the merges, which may have moved the first day on file.
    const DayNumber first_day = opt_read_price_header(record.option_root, LastDay::Stored).first_day;
    return opt_update_ticlist(record.ticker, {.first_price_day = first_day});
}

}  // namespace

bool dat_store_ticker(const TickerData& ticker) {
    const auto record = store_record(ticker);
    return record && dat_store_prices(ticker, *record) && (ticker.quotes.empty() || store_quotes(ticker));
}

}  // namespace zqr::standins
