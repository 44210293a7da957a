/*
 * A ticker's closes over a period are collected and reduced to one yearly percentage. Days without
 * a price are skipped, so a return can span a gap, yet it counts as a single daily one.
 */
#include "optdata/volatility.h"

#include <cmath>
#include <numeric>
#include <vector>

#include "lib/calendar/market_calendar.h"

namespace zqr::optdata {
namespace {

constexpr double kTradingDaysPerYear = 253;
constexpr int kImplausiblePercent = 500;

}  // namespace

int opt_volatility_of_closes(std::span<const double> closes) {
    std::vector<double> returns;
    for (std::size_t k = 1; k < closes.size(); ++k) returns.push_back(std::log(closes[k] / closes[k - 1]));
    // The sample variance divides by one less than the number of returns, so a single return would
    // divide by 0.
    if (returns.size() < 2) return 0;

    const auto count = static_cast<double>(returns.size());
    const double mean = std::accumulate(returns.begin(), returns.end(), 0.0) / count;
    double squares = 0;
    for (const double daily : returns) squares += (daily - mean) * (daily - mean);
    const double variance = squares / (count - 1);
    // A daily deviation of 0.02 gives sqrt(0.0004 * 253) = 0.318, or 31 percent.
    return saturate<int>(std::sqrt(variance * kTradingDaysPerYear) * 100);
}

bool TickerVolatility::is_plausible() const {
    return percent > 0 && percent < kImplausiblePercent;
}

TickerVolatility opt_compute_volatility(std::string_view ticker, const Period& period) {
    std::optional<PriceFile> prices = tkr_open_ticker_file(ticker, Quiet::Yes);
    if (!prices) return {.status = CloseStatus::CannotOpen};

    std::vector<double> closes;
    UnderlyingClose close;
    for (int n = period.begin; n <= period.end; ++n) {
        const auto day = static_cast<DayNumber>(n);
        if (!day_is_trading_day(day)) continue;
        close = opt_read_underlying_close(*prices, day);
        if (close.price > 0) closes.push_back(close.price);
    }
    // After the loop close holds the last trading day's result, so a failure on an earlier day
    // does not spoil the computation.
    if (close.status != CloseStatus::Read) return {.status = close.status};
    return {.percent = opt_volatility_of_closes(closes)};
}

}  // namespace zqr::optdata
