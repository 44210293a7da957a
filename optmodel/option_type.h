#pragma once

namespace zqr {

enum class OptionType : char { Call = 'C', Put = 'P' };

// Every letter but 'C' stands for a put.
constexpr OptionType opt_type_of(char letter) {
    return letter == static_cast<char>(OptionType::Call) ? OptionType::Call : OptionType::Put;
}

}  // namespace zqr
