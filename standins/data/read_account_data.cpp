/*
 * Reads commission schedules, commission rules and accounts from their CSV files into the data
 * set. The files must be read in that order, because a rule names a schedule and an account names
 * a commission code that may come from the rows before. Row order matters as well: a schedule's
 * rows become its brackets and a code's rows its numbered rules, in the order of the file. A wrong
 * row may still leave its mark on the data set, which is therefore fit for use only when no
 * problem was noted.
 */
#include <algorithm>
#include <array>

#include "lib/text/text.h"
#include "standins/data/data_set.h"

namespace zqr::standins {
namespace {

// What the fields of the data files can hold.
constexpr int kCodeLength = 5, kScheduleNameLength = 6, kAccountTextLength = 25, kRuleTextLength = 40;
constexpr int kMaxRules = 100;
constexpr Limits kFirstThreshold{0, 80'000, 2}, kAmount{0, 20'000'000, 2}, kRate{0, 200'000, 4};
constexpr Limits kThreeDigits{0, 999}, kTwoDigits{0, 99}, kCapital{0, 9'999'999};

// The letter that choice returns is itself the enumerator's value, so the first letters of the
// words must match CommissionVariable. An empty cell means Principal.
CommissionVariable read_variable(CsvRow& row, std::string_view column) {
    return static_cast<CommissionVariable>(row.choice(column, "Commission|Principal|Size|UnitPrice", 'P'));
}

// A bracket ends where the next begins.
void read_bracket(CsvRow& row, DataSet& data) {
    const std::string name = row.symbol("Schedule", kScheduleNameLength);
    const CommissionVariable base = read_variable(row, "Base");
    // The first row of a name creates the schedule and fixes its Base; later rows get the same
    // schedule back and must agree with that Base.
    CommissionSchedule& schedule =
        data.schedules.try_emplace(name, CommissionSchedule{.name = name, .base = base}).first->second;
    const int bracket = schedule.bracket_count;
    row.require(base == schedule.base, "the schedule's earlier rows have another Base");
    row.require(bracket < kMaxBrackets, txt_printf("a schedule has at most %d brackets", kMaxBrackets));
    // require only notes the problem, so this return is what keeps the writes below inside the
    // arrays.
    if (bracket == kMaxBrackets) return;

    // An empty From counts as 0, which passes only in the first bracket: from the second on it
    // must exceed the threshold before it. Rows with From 0, 1000 and 5000 are accepted, while 0,
    // 1000 and 1000 are not.
    const double from = row.number("From", bracket == 0 ? kFirstThreshold : kAmount, 0);
    row.require(bracket == 0 || from > schedule.thresholds[bracket - 1], "From must rise from row to row");
    schedule.thresholds[bracket] = from;
    schedule.rates[bracket] = row.number("Percent", kRate, 0);
    schedule.fixed_amounts[bracket] = row.number("Fixed", kAmount, 0);
    schedule.per_unit_amounts[bracket] = row.number("PerUnit", kRate, 0);
    ++schedule.bracket_count;
}

CommissionCondition read_condition(CsvRow& row, const std::string& test_column,
                                   std::string_view value_column) {
    constexpr std::array<std::string_view, 5> kComparisons{"<", "<=", "=", ">", ">="};
    const std::string_view comparison = row.cell(test_column);
    row.require(std::ranges::count(kComparisons, comparison) > 0, test_column + " must be <, <=, =, > or >=");
    return {.comparison = std::string(comparison), .value = row.number(value_column, kAmount)};
}

void read_rule(CsvRow& row, DataSet& data) {
    CommisRecord rule{.code = row.symbol("Code", kCodeLength),
                      .rule_class = static_cast<CommissionClass>(row.choice("Class", "Equity|Option")),
                      .description = row.text("Description", kRuleTextLength),
                      .action = static_cast<CommissionAction>(
                          row.choice("Action", "Add|Subtract|Multiply|Divide|Highest|Lowest", 'A')),
                      .variable = read_variable(row, "Variable"),
                      .schedule_name = row.symbol("Schedule", kScheduleNameLength)};
    // The files know no rule without a condition, so such a rule gets one that always holds.
    rule.conditions[0] =
        row.has("Test") ? read_condition(row, "Test", "Value") : CommissionCondition{">=", 0.0};
    if (row.has("Test2")) rule.conditions[1] = read_condition(row, "Test2", "Value2");
    // Only schedules from this folder count; unlike the commission codes in read_account, they are
    // not looked up on file.
    row.require(data.schedules.contains(rule.schedule_name), "the schedule is not in schedules.csv");

    std::vector<CommisRecord>& rules = data.rules[rule.code];
    // The rows of a code are numbered from 0, so with the limit of 100 the last number is 99.
    rule.rule_number = saturate<int>(rules.size());
    row.require(rule.rule_number < kMaxRules, txt_printf("a code has at most %d rules", kMaxRules));
    rules.push_back(rule);
}

// A code's rules are numbered from 0, so looking up rule 0 tells whether it has any. Rules that
// cannot be opened count as none.
bool has_stored_rules(std::string_view code) {
    auto rules = com_rules_exist() ? com_open_rules() : std::nullopt;
    return rules && rules->get(com_rule_key(code, 0));
}

void read_account(CsvRow& row, DataSet& data) {
    // Percentages are whole numbers in the file and fractions in the account: 15 becomes 0.15, and
    // the highest three-digit entry, 999, becomes 9.99.
    const auto fraction = [&](std::string_view column, Limits limits, std::optional<double> fallback = {}) {
        return static_cast<double>(row.whole(column, limits, fallback)) / 100;
    };
    const AccountRec account{
        .code = row.symbol("Account", kCodeLength),
        .name = row.text("Name", kAccountTextLength),
        .description = row.text("Description", kAccountTextLength),
        .initial_stop = fraction("InitialStop", kThreeDigits),
        .protected_gain = fraction("ProtectedGain", kThreeDigits),
        .trailing_start = fraction("TrailingStart", kThreeDigits),
        .commission_code = row.has("Commission") ? row.symbol("Commission", kCodeLength) : "",
        .discount = fraction("Discount", kTwoDigits, 0),
        .capital = static_cast<double>(row.whole("Capital", kCapital)),
        .threshold = fraction("Cutoff", kTwoDigits, 0)};
    const std::string& code = account.commission_code;
    // The data set is tried before the rules on file, which are opened only for a code that this
    // folder does not define.
    row.require(code.empty() || data.rules.contains(code) || has_stored_rules(code),
                "the commission code is neither in commissions.csv nor on file");
    row.require(data.accounts.emplace(account.code, account).second, "the account is listed twice");
}

}  // namespace

void dat_read_account_data(const std::filesystem::path& folder, DataSet& data, Problems& problems) {
    csv_read_file(csv_find(folder, csv_name::kSchedules), problems,
                  [&](CsvRow& row) { read_bracket(row, data); });
    csv_read_file(csv_find(folder, csv_name::kCommissions), problems,
                  [&](CsvRow& row) { read_rule(row, data); });
    csv_read_file(csv_find(folder, csv_name::kAccounts), problems,
                  [&](CsvRow& row) { read_account(row, data); });
}

}  // namespace zqr::standins
