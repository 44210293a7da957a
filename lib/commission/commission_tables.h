#pragma once

// A commission code's rules and schedules in memory. Searches compute commissions in their innermost loop,
// so every text is resolved on loading.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/commission/commission_files.h"

namespace zqr {

enum class Comparison { Never, Always, Less, AtMost, Equal, Greater, AtLeast };

struct RuleTest {
    Comparison comparison = Comparison::Never;
    float value = 0.0F;
};

struct CommissionRule {
    CommissionAction action = CommissionAction::Add;
    CommissionVariable variable = CommissionVariable::Principal;
    std::array<RuleTest, 2> tests;  // the variable must pass both
    std::string schedule_name;
    std::size_t schedule = 0;  // its index among the loaded schedules
};

struct CommissionTables {
    std::vector<CommissionRule> equity_rules;
    std::vector<CommissionRule> option_rules;
    std::vector<CommissionSchedule> schedules;
};

// Nothing when a file cannot be read, the code has no rule 0, or a rule names a schedule that is missing.
std::optional<CommissionTables> com_load_tables(std::string_view code);

}  // namespace zqr
