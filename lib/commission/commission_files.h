#pragma once

// The indexed files COMMIS, with each commission code's rules, and SCHEDULE, with the brackets they name.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "lib/indexed/indexed_file.h"

namespace zqr {

enum class CommissionClass : char { Equity = 'E', Option = 'O' };

// What a rule tests, and what a schedule's brackets are measured in.
enum class CommissionVariable : char { Commission = 'C', Principal = 'P', Quantity = 'S', UserValue = 'U' };

// How a schedule's amount combines with the commission so far.
enum class CommissionAction : char {
    Add = 'A',
    Subtract = 'S',
    Multiply = 'M',
    Divide = 'D',
    Ceiling = 'H',
    Floor = 'L',
};

struct CommissionCondition {
    std::string comparison;  // "<", "<=", "=", ">" or ">="; empty for none
    double value = 0.0;
};

struct CommisRecord {
    std::string code;
    int rule_number = 0;  // a code's rules start at 0 and apply in this order
    CommissionClass rule_class = CommissionClass::Equity;
    std::string description;
    CommissionAction action = CommissionAction::Add;
    CommissionVariable variable = CommissionVariable::Principal;
    std::array<CommissionCondition, 2> conditions;
    char in_use = 'Y';  // a blank switches the rule off
    std::string schedule_name;
};

inline constexpr int kMaxBrackets = 11;

// Bracket i runs from thresholds[i] to thresholds[i + 1], where 0 means no upper end.
struct CommissionSchedule {
    std::string name;
    CommissionVariable base = CommissionVariable::Principal;
    int bracket_count = 0;
    std::array<double, kMaxBrackets + 1> thresholds{};
    std::array<double, kMaxBrackets> rates{};  // percent of the principal
    std::array<double, kMaxBrackets> fixed_amounts{};
    std::array<double, kMaxBrackets> per_unit_amounts{};
};

bool com_rules_exist();
std::optional<IndexedFile> com_open_rules();
std::optional<IndexedFile> com_open_schedules();

// The code followed by the rule number in two digits.
std::string com_rule_key(std::string_view code, int rule_number);
std::string_view com_code_of_key(std::string_view key);

// A record of SCHEDULE as it is stored.
using ScheduleRecord = IdxRecord;

CommisRecord com_make_rule(const IdxRecord& record);
CommissionSchedule com_make_schedule(const ScheduleRecord& record);

// For the program that maintains the files.
[[nodiscard]] bool com_store_rule(IndexedFile& rules, const CommisRecord& rule);
[[nodiscard]] bool com_store_schedule(IndexedFile& schedules, const CommissionSchedule& schedule);

}  // namespace zqr
