#pragma once

#include "analysis/help.h"
#include "analysis/program.h"
#include "analysis/screens/analysis_screen.h"
#include "analysis/screens/option_rows.h"
#include "analysis/screens/situation_data.h"
#include "lib/help/help.h"
#include "tests/support/suite_test.h"

namespace zqr::test {

// The analysis screen on the market date, for a stock at 50 with six April options, 38 days from their end.
class AnalysisScreenTest : public SuiteTest {
protected:
    AnalysisScreenTest() {
        state.ticker = state.option_root = "XYZ";
        state.ticker_kind = TickerKind::Stock;
        state.pricing_date = kMarketDate;
        state.analysis_date = date(1995, 4, 21);
        state.latest_listed_expiry = date(1995, 6, 16);
        state.stock_price = state.indicated_value = 50.0;
        state.volatility = 0.30;
        state.interest_rate = 5.0;
        state.capital = state.account_capital = 10000.0F;
        state.held_long_shares = state.held_short_shares = 0.0;
        state.options = {
            {{"XYZDE", {4, OptionType::Call, 2500}, 25.0F, 25.5F}},
            {{"XYZDI", {4, OptionType::Call, 4500}, 5.5F, 5.75F}},
            {{"XYZDJ", {4, OptionType::Call, 5000}, 2.25F, 2.5F, 120, 3400}},
            {{"XYZDN", {4, OptionType::Call, 7000}, 0.125F, 0.25F}},
            {{"XYZPI", {4, OptionType::Put, 4500}}},
            {{"XYZPJ", {4, OptionType::Put, 5000}, 1.75F, 2.0F}},
        };
        analysis::ana_draw_analysis_screen();
        analysis::ana_show_situation_data(state);
        analysis::ana_show_option_rows(state, at);
    }

    // The codes of the options in view, with a blank behind each.
    static std::string codes_in_view() {
        std::string codes;
        for (int row = 19; row <= 22; ++row) codes += screen_at(row, 2, 6);
        return codes;
    }

    // A line of the Position box, from 0.
    static std::string position_line(int line) { return screen_at(4 + line, 37, 39); }

    const HelpFile help_file{analysis::kHelpFile};
    analysis::AnalysisState state;
    analysis::BrowsePosition at;
};

}  // namespace zqr::test
