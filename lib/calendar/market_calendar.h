#pragma once

// Trading days and market holidays. Each year's holidays are kept in holiday.idx in the current directory,
// where another program may add two of its own; a missing year is worked out by the rules and saved.

#include <array>
#include <optional>
#include <string>

#include "lib/calendar/day_number.h"
#include "lib/settings/settings.h"

namespace zqr {

// The weekday, or Holiday. Only the first day asked about in a year costs a file access.
DayKind day_get_kind(DayNumber day);

bool day_is_trading_day(DayNumber day);

// The day itself when it is a trading day, else the nearest one before or after it.
DayNumber day_trading_on_or_before(DayNumber day);
DayNumber day_trading_on_or_after(DayNumber day);

// Today by the system clock, and the last trading day on or before it.
DayNumber day_get_today();
DayNumber day_get_market_today();

// --- The holidays of a year

// New Year's Day, Presidents' Day, Good Friday, Memorial Day, Independence Day, Labor Day,
// Thanksgiving Day, Christmas Day, and two slots for others.
struct HolidayRecord {
    std::array<std::string, kHolidaySlots> names;
    std::array<DayNumber, kHolidaySlots> days{};
};

// A number whose remainder by 7 fixes the weekdays of a year's dates from March on.
int day_year_weekday_key(int year);

// By the anonymous Gregorian computus.
DayNumber day_good_friday(int year);

HolidayRecord day_compute_holidays(int year);

// The year's record in the file, else the computed one, which is added to the file when it can be.
// Nothing for a year before 1970.
std::optional<HolidayRecord> day_load_holidays(int year);
bool day_save_holidays(int year, const HolidayRecord& record);

// Forgets the years loaded so far.
void day_clear_holidays();

}  // namespace zqr
