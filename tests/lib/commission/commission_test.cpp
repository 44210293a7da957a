/*
 * Checks how commissions are worked out from two files, one of rules and one of schedules. A code
 * selects its rules, which run in the order of their numbers; each rule whose conditions hold
 * combines the amount of its schedule with the commission so far. The loaded tables stay in
 * memory, so the store helpers free them after writing and the next computation reads the files
 * again. com_compute_commission works in single precision, com_compute_fee to the cent.
 */
#include "lib/commission/commission.h"

#include <vector>

#include "lib/commission/commission_files.h"
#include "lib/settings/settings.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

using Action = CommissionAction;
using Variable = CommissionVariable;

constexpr Trade kTrade{.type = SecurityType::Stock, .principal = 2000, .quantity = 100, .user_value = 20.1F};

CommissionSchedule flat(std::string name, double amount) {
    // A single bracket without a threshold or a rate charges the same amount for any trade used
    // here.
    return {.name = std::move(name), .bracket_count = 1, .fixed_amounts = {amount}};
}

CommisRecord always(Action action, std::string schedule) {
    // The condition holds for any value from 0 up, and the second one, left empty, sets no limit.
    return {.action = action, .conditions = {{{">=", 0}}}, .schedule_name = std::move(schedule)};
}

class CommissionTest : public SuiteTest {
protected:
    CommissionTest() {
        for (const auto& schedule : {flat("ZERO", 0), flat("FOUR", 4), flat("THIRTY", 30)}) store(schedule);
    }

    static void store(const CommissionSchedule& schedule) {
        auto file = com_open_schedules().value();
        ASSERT_TRUE(com_store_schedule(file, schedule));
        com_free_tables();
    }

    // Rules are numbered upwards from the given number. Storing a rule under a code and number
    // already in the file replaces it, which lets the tests below reuse "STD" in their loops.
    static void store(const std::string& code, std::vector<CommisRecord> rules, int number = 0) {
        auto file = com_open_rules().value();
        for (CommisRecord& rule : rules) {
            rule.code = code;
            rule.rule_number = number++;
            ASSERT_TRUE(com_store_rule(file, rule));
        }
        com_free_tables();
    }
};

TEST_F(CommissionTest, RecordsHaveTheirBytes) {
    store("AB",
          {{.rule_class = CommissionClass::Option,
            .description = "Calls",
            .action = Action::Floor,
            .variable = Variable::UserValue,
            .conditions = {{{">", -0.01}, {"<=", 2.56}}},
            .schedule_name = "TABLE1"}},
          7);
    // The key is the code with the rule's number in two digits. Values are stored in hundredths as
    // 32-bit integers, low byte first: -0.01 is -1, or FF FF FF FF, and 2.56 is 256, or 00 01 00
    // 00.
    EXPECT_EQ(as_text(com_open_rules()->get("AB07").value().bytes()),
              "AB07\0\0\0\0OCalls"s + std::string(35, '\0') + "LU>\0"s + hex("FF FF FF FF") +
                  "<=" + hex("00 01 00 00") + "YTABLE1" + std::string(58, '\0'));

    CommissionSchedule schedule{.name = "TABLE1", .base = Variable::Quantity, .bracket_count = 11};
    // Thresholds and fixed amounts are stored in hundredths, rates and amounts per unit in
    // ten-thousandths. So 655.37 becomes 65537, which does not fit in 16 bits, and 0.0003 becomes
    // 3.
    schedule.thresholds.front() = 655.37;
    schedule.thresholds.back() = 0.02;
    schedule.rates.back() = 0.0003;
    schedule.fixed_amounts.back() = 0.04;
    schedule.per_unit_amounts.back() = 0.0005;
    store(schedule);
    std::string expected = "TABLE1S" + hex("0B 00 01 00 01") + std::string(244, '\0');
    for (const auto& [offset, value] : {std::pair{52, '\2'}, {96, '\3'}, {140, '\4'}, {184, '\5'}}) {
        expected[offset] = value;
    }
    IdxRecord record = com_open_schedules()->get("TABLE1").value();
    EXPECT_EQ(as_text(record.bytes()), expected);

    fil_put_int16(record.bytes(), 7, 300);
    const CommissionSchedule read = com_make_schedule(record);
    // A bracket count of 300 is cut to the 11 that a schedule has room for.
    EXPECT_EQ(read.bracket_count, 11);
    EXPECT_DOUBLE_EQ(read.thresholds.front(), 655.37);
    EXPECT_DOUBLE_EQ(read.per_unit_amounts.back(), 0.0005);
}

