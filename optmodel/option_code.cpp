/*
 * Converts an option's month, type and strike to and from the texts that name it. The sort key
 * spells out the strike in digits and can be read back whole; the code squeezes it into one
 * letter, so only month and type are recovered from there. A fixed table pairs the two roots that
 * some indexes have.
 */
#include "optmodel/option_code.h"

#include <algorithm>
#include <array>

#include "lib/calendar/day_number.h"
#include "lib/text/number_text.h"
#include "lib/text/text.h"

namespace zqr {
namespace {

// Month and type in a sort key, month and strike in a code.
constexpr std::size_t kLetterCount = 2;

// Strikes in hundredths. The letters A to T stand for 5 to 100 and then start again; U to X stand for
// the half steps 7.50 to 22.50.
constexpr int kStrikeStep = 500;
constexpr int kStrikeLetters = 20;
constexpr std::array kHalfSteps{750, 1250, 1750, 2250};

char strike_letter(std::int32_t strike) {
    if (strike % kStrikeStep == 0) {
        // For a strike of 45 this is (9 + 19) % 20 = 8, an "I". 100 gives 19, a "T", and 105 gives
        // 0, an "A" again.
        return static_cast<char>('A' + (strike / kStrikeStep + kStrikeLetters - 1) % kStrikeLetters);
    }
    const auto* half_step = std::ranges::find(kHalfSteps, strike);
    // 12.50 is the second half step and gives "V". A strike that fits neither series gives "Z".
    return half_step == kHalfSteps.end() ? 'Z' : static_cast<char>('U' + (half_step - kHalfSteps.begin()));
}

struct IndexRoots {
    std::string_view file_root;
    std::string_view code_root;
};

using IndexRootTable = std::array<IndexRoots, 15>;

// XOZ stands here twice. Its first row counts.
constexpr IndexRootTable kIndexRootTable{{
    {"XMI", "XMZ"},
    {"ADR", "ADZ"},
    {"JPN", "JPZ"},
    {"XOC", "XOZ"},
    {"NYA", "NYI"},
    {"FNC", "FNZ"},
    {"OEX", "OEZ"},
    {"SPX", "SPZ"},
    {"NSX", "NSZ"},
    {"VLE", "VLX"},
    {"XCI", "XCZ"},
    {"XII", "XIZ"},
    {"XOI", "XOZ"},
    {"UTY", "UTZ"},
    {"XAU", "XAZ"},
}};

}  // namespace

std::string opt_sort_key_text(const OptionSortKey& key) {
    // The second character carries the type, so the month uses the call letters for puts too.
    // Leading zeros make keys of one month and type sort by strike as long as five digits suffice.
    return txt_printf("%c%c%05d", opt_month_letter(key.month, OptionType::Call), static_cast<char>(key.type),
                      key.strike_hundredths);
}

std::optional<OptionSortKey> opt_parse_sort_key(std::string_view text) {
    const int month = txt_first(text) - 'A' + 1;
    if (month < 1 || month > kMonthsPerYear) return std::nullopt;
    // The bound keeps substr from throwing on a text of one letter, which then gets a strike of 0.
    const std::string_view digits = text.substr(std::min(kLetterCount, text.size()));
    return OptionSortKey{.month = month,
                         .type = opt_type_of(txt_char_at(text, 1)),
                         .strike_hundredths = std::max(txt_to_int(digits), 0)};
}

std::string_view opt_type_name(OptionType type) {
    return type == OptionType::Call ? "Call" : "Put";
}

char opt_month_letter(int month, OptionType type) {
    return static_cast<char>((type == OptionType::Call ? 'A' : 'M') + month - 1);
}

std::string opt_make_code(std::string_view root, const OptionSortKey& key) {
    return std::string(root) + opt_month_letter(key.month, key.type) + strike_letter(key.strike_hundredths);
}

std::string opt_code_root(std::string_view code) {
    // A code shorter than two letters gives an empty root.
    return std::string(code.substr(0, code.size() - std::min(kLetterCount, code.size())));
}

std::optional<OptionSortKey> opt_code_month(std::string_view code) {
    if (code.size() < kLetterCount) return std::nullopt;
    // Counted from the end, so the length of the root does not matter. An "O" gives 14, which is
    // month 14 % 12 + 1 = 3 and a put.
    const int letter = code[code.size() - kLetterCount] - opt_month_letter(1, OptionType::Call);
    if (letter < 0 || letter >= 2 * kMonthsPerYear) return std::nullopt;
    return OptionSortKey{.month = letter % kMonthsPerYear + 1,
                         .type = letter < kMonthsPerYear ? OptionType::Call : OptionType::Put};
}

std::optional<std::string> opt_map_index_root(RootMapping direction, std::string_view text) {
    const bool to_file = direction == RootMapping::ToFileRoot;
    for (const auto& [file_root, code_root] : kIndexRootTable) {
        // Comparing only the beginning lets a whole code be passed as well as a bare root: "OEZCI"
        // yields "OEX". The first matching row wins, so "XOZ" leads to "XOC".
        if (text.starts_with(to_file ? code_root : file_root)) {
            return std::string(to_file ? file_root : code_root);
        }
    }
    return std::nullopt;
}

}  // namespace zqr
