/*
 * Repeats one cycle until the user leaves: the form yields a request, the volatility is computed
 * for its period, and the result is shown. A named ticker gets its figure on the screen and, if
 * the request allows it, an offer to save. An empty ticker starts a pass through the ticker list
 * that saves as it goes and then ends the screen. Both paths share the same computing and saving
 * steps.
 */
#include "optdata/volatility_screen.h"

#include <tuple>

#include "lib/files/error_log.h"
#include "lib/forms/field_editor.h"
#include "lib/help/help.h"
#include "lib/screen/window.h"
#include "optdata/help.h"
#include "optdata/volatility_form.h"
#include "optmodel/ticker_list.h"

namespace zqr::optdata {
namespace {

constexpr Label kComputingLabel{15, 25, "Computing Historical Volatility"};
constexpr Label kResultLabel{5, 22, "Historical Volatility computed at"};
// The label starts in column 22 and has 33 characters, so it ends in column 54 and three columns
// stay blank before the number.
constexpr int kResultCol = 58;
constexpr Label kSaveLabel{8, 5, "Do you wish to save the volatility in the Master Ticker List?"};
constexpr Label kContinueLabel{8, 28, "Press any key to continue"};
constexpr FieldDesc kSaveField{.row = 8,
                               .col = 69,
                               .size = 2,
                               .type = FieldType::Choice,
                               .help = Help::SaveVolatility,
                               .valid_chars = "YN",
                               .prompt = "Enter (Y)es or (N)o to save, or ESCape to quit."};

// Nothing when the result is of no use. A ticker file that cannot be read is explained.
std::optional<int> compute(std::string_view ticker, const Period& period) {
    const TickerVolatility volatility = opt_compute_volatility(ticker, period);
    if (volatility.status != CloseStatus::Read) {
        // The message does not end the function; the plausibility test below decides alone whether
        // there is a number. The run for all tickers passes here too, so its unreadable files are
        // explained in the same way.
        hlp_show_message(volatility.status == CloseStatus::CannotOpen ? Help::NoTickerFile
                                                                      : Help::NoTickerData);
    }
    if (!volatility.is_plausible()) return std::nullopt;
    return volatility.percent;
}

// A failure is shown by the update.
void save(std::string_view ticker, int percent) {
    std::ignore = opt_update_ticlist(ticker, {.volatility_percent = percent});
}

// False when the user leaves the screen.
bool offer_to_save(std::string_view ticker, int percent) {
    scr_print(kSaveLabel);
    scr_print(kSaveField.row, kSaveField.col, "Yes");
    const FieldResult answer = fld_edit(kSaveField, "Y");
    if (answer.key == Key::Esc) return false;
    if (answer.text == "Y") {
        save(ticker, percent);
    } else {
        // The trailing blank wipes out the "s" of the "Yes" printed before the question.
        scr_print(kSaveField.row, kSaveField.col, "No ");
    }
    return true;
}

// False when the user leaves the screen.
bool run_for_ticker(const VolatilityRequest& request) {
    opt_clear_file_dates();
    const std::optional<int> percent = compute(request.ticker, request.period);
    // No number still counts as staying: the caller goes back to the form for another ticker.
    if (!percent) return true;

    opt_clear_volatility_rows(kResultLabel.row, kResultLabel.row);
    scr_print(kResultLabel);
    scr_print(kResultLabel.row, kResultCol, std::to_string(*percent));
    if (request.may_save) return offer_to_save(request.ticker, *percent);

    scr_print(kContinueLabel);
    // The key is not looked at, so even Esc only leads back to the form here.
    kbd_get_key();
    return true;
}

void run_for_all_tickers(const Period& period) {
    std::optional<IndexedFile> tickers = opt_open_ticlist();
    if (!tickers) return;
    // Esc is asked about once per entry, before its work starts, so a ticker in progress is
    // finished and what was saved before stays saved.
    for (auto entry = tickers->first(); entry && !kbd_escape_pressed(); entry = tickers->next()) {
        opt_show_in_ticker_field("Searching");
        const TiclistRecord record = opt_decode_ticlist_record(entry->record);
        if (!record.has_options()) continue;

        opt_show_in_ticker_field(record.ticker);
        if (const std::optional<int> percent = compute(record.ticker, period)) {
            save(entry->key, *percent);
        } else {
            // A ticker without a result leaves a line in the log and the run goes on.
            fil_append_log_line("Compute Volatility: " + record.ticker + "-...check data or range of dates.");
        }
    }
}

}  // namespace

void opt_run_volatility_screen() {
    while (const std::optional<VolatilityRequest> request = opt_ask_volatility_request()) {
        scr_print(kComputingLabel);
        if (request->ticker.empty()) {
            run_for_all_tickers(request->period);
            return;
        }
        if (!run_for_ticker(*request)) return;
    }
}

}  // namespace zqr::optdata
