/*
 * The user first picks months in a window of yes/no fields and then fills in a form of strikes,
 * multiplier and add-or-replace. The form starts with strikes proposed from the last close, or
 * empty if there is none. Its texts are the only state: numbers are parsed from them whenever a
 * check or the final choice needs them. Choosing no month ends the dialog before the form appears,
 * and the choice is built only after the form has been completed.
 */
#include "optdata/series_dialog.h"

#include <algorithm>
#include <array>

#include "lib/forms/field_editor.h"
#include "lib/help/help.h"
#include "lib/screen/window.h"
#include "lib/settings/settings.h"
#include "lib/text/number_text.h"
#include "optdata/months.h"
#include "optdata/screen_parts.h"
#include "optmodel/expiration.h"

namespace zqr::optdata {
namespace {

// --- The months

constexpr Rect kMonthWindow{5, 49, 17, 79};
// The fields take rows 7 to 14. With March as the first month, March to May start as Y and June to
// October as N.
constexpr int kMonthsOffered = 8, kMonthsProposed = 3;
constexpr int kMonthNameCol = 59;
constexpr FieldDesc kFirstMonthField{.row = 7,
                                     .col = 67,
                                     .size = 2,
                                     .type = FieldType::Choice,
                                     .help = Help::SeriesMonth,
                                     .valid_chars = "YN",
                                     .prompt = "Enter Y(es) or N(o) to include month or ESCape."};

constexpr FieldDesc month_field(int index) {
    return kFirstMonthField.on_row(kFirstMonthField.row + index);
}

// The index stays within the offered months: moving on from the last field or back from the first
// stays put, and so does a key that does not move.
int month_index_after(Key key, int index) {
    switch (key) {
    case Key::Up:
    case Key::Left: return std::max(index - 1, 0);
    case Key::PgUp: return 0;
    case Key::PgDn: return kMonthsOffered - 1;
    default:
        const bool moves_on = key == Key::Down || key == Key::Right || fld_is_enter(key);
        return moves_on ? std::min(index + 1, kMonthsOffered - 1) : index;
    }
}

// Esc is the only way out and it accepts the answers instead of discarding them. An empty result
// therefore means that every month was set to N.
std::vector<int> choose_months() {
    const SavedRect under(kMonthWindow);
    opt_open_window(kMonthWindow);

    const int first_month = opt_first_series_month(settings().market_date);
    std::array<std::string, kMonthsOffered> answers;
    for (int i = 0; i < kMonthsOffered; ++i) {
        answers[i] = i < kMonthsProposed ? "Y" : "N";
        scr_print(month_field(i).row, kMonthNameCol, opt_month_name(opt_month_after(first_month, i)));
        fld_show(month_field(i), colours().field_display, answers[i]);
    }
    for (int i = 0;;) {
        const FieldResult result = fld_edit(month_field(i), answers[i]);
        // Stored before Esc is tested, so the field being edited when the user leaves still
        // counts.
        answers[i] = result.text;
        if (result.key == Key::Esc) break;
        i = month_index_after(result.key, i);
    }

    std::vector<int> months;
    for (int i = 0; i < kMonthsOffered; ++i) {
        if (answers[i] == "Y") months.push_back(opt_month_after(first_month, i));
    }
    return months;
}

// --- The strikes

constexpr Label kAddLabel{16, 49, "add to existing list?"};

constexpr FieldDesc strike_field(int row, Help help, std::string_view prompt) {
    return {.row = row,
            .col = 73,
            .size = 6,
            .type = FieldType::Decimal,
            .help = help,
            .min_text = "0",
            .max_text = "999",
            .prompt = prompt};
}

// A high strike follows its low one.
constexpr int kCallLow = 0, kCallHigh = 1, kPutLow = 2, kPutHigh = 3, kMultiplier = 4, kAddToList = 5;
// The order must match the field numbers above, which index both this table and the texts. The
// checks also rely on each high strike coming directly after its low one.
constexpr std::array kForm{
    strike_field(6, Help::LowStrike, "Enter call low strike price, F1 for help, or ESCape to exit."),
    strike_field(8, Help::HighStrike, "Enter call high strike price, F1 for help, or ESCape to exit."),
    strike_field(10, Help::LowStrike, "Enter put low strike price, F1 for help, or ESCape to exit."),
    strike_field(12, Help::HighStrike, "Enter put high strike price, F1 for help, or ESCape to exit."),
    FieldDesc{.row = 14,
              .col = 75,
              .size = 4,
              .type = FieldType::Digits,
              .help = Help::SeriesMultiplier,
              .min_text = "0",
              .max_text = "999",
              .prompt = "Enter the share multiplier per contract, F1 for help, or ESCape to exit."},
    FieldDesc{.row = 16,
              .col = 77,
              .size = 2,
              .type = FieldType::Choice,
              .help = Help::AddToList,
              .valid_chars = "YN",
              .prompt = "Add new series to existing option list? (Y/N), F1 for help, or ESCape to exit."},
};

// Whole strikes lose their cents: 3000 becomes "30", while 2750 stays "27.50".
std::string strike_text(Strike strike) {
    constexpr std::string_view kNoCents = ".00";
    std::string text = txt_format_two_decimals(opt_strike_price(strike));
    if (text.ends_with(kNoCents)) text.resize(text.size() - kNoCents.size());
    return text;
}

// Runs the strike form one field at a time. propose() may fill the strikes beforehand, and
// choice() is meaningful only after run() has returned true.
class SeriesForm {
public:
    // Enter must not rebuild a list that holds options: that would take every other option away.
    explicit SeriesForm(bool list_holds_options) : add_proposal_(list_holds_options ? "Y" : "N") {}