TEST_F(CommissionTest, FirstBracketThatChargesWins) {
    store({.name = "STEPS",
           .bracket_count = 3,
           .thresholds = {0, 500, 1000},
           .rates = {0, 0, 1},
           .fixed_amounts = {0, 25},
           .per_unit_amounts = {0, 0, 0.02}});
    store("STD", {always(Action::Add, "STEPS")});
    // A bracket includes both its ends, and one that charges nothing is passed over. So 500 gets
    // 25 from the second bracket, and 1000 still does. For 2000 the third charges 1 % or 20, and
    // 100 units at 0.02 add 2.
    for (const auto& [principal, commission] :
         {std::pair{499.F, 0.F}, {500.F, 25.F}, {1000.F, 25.F}, {2000.F, 22.F}}) {
        EXPECT_EQ(com_compute_commission("STD", {SecurityType::Stock, principal, 100}, 0), commission)
            << principal;
    }
    // The discount is a fraction: 22 less a quarter is 16.50.
    EXPECT_EQ(com_compute_commission("STD", kTrade, 0.25F), 16.5F);
}

TEST_F(CommissionTest, ActionsCombineWithTheCommissionSoFar) {
    // The commission so far is 30. 'H' caps it at the schedule's amount and 'L' keeps it from
    // falling below. Division by zero and an unknown action leave it as it is.
    const std::tuple<char, const char*, float> cases[] = {
        {'A', "THIRTY", 60}, {'S', "FOUR", 26}, {'M', "FOUR", 120}, {'D', "FOUR", 7.5F},
        {'D', "ZERO", 30},   {'H', "FOUR", 4},  {'L', "FOUR", 30},  {'?', "FOUR", 30},
    };
    for (const auto& [action, schedule, commission] : cases) {
        store("STD", {always(Action::Add, "THIRTY"), always(Action{action}, schedule)});
        EXPECT_EQ(com_compute_commission("STD", kTrade, 0), commission) << action;
    }
    store("STD", {always(Action::Add, "FOUR"), always(Action::Floor, "THIRTY"), always(Action::Add, "FOUR")});
    // The floor lifts 4 to 30, and the rule after it still adds its 4.
    EXPECT_EQ(com_compute_commission("STD", kTrade, 0), 34.0F);
}

TEST_F(CommissionTest, RuleAppliesWhenBothConditionsHold) {
    // A first condition with an unknown comparison or variable keeps the rule from applying, while
    // an unknown second comparison sets no limit. Spaces after the sign do not matter, and 20.1
    // has to equal the trade's single-precision value.
    const std::tuple<char, CommissionCondition, CommissionCondition, bool> cases[] = {
        {'P', {"<", 2000}, {}, false},       {'P', {"<=", 2000}, {}, true},
        {'S', {">", 100}, {}, false},        {'S', {"> ", 99}, {"<", 101}, true},
        {'S', {">", 99}, {"<", 100}, false}, {'U', {"=", 20.1}, {"??"}, true},
        {'C', {"=", 0}, {}, true},           {'P', {"<>", 0}, {}, false},
        {'?', {">=", 0}, {}, false},
    };
    for (const auto& [variable, first, second, applies] : cases) {
        store("STD",
              {{.variable = Variable{variable}, .conditions = {first, second}, .schedule_name = "FOUR"}});
        EXPECT_EQ(com_compute_commission("STD", kTrade, 0), applies ? 4.0F : 0.0F)
            << variable << first.comparison;
    }
}

