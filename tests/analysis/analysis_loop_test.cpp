/*
 * Plays the analysis program from its prompts to its end through scripted keys. A test first sets
 * up files for a market or an account, then queues keys and checks on the console, and at last
 * runs the analysis, which plays the script. Until that run nothing queued has happened, so checks
 * of the screen sit inside the script, while checks of saved files follow the run. The script has
 * to lead out of the program again, by way of the prompts or an error that ends the run.
 */
#include "analysis/analysis_loop.h"

#include "analysis/help.h"
#include "analysis/program.h"
#include "analysis/trend/trend.h"
#include "lib/calendar/market_calendar.h"
#include "lib/help/help.h"
#include "lib/prices/market_file.h"
#include "optmodel/option_price_file.h"
#include "optmodel/option_settings.h"
#include "pfstore/last_selection.h"
#include "pfstore/transaction.h"
#include "tests/support/market_fixture.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

using namespace analysis;

// Supplies the market, the accounts and the way out that the tests share. The helpers that write
// files must run before the analysis does, since it reads them while the script plays.
class AnalysisFlow : public SuiteTest {
protected:
    // The stock XYZ at 50, with April options quoted on the market date, and the account MAIN.
    static void add_market(const TickerFixture& ticker = {}) {
        const OptionPriceTable options{quote("XYZ", 4, OptionType::Call, 45, 5.5, 5.75),
                                       quote("XYZ", 4, OptionType::Call, 50, 2.25, 2.5),
                                       quote("XYZ", 4, OptionType::Call, 55, 0.5, 0.625),
                                       quote("XYZ", 4, OptionType::Put, 45, 0.25, 0.375),
                                       quote("XYZ", 4, OptionType::Put, 50, 1.75, 2.0)};
        add_ticker(ticker);
        list_options("XYZ", options);
        add_quotes("XYZ", kMarketDate, options);

        AccountRec account = standard_account();
        account.commission_code = "FLAT";
        add_account(account);
        add_commission("FLAT", 20, 1);
    }

    // Scripts the way out from the date prompt, and plays the script.
    void leave_and_run() {
        // Esc at the date goes back to the ticker prompt, and Esc there ends the analysis. A
        // script must therefore stand at the date prompt when this is called.
        console.then(shows("Accept current market date")).press(Key::Esc);
        console.then(shows("Enter ticker symbol")).press(Key::Esc);
        ana_run_analysis();
    }

    // A falling market from the first day on: INDU, NYA, SPX and the breadth. INDU has no record for the
    // pricing date.
    static void add_market_of_index(DayNumber first_day) {
        const DaySpan span{.first_day = first_day, .last_day = kMarketDate, .third_day = kMarketDate};
        std::vector<DatedMarketRecord> breadth;
        for (const auto& [symbol, base] : {std::pair{"INDU", 4000.0}, {"NYA", 250.0}, {"SPX", 500.0}}) {
            std::vector<DatedRecord> records;
            double close = base;
            for (DayNumber day = first_day; day <= kMarketDate; ++day) {
                if (!day_is_trading_day(day)) continue;
                // Falls by 0.2 percent of the base on each trading day: INDU goes 3992, 3984 and
                // so on from 4000.
                close -= base * 0.002;
                // The header's span still runs to the market date, so the file covers the day but
                // is given no record for it.
                if (std::string_view(symbol) == "INDU" && day == kMarketDate) continue;
                records.push_back({day, {close + 1, close + 2, close - 2, close, 1000}});
            }
            const TickerHeaderRec header{.symbol = symbol,
                                         .name = symbol,
                                         .kind = TickerKind::Index,
                                         .storage_type = PriceType::TwoDecimals,
                                         .display_type = PriceType::TwoDecimals,
                                         .options_flag = 'N',
                                         .days = span};
            // A failed ASSERT leaves just this helper; the test that called it goes on.
            ASSERT_TRUE(tkr_create_ticker_file(header, records));
        }
        for (DayNumber day = first_day; day <= kMarketDate; ++day) {
            if (day_is_trading_day(day)) breadth.push_back({day, {400, 700, 0, 0, 20, 60, 300, 500, 0, 0}});
        }
        ASSERT_TRUE(mkt_create_file(span, breadth));
    }

    // Shares of XYZ bought in an account, as its first transaction.
    static void add_shares(std::string_view code, std::int16_t shares) {
        // value() throws when the account is missing, so add_account has to come first.
        OpenAccount account = pm_open_account(code).value();
        const TransactionRecord bought{.number = 1000,
                                       .kind = TransactionKind::Buy,
                                       .issue = SecurityType::Stock,
                                       .ticker = "XYZ",
                                       .quantity = shares,
                                       .units = 1};
        ASSERT_TRUE(pm_store_transaction(account.transactions, {1000}, bought));
    }

    static std::string economics() {
        std::string values;
        for (int row = 10; row <= 14; ++row) values += screen_at(row, 57, 21) + "\n";
        return values;
    }

    const HelpFile help_file{kHelpFile};
};

