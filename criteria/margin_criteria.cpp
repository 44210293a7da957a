/*
 * Lets the user edit the margin criteria and saves them as a letter and a row of whole hundredths.
 * Loading turns the file's values into texts, the shared form code edits those texts, and saving
 * turns them back. Both directions walk values() in the same order, and the table of fields has to
 * follow that order too. Defaults come from a default-constructed MarginCriteriaFile, both when
 * reading yields nothing and when a single field is reset.
 */
#include "criteria/margin_criteria.h"

#include <algorithm>
#include <array>

#include "criteria/criteria_form.h"
#include "criteria/help.h"
#include "lib/numbers/saturate.h"
#include "lib/settings/settings.h"
#include "lib/text/number_text.h"
#include "lib/text/text.h"
#include "optmodel/criteria_files.h"

namespace zqr::criteria {
namespace {

constexpr int kExcludeField = 0, kFirstValueField = 1;
// Values are held as whole hundredths, so 5.25 percent is 525.
constexpr double kHundredths = 100.0;
// The largest percent becomes 9900 hundredths, well inside the 32767 that a std::int16_t can hold.
// A higher limit has to stay below 327.67.
constexpr std::string_view kMaxPercent = "99", kMaxDollars = "10";

constexpr FieldDesc number_field(int row, std::string_view max_text, Help help, std::string_view prompt) {
    return {.row = row,
            .col = 52,
            .size = 7,
            .type = FieldType::Decimal,
            .help = help,
            .min_text = "0",
            .max_text = max_text,
            .prompt = prompt};
}

// A field's place here is its number everywhere else. Place 0 is the letter, and place n holds the
// value that values() gives at n - 1. Moving an entry without changing that order would save a
// number under another meaning.
constexpr auto kCriteria = std::to_array<Criterion>({
    {"exclude maintenance margin?",
     {.row = 3,
      .col = 55,
      .size = 2,
      .type = FieldType::Choice,
      .help = Help::ExcludeMaintenance,
      .valid_chars = "YN",
      .prompt = "Enter (Y)es or (N)o, F1 for help, or ESCape to exit."}},
    {"credit interest rate                  %",
     number_field(5, kMaxPercent, Help::CreditRate,
                  "Enter credit interest rate percent, F1 for help, or ESCape to exit.")},
    {"debit interest rate                   %",
     number_field(6, kMaxPercent, Help::DebitRate,
                  "Enter debit interest rate percent, F1 for help, or ESCape to exit.")},
    {"short account interest rate           %",
     number_field(7, kMaxPercent, Help::ShortAccountRate,
                  "Enter short account interest rate percent, F1 for help, or ESCape to exit.")},
    {"stock option initial margin           %",
     number_field(9, kMaxPercent, Help::OptionInitialMargin,
                  "Enter stock option initial margin percent, F1 for help, or ESCape to exit.")},
    {"stock option maintenance margin       %",
     number_field(10, kMaxPercent, Help::OptionMaintenanceMargin,
                  "Enter stock option maintenance margin percent, F1 for help, or ESCape to exit.")},
    {"stock option minimum amount    $",
     number_field(11, kMaxDollars, Help::OptionMinimum,
                  "Enter stock option minimum dollar amount, F1 for help, or ESCape to exit.")},
    {"index option initial margin           %",
     number_field(13, kMaxPercent, Help::OptionInitialMargin,
                  "Enter index option initial margin percent, F1 for help, or ESCape to exit.")},
    {"index option maintenance margin       %",
     number_field(14, kMaxPercent, Help::OptionMaintenanceMargin,
                  "Enter index option maintenance margin percent, F1 for help, or ESCape to exit.")},
    {"index option minimum amount    $",
     number_field(15, kMaxDollars, Help::OptionMinimum,
                  "Enter index option minimum dollar amount, F1 for help, or ESCape to exit.")},
    {"long stock initial margin             %",
     number_field(17, kMaxPercent, Help::LongStockInitialMargin,
                  "Enter long stock initial margin percent, F1 for help, or ESCape to exit.")},
    {"long stock maintenance margin         %",
     number_field(18, kMaxPercent, Help::LongStockMaintenanceMargin,
                  "Enter long stock maintenance margin percent, F1 for help, or ESCape to exit.")},
    {"short stock initial margin            %",
     number_field(20, kMaxPercent, Help::ShortStockInitialMargin,
                  "Enter short stock initial margin percent, F1 for help, or ESCape to exit.")},
    {"short stock maintenance margin        %",
     number_field(21, kMaxPercent, Help::ShortStockMaintenanceMargin,
                  "Enter short stock maintenance margin percent, F1 for help, or ESCape to exit.")},
});
// Catches a missing or an extra field, but not two fields in the wrong order.
static_assert(kCriteria.size() == kFirstValueField + MarginCriteriaFile::kValueCount);

// These are the rows that the fields above leave free between their groups, so a moved field may
// need a moved divider.
constexpr std::array kSeparatorRows{4, 8, 12, 16, 19};

// Works on a copy of its own, since values() hands out pointers into the object. The texts come
// out in field order: the letter first, then the numbers, with 525 becoming "5.25".
FieldBuffers texts_of(MarginCriteriaFile criteria) {
    FieldBuffers texts{txt_of_letter(criteria.exclude_maintenance)};
    for (const std::int16_t* value : criteria.values()) {
        texts.push_back(txt_format_two_decimals(*value / kHundredths));
    }
    return texts;
}

void show_field(std::string_view text, int field) {
    const FieldDesc& desc = kCriteria[field].field;
    if (field == kExcludeField) {
        // "No " has a trailing blank so that it covers the last letter of an earlier "Yes". Any
        // letter but Y shows as No.
        scr_print_at(desc.row, desc.col, colours().field_display, txt_first(text) == 'Y' ? "Yes" : "No ");
    } else {
        fld_show(desc, colours().field_display, txt_right_justify(text, desc.width()));
    }
}

// Up on the first field stays there and does not wrap round.
int field_above(int field) {
    return std::max(field - 1, 0);
}

// Down and Right do not leave the letter while it is empty. Enter does move on, and the old letter
// then stands because of keeps_emptied_text. From the last field, 13, the result is 14, which ends
// the editing.
int field_below(int field, std::string_view text) {
    return field == kExcludeField && text.empty() ? field : field + 1;
}

// The letter: an empty one would show as "No " and be read by the analysis as Yes.
bool keeps_emptied_text(int field) {
    return field == kExcludeField;
}

// The spans refer to the constant arrays above, which last as long as the program does.
constexpr CriteriaForm kForm{
    .title = " Option Margin Criteria ",
    .window = {.top = 1, .left = 18, .bottom = 22, .right = 62},
    .label_col = 20,
    .separator_rows = kSeparatorRows,
    .criteria = kCriteria,
    .default_text = crit_margin_default,
    .show_field = show_field,
    .field_above = field_above,
    .field_below = field_below,
    .keeps_emptied_text = keeps_emptied_text,
};

}  // namespace

void crit_edit_margin_criteria() {
    FieldBuffers texts = crit_load_margin_criteria();
    crit_draw_form(kForm, texts);
    crit_edit_form(kForm, texts);
    crit_save_margin_criteria(texts);
}

FieldBuffers crit_load_margin_criteria() {
    // When nothing can be read, a default-constructed file supplies the texts, so the form has a
    // text for each field in either case.
    return texts_of(opt_read_margin_criteria().value_or(MarginCriteriaFile{}));
}

bool crit_save_margin_criteria(const FieldBuffers& texts) {
    MarginCriteriaFile criteria;
    criteria.exclude_maintenance = txt_first(texts[kExcludeField]);
    // Expects the texts in the order that texts_of produces, one for each field.
    int field = kFirstValueField;
    // The product is rounded because it can fall just short of a whole number: 0.29 * 100 gives
    // 28.999999999999996, which would be cut to 28.
    for (std::int16_t* value : criteria.values()) {
        *value = round_to<std::int16_t>(txt_to_double(texts[field++]) * kHundredths);
    }
    return opt_write_margin_criteria(criteria);
}

std::string crit_margin_default(int field) {
    // Goes through the same formatting as a loaded file, so a reset field looks like a saved one.
    // The field must be one of the form's, 0 to 13.
    return texts_of(MarginCriteriaFile{})[field];
}

}  // namespace zqr::criteria
