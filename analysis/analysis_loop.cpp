/*
 * Runs the dialogue from ticker to pricing date to main menu, with one AnalysisState handed from
 * step to step. The ticker prompt fills in what belongs to the ticker; for each date the account,
 * the criteria, the trend, the prices and the options are then loaded in that order, before the
 * menu opens. Later steps read what earlier ones left in the state, so the order has to stay. Each
 * step that fails decides through Next whether a date or a ticker is asked for again, or the
 * analysis ends.
 */
#include "analysis/analysis_loop.h"

#include "analysis/account.h"
#include "analysis/analysis_date.h"
#include "analysis/criteria.h"
#include "analysis/help.h"
#include "analysis/main_menu.h"
#include "analysis/screens/analysis_screen.h"
#include "analysis/screens/prompts.h"
#include "analysis/screens/situation_data.h"
#include "analysis/screens/transfer_dialog.h"
#include "analysis/trend/put_call_ratio.h"
#include "analysis/trend/trend.h"
#include "analysis/valued_options.h"
#include "lib/commission/commission.h"
#include "lib/help/help.h"
#include "lib/screen/window.h"
#include "lib/settings/settings.h"
#include "optmodel/option_settings.h"
#include "optmodel/pricing_day.h"
#include "optmodel/underlying_close.h"
#include "pfstore/last_selection.h"

namespace zqr::analysis {
namespace {

constexpr Label kDateLabel{kHeaderRow, 18, "date"};

// Where the analysis goes on.
enum class Next { Date, Ticker, End };

class AnalysisLoop {
public:
    void run() {
        state_.pricing_date = settings().market_date;
        ana_draw_analysis_screen();
        while (ask_ticker()) {
            if (analyse_ticker() == Next::End) return;
        }
        if (!strategy_flags_text_.empty()) {
            opt_write_setting(SettingsFileKind::StrategyFlags, strategy_flags_text_);
        }
    }

private:
    bool ask_ticker() {
        const std::string remembered = pm_read_last_selection(LastSelectionFile::Ticker);
        // The stored selection goes first; the last ticker rated in this run is proposed only when
        // nothing is stored.
        const std::optional<TiclistRecord> ticker =
            ana_ask_ticker(remembered.empty() ? last_ticker_ : remembered);
        if (!ticker) return false;

        state_.ticker = ticker->ticker;
        state_.ticker_kind = ticker->kind;
        state_.option_root = ticker->option_root;
        state_.volatility = ticker->volatility();
        state_.annual_dividend = ticker->annual_dividend();
        // The shares known so far were those of the previous ticker, so they have to be found
        // again.
        state_.held_long_shares = state_.held_short_shares = kHoldingUnknown;
        state_.units_per_contract = kStandardMultiplier;
        state_.write_ratio_numerator = state_.write_ratio_denominator = 1;
        return true;
    }

    Next analyse_ticker() {
        scr_print(kDateLabel);
        ana_draw_trend_box(state_.ticker_kind);
        // Needs the ticker's kind, which selects between the stock and the index option margins.
        ana_load_criteria(state_);

        Next next = Next::Date;
        // When the prompt is refused, next is still Date. The caller stops only on End, so it goes
        // on to the next ticker.
        while (next == Next::Date &&
               opt_ask_pricing_day(state_.option_root, ProposedDay::LastWithPrices, state_.pricing_date)) {
            next = analyse_date();
            // Cleared here and not in analyse_date, so that its early returns leave nothing on the
            // screen either.
            ana_clear_put_call_values();
            ana_clear_account_area();
            if (next == Next::Date && !has_date_prompt()) next = Next::Ticker;
        }
        ana_draw_trend_box(TickerKind::None);
        return next;
    }

    // No date is asked for when the price file is unreadable, so there would be no Esc out of the dates.
    bool has_date_prompt() const {
        return opt_read_price_header(state_.option_root, LastDay::Stored).status !=
               PriceDirectoryStatus::Missing;
    }

