/*
 * Converts between dates and short texts whose parts stand in a configurable order. The text and
 * the picture are both built by join_parts, and both parsers take parts off the front with
 * take_digits. day_parse_text leaves odd dates for day_from_date to carry over, while
 * day_parse_mdy has a fixed order and refuses what is not a date.
 */
#include "lib/calendar/date_text.h"

#include <algorithm>

#include "lib/text/number_text.h"
#include "lib/text/text.h"

namespace zqr {
namespace {

constexpr char kDayLetter = 'D', kMonthLetter = 'M', kYearLetter = 'Y';

// The texts that a function gives for the order's three letters, with the delimiter between them.
std::string join_parts(const DateOrder& order, auto text_of_part) {
    const auto& [first, second, third] = order.letters;
    // A delimiter of '\0' means none. It has to become an empty string, or the character itself
    // would end up in the text.
    const std::string delimiter(order.delimiter == '\0' ? 0 : 1, order.delimiter);
    return text_of_part(first) + delimiter + text_of_part(second) + delimiter + text_of_part(third);
}

// Takes the leading digits off a text, and the character after them.
std::string_view take_digits(std::string_view& text) {
    // Without leading digits the part is empty, but one character is still removed: "/04" gives an
    // empty part and leaves "04".
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    text.remove_prefix(std::min(digits.size() + 1, text.size()));
    return digits;
}

}  // namespace

std::string day_format_text(DayNumber day, const DateOrder& order) {
    const CalendarDate date = day_to_date(day);
    return join_parts(order, [&date](char letter) -> std::string {
        switch (letter) {
        case kDayLetter: return txt_printf("%02d", date.day);
        case kMonthLetter: return txt_printf("%02d", date.month);
        case kYearLetter: return txt_printf("%02d", date.year % 100);
        default: return {};
        }
    });
}

DayNumber day_parse_text(std::string_view text, const DateOrder& order) {
    constexpr int kBaseYear = 1900;
    CalendarDate date;
    for (const char letter : order.letters) {
        const std::string_view digits = take_digits(text);
        if (letter == kDayLetter) date.day = txt_to_int(digits);
        if (letter == kMonthLetter) date.month = txt_to_int(digits);
        if (letter == kYearLetter && !digits.empty()) date.year = day_full_year(txt_to_int(digits));
    }
    // Catches a missing year, which is still 0, and years of three digits: 101 becomes 2001.
    if (date.year < kBaseYear) date.year += kBaseYear;
    return day_from_date(date.day, date.month, date.year);
}

std::optional<CalendarDate> day_parse_mdy(std::string_view text) {
    constexpr std::size_t kLongestText = 10, kLongestPart = 2;
    std::string separators(text);
    std::erase_if(separators, txt_is_digit);
    // What remains without the digits must be two equal separators, so spaces, signs and mixtures
    // such as "7/4-89" are refused. It also ensures that only digits are left for the year below.
    if (text.size() > kLongestText || (separators != "//" && separators != "--")) return std::nullopt;

    const std::string_view month = take_digits(text);
    const std::string_view day = take_digits(text);
    // An empty year is refused here, because a year of 0 would stand for 2000.
    if (month.size() > kLongestPart || day.size() > kLongestPart || text.empty()) return std::nullopt;

    const CalendarDate date{txt_to_int(day), txt_to_int(month), day_full_year(txt_to_int(text))};
    if (!day_check_ymd(date.year, date.month, date.day)) return std::nullopt;
    return date;
}

std::string day_build_picture(const DateOrder& order) {
    return join_parts(order, [](char letter) {
        const bool is_part = letter == kDayLetter || letter == kMonthLetter || letter == kYearLetter;
        return std::string(is_part ? 2 : 0, letter);
    });
}

}  // namespace zqr
