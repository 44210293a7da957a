/*
 * Turns typed prices into numbers, and numbers into text for the screen, for editing and for
 * storage. Parsing feeds the trimmed text to a small state machine one character at a time and
 * checks the fraction at the end. The two formatters round differently: the display text relies on
 * printf, while the stored text is built from whole units and a rounded remainder, with the sign
 * handled apart. No state is kept between calls.
 */
#include "lib/prices/price_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <utility>

#include "lib/numbers/saturate.h"
#include "lib/screen/screen.h"
#include "lib/settings/settings.h"
#include "lib/text/number_text.h"
#include "lib/text/text.h"

namespace zqr {
namespace {

constexpr double kDecimalBase = 10.0;

// --- Reading

class PriceParser {
public:
    // False for a character that has no place here.
    bool take(char character) {
        // Digits gather in number_ until a separator moves them on. For "12 3/8" the blank moves
        // 12 to whole_, the slash moves 3 to numerator_, and 8 stays in number_ as the
        // denominator.
        switch (character) {
        // Skipped in whatever part it stands, so "1,250" reads as 1250.
        case ',': return true;
        case ' ':
            // Only the blank that ends the whole part counts. Later ones change nothing, so "12 3
            // / 8" reads like "12 3/8".
            if (part_ == Part::Whole) end_whole_part(Part::AfterBlank);
            return true;
        case '.':
            if (part_ != Part::Whole) return false;
            end_whole_part(Part::Decimals);
            return true;
        case '/':
            if (part_ == Part::Decimals) return false;
            // Without a blank before it, as in "3/8", the digits were still in the whole part, and
            // whole_ stays 0.
            numerator_ = std::exchange(number_, 0.0);
            part_ = Part::Denominator;
            return true;
        default: return take_digit(character);
        }
    }

    ParsedPrice result() const {
        if (part_ == Part::AfterBlank) return {.value = whole_};
        if (part_ != Part::Denominator) return {.value = whole_ + number_};
        // The limit holds only for prices with a fraction: "65536 1/2" is refused, while "65536.5"
        // passes.
        if (whole_ > kMaxWholePrice) return {.error = PriceError::IntegerTooLarge};
        if (!is_valid_fraction()) return {.error = PriceError::InvalidFraction};
        // The check above has ruled out a zero denominator.
        return {.value = whole_ + numerator_ / number_};
    }

private:
    enum class Part { Whole, AfterBlank, Denominator, Decimals };

    bool take_digit(char character) {
        if (!txt_is_digit(character)) return false;
        const int digit = character - '0';
        if (part_ == Part::Decimals) {
            // The scale grows before it is used: for ".37" the 3 is divided by 10 and the 7 by
            // 100.
            scale_ *= kDecimalBase;
            number_ += digit / scale_;
        } else {
            number_ = number_ * kDecimalBase + digit;
        }
        return true;
    }

    void end_whole_part(Part next) {
        whole_ = std::exchange(number_, 0.0);
        part_ = next;
    }

    // Reduced, below 1 and no finer than 32nds.
    bool is_valid_fraction() const {
        // The parts are doubles and can exceed an int when many digits are typed, so they are
        // limited before the integer tests.
        const int numerator = saturate<int>(numerator_);
        const int denominator = saturate<int>(number_);
        // Zero is tested first, because the remainder by 0 is undefined. What passes is 1, 2, 4,
        // 8, 16 or 32.
        if (denominator == 0 || kFractionParts % denominator != 0) return false;
        // With a power of two below it, an odd numerator means a reduced fraction: 3/8 passes, 2/8
        // and 5/4 do not.
        return numerator % 2 == 1 && numerator < denominator;
    }

