#pragma once

// Whole series of options: every standard strike of a range, in several months.

#include <string>
#include <string_view>
#include <vector>

#include "optdata/strike_grid.h"
#include "optmodel/option_list.h"

namespace zqr::optdata {

struct SeriesRequest {
    std::vector<int> months;
    StrikeRange calls;
    StrikeRange puts;
    std::int16_t multiplier = kStandardMultiplier;
};

// The first month whose options still trade on a day.
int opt_first_series_month(DayNumber day);

// The close on the last trading day up to a day, or on one of the two before it. 0 when there is none.
double opt_last_close(std::string_view ticker, DayNumber day);

// Month by month, calls before puts.
std::vector<OptionListRecord> opt_make_series(const SeriesRequest& request, std::string_view root,
                                              const std::string& listing_date);

}  // namespace zqr::optdata
