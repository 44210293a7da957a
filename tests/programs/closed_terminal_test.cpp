// The terminal is closed in mid-form: the program ends, what it had stored stays, and the form leaves no
// trace.

#include "optmodel/option_list.h"
#include "optmodel/option_price_file.h"
#include "pfstore/account.h"
#include "pfstore/transaction.h"
#include "tests/support/sample_data.h"
#include "tests/support/snapshot.h"
#include "tests/support/suite_test.h"
#include "tests/support/terminal_session.h"

namespace zqr::test {
namespace {

// Each test brings a program to a half-finished entry, lets close end the session there, and then
// reads the files to see which finished entries survived.
class ClosedTerminal : public SuiteTest {
protected:
    ClosedTerminal() {
        load_sample();
        link_programs();
    }

    // Expects the end to change no file.
    static void close(TerminalSession& session) {
        // The snapshot holds whatever the program has stored so far, so callers first wait for a
        // prompt that appears after the last expected write.
        const Snapshot before = take_snapshot();
        session.hang_up();
        EXPECT_TRUE(take_snapshot() == before);
    }

    // The walk from the first entry to the last returns every record in the account, so a stray
    // leg shows up as an extra element. An element is the key text followed by the ticker, as in
    // "1000 UPCO".
    static std::vector<std::string> stored_transactions() {
        OpenAccount account = pm_open_account("MAIN").value();
        std::vector<std::string> found;
        for (auto entry = pm_first_transaction(account.transactions); entry;
             entry = pm_next_transaction(account.transactions)) {
            found.push_back(entry->key.text() + entry->record.ticker);
        }
        return found;
    }

    // Nothing is awaited between the answers, so the caller has to wait for a text that proves
    // they have been taken in.
    static void type_each(TerminalSession& session, std::initializer_list<std::string_view> answers) {
        for (const std::string_view answer : answers) session.type(answer);
    }
};

TEST_F(ClosedTerminal, KeepsTheTransactionBeforeAHalfEnteredStrategy) {
    TerminalSession session("./ZQRMOD6.EXE T 1056");
    session.wait_for("Account code:").type("main\r").wait_for("Transaction number:");
    // These answers complete a stock transaction. The next list enters one option leg in full and
    // stops inside the ticker of the second, with no Return after "upcd".
    type_each(session, {"\r", "\r", "b", "s", "v", "upco\r", "60\r", "100\r", "\r"});
    type_each(session, {"\r", "\r", "p", "v", "b", "e", "upcdk\r", "2\r", "7\r", "\r", "s", "e", "upcd"});
    // UPCDK on the screen shows that the first leg was accepted, and the ticker prompt that the
    // form is waiting in the second.
    close(session.wait_for("UPCDK").wait_for("Ticker symbol:"));
    EXPECT_THAT(stored_transactions(), ElementsAre("1000 UPCO"));
}

TEST_F(ClosedTerminal, KeepsThePositionThatTheAnalysisSavedBefore) {
    TerminalSession session("./ZQRMOD9C.EXE T 1600");
    session.wait_for("Enter ticker symbol").type("upco\r");
    // Runs twice, so it begins at the market date and not at the ticker: Escape after the first
    // save leads back to that question.
    const auto go_to_saving = [&] {
        session.wait_for("Accept current market date").type("\r").wait_for("Enter account symbol");
        session.type("main\r").wait_for("Enter (D)ata");
        type_each(session, {"o", "b", "2\r", "\n"});
        session.press("Escape").wait_for("Enter (D)ata").press("Escape").wait_for("Do you wish to save");
        session.type("y").wait_for("Enter account name");
    };
    go_to_saving();
    session.type("\r").wait_for("Position saved").press("Escape");
    go_to_saving();
    close(session);
    // Exactly one element may be there, so the second pass, stopped at the account name, must have
    // added nothing.
    EXPECT_THAT(stored_transactions(), ElementsAre(HasSubstr("1000 UPC")));
}

TEST_F(ClosedTerminal, KeepsTheOptionBeforeAHalfEnteredOne) {
    const std::size_t listed = opt_load_option_list("UPCO")->size();
    TerminalSession session("./ZQRMOD9A.EXE T 560");
    session.wait_for("Enter ticker symbol").type("upco\r").wait_for("option ticker code");
    // These answers finish one option. The line after the next begins another and breaks off in
    // the strike price, so the list may grow by one only.
    type_each(session, {"upcgj", "\r", "\r", "50\r", "\r", "\r"});
    session.wait_for("option ticker code").type("upcgk").type("\r").type("\r").type("5");
    close(session.wait_for("strike price"));
    EXPECT_EQ(opt_load_option_list("UPCO")->size(), listed + 1);
}

TEST_F(ClosedTerminal, KeepsTheQuotesSavedBeforeAHalfCorrectedDay) {
    const auto first_bid = [](DayNumber day) {
        return opt_load_day_prices(opt_price_file_path("UPC"), day).options.at(0).bid;
    };
    // Read before the program starts, to be compared at the end with the day whose correction is
    // broken off.
    const double bid_on_file = first_bid(kMarketDate - 1);
    TerminalSession session("./ZQRMOD9A.EXE T 579");
    session.wait_for("Enter ticker symbol").type("upco\r").wait_for("market date").type("\r");
    // The first bid of the market date becomes 1, and Escape closes that day before the next one
    // is opened. The date 031495 is the day before kMarketDate.
    session.wait_for("bid price")
        .press("C-d")
        .type("1\r")
        .press("Escape")
        .wait_for("market date")
        .type("031495");
    // The bid of 2 is complete but the asking price is not, so the day as a whole must stay as it
    // was.
    close(session.wait_for("bid price").type("2\r").wait_for("asking price").type("3"));
    EXPECT_EQ(first_bid(kMarketDate), 1.0);
    EXPECT_EQ(first_bid(kMarketDate - 1), bid_on_file);
}

TEST_F(ClosedTerminal, DoesNotSaveAVolatilityUnasked) {
    TerminalSession session("./ZQRMOD9A.EXE T 704");
    session.wait_for("Compute Volatility").type("upco\r").wait_for("First Date").type("030195").type("\r");
    // The session ends at the question itself, and the snapshots in close are the whole check.
    close(session.wait_for("(N)o to save"));
}

TEST_F(ClosedTerminal, KeepsTheCriteriaOnFile) {
    // The s suffix makes the first member a std::string, so the command can be joined with + and
    // the second pair written in plain braces.
    for (const auto& [function, first_answer] : {std::pair{"432"s, "n"}, {"448", "2\r"}}) {
        const std::string command = "./ZQRMOD9B.EXE T " + function;
        TerminalSession saving(command);
        saving.wait_for("F1 for help").type(first_answer).press("Escape").wait_for("Main Menu");
        // Taken after a regular save, so the second run has stored criteria to lose.
        const Snapshot saved = take_snapshot();

        // One field is completed and the next only begun; neither may reach the file.
        TerminalSession(command).wait_for("F1 for help").press("Down").type("3\r").type("4").hang_up();
        EXPECT_TRUE(take_snapshot() == saved) << function;
    }
}

}  // namespace
}  // namespace zqr::test