TEST_F(CommissionTest, TakesOnlyTheRulesInUseOfItsCodeAndClass) {
    std::vector rules{always(Action::Add, "FOUR"), always(Action::Add, "THIRTY"),
                      always(Action::Add, "GONE")};
    rules[1].rule_class = CommissionClass::Option;
    // A rule that is not in use is skipped before its schedule is looked up. "GONE" does not exist
    // and would otherwise make the whole code fail.
    rules[2].in_use = ' ';
    store("STD", rules);
    // A code that merely begins with the same letters must not lend its rules to "STD".
    store("STDX", {always(Action::Add, "THIRTY")});
    // 'E' and 'I' both take the option rules, and 'X' matches neither class, which gives 0 and not
    // a failure.
    for (const auto& [type, commission] : {std::pair{'S', 4.F}, {'E', 30.F}, {'I', 30.F}, {'X', 0.F}}) {
        EXPECT_EQ(com_compute_commission("STD", {.type = SecurityType{type}}, 0), commission) << type;
    }

    // The tables stay loaded until another code is asked for.
    ASSERT_TRUE(idx_delete_files(prm_data_path(DataDirectory::Portfolio, "COMMIS")));
    EXPECT_EQ(com_compute_commission("STD", kTrade, 0), 4.0F);
    // Another code has to be read from the files, and they are gone.
    EXPECT_FALSE(com_compute_commission("STDX", kTrade, 0));
}

// A broker works a fee out from the schedule's decimals and rounds it once, a half cent up: 14.90 and 0.105 %
// of 24,000, less 25 %, is 30.075. Single precision, which the analysis keeps, holds 14.90 a hair below.
// A principal of 100 times 0.07 falls in the bracket up to 7, however the product's last bit comes out.
TEST_F(CommissionTest, ChargesAFeeToTheCentFromTheFiguresAsWritten) {
    store({.name = "RATE", .bracket_count = 1, .rates = {0.105}, .fixed_amounts = {14.90}});
    store({.name = "UPTO7", .bracket_count = 2, .thresholds = {0, 7}, .fixed_amounts = {5, 9}});
    store("STD", {always(Action::Add, "RATE")});
    store("STEP", {always(Action::Add, "UPTO7"), always(Action::Multiply, "FOUR")});
    // "STEP" multiplies by 4: 5 becomes 20 up to a principal of 7, while 7.01 gives 9 * 4 = 36,
    // less an eighth 31.50. A code without rules gives no fee, which shows as -1.
    const std::tuple<const char*, double, double, double> cases[] = {
        {"STD", 24000, 0.25, 30.08}, {"STD", 24000, 0, 40.10},    {"STD", 10000, 0.5, 12.7},
        {"STEP", 100 * 0.07, 0, 20}, {"STEP", 7.01, 0.125, 31.5}, {"NONE", 24000, 0, -1},
    };
    for (const auto& [code, principal, discount, fee] : cases) {
        const ChargedTrade trade{.type = SecurityType::Stock, .principal = principal, .quantity = 500};
        EXPECT_EQ(com_compute_fee(code, trade, discount).value_or(-1), fee) << code << " " << principal;
    }
    // The same trade in single precision stays just below 30.075 and is not rounded to the cent.
    EXPECT_EQ(com_compute_commission("STD", {SecurityType::Stock, 24000, 500}, 0.25F), 30.074999F);
}

TEST_F(CommissionTest, CodeThatCannotBeLoadedFailsEveryTime) {
    // The first rule must have the number 0, so a code whose rules start at 1 counts as having
    // none. "LOST" has its rules but names a schedule that does not exist.
    store("LATE", {always(Action::Add, "FOUR")}, 1);
    store("LOST", {always(Action::Add, "FOUR"), always(Action::Add, "GONE")});
    for (const char* code : {"", "NONE", "LATE", "LOST"}) {
        EXPECT_FALSE(com_compute_commission(code, kTrade, 0)) << code;
        // The second call makes sure that a failed load is not kept as if the code had been
        // loaded.
        EXPECT_FALSE(com_compute_commission(code, kTrade, 0)) << code;
    }
}

}  // namespace
}  // namespace zqr::test
