/*
 * Tests the functions of ZQRMOD6.EXE by typing transactions into one session and looking at them
 * in a later one or in the stored header. The first test follows two stock transactions through
 * entry, update and reorganisation; the second takes a position saved by ZQRMOD9C.EXE and adds a
 * stop to it. Data passes between the programs only through files, so a session must be finished
 * with its work before the next one starts or the store is read.
 */
#include "lib/settings/settings.h"
#include "pfstore/account.h"
#include "pfstore/transaction.h"
#include "tests/support/sample_data.h"
#include "tests/support/suite_test.h"
#include "tests/support/terminal_session.h"

namespace zqr::test {
namespace {

constexpr std::string_view kNumberPrompt = "Transaction number:";

class PortfolioProgram : public SuiteTest {
protected:
    PortfolioProgram() {
        load_sample();
        link_programs();
    }

    // Changing the settings in this process is not enough: the programs run on their own and see
    // the new date only once it is written, so call this before starting a session.
    static void set_market_date(DayNumber day) {
        settings().market_date = day;
        write_settings_file();
    }

    // Without a header this returns a default record, and the comparisons in the test then fail
    // instead of an empty optional being read.
    static TransactionRecord stored_header() {
        OpenAccount account = pm_open_account("MAIN").value();
        return pm_get_transaction(account.transactions, {1000, KeySuffix::Header})
            .value_or(TransactionRecord{});
    }

    // The number prompt returns when the form is complete, so waiting for it confirms that the
    // answers fitted the fields.
    static void fill_in(TerminalSession& session, std::initializer_list<std::string_view> answers) {
        for (const std::string_view answer : answers) session.type(answer);
        session.wait_for(kNumberPrompt);
    }
};

TEST_F(PortfolioProgram, FollowsTransactionsFromEntryThroughUpdateAndReorganisation) {
    // Entry happens a week before the market date, which is why the transactions below carry
    // 03/08/95.
    set_market_date(kMarketDate - 7);
    {
        // The block ends the session before the market date moves on.
        TerminalSession manager("./ZQRMOD6.EXE T 1056");
        manager.wait_for("Account code:").type("main\r").wait_for(kNumberPrompt);
        fill_in(manager, {"\r", "\r", "b", "s", "v", "upco\r", "60\r", "100\r", "\r"});
        fill_in(manager, {"\r", "\r", "b", "s", "f", "downe\r", "45\r", "100\r", "10\r", "44\r"});
        manager.wait_for("1000 03/08/95").type("1000").wait_for("Transaction date:").press("F8");
        manager.wait_for(kNumberPrompt).type("+").wait_for("  44  H");
        manager.press("Escape").wait_for("Account code:").press("Escape").wait_for("Main Menu");
    }
    set_market_date(kMarketDate);
    // The order counts: after 1072 the DOWNE transaction is still number 1001, and after 1088 it
    // has moved up to 1000. UPCO must be off the screen both times.
    for (const auto& [function, number] : {std::pair{"1072"s, "1001"s}, {"1088", "1000"}}) {
        TerminalSession("./ZQRMOD6.EXE T " + function)
            .wait_for("Enter for all")
            .type("\r")
            .wait_for("Main Menu");

        TerminalSession manager("./ZQRMOD6.EXE T 1056");
        manager.wait_for("Account code:").type("\r").wait_for(number + " 03/08/95 B S F DOWNE");
        // The first amount agrees with the entry above: 45 x 100 + 10 = 4510.00.
        manager.type("+").wait_for("  44  S").type("+").wait_for("4510.00    -195.00");
        EXPECT_THAT(manager.screen(), Not(HasSubstr("UPCO")));
    }
}

TEST_F(PortfolioProgram, GivesAPositionFromTheAnalysisAStopOnItsUnderlying) {
    TerminalSession analysis("./ZQRMOD9C.EXE T 1600");
    analysis.wait_for("Enter ticker symbol")
        .type("broad\r")
        .wait_for("Accept current market date")
        .type("\r");
    analysis.wait_for("Enter account symbol").type("main\r").wait_for("Enter (D)ata");
    analysis.type("s").wait_for("evaluate all active strategies").type("\r").wait_for(" Choose Position ");
    analysis.type("\r").wait_for("(I)nactivate").press("Escape").wait_for("Enter (D)ata");
    analysis.press("Escape").wait_for("Do you wish to save").type("y").wait_for("Account:").type("\r");
    analysis.wait_for("Position saved").hang_up();
    // Read after the save was confirmed and before the manager changes anything, as the reference
    // for the end of the test.
    const TransactionRecord saved = stored_header();

    TerminalSession manager("./ZQRMOD6.EXE T 1056");
    manager.wait_for("Account code:").type("\r").wait_for(kNumberPrompt).type("1000").type("\r").type("s");
    // Moves down until the help line offers Toggle, for at most kMaxLegs rows. If no row offers
    // it, the wait for the underlying below fails.
    for (int row = 0;
         row < kMaxLegs && manager.wait_for("F1 for").screen().find("Toggle") == std::string::npos; ++row) {
        manager.press("Down");
    }
    manager.type("\r").wait_for("Underlying: BROAD");
    fill_in(manager, {"\r", "600\r", "610\r", "o"});

    const TransactionRecord changed = stored_header();
    // Adding the stop may change the stop and the action, but not the ticker or the cost.
    EXPECT_EQ(changed.ticker, saved.ticker);
    EXPECT_NEAR(changed.cost, saved.cost, 0.001);
    EXPECT_EQ(changed.stop, 610);
    EXPECT_EQ(changed.action, "CP");
}

}  // namespace
}  // namespace zqr::test
