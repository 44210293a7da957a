/*
 * Starts from an option's code and works out the price file, underlying, list record and expiry
 * that go with it. The code's root leads to the price file, whose header names the underlying; the
 * underlying then gives the price types and the option list to search.
 */
#include "pfstore/option_info.h"

#include "optmodel/expiration.h"
#include "optmodel/option_code.h"
#include "optmodel/option_price_file.h"
#include "pfstore/stops.h"

namespace zqr {
namespace {

std::string file_root(std::string_view code) {
    const std::string root = opt_code_root(code);
    // A root without a mapping serves as its own file root.
    return opt_map_index_root(RootMapping::ToFileRoot, root).value_or(root);
}

// Looks at the ticker's option list without creating one.
std::optional<OptionListRecord> find_listed_option(std::string_view ticker, std::string_view code) {
    const std::string name = opt_list_name(ticker);
    if (ticker.empty() || !idx_exists(name)) return std::nullopt;
    auto list = opt_open_list(name);
    if (!list) return std::nullopt;
    return opt_find_option(*list, code);
}

}  // namespace

std::string pm_option_price_path(std::string_view code) {
    return opt_price_file_path(file_root(code));
}

std::optional<std::string> pm_option_underlying(std::string_view code) {
    const PriceDirectory directory = opt_read_price_header(file_root(code), LastDay::Stored);
    if (directory.status == PriceDirectoryStatus::Missing) return std::nullopt;
    return directory.ticker;
}

OptionInfoRec pm_read_option_info(std::string_view code) {
    // A temporary transaction carries the ticker, because pm_set_price_types writes the price
    // types into one. With an empty ticker the list search below gives nothing.
    TransactionRecord underlying{.ticker = pm_option_underlying(code).value_or("")};
    const TickerKind kind = pm_set_price_types(underlying);
    const auto option = find_listed_option(underlying.ticker, code);
    return {.underlying = underlying.ticker,
            .kind = kind,
            .storage_type = underlying.storage_type,
            .display_type = underlying.display_type,
            .listed = option.has_value(),
            .option = option.value_or(OptionListRecord{.code = std::string(code)})};
}

std::optional<DayNumber> pm_option_expiry(std::string_view code, DayNumber held_from) {
    const auto key = opt_code_month(code);
    if (!key) return std::nullopt;
    const int month = key->month;
    const DayNumber expiry = opt_years_to_expiry(month, held_from).day;
    // A March option that expired on the 15th and is held from the 20th fails this test and gets
    // next year's expiry; held from the 15th itself, it keeps this year's.
    if (expiry >= held_from) return expiry;
    // Held from a day of its own month after it expired: the month is next year's.
    return opt_years_to_expiry(month, day_from_date(1, 1, day_to_date(held_from).year + 1)).day;
}

}  // namespace zqr
