/*
 * Translates between the stored records of COMMIS and SCHEDULE and the structures that the rest of
 * the library works with. The bounds tables fix where each field lies, and the field numbers index
 * them. Each make function has a store function that undoes it, so a change to a field, its scale
 * or its place must be made in both. Fractional values are stored as whole numbers of hundredths,
 * some of them scaled twice.
 */
#include "lib/commission/commission_files.h"

#include <algorithm>

#include "lib/numbers/saturate.h"
#include "lib/settings/settings.h"
#include "lib/text/number_text.h"
#include "lib/text/text.h"

namespace zqr {
namespace {

constexpr double kHundredth = 0.01;
constexpr std::size_t kRuleNumberDigits = 2;

namespace rule_field {
constexpr int kKey = 1, kClass = 2, kDescription = 3, kAction = 4, kVariable = 5, kInUse = 10, kSchedule = 11;
constexpr std::array kComparisons{6, 8}, kValues{7, 9};
}  // namespace rule_field

// Field n runs from bound n - 1 up to bound n, so field 7, a condition's value, takes bytes 53 to
// 56, the four of a 32-bit number. The bytes from 70 on have no field number above.
constexpr std::array<std::uint16_t, 13> kRuleBounds{0, 8, 9, 49, 50, 51, 53, 57, 59, 63, 64, 70, 128};
constexpr FieldLayout kRuleLayout{.bounds = kRuleBounds, .record_length = 128};

// The fields of a ScheduleRecord. The last four each begin a run of 32-bit numbers, one for each bracket.
namespace schedule_field {
// Each run holds kMaxBrackets fields, which is why the starts lie 11 apart: 5, 16, 27, 38. Another
// number of brackets would need new bounds and new starts.
constexpr int kName = 1, kBase = 2, kBracketCount = 3, kLowestThreshold = 4;
constexpr int kUpperThresholds = 5, kRates = 16, kFixedAmounts = 27, kPerUnitAmounts = 38;
}  // namespace schedule_field

// clang-format off
constexpr std::array<std::uint16_t, 50> kScheduleBounds{
    0,   6,   7,   9,
    12,  16,  20,  24,  28,  32,  36,  40,  44,  48,  52,
    56,  60,  64,  68,  72,  76,  80,  84,  88,  92,  96,
    100, 104, 108, 112, 116, 120, 124, 128, 132, 136, 140,
    144, 148, 152, 156, 160, 164, 168, 172, 176, 180, 184,
    188, 256,
};
// clang-format on
constexpr FieldLayout kScheduleLayout{.bounds = kScheduleBounds, .record_length = 256};

double com_get_hundredths(const IdxRecord& record, int field) {
    return fil_get_int32(record.field(field), 0) * kHundredth;
}

void put_hundredths(IdxRecord& record, int field, double value) {
    // Binary cannot hold 0.01 exactly, so the quotient may fall just short of a whole number.
    // Cutting it off instead of rounding would then lose a hundredth.
    fil_put_int32(record.field(field), 0, round_to<std::int32_t>(value / kHundredth));
}

std::string rules_name() {
    return prm_data_path(DataDirectory::Portfolio, "COMMIS");
}

}  // namespace

bool com_rules_exist() {
    return idx_exists(rules_name());
}

std::optional<IndexedFile> com_open_rules() {
    return IndexedFile::open(rules_name(), kRuleLayout);
}

std::optional<IndexedFile> com_open_schedules() {
    return IndexedFile::open(prm_data_path(DataDirectory::Portfolio, "SCHEDULE"), kScheduleLayout);
}

std::string com_rule_key(std::string_view code, int rule_number) {
    // Code AB and rule 3 give AB03. The number must stay within 0 to 99, as com_code_of_key takes
    // exactly two digits off: AB100 would be read back as rule 00 of the code AB1.
    return std::string(code) + txt_printf("%02d", rule_number);
}

std::string_view com_code_of_key(std::string_view key) {
    // A key shorter than two characters gives an empty code, where a plain subtraction would wrap
    // around. The result is a view into the key and must not outlive it.
    return key.substr(0, key.size() - std::min(key.size(), kRuleNumberDigits));
}

CommisRecord com_make_rule(const IdxRecord& record) {
    using namespace rule_field;
    // The key needs a variable of its own because the code below is a view into it.
    const std::string key = record.text(kKey);
    const std::string_view code = com_code_of_key(key);
    CommisRecord rule{.code = std::string(code),
                      .rule_number = txt_to_int(key.substr(code.size())),
                      .rule_class = CommissionClass{record.letter(kClass)},
                      .description = record.text(kDescription),
                      .action = CommissionAction{record.letter(kAction)},
                      .variable = CommissionVariable{record.letter(kVariable)},
                      .in_use = record.letter(kInUse),
                      .schedule_name = record.text(kSchedule)};
    for (std::size_t i = 0; i < rule.conditions.size(); ++i) {
        // The field is two bytes wide, so a one-character operator may come with a blank. The
        // operators are later matched as whole texts, and an empty one counts as no condition,
        // hence the trimming.
        rule.conditions[i] = {.comparison = txt_trim(record.text(kComparisons[i])),
                              .value = com_get_hundredths(record, kValues[i])};
    }
    return rule;
}

CommissionSchedule com_make_schedule(const ScheduleRecord& record) {
    using namespace schedule_field;
    CommissionSchedule schedule{
        .name = record.text(kName),
        .base = CommissionVariable{record.letter(kBase)},
        .bracket_count = std::clamp<int>(fil_get_int16(record.field(kBracketCount), 0), 0, kMaxBrackets)};
    schedule.thresholds[0] = fil_get_uint24(record.field(kLowestThreshold), 0) * kHundredth;
    for (int i = 0; i < kMaxBrackets; ++i) {
        schedule.thresholds[i + 1] = com_get_hundredths(record, kUpperThresholds + i);
        // Rates and per-unit amounts are scaled twice, to keep four decimals: a stored 12500
        // becomes 125 and then 1.25 percent. Thresholds and fixed amounts are scaled once.
        schedule.rates[i] = com_get_hundredths(record, kRates + i) * kHundredth;
        schedule.fixed_amounts[i] = com_get_hundredths(record, kFixedAmounts + i);
        schedule.per_unit_amounts[i] = com_get_hundredths(record, kPerUnitAmounts + i) * kHundredth;
    }
    return schedule;
}

bool com_store_rule(IndexedFile& rules, const CommisRecord& rule) {
    using namespace rule_field;
    const std::string key = com_rule_key(rule.code, rule.rule_number);
    IdxRecord record(kRuleLayout);
    record.set_text(kKey, key);
    record.set_letter(kClass, static_cast<char>(rule.rule_class));
    record.set_text(kDescription, rule.description);
    record.set_letter(kAction, static_cast<char>(rule.action));
    record.set_letter(kVariable, static_cast<char>(rule.variable));
    for (std::size_t i = 0; i < rule.conditions.size(); ++i) {
        record.set_text(kComparisons[i], rule.conditions[i].comparison);
        put_hundredths(record, kValues[i], rule.conditions[i].value);
    }
    record.set_letter(kInUse, rule.in_use);
    record.set_text(kSchedule, rule.schedule_name);
    return rules.store(key, record);
}

bool com_store_schedule(IndexedFile& schedules, const CommissionSchedule& schedule) {
    using namespace schedule_field;
    ScheduleRecord record(kScheduleLayout);
    record.set_text(kName, schedule.name);
    record.set_letter(kBase, static_cast<char>(schedule.base));
    fil_put_int16(record.field(kBracketCount), 0, saturate<std::int16_t>(schedule.bracket_count));
    // The lowest threshold has only three bytes, for at most 16,777,215 hundredths. A threshold of
    // 200,000.00 is therefore stored as 167,772.15, as its upper bits would not fit.
    fil_put_uint24(record.field(kLowestThreshold), 0,
                   std::min(round_to<std::uint32_t>(schedule.thresholds[0] / kHundredth), kMaxUint24));
    // All the brackets are written, also those past bracket_count, just as com_make_schedule reads
    // them all.
    for (int i = 0; i < kMaxBrackets; ++i) {
        put_hundredths(record, kUpperThresholds + i, schedule.thresholds[i + 1]);
        put_hundredths(record, kRates + i, schedule.rates[i] / kHundredth);
        put_hundredths(record, kFixedAmounts + i, schedule.fixed_amounts[i]);
        put_hundredths(record, kPerUnitAmounts + i, schedule.per_unit_amounts[i] / kHundredth);
    }
    return schedules.store(schedule.name, record);
}

}  // namespace zqr
