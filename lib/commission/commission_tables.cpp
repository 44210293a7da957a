/*
 * Loads a commission code in two passes: first its rules from COMMIS, then the schedules that
 * those rules name, each linked to its rules by index. The order matters, because the second pass
 * finds its work in the rule lists that the first one filled. Rules are appended in key order,
 * which is the order in which they apply. The first failure ends the loading, and the half-filled
 * tables are dropped.
 */
#include "lib/commission/commission_tables.h"

#include <algorithm>

#include "lib/text/text.h"

namespace zqr {
namespace {

// The fallback serves for an empty comparison as well as an unknown one. As add_rule calls it, an
// unknown first condition keeps the rule from ever applying, while a missing second one sets no
// further limit.
RuleTest make_test(const CommissionCondition& condition, Comparison when_unknown) {
    struct Operator {
        std::string_view text;
        Comparison comparison;
    };
    constexpr std::array<Operator, 5> kOperators{{{"<", Comparison::Less},
                                                  {"<=", Comparison::AtMost},
                                                  {"=", Comparison::Equal},
                                                  {">", Comparison::Greater},
                                                  {">=", Comparison::AtLeast}}};
    const auto* found = std::ranges::find(kOperators, condition.comparison, &Operator::text);
    return {.comparison = found == kOperators.end() ? when_unknown : found->comparison,
            .value = static_cast<float>(condition.value)};
}

// A record that fails here is skipped without an error, so a rule that is switched off cannot make
// the loading fail through its schedule. The first comparison was trimmed when the record was
// made, so blanks count as empty.
bool is_complete(const CommisRecord& record) {
    const auto filled = [](char letter) { return letter != ' ' && letter != '\0'; };
    return filled(static_cast<char>(record.variable)) && filled(record.in_use) &&
           !record.conditions[0].comparison.empty() && !txt_trim(record.schedule_name).empty();
}

void add_rule(const CommisRecord& record, CommissionTables& tables) {
    if (!is_complete(record)) return;
    const CommissionRule rule{.action = record.action,
                              .variable = record.variable,
                              .tests = {make_test(record.conditions[0], Comparison::Never),
                                        make_test(record.conditions[1], Comparison::Always)},
                              .schedule_name = record.schedule_name};
    // A record of any other class goes into neither list.
    if (record.rule_class == CommissionClass::Equity) tables.equity_rules.push_back(rule);
    if (record.rule_class == CommissionClass::Option) tables.option_rules.push_back(rule);
}

// A code's keys run from its rule 00 to its rule 99. Between them lie the keys of the longer codes that begin
// with its name, such as AB000 of the code AB0 between AB00 and AB01, and these are passed over.
bool com_load_rules(std::string_view code, CommissionTables& tables) {
    constexpr int kLastRuleNumber = 99;
    auto file = com_open_rules();
    if (!file) return false;
    const auto first = file->get(com_rule_key(code, 0));
    // Rule 00 must exist, even if it is incomplete and add_rule passes over it, because the walk
    // through the keys starts from it.
    if (!first) return false;

    add_rule(com_make_rule(*first), tables);
    const std::string last_key = com_rule_key(code, kLastRuleNumber);
    for (auto entry = file->next(); entry && entry->key <= last_key; entry = file->next()) {
        if (com_code_of_key(entry->key) == code) add_rule(com_make_rule(entry->record), tables);
    }
    // The loop ends in the same way at the last key and on a read error, and only this tells them
    // apart. Without it a code could be used with some of its rules missing.
    return !file->failed();
}

std::optional<std::size_t> com_find_schedule_name(std::string_view name, const CommissionTables& tables) {
    const auto found = std::ranges::find(tables.schedules, name, &CommissionSchedule::name);
    if (found == tables.schedules.end()) return std::nullopt;
    return found - tables.schedules.begin();
}

// Each schedule is read once, however many rules name it.
bool link_schedule(CommissionRule& rule, IndexedFile& file, CommissionTables& tables) {
    if (const auto loaded = com_find_schedule_name(rule.schedule_name, tables)) {
        rule.schedule = *loaded;
        return true;
    }
    const auto record = file.get(rule.schedule_name);
    if (!record) return false;
    // The size before the append is the index of the new schedule: with two loaded, the third gets
    // 2. An index stays valid when the vector grows or the tables are copied, which a pointer
    // would not.
    rule.schedule = tables.schedules.size();
    tables.schedules.push_back(com_make_schedule(*record));
    return true;
}

bool com_load_schedules(CommissionTables& tables) {
    auto file = com_open_schedules();
    if (!file) return false;
    // Both lists share one set of schedules, so one named by a stock rule and an option rule is
    // held once. The rules are taken by reference, as the link is written into them.
    for (auto* rules : {&tables.equity_rules, &tables.option_rules}) {
        for (CommissionRule& rule : *rules) {
            if (!link_schedule(rule, *file, tables)) return false;
        }
    }
    return true;
}

}  // namespace

std::optional<CommissionTables> com_load_tables(std::string_view code) {
    CommissionTables tables;
    if (!com_load_rules(code, tables) || !com_load_schedules(tables)) return std::nullopt;
    return tables;
}

}  // namespace zqr
