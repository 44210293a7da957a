/*
 * Runs the batch update and the reorganisation over real account files and checks the records,
 * keys and error log they leave. Positions are entered through the fixture first; the console
 * input for a run is queued before pm_run_batch consumes it. The later tests make file operations
 * fail or damage the index, to show that an account keeps its old keys or gets the complete new
 * ones, and no mixture.
 */
#include "portfolio/batch.h"

#include "lib/files/error_log.h"
#include "lib/settings/settings.h"
#include "portfolio/account_update.h"
#include "tests/portfolio/portfolio_fixture.h"
#include "tests/support/file_fault.h"

namespace zqr::test {
namespace {

using namespace portfolio;

class BatchTest : public PortfolioTest {
protected:
    // 1003, 1007, and the spread 1008 of yesterday with a range from 45 to 55.
    void add_three_positions() {
        add_stock(1003);
        add_stock(1007);
        add_quotes(
            "XYZ", kMarketDate - 1,
            {quote("XYZ", 4, OptionType::Call, 50, 3, 3.25), quote("XYZ", 4, OptionType::Call, 55, 1, 1.25)});
        add_quotes(
            "XYZ", kMarketDate,
            {quote("XYZ", 4, OptionType::Call, 50, 5, 5.25), quote("XYZ", 4, OptionType::Call, 55, 1.75, 2)});
        enter_all("\r031495PS" + spread_legs + "\r\r45\r55\r\r");
    }

    void run(BatchWork work, std::string_view code) {
        // The prompt for a code comes back after the run, so an Esc is queued to get out of
        // pm_run_batch.
        console.type(code).type("\r").then(shows("Enter for all")).press(Key::Esc);
        pm_run_batch(work);
    }

    static std::string work_name() { return prm_data_path(DataDirectory::Portfolio, "tqmx0001"); }

