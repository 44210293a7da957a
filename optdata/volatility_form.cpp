/*
 * A small state machine asks for a ticker, a begin date and an end date; each step edits one field
 * and returns the step to go to next. The ticker step resets the request and the limits that the
 * two date steps check against. A finished request has its begin before its end, lies within those
 * limits and spans at most twelve months. The functions at the end let other code write to the
 * same window while volatilities are computed.
 */
#include "optdata/volatility_form.h"

#include <algorithm>
#include <array>

#include "lib/calendar/date_text.h"
#include "lib/forms/field_editor.h"
#include "lib/help/help.h"
#include "lib/screen/window.h"
#include "lib/text/text.h"
#include "optdata/screen_parts.h"

namespace zqr::optdata {
namespace {

constexpr std::array kLabels{Label{3, 33, "Ticker:"}, Label{4, 25, "Beginning Date:"},
                             Label{5, 31, "End Date:"}};
constexpr Label kFileBeginLabel{7, 16, "First date of data in ticker file:"};
constexpr Label kFileEndLabel{8, 16, "End date of data in ticker file:"};
constexpr int kFileDateCol = 52;

constexpr FieldDesc kTickerField{
    .row = 3,
    .col = 41,
    .size = 9,
    .type = FieldType::UpperWords,
    .help = Help::VolatilityTicker,
    .prompt = "Enter the ticker symbol, Enter for all tickers, F1 for help, or ESCape."};
constexpr FieldDesc kBeginField{.row = 4,
                                .col = 41,
                                .size = kDateTextLength + 1,
                                .type = FieldType::Date,
                                .help = Help::FirstDate,
                                .prompt = "Enter the First Date to start computation of volatility."};
constexpr FieldDesc kEndField{.row = 5,
                              .col = 41,
                              .size = kDateTextLength + 1,
                              .type = FieldType::Date,
                              .help = Help::LastDate,
                              .prompt = "Enter the Last Date to end computation of volatility."};

// The proposed period is one month; a longer one is accepted up to twelve.
constexpr int kProposedMonths = 1;
constexpr int kMaxMonths = 12;

void draw_form() {
    scr_clear_screen_colours(colours().screen_text);
    opt_open_window(kVolatilityWindow, " Compute Volatility ");
    scr_print_labels(kLabels, colours().screen_text);
}

void show_file_date(const Label& label, DayNumber day) {
    scr_print(label);
    scr_print(label.row, kFileDateCol, day_format_text(day));
}

// Holds the request while it is being filled in, with the first and last day that may be chosen.
// The limits belong to the current ticker and must be renewed together with it.
class VolatilityForm {
public:
    std::optional<VolatilityRequest> run() {
        Step step = Step::Ticker;
        while (true) {
            switch (step) {
            case Step::Ticker: step = edit_ticker(); break;
            case Step::Begin: step = edit_begin(); break;
            case Step::End: step = edit_end(); break;
            case Step::Done: return request_;
            case Step::Left: return std::nullopt;
            }
        }
    }

private:
    // Done and Left end run(), the others name the field to edit next.
    enum class Step { Ticker, Begin, End, Done, Left };

    Step edit_ticker() {
        // Drawn anew on each visit, which also removes the dates and file limits of the ticker
        // before.
        draw_form();
        const FieldResult typed = fld_edit(kTickerField);
        if (typed.key == Key::Esc) return Step::Left;

        // Assigning a new request also puts the period and may_save back to their defaults.
        request_ = {.ticker = txt_trim(typed.text)};
        first_day_.reset();
        last_day_ = settings().market_date;
        // An empty ticker means all of them. No price file is read, so there is no first day, and
        // the market date is the last.
        if (request_.ticker.empty()) {
            opt_show_in_ticker_field("ALL TICKERS");
        } else if (!look_up_ticker() || !read_file_dates()) {
            return Step::Ticker;
        }

        const DayNumber begin = day_months_before(last_day_, kProposedMonths);
        // The proposed begin is moved up to the file's first day if a month back would lie before
        // it.
        request_.period = {std::max(begin, first_day_.value_or(begin)), last_day_};
        fld_show(kEndField, colours().field_display, day_format_text(last_day_));
        return Step::Begin;
    }

