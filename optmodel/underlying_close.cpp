/*
 * Finds an underlying's close for one day, either opening the ticker's file for a single request
 * or using one that the caller keeps open.
 */
#include "optmodel/underlying_close.h"

#include <algorithm>

namespace zqr {

UnderlyingClose opt_read_underlying_close(std::string_view ticker, DayNumber day) {
    auto prices = tkr_open_ticker_file(ticker, Quiet::Yes);
    if (!prices) return {.status = CloseStatus::CannotOpen};
    return opt_read_underlying_close(*prices, day);
}

UnderlyingClose opt_read_underlying_close(PriceFile& prices, DayNumber day) {
    const DaySpan& days = prices.header.days;
    if (day < days.first_day) return {.status = CloseStatus::BeforeFirstDay};
    if (days.last_day <= days.first_day) return {.status = CloseStatus::NoDays};
    // A read that yields nothing and a negative close both give 0 with status Read.
    return {.price = std::max(tkr_read_day(prices, day).value_or(DayRecord{}).close, 0.0)};
}

}  // namespace zqr