    void propose(int low_field, const StrikeRange& range) {
        set(low_field, strike_text(range.low));
        set(low_field + 1, strike_text(range.high));
    }

    // False when the user gives up.
    bool run() {
        while (true) {
            const Key key = edit();
            // Esc has two stages: on the first field it gives up, on any other it empties the form
            // and goes back to the first.
            if (key == Key::Esc && field_ == kCallLow) return false;
            if (key == Key::Esc) start_again();
            if (key == Key::Up) field_ = std::max(field_ - 1, kCallLow);
            if (key == Key::Down) field_ = std::min(field_ + 1, kAddToList);
            // Only Enter checks a field and can finish the form. A field that fails its check is
            // edited again.
            if (!fld_is_enter(key) || !check(field_)) continue;
            if (field_ < kAddToList) {
                // The form ends only from the last field, and moves forward go one field at a
                // time, so the multiplier field has been visited by then.
                ++field_;
            } else if (check_widths()) {
                return true;
            }
        }
    }

    SeriesChoice choice(std::vector<int> months) const {
        // Anything but N adds to the list, so an empty answer does not replace existing options.
        return {.request = {.months = std::move(months),
                            .calls = range(kCallLow),
                            .puts = range(kPutLow),
                            .multiplier = saturate<std::int16_t>(txt_to_int(texts_[kMultiplier]))},
                .add_to_list = texts_[kAddToList] != "N"};
    }

private:
    Key edit() {
        // These two fields get their default on every visit, also after start_again() has emptied
        // them. Coming back to the multiplier therefore discards what was typed there before.
        if (field_ == kMultiplier) texts_[field_] = std::to_string(kStandardMultiplier);
        if (field_ == kAddToList) texts_[field_] = add_proposal_;
        const FieldResult result = fld_edit(kForm[field_], texts_[field_]);
        texts_[field_] = result.text;
        return result.key;
    }

    void set(int field, std::string_view text) {
        // The text is cut to the field's width. An empty field is drawn in the screen's own
        // colour, so a cleared form shows no field bars.
        texts_[field] = text.substr(0, kForm[field].width());
        fld_show(kForm[field], text.empty() ? colours().screen_text : colours().field_display, texts_[field]);
    }

    void start_again() {
        // The proposed strikes are cleared as well and do not come back. Strikes left empty read
        // as 0, which means no options of that type.
        for (int field = kCallLow; field <= kAddToList; ++field) set(field, "");
        field_ = kCallLow;
    }

    Strike strike(int field) const { return opt_strike_of(txt_to_double(texts_[field])); }
    StrikeRange range(int low_field) const { return {strike(low_field), strike(low_field + 1)}; }

    bool check(int field) {
        if (field > kPutHigh) return true;
        // 0 is allowed as "no strikes". A price of 1 gives 100, which is below 250, so 2.50 is put
        // in its place and the user stays on the field to see it.
        if (strike(field) != 0 && strike(field) < kLowestStrike) {
            set(field, strike_text(kLowestStrike));
            return false;
        }
        // A pair is checked at its high field only, when both ends have been entered. field - 1 is
        // its low end.
        return (field != kCallHigh && field != kPutHigh) || check_range(range(field - 1));
    }

    static bool check_range(const StrikeRange& range) {
        switch (opt_check_range(range)) {
        case RangeFault::None: return true;
        case RangeFault::OneEndMissing: hlp_show_message(Help::HalfARange); break;
        case RangeFault::LowAboveHigh: hlp_show_message(Help::LowAboveHigh); break;
        case RangeFault::TooWide: hlp_show_message(Help::RangeTooWide); break;
        }
        return false;
    }

    // Up and Down leave a field unchecked. But in too wide a range codes repeat, and options would be lost.
    bool check_widths() {
        // The other faults may pass here, since a range with a missing end or with reversed ends
        // produces no strikes. For a width fault the user is sent to the high strike of the pair.
        for (const int low_field : {kCallLow, kPutLow}) {
            if (opt_check_range(range(low_field)) != RangeFault::TooWide) continue;
            hlp_show_message(Help::RangeTooWide);
            field_ = low_field + 1;
            return false;
        }
        return true;
    }

    // Refers to a string literal, so the view stays valid as long as the form.
    std::string_view add_proposal_;
    FieldBuffers texts_ = fld_alloc_buffers(kForm);
    int field_ = kCallLow;
};

}  // namespace

std::optional<SeriesChoice> opt_ask_series(std::string_view ticker, bool list_holds_options) {
    // The label lies in the area the month window covers. Printed first, it is part of what
    // choose_months() saves and puts back.
    scr_print(kAddLabel);
    std::vector<int> months = choose_months();
    if (months.empty()) return std::nullopt;

    SeriesForm form(list_holds_options);
    // Without a recent close the strikes start empty, and the user has to type them.
    if (const double close = opt_last_close(ticker, settings().market_date); close > 0) {
        form.propose(kCallLow, opt_propose_strikes(close, OptionType::Call));
        form.propose(kPutLow, opt_propose_strikes(close, OptionType::Put));
    }
    if (!form.run()) return std::nullopt;
    return form.choice(std::move(months));
}

}  // namespace zqr::optdata
