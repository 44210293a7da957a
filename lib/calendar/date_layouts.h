#pragma once

// Dates as text in numbered layouts. A year below 100 is one of 1900 to 1999.

#include <optional>
#include <string>

#include "lib/calendar/day_number.h"
#include "lib/text/formatted.h"

namespace zqr {

// Only the layout that the library itself uses has a name. The others go by their codes:
//    1 to  12  a whole date, "890707" to "7 July 1989"
//   13 to  24  the same after the weekday, "Friday 890707"
//   25 to  36  the same after the short weekday, "Fri 890707"
//   50 to  84  month and year, "07/1989"
//   98 to 128  quarter and year, "3Q89"
enum class DateLayout { MonthDayYear = 3 };  // "07/07/89"

enum class DateFormatError { None = 0, UnknownCode = -1, InvalidDate = -2, BadMonth = -3 };
using FormattedDate = Formatted<DateFormatError>;

// Any layout. Those without a day check only the month.
FormattedDate day_format_date(const CalendarDate& date, DateLayout layout);

// The same for the system's date.
FormattedDate day_format_today(DateLayout layout);

// A month layout, some months later or earlier.
FormattedDate day_format_month_shift(const CalendarDate& date, int months, DateLayout layout);

// A quarter layout or a month layout, some quarters later or earlier.
FormattedDate day_format_quarter(const CalendarDate& date, int quarters, DateLayout layout);

// Any layout, for a year that is given in two parts.
enum class MonthYearError { None = 0, LayoutFailed = -1, UnknownCode = -2 };
Formatted<MonthYearError> day_format_month_year(int century, int yy, int month, int day, DateLayout layout);

// 1 for Monday to 7 for Sunday; 0 for a date that does not exist.
int day_weekday_of_date(const CalendarDate& date);

// A count of days within the century, or 0 for a date that does not exist. From 1901 to 1999, Monday is
// where the count plus 2 divides by 7.
int day_serial_for_weekday(const CalendarDate& date);

// The number's digits. Nothing when they are more than the width holds.
std::optional<std::string> day_format_number(int value, int width);

}  // namespace zqr