TEST_F(AnalysisFlow, ATypedPositionIsEvaluatedAndSavedWithItsCommission) {
    add_market();
    // Ticker, date and account are typed in turn; the empty date takes the market date.
    console.type("xyz\r\rmain\r").then([] {
        EXPECT_THAT(screen_row(1), HasSubstr("symbol XYZ      date 03/15/95    account  MAIN"));
        EXPECT_THAT(screen_row(3), HasSubstr(" Stock Trend "));
        EXPECT_EQ(screen_at(9, 2, 29), "current                 50.00");
        EXPECT_EQ(screen_at(10, 2, 29), "volatility                 30");
        EXPECT_EQ(screen_at(13, 2, 29), "analysis date        04/21/95");
        EXPECT_EQ(screen_at(15, 2, 29), "capital              10000.00");
    });
    console.type("ob2\r").press(Key::Down).press(Key::CtrlEnter).press(Key::Esc);
    // Two calls at 2.50 cost 2 * 2.50 * 100 = 500, and the commission adds 22.
    console.then(shows("cash outlay & commis     522.00"));
    console.press(Key::Esc).then(shows("Buy     2 XYZDJ Apr  50.00 Call    2.50")).type("y\r\r");
    leave_and_run();

    OpenAccount account = pm_open_account("MAIN").value();
    const TransactionRecord record = pm_get_transaction(account.transactions, {1000}).value();
    EXPECT_EQ(record.ticker, "XYZDJ");
    EXPECT_EQ(record.fees, 22.0);
    EXPECT_EQ(record.cost, 522.0);
    EXPECT_EQ(pm_read_last_selection(LastSelectionFile::Ticker), "XYZ");
    EXPECT_EQ(pm_read_last_selection(LastSelectionFile::Account), "MAIN");
    EXPECT_THAT(opt_read_setting(SettingsFileKind::StrategyFlags), IsEmpty());
}

// One put position is evaluated, the data are changed under it, and the same position is then
// written again from scratch. The figures after the change must equal those of the second writing.
TEST_F(AnalysisFlow, NewDataGivesTheFiguresOfAFreshEvaluation) {
    add_market();
    std::string before, after;
    const auto write_a_put = [&] {
        console.type("ocs3\r").press(Key::PgDn).press(Key::CtrlEnter).press(Key::Esc);
    };

    console.type("xyz\r\rmain\r");
    write_a_put();
    console.then([&] { before = economics(); });
    console.type("d45\r7.5\r6\r\r40\r\r").then([&] { after = economics(); });
    write_a_put();
    console.then([&] { EXPECT_EQ(economics(), after); }).press(Key::Esc).type("n");
    leave_and_run();

    // Both texts are filled while the script plays. They must differ, or new data without effect
    // would pass the check above.
    EXPECT_NE(after, before);
    EXPECT_EQ(opt_read_interest_rate(), 7.5);
}

TEST_F(AnalysisFlow, TheMenuBrowsesAndTheStrategyFlagsAreSavedAtTheEnd) {
    add_market();
    console.type("xyz\r\rmain\r").press(Key::Down).then([] { EXPECT_EQ(screen_at(22, 2, 5), "XYZPJ"); });
    console.type("s").press(Key::Down).type("i").press(Key::Esc, 2);
    leave_and_run();
    EXPECT_EQ(opt_read_setting(SettingsFileKind::StrategyFlags), "AIAAAAAAAAAAAAAAA");
}

TEST_F(AnalysisFlow, ThePromptsExplainWhatTheyRefuse) {
    add_market();
    add_ticker({.symbol = "PLAIN", .root = ""});
    console.type("\rnone\r");
    expect_help(Help::TickerNotListed).type("plain\r");
    expect_help(Help::TickerWithoutOptions).type("xyz\r\rnone\r");
    expect_help(Help::UnknownAccount).press(Key::Esc);
    leave_and_run();
    // XYZ was accepted but no account was, so the selection is not saved.
    EXPECT_THAT(pm_read_last_selection(LastSelectionFile::Ticker), IsEmpty());
}

// No account is added, so the help appears as soon as the date is accepted, and the way out starts
// at the date prompt.
TEST_F(AnalysisFlow, WithoutAnAccountListTheDateIsAskedAgain) {
    add_ticker();
    console.type("xyz\r\r");
    expect_help(Help::NoAccountList);
    leave_and_run();
}

TEST_F(AnalysisFlow, ADayWithoutQuotesWaitsForTypedPrices) {
    add_market();
    // The options are listed but quoted for 03/15/95 alone, so on 03/14/95 the row shows no
    // prices. The six digits fill the date field, which needs no Enter.
    console.type("xyz\r031495main\r").then(shows("XYZDI Apr   45.00 Call      "));
    for (const std::string_view command : {"o", "b", "w", "s"}) {
        console.type(command);
        expect_help(Help::PricesMissing);
    }
    console.type("p5.5\r5.75\r").press(Key::Esc).type("o").then(shows("(B)uy Option")).press(Key::Esc, 2);
    leave_and_run();
}