    // A ticker without options can still be computed, but its result may not be saved.
    // opt_explain_lookup() says nothing about either outcome accepted here.
    bool look_up_ticker() {
        const LookupOutcome outcome = opt_lookup_ticker(request_.ticker, CheckVolatility::No).outcome;
        opt_explain_lookup(outcome);
        request_.may_save = outcome == LookupOutcome::Found;
        return request_.may_save || outcome == LookupOutcome::NoOptions;
    }

    bool read_file_dates() {
        const std::optional<PriceFile> prices = tkr_open_ticker_file(request_.ticker, Quiet::Yes);
        if (!prices) {
            hlp_show_message(Help::NoTickerFile);
            return false;
        }
        const DaySpan& days = prices->header.days;
        first_day_ = days.first_day;
        // Data after the market date is not used, even if the file holds it.
        last_day_ = std::min(days.last_day, last_day_);
        // At least two days are needed, so a file whose first day is the last usable one is
        // refused.
        if (last_day_ <= days.first_day) {
            hlp_show_message(Help::NoTickerData);
            return false;
        }
        show_file_date(kFileBeginLabel, days.first_day);
        show_file_date(kFileEndLabel, days.last_day);
        return true;
    }

    Step edit_begin() {
        DayNumber& begin = request_.period.begin;
        const FieldResult typed = fld_edit(kBeginField, day_format_text(begin));
        if (typed.key == Key::Esc) return Step::Left;
        if (typed.key == Key::Up) return Step::Ticker;

        const DayNumber day = day_parse_text(typed.text);
        // Without a first day the comparison is with the day itself and always holds, so only the
        // upper limit counts for all tickers.
        const bool is_covered = day >= first_day_.value_or(day) && day <= last_day_;
        // A date outside the limits is replaced by the file's first day, or by the earlier begin
        // for all tickers, and asked for again.
        begin = is_covered ? day : first_day_.value_or(begin);
        return is_covered ? Step::End : Step::Begin;
    }

    Step edit_end() {
        // These are references, so assigning to begin or end changes the request itself.
        auto& [begin, end] = request_.period;
        const FieldResult typed = fld_edit(kEndField, day_format_text(end));
        if (typed.key == Key::Esc) return Step::Left;
        if (typed.key == Key::Up) return Step::Begin;

        const DayNumber day = day_parse_text(typed.text);
        const bool is_covered = day >= begin && day <= last_day_;
        end = is_covered ? day : last_day_;
        // A date outside the limits has been replaced by the last day, which the user must
        // confirm. An end equal to the begin is refused, as it leaves no return to compute.
        if (!is_covered || end == begin) return Step::End;

        const DayNumber earliest = day_months_before(end, kMaxMonths);
        if (begin >= earliest) return Step::Done;
        // With an end twenty months after the begin, the begin moves to twelve months before the
        // end. The user then goes through both dates again, so the shortened period is not used
        // unseen.
        begin = earliest;
        fld_show(kBeginField, colours().field_display, day_format_text(begin));
        hlp_show_message(Help::PeriodTooLong);
        return Step::Begin;
    }

    VolatilityRequest request_;
    std::optional<DayNumber> first_day_;  // no limit for all tickers
    DayNumber last_day_ = 0;
};

}  // namespace

std::optional<VolatilityRequest> opt_ask_volatility_request() {
    return VolatilityForm().run();
}

void opt_show_in_ticker_field(std::string_view text) {
    // Blanks up to the frame, not just the field, because a text such as "ALL TICKERS" is longer
    // than the field and would leave its tail behind.
    scr_blank({kTickerField.row, kTickerField.col, kTickerField.row, kVolatilityWindow.right - 1});
    scr_print_at(kTickerField.row, kTickerField.col, colours().field_display, text);
}

// Both rows are included, and the columns stop short of the frame on either side.
void opt_clear_volatility_rows(int top, int bottom) {
    scr_blank({top, kVolatilityWindow.left + 1, bottom, kVolatilityWindow.right - 1});
}

void opt_clear_file_dates() {
    opt_clear_volatility_rows(kFileBeginLabel.row, kFileEndLabel.row);
}

}  // namespace zqr::optdata