    // Reorganising keeps the order and closes the gaps from 1000 on: 1003, 1007 and 1008 become
    // 1000, 1001 and 1002.
    const std::vector<std::string> old_keys{"1003 ", "1007 ", "1008*", "1008A", "1008B", "1008U"};
    const std::vector<std::string> new_keys{"1000 ", "1001 ", "1002*", "1002A", "1002B", "1002U"};
};

TEST_F(BatchTest, UpdateMovesPricesStopsAndActions) {
    add_three_positions();
    // Lying behind the spread, this position shows that the walk goes on after a strategy's four
    // records.
    add_stock(1009);
    add_ticker({.closes = {50, 50, 50, 70, 50, 55}});
    run(BatchWork::Update, "MAIN");

    // From 40 up to 70: the stop keeps half the gain.
    for (const char* key : {"1003", "1009"}) {
        EXPECT_EQ(stored(key).stop, 55);
        EXPECT_EQ(stored(key).profit, 1500);
    }
    EXPECT_EQ(stored("1008*").current, 600);
    EXPECT_EQ(stored("1008*").profit, 50);
    EXPECT_EQ(stored("1008*").action, "CP");
    EXPECT_FALSE(fil_exists(kErrorLogName));
}

TEST_F(BatchTest, LogsWhatItCannotFind) {
    enter_all("\r\rBSVGONE\r5\r1\r\r");
    run(BatchWork::Update, "MAIN");
    run(BatchWork::Reorganise, "NONE");
    ASSERT_TRUE(idx_delete_files(prm_data_path(DataDirectory::Portfolio, "ACCLIST")));
    console.press(Key::Right).press(Key::Up).type("\r");
    pm_run_batch(BatchWork::Update);
    EXPECT_EQ(file_bytes(kErrorLogName),
              "Zovozi Dazeviv:  GONE 03/15/95 ticker not found - Ignored\r\n"
              "Zovozi Dazeviv:  NONE 03/15/95 cannot find account - Ignored\r\n"
              "Zovozi Dazeviv:  03/15/95 unable to open account list\r\n");
}

TEST_F(BatchTest, EscStopsTheRunOverAllAccounts) {
    for (const char* code : {"A", "B", "C"}) {
        add_account({.code = code});
        add_stock(1000, code);
        add_stock(1001, code);
    }
    // An empty code means all accounts. The third transaction is still finished when Esc stops the
    // run, so A is done, B half done and C untouched.
    console.type("\r").interrupt(Key::Esc, 3).then(shows_help(Help::UpdateStopped)).press(Key::Esc);
    pm_run_batch(BatchWork::Update);
    EXPECT_THAT(screen_row(12), HasSubstr("B        XYZ       03/15/95"));
    EXPECT_THAT(screen_row(14), HasSubstr("Updating price data..."));
    EXPECT_EQ(stored("1001", "A").current, 50);
    EXPECT_EQ(stored("1000", "B").current, 50);
    EXPECT_EQ(stored("1001", "B").current, 40);
    EXPECT_EQ(stored("1000", "C").current, 40);
}

TEST_F(BatchTest, ReorganisationRenumbersAndIgnoresAnOldWorkFile) {
    add_three_positions();
    {
        IndexedFile file = open();
        TransactionRecord record = stored("1007");
        // No close is as high as 99, so the 50 found after the run shows that prices are followed
        // anew from the entry and not copied.
        record.high = 99;
        ASSERT_TRUE(pm_store_transaction(file, {1007}, record));
        IndexedFile left_over = pm_open_transactions(work_name()).value();
        // This record lies in a file with the name of the run's own work file, and 1005 must not
        // turn up among the renumbered positions.
        ASSERT_TRUE(pm_store_transaction(left_over, {1005}, record));
    }
    run(BatchWork::Reorganise, "MAIN");
    EXPECT_EQ(stored_keys(), new_keys);
    EXPECT_EQ(stored("1001").high, 50);
    EXPECT_EQ(stored("1002B").number, 1002);
    EXPECT_EQ(stored("1002*").current, 600);
    EXPECT_FALSE(idx_exists(work_name()));
}

// As help 27 says: the positions that a stopped reorganisation did not reach wait at their entry price.
TEST_F(BatchTest, AStoppedReorganisationLeavesTheRestAtTheirEntryPrice) {
    add_stock(1003);
    add_stock(1007);
    run(BatchWork::Update, "MAIN");
    // The update above has lifted both positions to 50. Reorganising puts 1001 back to its entry
    // price with last_update at the entry date, which lets the next update follow all the days
    // since.
    console.type("MAIN\r").interrupt(Key::Esc, 1).then(shows_help(Help::UpdateStopped)).press(Key::Esc);
    console.then(shows("Enter for all")).press(Key::Esc);
    pm_run_batch(BatchWork::Reorganise);
    EXPECT_EQ(stored("1000").high, 50);
    const TransactionRecord rest = stored("1001");
    EXPECT_EQ(rest.current, 40);
    EXPECT_EQ(rest.high, 40);
    EXPECT_EQ(rest.low, 40);
    EXPECT_EQ(rest.last_update, rest.date);

    run(BatchWork::Update, "MAIN");
    EXPECT_EQ(stored("1001").current, 50);
    EXPECT_EQ(stored("1001").high, 50);
    EXPECT_EQ(stored("1001").last_update, kMarketDate);
}

TEST_F(BatchTest, NoFailedWriteCostsARecord) {
    add_three_positions();
    const std::string name = pm_transactions_name("MAIN");
    const std::string keys = file_bytes(name + ".IDX"), records = file_bytes(name + ".DAT");
    console.set_key_source([] { return Key::Esc; });
    bool struck = true;
    // Both files are put back before each round, and the fault moves further on. The first round
    // in which it does not strike ends the loop; it ran undisturbed, so the new keys must stand
    // afterwards.
    for (int n = 1; struck; ++n) {
        write_file(name + ".IDX", keys);
        write_file(name + ".DAT", records);
        {
            const FileFault fault(n);
            pm_reorganise_account("MAIN");
            // struck() is asked while the fault still exists, and the block ends the fault before
            // stored_keys() reads the files.
            struck = fault.struck();
        }
        ASSERT_THAT(stored_keys(), ::testing::AnyOf(old_keys, new_keys)) << n;
    }
    EXPECT_EQ(stored_keys(), new_keys);
    EXPECT_THAT(file_bytes(kErrorLogName), HasSubstr("MAIN 03/15/95 file error - Not reorganized"));
    EXPECT_THAT(file_bytes(kErrorLogName), HasSubstr("MAIN 03/15/95 file error - Update incomplete"));
}

TEST_F(BatchTest, ADamagedKeyStopsBothWithoutLoss) {
    add_stock(1003);
    // The same record is stored again under a key with a stray x. Passing over such a key while
    // renumbering would lose its record, so both runs give up with a file error.
    ASSERT_TRUE(open().store("1003 x", open().get("1003 ").value()));
    run(BatchWork::Update, "MAIN");
    run(BatchWork::Reorganise, "MAIN");
    EXPECT_THAT(stored_keys(), ElementsAre("1003 ", "1003 x"));
    EXPECT_EQ(file_bytes(kErrorLogName),
              "Zovozi Dazeviv:  MAIN 03/15/95 file error - Update incomplete\r\n"
              "Zovozi Dazeviv:  MAIN 03/15/95 file error - Not reorganized\r\n");
}

TEST_F(BatchTest, AWalkThatBreaksOffReplacesNothing) {
    for (int number = 2000; number < 2200; ++number) add_stock(number);
    const std::string name = pm_transactions_name("MAIN");
    const std::string records = file_bytes(name + ".DAT");
    // With 200 positions the index is longer than four pages. Cutting it there lets the walk begin
    // and then break off, and the records must not be replaced by the part read so far.
    write_file(name + ".IDX", file_bytes(name + ".IDX").substr(0, 4 * kPageSize));
    console.set_key_source([] { return Key::Esc; });
    pm_reorganise_account("MAIN");
    EXPECT_EQ(file_bytes(name + ".DAT"), records);
    EXPECT_THAT(file_bytes(kErrorLogName), HasSubstr("Not reorganized"));
}

}  // namespace
}  // namespace zqr::test
