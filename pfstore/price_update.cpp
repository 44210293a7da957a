#include "pfstore/price_update.h"

#include <algorithm>
#include <vector>

#include "lib/calendar/market_calendar.h"
#include "lib/files/error_log.h"
#include "lib/prices/price_file.h"
#include "lib/settings/settings.h"
#include "optmodel/option_price_file.h"
#include "pfstore/option_info.h"

namespace zqr {
namespace {

constexpr std::string_view kInactiveOption = "option is inactive - Ignored";
constexpr std::string_view kFileNotFound = "file not found";
constexpr std::string_view kNoData = "no data exists - Ignored";
constexpr std::string_view kTickerNotFound = "ticker not found - Ignored";
constexpr std::string_view kReadError = "error reading data - Ignored";

std::vector<DayNumber> trading_days(DayNumber first_day, int calendar_days) {
    std::vector<DayNumber> days;
    for (int offset = 0; offset < calendar_days; ++offset) {
        const DayNumber day = day_add(first_day, offset);
        if (day_is_trading_day(day)) days.push_back(day);
    }
    return days;
}

int days_due(const TransactionRecord& record) {
    return settings().market_date - record.last_update + 1;
}

void update_record(TransactionRecord& record, const UpdateProgress& progress) {
    // The market date has been set back: the record starts again from its own date.
    if (days_due(record) < 0) record.last_update = record.date;

    const int days = days_due(record);
    if (days <= 0 || record.ticker.empty()) return;
    if (is_option(record.issue)) {
        pm_update_option_prices(record, days, progress);
    } else if (record.issue == SecurityType::Stock || record.issue == SecurityType::Index) {
        pm_update_stock_prices(record, days, progress);
    }
}

}  // namespace

bool pm_update_position_prices(TransactionRecord& record, IndexedFile& transactions,
                               const UpdateProgress& progress) {
    if (record.kind != TransactionKind::Position) {
        update_record(record, progress);
        return true;
    }
    auto strategy = pm_read_strategy_legs(transactions, record.number);
    if (!strategy) return false;
    for (TransactionRecord& leg : strategy->legs) update_record(leg, progress);
    update_record(strategy->underlying, progress);
    record.last_update = settings().market_date;
    return pm_store_strategy_legs(transactions, record.number, *strategy);
}

void pm_update_stock_prices(TransactionRecord& record, int days, const UpdateProgress& progress) {
    auto prices = tkr_open_price_file(record.ticker, Quiet::Yes);
    if (!prices) {
        pm_log_problem(record.ticker, settings().market_date, kTickerNotFound);
        return;
    }
    record.storage_type = prices->header.storage_type;
    record.display_type = prices->header.display_type;
    if (prices->header.is_inactive()) return;

    for (const DayNumber day : trading_days(record.last_update, days)) {
        const auto quote = tkr_read_day(*prices, day);
        if (!quote) {
            pm_log_problem(record.ticker, day, kReadError);
            return;
        }
        if (quote->close == 0.0) {
            pm_log_problem(record.ticker, day, kNoData);
            continue;
        }
        if (progress) progress(day);
        record.move_to(quote->close);
        record.last_update = std::min(day, prices->header.days.last_day);
    }
}

void pm_update_option_prices(TransactionRecord& record, int days, const UpdateProgress& progress) {
    // Option codes come back every year, so a code is quoted after its option expired for a later option of
    // its month, type and strike. An option takes only its own quotes, up to its expiry. Once an update has
    // gone past that, the option is done: there is nothing more to read or to log for it.
    const std::optional<DayNumber> expiry = pm_option_expiry(record.ticker, record.date);
    const bool expired = expiry && *expiry < settings().market_date;
    if (expired && record.last_update >= *expiry) {
        record.last_update = *expiry;
        return;
    }

    const OptionInfoRec info = pm_read_option_info(record.ticker);
    if (info.kind != TickerKind::Index) {
        record.storage_type = info.storage_type;
        record.display_type = info.display_type;
    }
    if (info.option.status == OptionStatus::Inactive) {
        pm_log_problem(record.ticker, settings().market_date, kInactiveOption);
        return;
    }
    const std::string path = pm_option_price_path(record.ticker);
    if (!fil_exists(path)) {
        pm_log_problem(path, settings().market_date, kFileNotFound);
        return;
    }

    if (expiry) days = std::min(days, *expiry - record.last_update + 1);
    for (const DayNumber day : trading_days(record.last_update, days)) {
        const auto quote = opt_lookup_day_prices(path, day, record.ticker);
        if (!quote) {
            pm_log_problem(record.ticker, day, kNoData);
            continue;
        }
        if (progress) progress(day);
        // The price at which the position could be closed: a sold option is bought back at the ask, and
        // one bought or held is sold at the bid.
        record.move_to(record.kind == TransactionKind::Sell ? quote->ask : quote->bid);
        record.last_update = day;
    }
    // The update has gone past the expiry, whether or not that day was quoted.
    if (expired) record.last_update = *expiry;
}

void pm_log_problem(std::string_view ticker, DayNumber day, std::string_view message) {
    fil_append_error_log(
        {.source = ErrorLogSource::Portfolio, .ticker = ticker, .day = day, .message = message});
}

}  // namespace zqr
