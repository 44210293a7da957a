/*
 * Asks for the ticker, the account and a missing current price, each in a one-field prompt. Every
 * question repeats until its answer holds or Esc gives it up, which the caller sees as an empty
 * optional or false. Answers are checked by lookups outside the form, and a refused one may draw a
 * help message before the field comes back. Only the account question writes to the analysis
 * state; the others hand their result back.
 */
#include "analysis/screens/prompts.h"

#include "analysis/account.h"
#include "analysis/help.h"
#include "analysis/screens/analysis_screen.h"
#include "lib/forms/field_editor.h"
#include "lib/help/help.h"
#include "lib/text/number_text.h"

namespace zqr::analysis {
namespace {

constexpr FieldDesc kTickerField{.row = kHeaderRow,
                                 .col = 9,
                                 .size = 9,
                                 .type = FieldType::Ticker,
                                 .help = Help::Ticker,
                                 .prompt = "Enter ticker symbol for or ESCape to exit."};

constexpr FieldDesc kAccountField{.row = kHeaderRow,
                                  .col = 44,
                                  .size = 6,
                                  .type = FieldType::UpperWords,
                                  .required = true,
                                  .help = Help::Account,
                                  .prompt = "Enter account symbol or ESCape to exit."};

constexpr FieldDesc kCurrentValueField{.row = kSituationValues.top,
                                       .col = kSituationValues.left,
                                       .size = 7,
                                       .type = FieldType::Decimal,
                                       .required = true,
                                       .help = Help::CurrentValue,
                                       .min_text = "0.06",
                                       .max_text = "9999",
                                       .prompt = "Enter current value or ESCape to exit."};

// An empty ticker that is not listed gets no message: Enter on a blank field just brings the
// question back.
void explain_failure(LookupOutcome outcome, std::string_view ticker) {
    switch (outcome) {
    case LookupOutcome::NotListed:
        if (!ticker.empty()) hlp_show_message(Help::TickerNotListed);
        break;
    case LookupOutcome::NoPriceFile: hlp_show_message(Help::NoOptionPriceFile); break;
    case LookupOutcome::NoOptions: hlp_show_message(Help::TickerWithoutOptions); break;
    case LookupOutcome::NoTickerList: hlp_show_message(Help::NoTickerList); break;
    case LookupOutcome::NoVolatility:
    case LookupOutcome::Found: break;
    }
}

}  // namespace

std::optional<TiclistRecord> ana_ask_ticker(std::string_view offered) {
    for (;;) {
        // Each retry starts from the caller's offer again, not from the text that was refused.
        const FieldResult answer = fld_edit(kTickerField, offered);
        if (answer.key == Key::Esc) return std::nullopt;
        const TickerLookup lookup = opt_lookup_ticker(answer.text, CheckVolatility::Yes);
        if (lookup.outcome == LookupOutcome::Found) return lookup.record;
        explain_failure(lookup.outcome, answer.text);
    }
}

bool ana_load_account(AnalysisState& state, std::string& last_account_text) {
    // Checked once before the loop, because without a list no answer could ever be accepted and
    // the question would never end.
    if (!pm_account_list_exists()) {
        hlp_show_message(Help::NoAccountList);
        return false;
    }
    for (;;) {
        ana_clear_account_area();
        const FieldResult answer = fld_edit(kAccountField, last_account_text);
        // A key that is_extended accepts does not submit the name. The field starts over from the
        // last accepted account, so what was typed is dropped.
        if (is_extended(answer.key)) continue;
        if (answer.key == Key::Esc) {
            ana_clear_account_area();
            return false;
        }
        if (const std::optional<OpenAccount> opened = pm_open_account(answer.text)) {
            ana_adopt_account(state, opened->account);
            // Updated only after the account has opened, so a mistyped name is never the next one
            // offered.
            last_account_text = answer.text;
            return true;
        }
        hlp_show_message(Help::UnknownAccount);
    }
}

std::optional<double> ana_ask_current_value() {
    const std::optional<std::string> text = ana_edit_until_enter(kCurrentValueField, "");
    // The typed value is wiped from the box after Enter and Esc alike; showing the price is left
    // to whoever receives it.
    ana_print_situation_value(kCurrentValueField.row, "");
    if (!text) return std::nullopt;
    return txt_to_double(*text);
}

// Other keys reopen the field with the text as it was left, so nothing typed is lost. An empty
// optional means Esc, while an empty string means Enter on a blank field; callers must keep the
// two apart.
std::optional<std::string> ana_edit_until_enter(const FieldDesc& field, std::string_view initial) {
    FieldResult answer = fld_edit(field, initial);
    while (answer.key != Key::Enter && answer.key != Key::Esc) answer = fld_edit(field, answer.text);
    if (answer.key == Key::Esc) return std::nullopt;
    return answer.text;
}

}  // namespace zqr::analysis
