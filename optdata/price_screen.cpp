/*
 * Takes a ticker's option quotes day by day and keeps them in its price file. opt_run_price_screen
 * asks for tickers, edit_days for days, and edit_day loads a table, has it edited and writes the
 * outcome. One ValuationBasis travels along: the ticker's figures and the interest rate are set
 * once, while the pricing day and the stock price change with each day asked for.
 */
#include "optdata/price_screen.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "lib/help/help.h"
#include "lib/screen/window.h"
#include "lib/settings/settings.h"
#include "optdata/quote_editor.h"
#include "optdata/screen_parts.h"
#include "optmodel/option_list.h"
#include "optmodel/option_price_file.h"
#include "optmodel/option_settings.h"
#include "optmodel/pricing_day.h"
#include "optmodel/underlying_close.h"

namespace zqr::optdata {
namespace {

constexpr int kVolatilityCol = 76;
constexpr std::array kHeadings{
    Label{kTickerRow, 18, "date"},
    Label{kTickerRow, 69, "vltlty"},
    Label{kHeadingRow, 2, "code mon strike type    bid    ask    vol   o-i"},
    Label{kHeadingRow, 52, "value    %   del  gam  miv"},
};

void draw_screen() {
    opt_open_table_window(kPriceWindow, " Option Price Maintenance ", kPriceDividerCol);
    scr_print_labels(kHeadings, colours().screen_text);
}

void edit_day(const TiclistRecord& ticker, const ValuationBasis& basis) {
    const std::string path = opt_price_file_path(ticker.option_root);
    const DayNumber day = basis.pricing_day;

    // Nobody should type a day's prices into a file that will not take them.
    if (!fil_open_checked(path, OpenMode::Update).is_open()) return;

    DayPrices prices = opt_load_day_prices(path, day);
    // Any status but Loaded is treated as a day without prices, which starts from the ticker's
    // option list. options refers into prices, so the list takes the place of whatever was loaded.
    const bool had_prices = prices.status == DayPricesStatus::Loaded;
    OptionPriceTable& options = prices.options;
    if (!had_prices) options = opt_load_option_list(ticker.ticker).value_or(OptionPriceTable{});
    if (options.empty()) {
        hlp_show_message(Help::EmptyList);
        return;
    }

    opt_edit_quotes(options, basis);

    // Both show their failure, and leave the file as it was.
    if (std::ranges::any_of(options, &OptionPriceEntry::is_quoted)) {
        // One quoted option is enough for the whole table to be entered, unquoted rows included.
        std::ignore = opt_enter_day_prices(path, day, options);
    } else if (had_prices) {
        // A stored day whose quotes or rows are all gone is taken out of the file. For a new day
        // left without a quote nothing is written.
        std::ignore = opt_delete_price_days(path, day, day);
    }
    opt_clear_quotes();
}

void edit_days(const TiclistRecord& ticker, double interest_rate) {
    opt_show_ticker_name(ticker);
    scr_print(kTickerRow, kVolatilityCol, ticker.volatility_text);

    ValuationBasis basis{.annual_dividend = ticker.annual_dividend(),
                         .volatility = ticker.volatility(),
                         .interest_rate = interest_rate};
    // The header is read again before each day, so a price file that has gone missing ends the
    // loop and brings up the error below. Esc at the day returns directly and skips it.
    while (opt_read_price_header(ticker.option_root, LastDay::Stored).status !=
           PriceDirectoryStatus::Missing) {
        if (!opt_ask_pricing_day(ticker.option_root, ProposedDay::MarketDate, basis.pricing_day)) return;
        // Must follow the question, since the close belongs to the day just chosen.
        basis.stock_price = opt_read_underlying_close(ticker.ticker, basis.pricing_day).price;
        edit_day(ticker, basis);
    }
    fil_show_damage_error();
}

}  // namespace

void opt_run_price_screen() {
    // Read once, so all tickers of this visit are valued at the same rate.
    const double interest_rate = opt_read_interest_rate();
    draw_screen();
    while (const std::optional<TiclistRecord> ticker = opt_ask_ticker(Help::NoOptionsToPrice)) {
        edit_days(*ticker, interest_rate);
        draw_screen();
    }
}

}  // namespace zqr::optdata
