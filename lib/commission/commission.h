#pragma once

// What a broker charges for a trade, by the rules of a commission code.

#include <cstdint>
#include <optional>
#include <string_view>

namespace zqr {

// What is traded. The portfolio's records call this the issue.
enum class SecurityType : char {
    None = '\0',
    EquityOption = 'E',
    IndexOption = 'I',
    Stock = 'S',
    Index = 'X',
    Position = 'P',  // the header of a strategy position
};

constexpr bool is_option(SecurityType type) {
    return type == SecurityType::EquityOption || type == SecurityType::IndexOption;
}

struct Trade {
    SecurityType type = SecurityType::None;  // only options and stock carry a commission
    float principal = 0.0F;
    std::int16_t quantity = 0;  // shares or contracts
    float user_value = 0.0F;    // the price, for all callers here
};

// The same trade with its figures as they were written, for the fee that a broker charges for it.
struct ChargedTrade {
    SecurityType type = SecurityType::None;
    double principal = 0.0;
    std::int16_t quantity = 0;
    double user_value = 0.0;
};

// The commission less a discount, given as a fraction. Nothing when the code is empty or its rules or
// schedules cannot be read. The tables of the last code stay loaded, so no file is touched for it again.
// It is carried in single precision, as the analysis evaluates positions with it.
std::optional<float> com_compute_commission(std::string_view code, const Trade& trade, float discount);

// What the broker charges for the trade: the same rules, carried in double precision from the figures as
// the schedules and the trade hold them, less the discount, and rounded once to the cent with a half cent
// up. Nothing as above.
std::optional<double> com_compute_fee(std::string_view code, const ChargedTrade& trade, double discount);

// Forgets the loaded tables.
void com_free_tables();

}  // namespace zqr
