#pragma once

// The rollover: the options of an expired month are lettered anew for a later one.

#include <optional>
#include <set>
#include <span>
#include <vector>

#include "optmodel/option_list.h"

namespace zqr::optdata {

using MonthsUsed = std::set<int>;

MonthsUsed opt_months_used(std::span<const OptionListRecord> options);

// The month that has options although it has expired by a day. Only the day's own month can be that one,
// because the months before it are next year's.
std::optional<int> opt_expired_month(const MonthsUsed& months, DayNumber day);

// The first of the nine months after the expired one that has no options.
std::optional<int> opt_propose_rollover_month(const MonthsUsed& months, int expired_month);

struct RolledOptions {
    std::vector<OptionListRecord> options;  // in the order of their old codes
    int not_rolled = 0;                     // expired options that have stayed as they were
};

// All the options, those of the expired month, if any, moved on by some months. An expired option whose new
// month lists its type and strike already goes into that option, which stays as it is. One whose new code
// belongs to an option of another month, type or strike would take that one's place, so it stays.
RolledOptions opt_roll_options(std::vector<OptionListRecord> options, std::optional<int> expired_month,
                               int shift);

}  // namespace zqr::optdata
