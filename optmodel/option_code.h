#pragma once

// How options are named. An OptionCode is a text: the root, a month letter and a strike letter.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "optmodel/option_type.h"

namespace zqr {

inline constexpr int kOptionCodeLength = 5;
inline constexpr int kOptionRootLength = 3;

// What an option is: its month, type and strike.
struct OptionSortKey {
    int month = 0;  // 1 to 12
    OptionType type = OptionType::Call;
    std::int32_t strike_hundredths = 0;

    constexpr double strike() const { return strike_hundredths / 100.0; }
    constexpr bool is_call() const { return type == OptionType::Call; }

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the comparison with 0 for a null pointer.
    auto operator<=>(const OptionSortKey&) const = default;
};

// As key 0 of an option list: "CC04500" for a March 45 call. A strike from 1000 up makes it one longer.
std::string opt_sort_key_text(const OptionSortKey& key);

// Nothing unless the text begins with a month letter.
std::optional<OptionSortKey> opt_parse_sort_key(std::string_view text);

// "Call" or "Put".
std::string_view opt_type_name(OptionType type);

// 'A' to 'L' for calls from January to December, 'M' to 'X' for puts.
char opt_month_letter(int month, OptionType type);

// The standard code. The strike must be a multiple of 2.50.
std::string opt_make_code(std::string_view root, const OptionSortKey& key);

// A code without its last two letters.
std::string opt_code_root(std::string_view code);

// The month and type that a code's month letter names, with no strike. Nothing when the letter names none.
std::optional<OptionSortKey> opt_code_month(std::string_view code);

// Some indexes have a second root, which the codes of some of their options carry.
enum class RootMapping { ToFileRoot, ToCodeRoot };

// The partner of the root that a text begins with. Nothing when it has none.
std::optional<std::string> opt_map_index_root(RootMapping direction, std::string_view text);

}  // namespace zqr
