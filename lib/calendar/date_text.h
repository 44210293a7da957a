#pragma once

// Date texts: three parts of two digits, in the configured order unless another is given.

#include <optional>
#include <string>
#include <string_view>

#include "lib/calendar/day_number.h"
#include "lib/settings/settings.h"

namespace zqr {

inline constexpr int kDateTextLength = 8;

// "07/04/89".
std::string day_format_text(DayNumber day, const DateOrder& order = settings().date_order);

// Reads three numbers with one character between them and checks nothing: a missing part is 0, and a
// missing year 1900.
DayNumber day_parse_text(std::string_view text, const DateOrder& order = settings().date_order);

// Reads month, day and year with '/' or '-' between them. Nothing unless the text is a date that exists.
std::optional<CalendarDate> day_parse_mdy(std::string_view text);

// "MM/DD/YY".
std::string day_build_picture(const DateOrder& order = settings().date_order);

enum class DateKeyCheck { Accepted, Rejected, Corrected };

// Whether a character may be typed at a position of a date field. Other digits of the text are corrected
// where the new one would make the date impossible.
DateKeyCheck day_check_date_key(char ch, int pos, std::string& text,
                                const DateOrder& order = settings().date_order);

}  // namespace zqr
