#include "lib/forms/price_typing.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "lib/prices/price_type.h"
#include "lib/text/number_text.h"
#include "lib/text/text.h"

namespace zqr {
namespace {

// How long the text may be when the point or the blank after the whole units is typed: as many digits as
// 65535 has.
constexpr int kMaxLengthAtPoint = 5, kMaxLengthAtBlank = 5;
constexpr int kMaxDecimals = 4;
constexpr std::string_view kAnyDigit = "0123456789";

bool is_one_of(char character, std::string_view characters) {
    return characters.find(character) != std::string_view::npos;
}

bool holds_any(const FieldText& edit, std::string_view characters) {
    return edit.text.find_first_of(characters) != std::string::npos;
}

// The character some places before the cursor; NUL before the start.
char before(const FieldText& edit, int places) {
    return txt_char_at(edit.text, edit.position - places);
}

// An odd number below 32, of one digit or two.
bool follows_numerator(const FieldText& edit) {
    if (!is_one_of(before(edit, 1), "13579")) return false;
    if (edit.position == 1 || before(edit, 2) == ' ') return true;
    return is_one_of(before(edit, 2), before(edit, 1) == '1' ? "123" : "12");
}

// 16 and 32 begin with a 1 and a 3.
std::string_view first_denominator_digits(char numerator_end) {
    switch (numerator_end) {
    case '1': return "12348";
    case '3': return "1348";
    case '5':
    case '7': return "138";
    default: return kAnyDigit;
    }
}

std::string_view second_numerator_digits(char first) {
    if (first == '1' || first == '2') return "13579";
    return first == '3' ? "1" : "";
}

std::string_view second_denominator_digits(char first) {
    if (first == '1') return "6";
    return first == '3' ? "2" : "";
}

// Beside a point, a fourth digit in a row can only be the last decimal.
bool is_digit_too_many(const FieldText& edit) {
    for (int places = 1; places < kMaxDecimals; ++places) {
        if (!txt_is_digit(before(edit, places))) return false;
    }
    return holds_any(edit, ".") && before(edit, kMaxDecimals) != '.';
}

std::string_view allowed_digits(const FieldText& edit) {
    const char last = before(edit, 1);
    const char last_but_one = before(edit, 2);
    if (last == ' ') return "123579";
    if (last == '/') return first_denominator_digits(last_but_one);
    if (last_but_one == ' ') return second_numerator_digits(last);
    if (last_but_one == '/') return second_denominator_digits(last);
    return is_digit_too_many(edit) ? "" : kAnyDigit;
}

bool is_allowed(char character, const FieldText& edit) {
    const int length = txt_length(edit.text);
    switch (character) {
    case '.': return !holds_any(edit, "/. ") && length <= kMaxLengthAtPoint;
    case ' ': return !holds_any(edit, ". ") && edit.position > 0 && length <= kMaxLengthAtBlank;
    case '/': return !holds_any(edit, "/.") && follows_numerator(edit);
    default: return is_one_of(character, allowed_digits(edit));
    }
}

// The text gets no longer, since the limit has no more digits than a number above it.
void limit_whole_number(FieldText& edit, std::uint32_t limit) {
    if (!std::ranges::all_of(edit.text, txt_is_digit) || txt_to_double(edit.text) <= limit) return;
    edit.text = std::to_string(limit);
    edit.position = std::min(edit.position, txt_length(edit.text));
}

PriceKeystroke type_char(char character, FieldText& edit) {
    if (edit.position >= edit.width || !is_allowed(character, edit)) return PriceKeystroke::Refused;
    const bool ends_fraction = before(edit, 1) == '/' && !is_one_of(character, "13");

    if (character == '.') limit_whole_number(edit, kMaxWholePrice);
    fld_put_char(character, edit);
    limit_whole_number(edit, std::numeric_limits<std::uint32_t>::max());
    return ends_fraction || edit.position >= edit.width ? PriceKeystroke::Completed
                                                        : PriceKeystroke::Accepted;
}

}  // namespace

PriceKeystroke prc_type_char(char character, FieldText& edit) {
    // The old text must have no say in what a new one may hold, and stays when the character is refused.
    FieldText typed = edit;
    if (typed.position == 0 && !typed.inserting) typed.text.clear();
    const PriceKeystroke keystroke = type_char(character, typed);
    if (keystroke != PriceKeystroke::Refused) edit = typed;
    return keystroke;
}

}  // namespace zqr
