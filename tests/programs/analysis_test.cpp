/*
 * Runs the program ZQRMOD9C.EXE in a terminal session, types keys into it and checks first the
 * screen and then the stored account. The tests for a stock and for an index share one path:
 * open_ticker reaches the menu prompt, search_all_strategies returns the screen with the chosen
 * position, save_and_leave stores it and walks back to the main menu, and expect_position_on_file
 * compares the stored legs with that screen. The helpers must run in this order, since each starts
 * at the prompt where the one before it stopped. The screen is captured before saving, because the
 * saving dialogue replaces it.
 */
#include "lib/text/text.h"
#include "pfstore/account.h"
#include "pfstore/transaction.h"
#include "tests/support/sample_data.h"
#include "tests/support/suite_test.h"
#include "tests/support/terminal_session.h"

namespace zqr::test {
namespace {

// The last test starts the same program with 1601 instead and lands in the main menu.
constexpr std::string_view kCommand = "./ZQRMOD9C.EXE T 1600";
// The tests wait for this text after a command has closed, so that the next key does not go to a
// form that is still open.
constexpr std::string_view kMenuPrompt = "Enter (D)ata";

class AnalysisProgram : public SuiteTest {
protected:
    // This runs before each test body, so the data and the programs are in place when a session
    // starts its command.
    AnalysisProgram() {
        load_sample();
        link_programs();
    }

    // The empty answer keeps the offered market date, which is why the saved header can later be
    // compared with kMarketDate.
    static void open_ticker(TerminalSession& session, const std::string& ticker) {
        session.wait_for("Enter ticker symbol")
            .type(ticker + "\r")
            .wait_for("Accept current market date")
            .type("\r");
        session.wait_for("Enter account symbol").type("main\r").wait_for(kMenuPrompt);
    }

    // Takes the best position of all strategies, and returns the screen that shows it.
    static std::string search_all_strategies(TerminalSession& session) {
        session.type("s").wait_for("evaluate all active strategies").type("\r").wait_for(" Choose Position ");
        // The first Return takes the candidate that is highlighted when the list opens, and Escape
        // then leaves the position's own screen.
        session.type("\r").wait_for("(I)nactivate").press("Escape").wait_for(kMenuPrompt);
        return session.screen();
    }

    static void save_and_leave(TerminalSession& session) {
        session.press("Escape").wait_for("Do you wish to save").type("y").wait_for("Account:").type("\r");
        // The extra Return is typed only if the screen mentions a stock transfer; otherwise it
        // would answer whatever comes next.
        if (session.screen().find("Transfer Stock") != std::string::npos) session.type("\r");
        session.wait_for("Position saved to account: MAIN")
            .press("Escape")
            .wait_for("Accept current market date");
        session.press("Escape").wait_for("Enter ticker symbol").press("Escape").wait_for("Main Menu");
    }

