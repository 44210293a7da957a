/*
 * Lets the user edit the limits by which options are selected, and keeps them in a file only while
 * at least one differs from its default. Texts are loaded, edited in the shared form and checked
 * in pairs; a failing pair sends the user back into the form. The file's values, the table of
 * fields and the pair rules are tied together by position alone, so a change to the order of one
 * has to be made in all. A text counts as a default by its value, which decides both what is shown
 * and whether the file is removed.
 */
#include "criteria/selection_criteria.h"

#include <array>
#include <tuple>

#include "criteria/criteria_form.h"
#include "criteria/help.h"
#include "lib/help/help.h"
#include "lib/settings/settings.h"
#include "lib/text/number_text.h"
#include "lib/text/text.h"
#include "optmodel/criteria_files.h"

namespace zqr::criteria {
namespace {

// The numbers follow one another: 0 to 11 are the paired limits, 12 the volume, 13 the open
// interest, 14 and 15 the two conditions. That makes 16 fields.
constexpr int kVolumeField = SelectionCriteriaFile::kValueCount, kOpenInterestField = kVolumeField + 1;
constexpr int kBuyField = kOpenInterestField + 1, kSellField = kBuyField + 1;
constexpr int kFieldCount = kSellField + 1;
// The condition width is the length of "Out-of-the-money", the longest of the names.
constexpr int kFieldCol = 53, kNumberSize = 9, kConditionWidth = 16;

constexpr FieldDesc limit_field(int row, Help help, std::string_view prompt) {
    return {.row = row,
            .col = kFieldCol,
            .size = kNumberSize,
            .type = FieldType::Decimal,
            .help = help,
            .min_text = "0.00",
            .max_text = "999.99",
            .prompt = prompt};
}

constexpr FieldDesc minimum_field(int row, std::string_view max_text, Help help, std::string_view prompt) {
    return {.row = row,
            .col = kFieldCol,
            .size = kNumberSize,
            .type = FieldType::Integer,
            .help = help,
            .min_text = "0",
            .max_text = max_text,
            .prompt = prompt};
}

// condition_of casts the letter straight to a MoneyCondition, so the letters allowed here have to
// be the values of that type.
constexpr FieldDesc condition_field(int row, Help help) {
    return {.row = row,
            .col = kFieldCol,
            .size = 2,
            .type = FieldType::Choice,
            .help = help,
            .valid_chars = "BIO",
            .prompt = "Enter (B)oth, (I)n-the-money, or (O)ut-of-the-money, F1 for help, or Esc to exit"};
}

// The first twelve entries must stand in the order of values(), each low field at an even place
// and its high field right after it. check_pairs and the rules below find the partners by that
// arithmetic.
constexpr auto kCriteria = std::to_array<Criterion>({
    {"low short miv percent                           %",
     limit_field(3, Help::LowShortVolatility,
                 "Enter low short market implied volatility percent, F1 for help, or Esc to exit.")},
    {"high short miv percent                          %",
     limit_field(4, Help::HighShortVolatility,
                 "Enter high short market implied volatility percent, F1 for help, or Esc to exit.")},
    {"low long miv percent                            %",
     limit_field(5, Help::LowLongVolatility,
                 "Enter low long market implied volatility percent, F1 for help, or Esc to exit.")},
    {"high long miv percent                           %",
     limit_field(6, Help::HighLongVolatility,
                 "Enter high long market implied volatility percent, F1 for help, or Esc to exit.")},
    {"bid price minimum                    $",
     limit_field(8, Help::BidMinimum, "Enter minimum bid price, F1 for help, or ESCape to exit.")},
    {"bid price maxiumum                   $",
     limit_field(9, Help::BidMaximum, "Enter maximum bid price, F1 for help, or ESCape to exit.")},
    {"ask price minimum                    $",
     limit_field(10, Help::AskMinimum, "Enter minimum asking price, F1 for help, or ESCape to exit.")},
    {"ask price maxiumum                   $",
     limit_field(11, Help::AskMaximum, "Enter maximum asking price, F1 for help, or ESCape to exit.")},
    {"low short theoretical value percent             %",
     limit_field(13, Help::LowShortValue,
                 "Enter low short theoretical value percent, F1 for help, or ESCape to exit.")},
    {"high short theoretical value percent            %",
     limit_field(14, Help::HighShortValue,
                 "Enter high short theoretical value percent, F1 for help, or ESCape to exit.")},
    {"low long theoretical value  percent             %",
     limit_field(15, Help::LowLongValue,
                 "Enter low long theoretical value percent, F1 for help, or ESCape to exit.")},
    {"high long theoretical value  percent            %",
     limit_field(16, Help::HighLongValue,
                 "Enter high long theoretical value percent, F1 for help, or ESCape to exit.")},
    {"volume minimum", minimum_field(18, "999999", Help::VolumeMinimum,
                                     "Enter volume minimum, F1 for help, or ESCape to exit.")},
    {"open interest minimum", minimum_field(19, "99999", Help::OpenInterestMinimum,
                                            "Enter open interest minimum, F1 for help, or ESCape to exit.")},
    {"straight buy condition", condition_field(21, Help::BuyCondition)},
    {"straight sell condition", condition_field(22, Help::SellCondition)},
});
// Checks the number of fields, not their order.
static_assert(kCriteria.size() == kFieldCount);

// The rows that the groups of fields leave free.
constexpr std::array kSeparatorRows{7, 12, 17, 20};

// --- The pairs of a low and a high field

constexpr int kPairSize = 2;

// A band fails only if both sides are zero. The sides are not compared with each other, so 0 and
// 10 pass, and so do 20 and 5.
bool band_is_empty(double percent_below, double percent_above) {
    return percent_below == 0.0 && percent_above == 0.0;
}

// Equal limits pass, while a minimum of 5 with a maximum of 3 fails.
bool range_is_empty(double minimum, double maximum) {
    return maximum < minimum;
}

// Joins the test for a pair with the message shown when the test fails.
struct PairRule {
    bool (*fails)(double low, double high);
    Help message;
};

// Entry n judges fields 2n and 2n + 1. The bid fields are 4 and 5, so their rule is entry 2.
constexpr auto kPairRules = std::to_array<PairRule>({
    {band_is_empty, Help::BadShortVolatilityBand},
    {band_is_empty, Help::BadLongVolatilityBand},
    {range_is_empty, Help::BadBidRange},
    {range_is_empty, Help::BadAskRange},
    {band_is_empty, Help::BadShortValueBand},
    {band_is_empty, Help::BadLongValueBand},
});
static_assert(kPairRules.size() * kPairSize == SelectionCriteriaFile::kValueCount);

// Shows the message of every pair that fails.
bool check_pairs(const FieldBuffers& texts) {
    bool sound = true;
    // Visits the low fields 0, 2, 4 and so on up to 10. At 6, for instance, rule 3 tests the
    // lowest and highest ask in fields 6 and 7.
    for (int low = 0; low < SelectionCriteriaFile::kValueCount; low += kPairSize) {
        if (kPairRules[low / kPairSize].fails(txt_to_double(texts[low]), txt_to_double(texts[low + 1]))) {
            crit_selection_error(low);
            sound = false;
        }
    }
    return sound;
}

// --- The fields' texts

FieldBuffers texts_of(SelectionCriteriaFile criteria) {
    // The order is that of the fields: twelve limits, two whole numbers, two letters.
    // crit_save_selection_criteria reads them back by the same places.
    FieldBuffers texts;
    for (const double* value : criteria.values()) texts.push_back(txt_format_two_decimals(*value));
    texts.push_back(std::to_string(criteria.volume_min));
    texts.push_back(std::to_string(criteria.open_interest_min));
    texts.push_back(txt_of_letter(criteria.buy_condition));
    texts.push_back(txt_of_letter(criteria.sell_condition));
    return texts;
}

bool is_condition(int field) {
    return field == kBuyField || field == kSellField;
}

MoneyCondition condition_of(std::string_view text) {
    // The cast accepts any character. One that is no enumerator ends up with an empty name in
    // condition_name.
    return MoneyCondition{txt_first(text)};
}

// Compares values and not spelling, so "5" equals "5.00" and a default is recognised however it
// was typed. Conditions are compared by their first letter.
bool is_default(std::string_view text, int field) {
    const std::string default_text = crit_selection_default(field);
    if (is_condition(field)) return condition_of(text) == condition_of(default_text);
    return txt_to_double(text) == txt_to_double(default_text);
}

bool all_at_defaults(const FieldBuffers& texts) {
    for (int field = 0; field < kFieldCount; ++field) {
        if (!is_default(texts[field], field)) return false;
    }
    return true;
}

std::string_view condition_name(MoneyCondition condition) {
    switch (condition) {
    case MoneyCondition::Both: return "Both";
    case MoneyCondition::InTheMoney: return "In-the-money";
    case MoneyCondition::OutOfTheMoney: return "Out-of-the-money";
    }
    // Reached for a value outside the three enumerators, which is then shown as blanks.
    return {};
}

std::string shown_text(std::string_view text, int field) {
    // The padding lets "Both" wipe out a longer name shown before it.
    if (is_condition(field)) return txt_pad_right(condition_name(condition_of(text)), kConditionWidth);
    return is_default(text, field) ? "No Limit" : txt_right_justify(text, kCriteria[field].field.width());
}

// --- The form, around which the arrow keys go in a circle

int field_above(int field) {
    // The count is added first because -1 % 16 is -1 in C++. From field 0 this gives 15.
    return (field + kFieldCount - 1) % kFieldCount;
}

// Wraps from 15 to 0, so Down and Right cannot end the editing here. Esc does, and so does Enter
// on the last field.
int field_below(int field, std::string_view /*text*/) {
    return (field + 1) % kFieldCount;
}

constexpr CriteriaForm kForm{
    .title = " Option Selection Criteria ",
    .window = {.top = 1, .left = 10, .bottom = 23, .right = 70},
    .label_col = 14,
    .separator_rows = kSeparatorRows,
    .criteria = kCriteria,
    .default_text = crit_selection_default,
    .show_field = crit_show_selection_field,
    .field_above = field_above,
    .field_below = field_below,
};

}  // namespace

void crit_edit_selection_criteria() {
    FieldBuffers texts = crit_load_selection_criteria();
    crit_draw_form(kForm, texts);
    // After a failed check the editing starts again at the first field, with the texts as the user
    // left them. The form is not drawn anew.
    do {
        crit_edit_form(kForm, texts);
    } while (!check_pairs(texts));

    // Comes after the check, so what is compared and saved has passed the pair rules.
    if (all_at_defaults(texts)) {
        std::ignore = opt_remove_selection_criteria();  // a failure has been shown
    } else {
        crit_save_selection_criteria(texts);
    }
}

FieldBuffers crit_load_selection_criteria() {
    return texts_of(opt_read_selection_criteria().value_or(SelectionCriteriaFile{}));
}

bool crit_save_selection_criteria(const FieldBuffers& texts) {
    SelectionCriteriaFile criteria;
    int field = 0;
    // Takes fields 0 to 11 in turn; the four that remain are fetched by their named places.
    for (double* value : criteria.values()) *value = txt_to_double(texts[field++]);
    criteria.volume_min = txt_to_int(texts[kVolumeField]);
    criteria.open_interest_min = txt_to_int(texts[kOpenInterestField]);
    criteria.buy_condition = condition_of(texts[kBuyField]);
    criteria.sell_condition = condition_of(texts[kSellField]);
    return opt_write_selection_criteria(criteria);
}

std::string crit_selection_default(int field) {
    // Builds the texts of a whole default file and picks one, so the default has the same format
    // as a loaded text. The field must lie between 0 and 15.
    return texts_of(SelectionCriteriaFile{})[field];
}

void crit_show_selection_field(std::string_view text, int field) {
    const FieldDesc& desc = kCriteria[field].field;
    scr_print_at(desc.row, desc.col, colours().field_display, shown_text(text, field));
}

void crit_selection_error(int field) {
    // Either field of a pair leads to its message: 4 and 5 both give entry 2. The field has to be
    // below 12, since the other fields have no rule.
    hlp_show_message(kPairRules[field / kPairSize].message);
}

}  // namespace zqr::criteria
