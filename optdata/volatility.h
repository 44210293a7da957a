#pragma once

// Historical volatility: the sample standard deviation of the daily logarithmic returns, scaled to a year.

#include <span>
#include <string_view>

#include "optmodel/underlying_close.h"

namespace zqr::optdata {

// In whole percent, cut off. The closes are above 0; fewer than three of them give 0.
int opt_volatility_of_closes(std::span<const double> closes);

// Both days included.
struct Period {
    DayNumber begin = 0;
    DayNumber end = 0;
};

struct TickerVolatility {
    CloseStatus status = CloseStatus::Read;  // of the period's last trading day
    int percent = 0;                         // 0 unless that day could be read

    // Anything else comes from too few prices, or from wrong ones.
    bool is_plausible() const;
};

// From the closes of the period's trading days. Days without a close are passed over.
TickerVolatility opt_compute_volatility(std::string_view ticker, const Period& period);

}  // namespace zqr::optdata
