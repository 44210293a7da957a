/*
 * Tells whether a day is a trading day: not a weekend and not a computed holiday of its year.
 */
#include "standins/data/data_set.h"

#include <algorithm>

#include "lib/calendar/market_calendar.h"

namespace zqr::standins {

bool dat_is_trading_day(DayNumber day) {
    const HolidayRecord holidays = day_compute_holidays(day_to_date(day).year);
    return day_weekday(day) <= DayKind::Friday && std::ranges::count(holidays.days, day) == 0;
}

}  // namespace zqr::standins
