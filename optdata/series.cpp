/*
 * A request for months and strike ranges becomes a flat list of option records, each with a code
 * made from the same key it stores. The other two functions supply starting points for such a
 * request: the first month still trading and a recent close.
 */
#include "optdata/series.h"

#include "lib/calendar/market_calendar.h"
#include "optdata/months.h"
#include "optmodel/expiration.h"
#include "optmodel/underlying_close.h"

namespace zqr::optdata {
namespace {

constexpr int kDaysTriedForClose = 3;

}  // namespace

int opt_first_series_month(DayNumber day) {
    const int month = day_to_date(day).month;
    return opt_years_to_expiry(month, day).years < 0 ? opt_month_after(month, 1) : month;
}

double opt_last_close(std::string_view ticker, DayNumber day) {
    for (int tried = 0; tried < kDaysTriedForClose; ++tried) {
        // Each try first goes back to a trading day. If Monday has no close, the next try starts
        // from Sunday and reads Friday, if that was a trading day.
        day = day_trading_on_or_before(day);
        if (const double close = opt_read_underlying_close(ticker, day).price; close > 0) return close;
        day = day_add(day, -1);
    }
    return 0;
}

std::vector<OptionListRecord> opt_make_series(const SeriesRequest& request, std::string_view root,
                                              const std::string& listing_date) {
    std::vector<OptionListRecord> options;
    const auto add = [&](int month, OptionType type, const StrikeRange& range) {
        // A range of zeros or one with its ends reversed adds nothing. The width is not checked
        // here, so the caller must keep it below 100 or codes repeat.
        for (const Strike strike : opt_strikes_within(range)) {
            const OptionSortKey key{month, type, strike};
            options.push_back({.code = opt_make_code(root, key),
                               .key = key,
                               .multiplier = request.multiplier,
                               .listing_date = listing_date});
        }
    };
    for (const int month : request.months) {
        add(month, OptionType::Call, request.calls);
        add(month, OptionType::Put, request.puts);
    }
    return options;
}

}  // namespace zqr::optdata