TEST_F(AnalysisFlow, ADayWithoutACloseAsksForTheValueAndShowsNoTrend) {
    // The closes end a day before the pricing date, so the current value has to be typed.
    add_market({.last_day = kMarketDate - 1});
    console.type("xyz\r\rmain\r").then(shows("Enter current value")).press(Key::Esc);
    // The three empty entries take the ticker, date and account offered from before.
    console.then(shows("Enter ticker symbol")).type("\r\r\r123.45\r").then([] {
        EXPECT_EQ(screen_at(9, 20, 11), "     123.45");
        EXPECT_EQ(screen_at(14, 20, 11), "     123.45");
        EXPECT_EQ(screen_at(4, 2, 32), std::string(32, ' '));
    });
    console.press(Key::Esc);
    leave_and_run();
}

// The market is rated on the days that INDU has, and the index keeps its own: its trend and its indicated
// value stand for the pricing date.
TEST_F(AnalysisFlow, AnIndexIsRatedAlsoWhenInduLacksThePricingDate) {
    std::vector<double> closes;
    // Runs from 40 to 40 + 0.25 * 59 = 54.75, the close shown as current below.
    for (int i = 0; i < 60; ++i) closes.push_back(40 + 0.25 * i);
    add_market({.kind = TickerKind::Index, .closes = closes});
    add_market_of_index(date(1994, 12, 1));

    // The expected value is worked out with the trend functions themselves. It must differ from
    // the last close, or the check below could not tell the two apart.
    TrendAnalysis trend;
    ASSERT_EQ(trd_load_ticker(trend, "XYZ", TickerKind::Index, kMarketDate), HistoryStatus::Loaded);
    trd_analyse_ticker(trend, TickerKind::Index);
    const double value = trd_estimate_indicated_value(trend.closes, trend.workspace, trend.smoother);
    ASSERT_NE(value, 54.75);

    console.type("xyz\r\rmain\r").then([&] {
        EXPECT_EQ(screen_at(9, 2, 29), "current                 54.75");
        EXPECT_EQ(screen_at(4, 2, 32), " Prices are falling.            ");
        EXPECT_EQ(std::stod(screen_at(14, 20, 11)), value);
    });
    console.press(Key::Esc);
    leave_and_run();
}

TEST_F(AnalysisFlow, ATickerWithoutAnyOptionsEndsTheAnalysis) {
    add_ticker();
    add_account();
    console.type("xyz\r\rmain\r");
    expect_help(Help::NoOptionList);
    // The script holds no way out, since the analysis has to end by itself after the help.
    ana_run_analysis();
}

TEST_F(AnalysisFlow, InfoShowsTheSharesOfTheAccountOfEachDate) {
    add_market();
    AccountRec other = standard_account();
    other.code = "OTHER";
    add_account(other);
    add_shares("MAIN", 300);
    add_shares("OTHER", 100);
    // Starts and ends at the date prompt, so the calls can follow one another.
    const auto info_shows = [&](std::string_view account, std::string_view shares) {
        console.type("\r").press(Key::CtrlD).type(account).type("\ri");
        // Runs when the script plays, after this helper has returned, so it copies its arguments;
        // the views point to literals, which outlive it.
        console.then([=] { EXPECT_EQ(screen_at(14, 28, 7), shares) << account; }).press(Key::Esc, 2);
    };
    console.type("xyz\r");
    info_shows("main", "    300");
    info_shows("other", "    100");
    info_shows("main", "    300");
    leave_and_run();
}

TEST_F(AnalysisFlow, InfoShowsTheSharesThatAPositionSavedAtTheDateBefore) {
    add_market();
    add_shares("MAIN", 500);
    // A covered write of 7 calls on 700 shares buys 200, all of which are saved.
    console.type("xyz\r\rmain\ros7\r").press(Key::Down).press(Key::CtrlEnter).type("l700\r").press(Key::Esc);
    console.then(shows("Buy Long 200 Shares/Total Long 700")).press(Key::Esc).type("y\r");
    console.then(shows("Total shares of stock to be purchased:   200")).type("\r");
    console.then(shows("Position saved to account: MAIN")).type("\r");
    console.type("\r").press(Key::CtrlD).type("main\ri");
    // The 500 shares on file and the 200 just saved make 700.
    console.then([] { EXPECT_EQ(screen_at(14, 28, 7), "    700"); }).press(Key::Esc, 2);
    leave_and_run();
}

TEST_F(AnalysisFlow, AnUnreadablePriceFileDoesNotTrapTheUser) {
    add_market();
    // Overwrites the price file that add_market has made, so it has to come second.
    write_file(opt_price_file_path("XYZ"), "short");
    // The way out starts at the ticker prompt here, so leave_and_run, which waits for the date
    // prompt, does not fit.
    console.type("xyz\rmain\r").press(Key::Esc).then(shows("Enter ticker symbol")).press(Key::Esc);
    ana_run_analysis();
}

}  // namespace
}  // namespace zqr::test
