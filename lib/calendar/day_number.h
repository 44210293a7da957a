#pragma once

#include <cstdint>

#include "lib/numbers/saturate.h"

namespace zqr {

// The date type of every program and file: the Julian day number less 2444239, so that 1 January 1980
// is day 1. It runs until September 2069.
using DayNumber = std::int16_t;

inline constexpr int kDaysPerWeek = 7;
inline constexpr int kMonthsPerYear = 12;
inline constexpr int kFebruary = 2;

struct CalendarDate {
    int day = 0;
    int month = 0;  // 1 to 12
    int year = 0;

    bool operator==(const CalendarDate&) const = default;
};

// Both follow Fliegel and Van Flandern (1968). A day or month out of range counts on into the next
// month or year, or back; a date beyond the range of day numbers stops at its end.
DayNumber day_from_date(int day, int month, int year);
CalendarDate day_to_date(DayNumber day);

// A number of calendar days later, or earlier when negative.
constexpr DayNumber day_add(DayNumber day, int days) {
    return saturate<DayNumber>(day + days);
}

// The same day of the month, some months earlier. The 31st of a short month runs on into the next.
DayNumber day_months_before(DayNumber day, int months);

enum class DayKind { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday, Holiday };

// Monday to Sunday, whether or not the market is open.
DayKind day_weekday(DayNumber day);

// How many weekdays lie in n calendar days from a Monday, which day 0 is: the index of a day in the price
// files. A weekend counts as the Monday after it; holidays are counted.
int day_count_weekdays(int n);

// The inverse: the calendar days up to the n-th weekday.
int day_from_weekday_count(int n);

bool day_is_leap_year(int year);
int day_month_length(int year, int month);

// Whether the date exists. Years run to 9999, and those below 100 are two-digit years.
bool day_check_ymd(int year, int month, int day);

// The year that two digits stand for in a date text: 1969 to 2068. A longer year stays as it is.
int day_full_year(int year);

}  // namespace zqr
