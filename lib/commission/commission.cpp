#include "lib/commission/commission.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "lib/commission/commission_tables.h"
#include "lib/numbers/percent.h"
#include "lib/text/number_text.h"

namespace zqr {
namespace {

// A code that failed to load is remembered too, so that its error window is not shown for every trade.
struct LoadedCode {
    std::string code;
    std::optional<CommissionTables> tables;
};

LoadedCode& loaded_code() {
    static LoadedCode loaded;
    return loaded;
}

// The precision in which a trade's commission is carried: that of its figures.
template <typename Figures>
using Amount = decltype(Figures::principal);

// Nothing for a letter that names no variable.
template <typename Figures>
std::optional<Amount<Figures>> value_of(CommissionVariable variable, Amount<Figures> commission,
                                        const Figures& trade) {
    switch (variable) {
    case CommissionVariable::Commission: return commission;
    case CommissionVariable::Principal: return trade.principal;
    case CommissionVariable::Quantity: return trade.quantity;
    case CommissionVariable::UserValue: return trade.user_value;
    }
    return std::nullopt;
}

// The values are compared in single precision, whatever the commission is carried in.
bool passes(float value, const RuleTest& test) {
    switch (test.comparison) {
    case Comparison::Never: return false;
    case Comparison::Always: return true;
    case Comparison::Less: return value < test.value;
    case Comparison::AtMost: return value <= test.value;
    case Comparison::Equal: return value == test.value;
    case Comparison::Greater: return value > test.value;
    case Comparison::AtLeast: return value >= test.value;
    }
    return false;
}

// The amount of the first bracket that holds the base and charges anything.
template <typename Figures>
double com_schedule_amount(const CommissionSchedule& schedule, Amount<Figures> commission,
                           const Figures& trade) {
    const double base = value_of(schedule.base, commission, trade).value_or(0.0F);
    for (int i = 0; i < schedule.bracket_count; ++i) {
        const double upper = schedule.thresholds[i + 1];
        if (base < schedule.thresholds[i] || (base > upper && upper != 0.0)) continue;
        const double amount = schedule.rates[i] * kOnePercent * trade.principal +
                              schedule.per_unit_amounts[i] * trade.quantity + schedule.fixed_amounts[i];
        if (amount != 0.0) return amount;
    }
    return 0.0;
}

double combine(double commission, CommissionAction action, double amount) {
    switch (action) {
    case CommissionAction::Add: return commission + amount;
    case CommissionAction::Subtract: return commission - amount;
    case CommissionAction::Multiply: return commission * amount;
    case CommissionAction::Divide: return amount == 0.0 ? commission : commission / amount;
    case CommissionAction::Ceiling: return std::min(commission, amount);
    case CommissionAction::Floor: return std::max(commission, amount);
    }
    return commission;
}

template <typename Figures>
Amount<Figures> com_apply_rules(std::span<const CommissionRule> rules,
                                std::span<const CommissionSchedule> schedules, const Figures& trade) {
    Amount<Figures> commission = 0;
    for (const CommissionRule& rule : rules) {
        const auto value = value_of(rule.variable, commission, trade);
        if (!value) continue;
        const auto compared = static_cast<float>(*value);
        if (!passes(compared, rule.tests[0]) || !passes(compared, rule.tests[1])) continue;
        const double amount = com_schedule_amount(schedules[rule.schedule], commission, trade);
        commission = static_cast<Amount<Figures>>(combine(commission, rule.action, amount));
    }
    return commission;
}

std::span<const CommissionRule> rules_for(SecurityType type, const CommissionTables& tables) {
    if (is_option(type)) return tables.option_rules;
    if (type == SecurityType::Stock) return tables.equity_rules;
    return {};
}

// Before the discount. Nothing when the code is empty or its tables cannot be read.
template <typename Figures>
std::optional<Amount<Figures>> commission_before_discount(std::string_view code, const Figures& trade) {
    if (code.empty()) return std::nullopt;
    LoadedCode& loaded = loaded_code();
    if (code != loaded.code) loaded = {.code = std::string(code), .tables = com_load_tables(code)};
    if (!loaded.tables) return std::nullopt;

    const CommissionTables& tables = *loaded.tables;
    return com_apply_rules(rules_for(trade.type, tables), tables.schedules, trade);
}

// A principal is a price of at most six decimals times whole numbers. Taken at those decimals, the last bit
// of the product cannot carry it across the bound of a bracket.
double as_written(double principal) {
    constexpr double kMillionths = 1e6;
    return std::round(principal * kMillionths) / kMillionths;
}

}  // namespace

std::optional<float> com_compute_commission(std::string_view code, const Trade& trade, float discount) {
    const std::optional<float> commission = commission_before_discount(code, trade);
    if (!commission) return std::nullopt;
    return *commission * (1.0F - discount);
}

std::optional<double> com_compute_fee(std::string_view code, const ChargedTrade& trade, double discount) {
    ChargedTrade written = trade;
    written.principal = as_written(trade.principal);
    const std::optional<double> commission = commission_before_discount(code, written);
    if (!commission) return std::nullopt;
    return txt_to_double(txt_format_two_decimals(*commission * (1.0 - discount)));
}

void com_free_tables() {
    loaded_code() = {};
}

}  // namespace zqr