    Part part_ = Part::Whole;
    double number_ = 0.0;  // the part being read
    double whole_ = 0.0;
    double numerator_ = 0.0;
    double scale_ = 1.0;
};

ParsedPrice parse(std::string_view text) {
    PriceParser parser;
    // An empty or blank text never enters the loop and gives 0 without an error.
    for (const char character : txt_trim(text)) {
        if (!parser.take(character)) return {.error = PriceError::InvalidCharacter};
    }
    return parser.result();
}

// By PriceError.
constexpr std::array<std::string_view, 5> kErrorMessages{
    "",
    "Invalid character present.",
    "Integer portion of transaction too large.",
    "Fraction portion of transaction incomplete.",
    "Fraction portion of transaction is an invalid entry.",
};

// --- Writing

// A letter that is no price type gets two decimals.
int decimal_places(PriceType type) {
    switch (type) {
    case PriceType::Integer: return 0;
    case PriceType::FourDecimals: return 4;
    case PriceType::SixDecimals: return 6;
    default: return 2;
    }
}

// A number of 32nds, reduced. All 32 of them are "1/1".
std::string fraction_text(int parts) {
    // For 12 parts the divisor is 4, which gives "3/8". The callers deal with 0 parts themselves.
    const int divisor = std::gcd(parts, kFractionParts);
    return txt_printf("%d/%d", parts / divisor, kFractionParts / divisor);
}

std::string display_fraction(double value) {
    // 32 / 10000, since the four printed decimals are read as one whole number: 12.375 prints as
    // "12.3750", and 3750 * 0.0032 is 12 parts, or "12 3/8".
    constexpr double kPartsPerTenThousandth = 0.0032;
    std::string text = txt_printf("%.4f", value);
    const std::size_t point = text.find('.');
    // printf writes an infinity without a point, and such a text is returned as it is.
    if (point == std::string::npos) return text;

    const int parts = round_to<int>(txt_to_int(text.substr(point + 1)) * kPartsPerTenThousandth);
    text.resize(point);
    if (parts == 0) return text;
    // The "0" or "-0" before the point is dropped here, so the sign has to be put back: -0.5
    // becomes "-1/2".
    if (std::abs(value) < 1.0) return (value < 0 ? "-" : "") + fraction_text(parts);
    return text + ' ' + fraction_text(parts);
}

// The next three take a value that is not negative.
int stored_whole(double value) {
    return std::min(saturate<int>(value), kMaxWholePrice);
}

std::string stored_fraction(double value) {
    const int whole = stored_whole(value);
    const int parts = round_to<int>((value - std::trunc(value)) * kFractionParts);
    const std::string whole_text = whole == 0 ? "" : std::to_string(whole);
    // Trimming removes the blank that is left in front when there are no whole units.
    return parts == 0 ? whole_text : txt_trim(whole_text + ' ' + fraction_text(parts));
}

std::string stored_decimals(double value, int places) {
    const int scale = round_to<int>(std::pow(kDecimalBase, places));
    // Adds half of the last place and then cuts off. This can reach a full unit, which the next
    // line carries over: 12.996 with two places gives 100 hundredths, and so "13.00".
    const int decimals = saturate<int>((value - std::trunc(value) + 0.5 / scale) * scale);
    return txt_printf("%d.%0*d", stored_whole(value) + decimals / scale, places, decimals % scale);
}

std::string stored_magnitude(double value, PriceType type) {
    if (type == PriceType::Fraction) return stored_fraction(value);
    // Integers have a range of their own and are not held to kMaxWholePrice.
    if (type == PriceType::Integer) return std::to_string(saturate<std::uint32_t>(value));
    return stored_decimals(value, decimal_places(type));
}

}  // namespace

ParsedPrice prc_parse_price(std::string_view text) {
    const ParsedPrice price = parse(text);
    if (price.error != PriceError::None) {
        // The error's number is the index into kErrorMessages, so the enum and the table must stay
        // in step.
        scr_show_prompt(colours().field_edit, kErrorMessages[static_cast<int>(price.error)]);
    }
    return price;
}

std::string prc_format_display(double value, PriceType display_type, int width) {
    std::string text = display_type == PriceType::Fraction
                           ? display_fraction(value)
                           : txt_printf("%.*f", decimal_places(display_type), value);
    const std::size_t room = std::max(width, 0);
    // The fraction goes first: "123 3/8" in a width of 5 becomes "123". A text without a blank
    // keeps its length here.
    if (text.size() > room) text.resize(std::min(text.find(' '), text.size()));
    if (text.size() > room) {
        const std::size_t point = text.find('.');
        // "1234.56" in a width of 5 becomes "1234"; a text without a point is cut at the width.
        text.resize(point == std::string::npos ? room : point);
    }
    return text;
}

std::string prc_format_stored(double value, PriceType storage_type) {
    constexpr int kMaxSignedLength = 10;
    // The helpers need a value that is not negative, so the sign is added afterwards.
    const std::string text = stored_magnitude(std::abs(value), storage_type);
    return value < 0 && txt_length(text) < kMaxSignedLength ? '-' + text : text;
}

std::string prc_add_thousands_separators(std::string_view text, int size) {
    constexpr int kGroupLength = 3;
    std::string number = txt_trim(text);
    // The sign is taken off while zeros and commas are handled, so that it does not count as a
    // digit.
    const bool negative = number.starts_with('-');
    if (negative) number.erase(0, 1);
    // "007" becomes "7" and "0.50" becomes ".50". The two zero texts are left out, as they would
    // lose their 0.
    if (number != "0" && number != "0.00") number.erase(0, number.find_first_not_of('0'));

    const int whole_digits = static_cast<int>(std::min(number.find('.'), number.size()));
    // Works from the right, so a new comma does not shift the places still to come: "1234567" gets
    // one at 4 and then one at 1. Stopping above 0 keeps "123" free of a leading comma.
    for (int pos = whole_digits - kGroupLength; pos > 0; pos -= kGroupLength) number.insert(pos, 1, ',');
    return txt_right_justify(negative ? '-' + number : number, std::max(size - 1, 0));
}

}  // namespace zqr
