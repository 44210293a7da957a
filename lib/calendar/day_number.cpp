/*
 * Converts between calendar dates and day numbers with integer arithmetic on Julian days, and
 * holds the calendar rules for weekdays, month lengths and two-digit years. Results too large for
 * a day number are saturated.
 */
#include "lib/calendar/day_number.h"

#include <algorithm>
#include <array>

namespace zqr {
namespace {

constexpr int kJulianDayOfDayZero = 2444239;
constexpr int kWeekdaysPerWeek = 5;

}  // namespace

DayNumber day_from_date(int day, int month, int year) {
    const std::int64_t y = year;
    const std::int64_t m = month;
    // Truncation makes this -1 for January and February and 0 for March to December, so the first
    // two months count with the year before and a leap day comes last.
    const std::int64_t a = (m - 14) / 12;
    const std::int64_t julian_day = 1461 * (y + 4800 + a) / 4 + 367 * (m - 2 - 12 * a) / 12 -
                                    3 * ((y + 4900 + a) / 100) / 4 + day - 32075;
    return saturate<DayNumber>(julian_day - kJulianDayOfDayZero);
}

CalendarDate day_to_date(DayNumber day) {
    int l = day + kJulianDayOfDayZero + 68569;
    const int n = 4 * l / 146097;
    l -= (146097 * n + 3) / 4;
    const int i = 4000 * (l + 1) / 1461001;
    l = l - 1461 * i / 4 + 31;
    const int j = 80 * l / 2447;
    const int k = j / 11;
    return {.day = l - 2447 * j / 80, .month = j + 2 - 12 * k, .year = 100 * (n - 49) + i + k};
}

DayNumber day_months_before(DayNumber day, int months) {
    CalendarDate date = day_to_date(day);
    // Each pass borrows a year: March less 5 is -2, which becomes month 10 of the year before.
    for (date.month -= months; date.month <= 0; date.month += kMonthsPerYear) --date.year;
    return day_from_date(date.day, date.month, date.year);
}

DayKind day_weekday(DayNumber day) {
    // The remainder of a negative day is negative, so a week is added: day -1 gives 6, a Sunday.
    return static_cast<DayKind>((day % kDaysPerWeek + kDaysPerWeek) % kDaysPerWeek);
}

// Day 13, a Sunday, gives 5 for the full week and min(6, 5) for the rest: 10, the index of Monday,
// day 14.
int day_count_weekdays(int n) {
    constexpr int kWeekendDays = kDaysPerWeek - kWeekdaysPerWeek;
    const int rest = n % kDaysPerWeek;
    const int weekdays_in_rest = n >= 0 ? std::min(rest, kWeekdaysPerWeek) : std::min(rest + kWeekendDays, 0);
    return n / kDaysPerWeek * kWeekdaysPerWeek + weekdays_in_rest;
}

int day_from_weekday_count(int n) {
    return n / kWeekdaysPerWeek * kDaysPerWeek + n % kWeekdaysPerWeek;
}

bool day_is_leap_year(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int day_month_length(int year, int month) {
    constexpr std::array kLengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, or at() throws; day_check_ymd tests it first.
    return kLengths.at(month - 1) + (month == kFebruary && day_is_leap_year(year) ? 1 : 0);
}

bool day_check_ymd(int year, int month, int day) {
    constexpr int kLastYear = 9999;
    if (year < 0 || year > kLastYear || month < 1 || month > kMonthsPerYear) return false;
    return day >= 1 && day <= day_month_length(day_full_year(year), month);
}

int day_full_year(int year) {
    constexpr int kFirstYear = 1969, kCentury = 100;
    if (year >= kCentury) return year;
    // 69 gives 1969 + 0, 89 gives 1969 + 20, and 68 gives 1969 + 99 = 2068.
    return kFirstYear + (year + kCentury - kFirstYear % kCentury) % kCentury;
}

}  // namespace zqr