    Next analyse_date() {
        // Copied before the account is loaded, because loading may replace the code in the state.
        const std::string previous_account = state_.account_code;
        if (!ana_load_account(state_, last_account_text_)) return Next::Date;
        // The shares held, found or typed, are those of one account.
        if (state_.account_code != previous_account) {
            state_.held_long_shares = state_.held_short_shares = kHoldingUnknown;
        }
        // Stored only once an account has been loaded, so an abandoned account prompt leaves both
        // remembered selections alone.
        pm_save_last_selection(LastSelectionFile::Account, state_.account_code);
        pm_save_last_selection(LastSelectionFile::Ticker, state_.ticker);
        // Read again for each date, so the margins start from the stored ones whatever the state
        // still holds from the date before.
        ana_load_criteria(state_);

        ana_show_computing();
        if (!rate_ticker()) return Next::Date;
        last_ticker_ = state_.ticker;
        if (!find_situation()) return Next::Ticker;
        if (!load_options()) return Next::End;

        ana_show_situation_data(state_);
        ana_show_account(state_.account_code, state_.account_name);
        ana_run_main_menu(state_, strategy_flags_text_);
        leave_date();
        return Next::Date;
    }

    bool rate_ticker() {
        const HistoryStatus status =
            trd_load_ticker(trend_, state_.ticker, state_.ticker_kind, state_.pricing_date);
        if (status == HistoryStatus::NoData) hlp_show_message(Help::NoPriceHistory);
        // Only missing data gets a message here; other failures lead back to the date prompt
        // without one.
        if (status != HistoryStatus::Loaded) return false;

        trd_analyse_ticker(trend_, state_.ticker_kind);

        // Long shares that are known, typed ones above all, stay from one date to the next.
        if (!state_.is_index() && state_.held_long_shares < 1.0 && !ana_sum_account_holdings(state_)) {
            hlp_show_message(Help::UnknownAccount);
        }
        return true;
    }

    // False when the ticker has no close on the pricing date and the user gives no price either.
    bool find_situation() {
        state_.capital = state_.account_capital;
        state_.interest_rate = opt_read_interest_rate();
        state_.analysis_date = ana_default_analysis_date(state_.pricing_date);
        state_.min_years_to_expiry = static_cast<float>(kMinYearsToExpiry);

        const double close = opt_read_underlying_close(state_.ticker, state_.pricing_date).price;
        // A close of 0 stands for no close on that day, and the user's own price takes its place.
        const std::optional<double> price = close > 0 ? close : ask_current_value();
        if (!price) return false;

        state_.stock_price = state_.indicated_value = *price;
        // The estimate needs a real close and a price history that ends on the pricing date.
        // Otherwise the indicated value stays equal to the stock price: a typed 50 is used for
        // both.
        if (close > 0 && trend_.newest_day() == state_.pricing_date) {
            trd_show_trend_text(trd_classify_trend(trend_.workspace));
            state_.indicated_value =
                trd_estimate_indicated_value(trend_.closes, trend_.workspace, trend_.smoother);
        }
        return true;
    }

    std::optional<double> ask_current_value() const {
        // The account is normally shown after the options are loaded, which is too late for this
        // prompt.
        ana_show_account(state_.account_code, state_.account_name);
        return ana_ask_current_value();
    }

    // False when the ticker has neither prices for the day nor an option list.
    bool load_options() {
        // Prices for the day are tried first, and the list without prices is the fallback. Prices
        // may be found and still leave no options, in which case there is no put/call ratio to
        // show.
        if (ana_load_option_prices(state_, opt_price_file_path(state_.option_root)) !=
            DayPricesStatus::NoPrices) {
            if (!state_.options.empty()) trd_show_put_call_ratio(trd_calc_put_call_ratio(state_));
            return true;
        }
        if (ana_load_unpriced_options(state_)) return true;
        hlp_show_message(Help::NoOptionList);
        return false;
    }

    void leave_date() {
        // Written back because find_situation reads the rate from there for the next date, so a
        // rate changed in the menu lasts.
        opt_write_interest_rate(state_.interest_rate);
        ana_clear_analysis_values();
        if (ana_ask_to_save_position(state_)) {
            // Shares saved into the account are among its holdings from now on.
            state_.held_long_shares = state_.held_short_shares = kHoldingUnknown;
        }
        // Emptied only after the question about saving, which takes the position from the state.
        state_.position = {};
        state_.strategy_code.clear();
    }

    AnalysisState state_;
    TrendAnalysis trend_;
    std::string last_ticker_;
    // Read once, when the loop is built, so the first account prompt can already propose it.
    std::string last_account_text_ = pm_read_last_selection(LastSelectionFile::Account);
    std::string strategy_flags_text_;  // empty until the strategy selection is used
};

}  // namespace

void ana_run_analysis() {
    AnalysisLoop().run();
    // The loop object is a temporary and is gone by now, so nothing of it can still use the
    // tables.
    com_free_tables();
}

}  // namespace zqr::analysis
