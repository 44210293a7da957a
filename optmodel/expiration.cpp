/*
 * Finds expiration days by calendar arithmetic and translates between month numbers and short
 * names. Both date functions start from the same third Friday, but only the one that measures the
 * time to expiry moves it back to a trading day.
 */
#include "optmodel/expiration.h"

#include <array>

#include "lib/calendar/market_calendar.h"
#include "lib/text/text.h"

namespace zqr {
namespace {

// The first Friday falls on the 1st to the 7th, so the third falls on the 15th to the 21st.
constexpr int kEarliestThirdFriday = 15;

constexpr std::string_view kNoMonthName = "   ";
constexpr std::array<std::string_view, kMonthsPerYear> kMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

DayNumber third_friday_of(int month, int year) {
    const DayNumber earliest = day_from_date(kEarliestThirdFriday, month, year);
    const int days_to_friday = static_cast<int>(DayKind::Friday) - static_cast<int>(day_weekday(earliest));
    // Adding a week before the remainder keeps the step from 0 to 6: a difference of -1 becomes 6
    // and leads to the 21st.
    return day_add(earliest, (days_to_friday + kDaysPerWeek) % kDaysPerWeek);
}

}  // namespace

Expiry opt_years_to_expiry(int month, DayNumber day) {
    const CalendarDate date = day_to_date(day);
    const int year = month < date.month ? date.year + 1 : date.year;
    const DayNumber expiry = day_trading_on_or_before(third_friday_of(month, year));
    // With the extra day, expiration day itself still has 1/365 of a year, and the day after has
    // 0.
    return {.day = expiry, .years = (expiry - day + 1) * (1 / kDaysPerYear)};
}

DayNumber day_third_friday(DayNumber day) {
    const CalendarDate date = day_to_date(day);
    const DayNumber friday = third_friday_of(date.month, date.year);
    return friday >= day ? friday : third_friday_of(date.month + 1, date.year);
}

std::string_view opt_month_name(int month) {
    if (month < 1 || month > 2 * kMonthsPerYear) return kNoMonthName;
    return kMonthNames[(month - 1) % kMonthsPerYear];
}

std::optional<int> opt_month_of_name(std::string_view name) {
    for (int month = 1; month <= kMonthsPerYear; ++month) {
        if (txt_equal_ignoring_case(name, opt_month_name(month))) return month;
    }
    return std::nullopt;
}

}  // namespace zqr
