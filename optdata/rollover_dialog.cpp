/*
 * Expired options are handled in two phases: the check reads a list that its caller holds open and
 * puts the questions to the user, and the run rewrites lists later, when none is open. A Rollover
 * carries the answers from one phase to the other. Inside the check a shift of 0 stands for every
 * way of not rolling, so a Rollover it returns has another shift. The run works list by list, adds
 * up the expired options left behind and reports them once at the end.
 */
#include "optdata/rollover_dialog.h"

#include <algorithm>
#include <array>

#include "lib/forms/field_editor.h"
#include "lib/help/help.h"
#include "lib/screen/window.h"
#include "lib/settings/settings.h"
#include "optdata/list_files.h"
#include "optdata/list_layout.h"
#include "optdata/months.h"
#include "optdata/rollover.h"
#include "optmodel/expiration.h"
#include "optmodel/library_help.h"

namespace zqr::optdata {
namespace {

constexpr Rect kMonthWindow{5, 5, 17, 75};
constexpr ScreenPos kExpiredMonthAt{8, 25};
constexpr int kMonthsUsedRow = 15;
// The gap in the first row is for the expired month: "Your" fills columns 20 to 23, the name
// starts at 25 and the text goes on at 29, which leaves three letters and a blank.
constexpr std::array kMonthLabels{
    Label{8, 20, "Your"},
    Label{8, 29, "option tickers have expired."},
    Label{10, 14, "Type the name of the month for their rollover:"},
    Label{14, 31, "Months with options"},
};
constexpr FieldDesc kMonthField{.row = 10,
                                .col = 63,
                                .size = 4,
                                .type = FieldType::UpperWords,
                                .help = Help::RolloverMonth,
                                .prompt = "Enter month to rollover expired options or Esc for no rollover"};

constexpr Rect kAllListsWindow{5, 8, 16, 75};
constexpr std::array kAllListsLabels{
    Label{12, 15, "Would you like to rollover all option lists for"},
    Label{13, 15, "for all your tickers in your Master Ticker List?"},
};
constexpr FieldDesc kAllListsField{.row = 13,
                                   .col = 64,
                                   .size = 2,
                                   .type = FieldType::Choice,
                                   .help = LibraryHelp::RolloverAll,
                                   .valid_chars = "YN",
                                   .prompt = "Enter (Y)es or (N)o to rollover all your option lists"};

std::string names_of(const MonthsUsed& months) {
    std::string names;
    for (const int month : months) names.append(names.empty() ? "" : " ").append(opt_month_name(month));
    return names;
}

// By how many months the expired options are to move; 0 for not at all.
int ask_shift(const MonthsUsed& months, int expired_month) {
    // Without a month to propose, no window opens and the options stay as they are.
    const std::optional<int> proposed = opt_propose_rollover_month(months, expired_month);
    if (!proposed) return 0;

    const SavedRect under(kMonthWindow);
    opt_open_window(kMonthWindow, " ROLLOVER ");
    scr_print_labels(kMonthLabels, colours().screen_text);
    scr_print(kExpiredMonthAt.row, kExpiredMonthAt.col, opt_month_name(expired_month));
    scr_print_centred(kMonthsUsedRow, colours().screen_text, names_of(months));

    FieldResult typed{.text = std::string(opt_month_name(*proposed))};
    while (true) {
        // The typed text goes back into the field, so a name that is not a month can be corrected.
        // Only Esc or a known month ends the loop.
        typed = fld_edit(kMonthField, typed.text);
        if (typed.key == Key::Esc) return 0;
        if (const std::optional<int> month = opt_month_of_name(typed.text)) {
            return opt_months_between(expired_month, *month);
        }
    }
}

// Whether all lists are to be rolled.
bool opt_confirm_dialog() {
    // The field's help is a LibraryHelp entry, so the library's help file has to be in use while
    // the field is edited.
    const HelpFile help(kLibraryHelpFile);
    const SavedRect under(kAllListsWindow);
    opt_open_window(kAllListsWindow, " ROLLOVER ALL OPTION LISTS ");
    scr_print_labels(kAllListsLabels, colours().screen_text);
    // Only Y widens the rollover. Any other text, an empty one included, keeps it to the one
    // ticker.
    return fld_edit(kAllListsField).text == "Y";
}

// Nothing after the file error window.
std::optional<std::vector<OptionListRecord>> read_list(std::string_view ticker) {
    // The file object is local and gone on return, so the list is no longer open when roll_list
    // rewrites it.
    std::optional<IndexedFile> list = opt_open_list(opt_list_name(ticker));
    return list ? opt_read_list_records(*list) : std::nullopt;
}

// The number of expired options that have stayed as they were in a list that has been rolled.
int roll_list(std::string_view ticker, int shift) {
    opt_show_on_edit_line(std::string(ticker) + " expiration month rollover in process.");
    const auto options = read_list(ticker);
    if (!options) return 0;

    // Each list's expired month is found from its own options. When all lists are rolled, they
    // share only the shift.
    const std::optional<int> expired = opt_expired_month(opt_months_used(*options), settings().market_date);
    const RolledOptions rolled = opt_roll_options(*options, expired, shift);
    // The first record that cannot be stored ends the copying and makes the callback return false.
    const bool written = opt_rewrite_list(ticker, [&](CountedList& fresh) {
        return std::ranges::all_of(rolled.options,
                                   [&](const OptionListRecord& option) { return fresh.store(option); });
    });
    return written ? rolled.not_rolled : 0;
}

// The same over all lists.
int roll_all_lists(int shift) {
    std::optional<IndexedFile> tickers = opt_open_ticlist();
    if (!tickers) return 0;
    int not_rolled = 0;
    // Esc is looked at between tickers only, so a list once begun is finished. Lists rolled before
    // Esc stay rolled, and their counts are still returned.
    for (auto entry = tickers->first(); entry && !kbd_escape_pressed(); entry = tickers->next()) {
        // Shown again for each entry, because roll_list puts its own message on the same line.
        opt_show_on_edit_line("Searching Master Ticker List");
        const TiclistRecord ticker = opt_decode_ticlist_record(entry->record);
        // The ticker's own mark is not enough: trying to open a list that has no file would bring
        // up the error window.
        if (ticker.has_options() && fil_exists(opt_list_name(ticker.ticker) + ".DAT")) {
            not_rolled += roll_list(ticker.ticker, shift);
        }
    }
    return not_rolled;
}

}  // namespace

std::optional<Rollover> opt_check_rollover(std::string_view ticker, IndexedFile& list) {
    opt_show_on_edit_line("Loading " + std::string(ticker) + " options...Please Wait");
    const auto options = opt_read_list_records(list);
    if (!options) return std::nullopt;

    const MonthsUsed months = opt_months_used(*options);
    const std::optional<int> expired = opt_expired_month(months, settings().market_date);
    const int shift = expired ? ask_shift(months, *expired) : 0;
    // The shift is 0 when nothing has expired, when no month can be proposed and on Esc. The
    // question about all lists is then not asked.
    if (shift == 0) return std::nullopt;
    return Rollover{.shift = shift, .all_lists = opt_confirm_dialog()};
}

void opt_run_rollover(std::string_view ticker, const Rollover& rollover) {
    const int not_rolled =
        rollover.all_lists ? roll_all_lists(rollover.shift) : roll_list(ticker, rollover.shift);
    opt_report_left_options(not_rolled, "not rolled", Help::OptionsNotRolled);
}

}  // namespace zqr::optdata
