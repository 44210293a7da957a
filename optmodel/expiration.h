#pragma once

#include <optional>
#include <string_view>

#include "lib/calendar/day_number.h"

namespace zqr {

inline constexpr double kDaysPerYear = 365.0;

struct Expiry {
    DayNumber day = 0;
    double years = 0.0;  // counting both ends; not above 0 once the day has passed
};

// When a month's options expire, seen from a day: the third Friday, or the trading day before it. Months
// before the day's own are next year's.
Expiry opt_years_to_expiry(int month, DayNumber day);

// The first third Friday of a month that falls on or after the day.
DayNumber day_third_friday(DayNumber day);

// The searches leave out options that expire sooner or later than this.
inline constexpr double kMinYearsToExpiry = 0.0356;
inline constexpr double kMaxYearsToExpiry = 0.6;

// "Jan" to "Dec" for 1 to 12, and again for 13 to 24. Three blanks for any other number.
std::string_view opt_month_name(int month);

// The month of such a name, in any letter case.
std::optional<int> opt_month_of_name(std::string_view name);

}  // namespace zqr