    // The account's one position has the option legs that the screen showed, and a header that sums its legs.
    static void expect_position_on_file(const std::string& screen, SecurityType option_issue) {
        OpenAccount account = pm_open_account("MAIN").value();
        const auto header = pm_get_transaction(account.transactions, {1000, KeySuffix::Header});
        // A failed ASSERT returns from this helper only, not from the test, but it keeps the lines
        // below from reading an empty header.
        ASSERT_TRUE(header);

        double premium = 0.0, fees = 0.0;
        const StrategyLegs position = pm_read_strategy_legs(account.transactions, 1000).value();
        for (const TransactionRecord& leg : position.legs) {
            const bool bought = leg.kind == TransactionKind::Buy;
            // Bought legs add and sold legs subtract: buying 2 of 100 units at 3.00 and selling 1
            // of 100 units at 5.00 gives 600 - 500 = 100.
            premium += (bought ? 1 : -1) * leg.quantity * leg.units * leg.price;
            fees += leg.fees;
            // The skip comes after the sums, so a stock leg still counts in premium and fees but
            // is not looked up as an option.
            if (leg.ticker.empty() || leg.issue == SecurityType::Stock) continue;
            EXPECT_EQ(leg.issue, option_issue);
            // The text must match the screen's columns: "Buy", 2 and "UPCDJ" give "Buy     2
            // UPCDJ", with the side padded to five places and the quantity to four.
            EXPECT_THAT(screen, HasSubstr(txt_printf("%-5s%4d %s", bought ? "Buy" : "Sell", leg.quantity,
                                                     leg.ticker.c_str())));
        }
        EXPECT_NE(header->ticker, "SPREAD");
        EXPECT_EQ(header->date, kMarketDate);
        // With fees of zero the two checks below would expect the same amount and could not tell
        // price from cost.
        EXPECT_GT(fees, 0.0);
        EXPECT_NEAR(header->price, premium, 0.001);
        EXPECT_NEAR(header->cost, premium + fees, 0.001);
    }
};

TEST_F(AnalysisProgram, EveryCommandAnswersForAStockAndTheChosenPositionIsSaved) {
    TerminalSession session(kCommand);
    open_ticker(session, "upco");
    session.wait_for(" Stock Trend ").wait_for("62.38");

    session.type("d").wait_for("annual volatility").type("31").press("Escape").wait_for(kMenuPrompt);
    session.type("p").wait_for("market bid price").press("Escape").wait_for(kMenuPrompt);
    session.type("i").wait_for(" UPCO Stock Information ").press("Escape").wait_for(kMenuPrompt);
    // The 2 typed here is the quantity that must come back in the position line.
    session.type("o").type("b").type("2\r").press("Down").press("C-j").wait_for(
        "Buy     2 UPCDJ Apr  50.00 Call");
    session.press("Escape").wait_for(kMenuPrompt);
    session.type("b").wait_for("straight buy").type("\r").wait_for(kMenuPrompt);
    session.type("w").wait_for("straight write").type("\r").wait_for(kMenuPrompt);

    const std::string screen = search_all_strategies(session);
    save_and_leave(session);
    expect_position_on_file(screen, SecurityType::EquityOption);
}

// An index differs from a stock in the title of its trend window and in the issue type of the
// stored option legs.
TEST_F(AnalysisProgram, TheBestPositionOnAnIndexIsSaved) {
    TerminalSession session(kCommand);
    open_ticker(session, "broad");
    session.wait_for(" Market Trend ").wait_for("(G)raph, or ESC.");

    const std::string screen = search_all_strategies(session);
    save_and_leave(session);
    expect_position_on_file(screen, SecurityType::IndexOption);
}

TEST_F(AnalysisProgram, TheGraphOpensFromTheCandidatesAndFromTheMenu) {
    TerminalSession session(kCommand);
    open_ticker(session, "upco");
    session.type("g").wait_for(kMenuPrompt);  // there is no position yet
    session.type("s").wait_for("evaluate all active strategies").type("\r").wait_for(" Choose Position ");
    session.type("g").wait_for("Option - Position Graph").press("Escape").wait_for(" Choose Position ");
    session.type("\r").wait_for("(I)nactivate").press("Escape").wait_for(kMenuPrompt);
    // This is the reference for the end of the test, taken with the position chosen and the menu
    // prompt showing.
    const std::string analysis_screen = session.screen();

    session.type("g").wait_for("gain    roi  bep").press("F1").wait_for("breaks even").press("Escape");
    session.wait_for("(R)eformat Graph").type("r").type("d").type("p").wait_for("(R)eformat Graph");
    session.press("Escape").wait_for(kMenuPrompt);
    // Comparing the whole screen shows that the graph, its help and the reformatting left nothing
    // behind.
    EXPECT_EQ(session.screen(), analysis_screen);
}

TEST_F(AnalysisProgram, AnotherFunctionCodeGoesStraightBackToTheMenu) {
    TerminalSession("./ZQRMOD9C.EXE T 1601").wait_for("Main Menu");
}

}  // namespace
}  // namespace zqr::test
