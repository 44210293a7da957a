/*
 * Turns dates into text by looking up the pattern of a numbered layout and replacing its letters
 * one by one. Three tables hold the patterns for separate ranges of codes: whole dates, months and
 * quarters. A whole date must exist, while month and quarter layouts go through fill_in_shifted,
 * which ignores the day and can move the date by months. Failures come back as an error code in
 * the result. The weekday functions read years the same way and give 0 for a date that does not
 * exist.
 */
#include "lib/calendar/date_layouts.h"

#include <array>
#include <chrono>
#include <string_view>

#include "lib/text/text.h"
#include "platform/clock.h"

namespace zqr {
namespace {

constexpr int kYearsPerCentury = 100, kDefaultCentury = 19, kFirstFullYear = 1000;
constexpr int kMonthsPerQuarter = 3;
constexpr std::size_t kShortNameLength = 3;

constexpr std::array<std::string_view, kMonthsPerYear> kMonthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, kDaysPerWeek> kWeekdayNames{
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// In a pattern these letters stand for the parts of the date, and every other character for itself:
//   y 89   Y 1989   m 07   b Jul   B July   d 07   e 7   a Fri   A Friday   q 3
template <std::size_t Count>
struct PatternTable {
    int first_code;
    std::array<std::string_view, Count> patterns;

    // The codes of a table have no gaps, so a pattern's index is its code less the first one: code
    // 63 in the month table is index 13, "m/Y". A pattern inserted in the middle would renumber
    // those after it.
    constexpr std::optional<std::string_view> find(DateLayout layout) const {
        const int code = static_cast<int>(layout);
        if (code < first_code || code >= first_code + static_cast<int>(Count)) return std::nullopt;
        return patterns[code - first_code];
    }
};

// clang-format off
constexpr PatternTable<36> kDayLayouts{1, {
    "ymd",      "Ymd",      "m/d/y",   "m-d-y",   "B e, y",   "B e, Y",    //  1
    "b e, Y",   "b e, y",   "e b y",   "e b Y",   "e B y",    "e B Y",     //  7
    "A ymd",    "A Ymd",    "A m/d/y", "A m-d-y", "A B e, y", "A B e, Y",  // 13
    "A b e, Y", "A b e, y", "A e b y", "A e b Y", "A e B y",  "A e B Y",   // 19
    "a ymd",    "a Ymd",    "a m/d/y", "a m-d-y", "a B e, y", "a B e, Y",  // 25
    "a b e, Y", "a b e, y", "a e b y", "a e b Y", "a e B y",  "a e B Y",   // 31
}};

constexpr PatternTable<35> kMonthLayouts{50, {
    "y m", "Y m", "m y", "m Y", "B y", "B Y", "y B", "Y B", "b y", "b Y",  // 50
    "y/m", "Y/m", "m/y", "m/Y", "B/y", "B/Y", "y/B", "Y/B", "b/y", "b/Y",  // 60
    "y-m", "Y-m", "m-y", "m-Y", "B-y", "B-Y", "y-B", "Y-B", "b-y", "b-Y",  // 70
    "m",   "b",   "B",   "y",   "Y",                                       // 80
}};

constexpr PatternTable<31> kQuarterLayouts{98, {
    "qQy",  "qQY",                                   //  98
    "Qq y", "Qq Y", "Qq-y", "Qq-Y", "Qq/y", "Qq/Y",  // 100
    "qQ y", "qQ Y", "qQ-y", "qQ-Y", "qQ/y", "qQ/Y",  // 106
    "y Qq", "Y Qq", "y-Qq", "Y-Qq", "y/Qq", "Y/Qq",  // 112
    "y qQ", "Y qQ", "y-qQ", "Y-qQ", "y/qQ", "Y/qQ",  // 118
    "yQq",  "YQq",  "qQ",   "Qq",   "q",             // 124
}};
// clang-format on

CalendarDate with_full_year(CalendarDate date) {
    // Puts 5 in 1905, unlike day_full_year, which puts it in 2005. The two must not be exchanged.
    if (date.year >= 0 && date.year < kYearsPerCentury) date.year += kDefaultCentury * kYearsPerCentury;
    return date;
}

// The date must have its full year.
bool exists(const CalendarDate& date) {
    // The lower limit is needed because day_check_ymd by itself also takes years from 0 to 999.
    return date.year >= kFirstFullYear && day_check_ymd(date.year, date.month, date.day);
}

std::string_view weekday_name(const CalendarDate& date) {
    // Weekday numbers start at 1 and the table at 0. The date must exist: for any other the number
    // is 0, and the index would fall outside the table.
    return kWeekdayNames[day_weekday_of_date(date) - 1];
}

std::string part_text(char letter, const CalendarDate& date) {
    // Looked up before the letter is known, so the month must be 1 to 12 for every pattern, even
    // one that shows only the year.
    const std::string_view month_name = kMonthNames[date.month - 1];
    switch (letter) {
    case 'y': return txt_printf("%02d", date.year % kYearsPerCentury);
    case 'Y': return std::to_string(date.year);
    case 'm': return txt_printf("%02d", date.month);
    case 'b': return std::string(month_name.substr(0, kShortNameLength));
    case 'B': return std::string(month_name);
    case 'd': return txt_printf("%02d", date.day);
    case 'e': return std::to_string(date.day);
    case 'a': return std::string(weekday_name(date).substr(0, kShortNameLength));
    case 'A': return std::string(weekday_name(date));
    // August gives 7 / 3 + 1, which is quarter 3.
    case 'q': return std::to_string((date.month - 1) / kMonthsPerQuarter + 1);
    default: return {letter};
    }
}

FormattedDate fill_in(std::string_view pattern, const CalendarDate& date) {
    FormattedDate result;
    for (const char letter : pattern) result.text += part_text(letter, date);
    return result;
}

// Counts in months from the start of year 0, so that a shift carries across years in both
// directions. November 1989 plus 3 months is 1989 * 12 + 10 + 3 = 23881, which is 1990 with 1 left
// over: February 1990.
FormattedDate fill_in_shifted(std::optional<std::string_view> pattern, const CalendarDate& date,
                              std::int64_t months) {
    if (date.month < 1 || date.month > kMonthsPerYear) return {.error = DateFormatError::BadMonth};
    if (!pattern) return {.error = DateFormatError::UnknownCode};

    const auto count = std::int64_t{with_full_year(date).year} * kMonthsPerYear + date.month - 1 + months;
    if (count < 0) return {.error = DateFormatError::InvalidDate};
    // The day stays 0, so month and quarter patterns must not contain a weekday letter, for which
    // weekday_name needs an existing date.
    return fill_in(*pattern, {.month = static_cast<int>(count % kMonthsPerYear) + 1,
                              .year = saturate<int>(count / kMonthsPerYear)});
}

}  // namespace

FormattedDate day_format_date(const CalendarDate& date, DateLayout layout) {
    // Month and quarter layouts branch off before the check of the whole date, so 31 February is
    // no error for them.
    if (kMonthLayouts.find(layout)) return day_format_month_shift(date, 0, layout);
    if (kQuarterLayouts.find(layout)) return day_format_quarter(date, 0, layout);

    const auto pattern = kDayLayouts.find(layout);
    if (!pattern) return {.error = DateFormatError::UnknownCode};
    const CalendarDate full_date = with_full_year(date);
    if (!exists(full_date)) return {.error = DateFormatError::InvalidDate};
    return fill_in(*pattern, full_date);
}

FormattedDate day_format_today(DateLayout layout) {
    const platform::LocalTime now = platform::local_time();
    return day_format_date({.day = now.day, .month = now.month, .year = now.year}, layout);
}

FormattedDate day_format_month_shift(const CalendarDate& date, int months, DateLayout layout) {
    return fill_in_shifted(kMonthLayouts.find(layout), date, months);
}

// Quarter layouts are tried first, then month layouts, and a quarter is moved as three months. One
// quarter before February 1989 is November 1988, which layout 98 shows as "4Q88".
FormattedDate day_format_quarter(const CalendarDate& date, int quarters, DateLayout layout) {
    const auto pattern = kQuarterLayouts.find(layout);
    return fill_in_shifted(pattern ? pattern : kMonthLayouts.find(layout), date,
                           std::int64_t{quarters} * kMonthsPerQuarter);
}

// The century is the year without its last two digits: 19 and 89 make 1989. Century 0 with 89
// makes 89, which is read as 1989 too.
Formatted<MonthYearError> day_format_month_year(int century, int yy, int month, int day, DateLayout layout) {
    const FormattedDate result =
        day_format_date({.day = day, .month = month, .year = century * kYearsPerCentury + yy}, layout);
    // The errors are matched by name because the two enums number them differently: -1 is
    // UnknownCode in one and LayoutFailed in the other. An invalid date and a bad month both
    // become LayoutFailed.
    switch (result.error) {
    case DateFormatError::None: return {.text = result.text};
    case DateFormatError::UnknownCode: return {.error = MonthYearError::UnknownCode};
    default: return {.error = MonthYearError::LayoutFailed};
    }
}

int day_weekday_of_date(const CalendarDate& date) {
    const CalendarDate full_date = with_full_year(date);
    if (!exists(full_date)) return 0;
    const std::chrono::sys_days day = std::chrono::year(full_date.year) / date.month / date.day;
    return static_cast<int>(std::chrono::weekday(day).iso_encoding());
}

// Adds the day, the correction and the mean lengths of the years and months so far. 1 February
// 1989 gives 1 + 2 + 32507 + 61 = 32571; plus 2 that leaves 2 when divided by 7, two days after a
// Monday, so a Wednesday.
int day_serial_for_weekday(const CalendarDate& date) {
    constexpr double kDaysPerYear = 365.2501, kDaysPerMonth = 30.56;
    const CalendarDate full_date = with_full_year(date);
    if (!exists(full_date)) return 0;

    // The mean month makes February too long, which the days up to its end make up for.
    int correction = 0;
    if (date.month <= kFebruary) correction = day_is_leap_year(full_date.year) ? 1 : 2;
    return date.day + correction + saturate<int>(full_date.year % kYearsPerCentury * kDaysPerYear) +
           saturate<int>(date.month * kDaysPerMonth);
}

std::optional<std::string> day_format_number(int value, int width) {
    std::string text = std::to_string(value);
    // A minus sign takes up width as well: -12 needs 3.
    if (txt_length(text) > width) return std::nullopt;
    return text;
}

}  // namespace zqr
