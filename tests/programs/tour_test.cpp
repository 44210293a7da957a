// The README's tour, key for key: from the menu through all five programs.

#include "lib/files/file_access.h"
#include "optmodel/criteria_files.h"
#include "optmodel/ticker_list.h"
#include "pfstore/account.h"
#include "pfstore/transaction.h"
#include "tests/support/index_check.h"
#include "tests/support/sample_data.h"
#include "tests/support/suite_test.h"
#include "tests/support/terminal_session.h"

namespace zqr::test {
namespace {

constexpr std::string_view kMainMenu = "Main Menu";
constexpr std::string_view kAnalysisMenu = "Enter (D)ata";

// Starts and ends at the main menu, as the two functions after it do, so that one can follow
// another in the same session.
void search_graph_and_save(TerminalSession& tour) {
    tour.type("a")
        .wait_for("Enter ticker symbol")
        .type("UPCO\r")
        .wait_for("Accept current market date")
        .type("\r");
    tour.wait_for("Enter account symbol")
        .type("MAIN\r")
        .wait_for(kAnalysisMenu)
        .wait_for("Prices are rising.");

    tour.type("s").wait_for("evaluate all active strategies").type("\r").wait_for(" Choose Position ");
    tour.press("Down")
        .wait_for("Position #2")
        .type("\r")
        .wait_for("(I)nactivate")
        .press("Escape")
        .wait_for(kAnalysisMenu);

    tour.type("g").wait_for("Option - Position Graph").type("c").wait_for("enter analysis date").type("-");
    tour.press("Escape").wait_for("(R)eformat Graph").press("Escape").wait_for(kAnalysisMenu);

    tour.press("Escape").wait_for("Do you wish to save").type("y").wait_for("Account:").type("\r");
    // The question about a stock transfer is not certain to come, so it is looked up on the screen
    // and answered only when it is there; a wait_for could wait for a text that never appears.
    if (tour.screen().find("Transfer Stock") != std::string::npos) tour.type("\r");
    tour.wait_for("Position saved to account: MAIN").press("Escape").wait_for("Accept current market date");
    tour.press("Escape").wait_for("Enter ticker symbol").press("Escape").wait_for(kMainMenu);
}

void see_it_in_the_portfolio(TerminalSession& tour) {
    // The line with 1000 is the position that search_graph_and_save has stored, so that function
    // must run first.
    tour.type("g").wait_for("Account code:").type("\r").wait_for("1000 03/15/95 P P V");
    tour.type("+").wait_for("Stop Loss Analysis").type("+").wait_for("Current Portfolio");
    tour.press("Escape").wait_for("Account code:").press("Escape").wait_for(kMainMenu);
}

void visit_the_other_programs(TerminalSession& tour) {
    tour.type("d").wait_for("Enter for all tickers").type("UPCO\r").wait_for("First Date").type("\r");
    // Answering y has the computed volatility stored; the test later compares it with the value
    // from before the tour.
    tour.wait_for("Last Date").type("\r").wait_for("Historical Volatility computed at").type("y");
    tour.wait_for("Enter for all tickers").press("Escape").wait_for(kMainMenu);

    // The 3 typed here is read back at the end as 300, in hundredths of a percent.
    tour.type("e").wait_for("(Y)es or (N)o").press("Down").wait_for("Enter credit interest").type("3\r");
    tour.press("Escape").wait_for(kMainMenu);

    tour.type("j").wait_for("Printing reports is not part of this suite.").type(" ").wait_for(kMainMenu);
}

using Tour = SuiteTest;

TEST_F(Tour, LeadsFromTheMenuThroughAllFivePrograms) {
    load_sample();
    link_programs();
    // A lambda, so that the record is looked up afresh before and after the tour.
    const auto volatility = [] {
        return opt_lookup_ticker("UPCO", CheckVolatility::No).record.volatility_text;
    };
    const std::string volatility_before = volatility();
    // Must follow the lookup above and precede the session, or the program would find the file
    // already there.
    fil_delete("OPTIONS\\voldate.dat");  // the lookup has dated it by the sandbox's clock

    TerminalSession tour("./ZQR.EXE");
    tour.wait_for(kMainMenu);
    search_graph_and_save(tour);
    see_it_in_the_portfolio(tour);
    visit_the_other_programs(tour);
    tour.press("Escape");
    // Waiting for the exit status means that the files are examined after the program has ended
    // and written them.
    EXPECT_EQ(tour.exit_status(), 0);
    tour.expect_terminal_restored();

    expect_sound_index(pm_transactions_name("MAIN"));
    OpenAccount account = pm_open_account("MAIN").value();
    // legs[1] is the second leg, so a quantity there shows that more than the first leg was saved.
    EXPECT_GT(pm_read_strategy_legs(account.transactions, 1000).value().legs[1].quantity, 0);
    EXPECT_NE(volatility(), volatility_before);
    EXPECT_EQ(opt_read_margin_criteria().value().credit_rate, 300);
    EXPECT_TRUE(fil_exists("REPORTS\\ZQRPFTT.NDX"));
}

}  // namespace
}  // namespace zqr::test
