// The check of each digit typed into a date field.

#include <algorithm>

#include "lib/calendar/date_text.h"
#include "lib/text/text.h"

namespace zqr {
namespace {

// Two digits and the delimiter.
constexpr int kPartStride = 3;

// Two places of the text. One that holds no digit is a blank.
struct Part {
    char tens = ' ';
    char ones = ' ';

    bool is(std::string_view digits) const { return tens == digits[0] && ones == digits[1]; }
};

// The date as it will read once the new digit stands in it.
struct TypedDate {
    Part day;
    Part month;
    Part year;

    Part* part(char letter) {
        switch (letter) {
        case 'D': return &day;
        case 'M': return &month;
        case 'Y': return &year;
        default: return nullptr;
        }
    }

    bool is_february() const { return month.is("02"); }
    bool is_short_month() const {
        return month.is("04") || month.is("06") || month.is("09") || month.is("11");
    }

    // A year is read as far as it is typed ("9 " is 9); only one without a digit may yet become a leap year.
    bool may_be_leap_year() const {
        if (year.tens == ' ' && year.ones == ' ') return true;
        int typed = 0;
        for (const char digit : {year.tens, year.ones}) {
            if (digit != ' ') typed = typed * 10 + digit - '0';
        }
        return day_is_leap_year(day_full_year(typed));
    }

    void fit_day_to_february() {
        day.tens = std::min(day.tens, '2');
        if (day.is("29") && !may_be_leap_year()) day.ones = '8';
    }
};

// Each of these tells whether the digit is accepted, and corrects the other digits to suit it.

bool accept_day_tens(TypedDate& date) {
    if (date.day.tens > (date.is_february() ? '2' : '3')) return false;
    if (date.day.tens == '3' && date.day.ones > '0') date.day.ones = date.is_short_month() ? '0' : '1';
    return true;
}

bool accept_day_ones(const TypedDate& date) {
    if (date.day.is("00")) return false;
    if (date.day.tens == '3') return date.day.ones <= (date.is_short_month() ? '0' : '1');
    return !(date.day.is("29") && date.is_february() && !date.may_be_leap_year());
}

bool accept_month_tens(TypedDate& date) {
    if (date.month.tens > '1') return false;
    if (date.month.is("00")) date.month.ones = '1';
    if (date.month.tens == '1' && date.month.ones > '2') date.month.ones = '0';
    if (date.is_february() && date.day.tens == '3') date.fit_day_to_february();
    return true;
}

bool accept_month_ones(TypedDate& date) {
    if (date.month.tens == '1') return date.month.ones <= '2';
    if (date.month.is("00")) return false;
    if (date.is_february()) date.fit_day_to_february();
    if (date.is_short_month() && date.day.tens == '3' && date.day.ones > '0') date.day.ones = '0';
    return true;
}

bool accept_year_ones(TypedDate& date) {
    const bool beyond_28 = date.day.is("29") || date.day.tens >= '3';
    if (date.is_february() && beyond_28 && !date.may_be_leap_year()) date.day = {'2', '8'};
    return true;
}

bool accept_digit(TypedDate& date, char letter, bool is_tens) {
    switch (letter) {
    case 'D': return is_tens ? accept_day_tens(date) : accept_day_ones(date);
    case 'M': return is_tens ? accept_month_tens(date) : accept_month_ones(date);
    default: return is_tens || accept_year_ones(date);
    }
}

// Calls visit(position, digit) for each place of the date's parts.
void for_each_place(TypedDate& date, const DateOrder& order, auto visit) {
    int pos = 0;
    for (const char letter : order.letters) {
        if (Part* part = date.part(letter)) {
            visit(pos, part->tens);
            visit(pos + 1, part->ones);
        }
        pos += kPartStride;
    }
}

}  // namespace

DateKeyCheck day_check_date_key(char ch, int pos, std::string& text, const DateOrder& order) {
    const bool on_delimiter = pos % kPartStride == kPartStride - 1;
    if (pos < 0 || pos >= kDateTextLength || on_delimiter) return DateKeyCheck::Accepted;
    if (!txt_is_digit(ch)) return DateKeyCheck::Rejected;

    TypedDate date;
    for_each_place(date, order, [&](int place, char& digit) {
        const char shown = place == pos ? ch : txt_char_at(text, place);
        if (txt_is_digit(shown)) digit = shown;
    });
    if (!accept_digit(date, order.letters.at(pos / kPartStride), pos % kPartStride == 0)) {
        return DateKeyCheck::Rejected;
    }

    DateKeyCheck result = DateKeyCheck::Accepted;
    for_each_place(date, order, [&](int place, char digit) {
        if (place == pos || !txt_is_digit(txt_char_at(text, place)) || text[place] == digit) return;
        text[place] = digit;
        result = DateKeyCheck::Corrected;
    });
    return result;
}

}  // namespace zqr
