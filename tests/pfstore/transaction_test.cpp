/*
 * Holds the stored form of transactions and accounts against literal bytes and keys, so that a
 * change of format shows up here. The transaction tests share one open file and a strategy whose
 * middle leg is empty; they store and delete through the pm_ functions and read the key order back
 * by walking the file. The account tests plant raw bytes and compare both what is read from them
 * and what is written again.
 */
#include "pfstore/transaction.h"

#include <vector>

#include "lib/settings/settings.h"
#include "pfstore/account.h"
#include "pfstore/last_selection.h"
#include "tests/support/file_fault.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

using ::testing::FieldsAre;

class TransactionTest : public SuiteTest {
protected:
    // The header and the legs are separate records, so the two stores belong together. A failed
    // ASSERT leaves only this helper, and the calling test goes on.
    void store_strategy(int number) {
        ASSERT_TRUE(pm_store_transaction(file, {number, KeySuffix::Header}, {.ticker = "SPREAD"}));
        ASSERT_TRUE(pm_store_strategy_legs(file, number, strategy));
    }

    std::vector<std::string> keys() {
        std::vector<std::string> found;
        for (auto entry = pm_first_transaction(file); entry; entry = pm_next_transaction(file)) {
            found.push_back(entry->key.text());
        }
        return found;
    }

    IndexedFile file = pm_open_transactions(pm_transactions_name("MAIN")).value();
    const StrategyLegs strategy{.legs = {{{.ticker = "XYZDJ"}, {}, {.ticker = "XYZDK"}}},
                                .underlying = {.ticker = "XYZ"}};
};

TEST_F(TransactionTest, RecordHasItsBytes) {
    const TransactionRecord record{.number = 1003,
                                   .date = kMarketDate,
                                   .kind = TransactionKind::Sell,
                                   .issue = SecurityType::EquityOption,
                                   .stop_type = StopType::Variable,
                                   .ticker = "XYZDJ",
                                   .quantity = 7,
                                   .price = 1,
                                   .fees = 2,
                                   .cost = 3,
                                   .current = 4,
                                   .high = 5,
                                   .low = 6,
                                   .stop = 7,
                                   .second_stop = 8,
                                   .profit = -9,
                                   .return_percent = -13,
                                   .annual_return_percent = -256,
                                   .units = 100,
                                   .last_update = kMarketDate + 1,
                                   .action = "HS",
                                   .storage_type = PriceType::Fraction,
                                   .display_type = PriceType::TwoDecimals};
    std::string bytes = hex("EB 03 B1 15") + "S\0E\0V\0XYZDJ\0\0\0\0"s + hex("07 00");
    // The nine doubles are 1 to 8 and -9 in field order. Each fits in its top two bytes, so six
    // zero bytes come first in little-endian order: 1.0 is 3FF0 and zeros, which ends in F0 3F.
    for (const char* top :
         {"F0 3F", "00 40", "08 40", "10 40", "14 40", "18 40", "1C 40", "20 40", "22 C0"}) {
        bytes += std::string(6, '\0') + hex(top);
    }
    bytes += hex("F3 FF 00 FF 64 00 B2 15") + "HS\0F\0D\0"s;

    ASSERT_TRUE(pm_store_transaction(file, {1003}, record));
    EXPECT_EQ(as_text(file.get("1003 ").value().bytes()), bytes);
    EXPECT_THAT(file_bytes(prm_data_path(DataDirectory::Portfolio, "PFTMAIN.DAT")), HasSubstr(bytes));
    EXPECT_EQ(pm_get_transaction(file, {1003}), record);
    EXPECT_FALSE(pm_get_transaction(file, {1003, KeySuffix::Header}));
}

TEST_F(TransactionTest, StrategyIsStoredReadAndDeletedUnderOneNumber) {
    store_strategy(1005);
    ASSERT_TRUE(pm_store_transaction(file, {1005}, {}));
    // Keys sort by byte: the blank before the star, the star before the letters. The empty second
    // leg has no record, hence the gap at B.
    EXPECT_THAT(keys(), ElementsAre("1005 ", "1005*", "1005A", "1005C", "1005U"));
    EXPECT_THAT(pm_read_strategy_legs(file, 1005).value(), FieldsAre(strategy.legs, strategy.underlying));

    // Without a suffix only the plain record goes. Deleting the header further down takes the legs
    // and the underlying of 1004 along and leaves those of 1005 alone.
    ASSERT_TRUE(pm_delete_transaction(file, {1005}));
    store_strategy(1004);
    ASSERT_TRUE(pm_delete_transaction(file, {1004, KeySuffix::Header}));
    EXPECT_THAT(keys(), ElementsAre("1005*", "1005A", "1005C", "1005U"));
}

TEST_F(TransactionTest, FailedDeleteLeavesTheWholeStrategyReadable) {
    store_strategy(1005);
    console.set_key_source([] { return Key::Enter; });
    // Each round lets the fault strike at a later point, until a delete succeeds. A failed delete
    // must leave all four keys, and struck() proves that the fault was its cause; without that
    // check a delete that fails for another reason would loop for ever.
    for (int n = 1;; ++n) {
        const FileFault fault(n);
        if (pm_delete_transaction(file, {1005, KeySuffix::Header})) break;
        EXPECT_THAT(keys(), ElementsAre("1005*", "1005A", "1005C", "1005U")) << n;
        EXPECT_TRUE(pm_read_strategy_legs(file, 1005));
        ASSERT_TRUE(fault.struck());
    }
    EXPECT_TRUE(file.failed());
    EXPECT_THAT(keys(), IsEmpty());
}

TEST_F(TransactionTest, NumbersRunFrom1000To9999) {
    EXPECT_EQ(pm_next_free_number(file), 1000);
    store_strategy(1010);
    // The proposal follows the highest number in use, so the gap from 1000 to 1009 is not filled,
    // and once 9999 is taken there is none.
    EXPECT_EQ(pm_next_free_number(file), 1011);
    EXPECT_EQ(pm_last_transaction(file).value().key.text(), "1010U");
    store_strategy(9999);
    EXPECT_EQ(pm_next_free_number(file), std::nullopt);
}

using AccountTest = SuiteTest;

TEST_F(AccountTest, RecordIsReadAndWrittenAsTexts) {
    EXPECT_FALSE(pm_open_account("AB12"));
    EXPECT_FALSE(pm_account_list_exists());

    // Texts of fixed width: 5, 25 and 25 bytes, three numbers of three digits (090 is 0.9), 5
    // bytes, then 25 for 0.25, seven digits, and 05 for 0.05. The 47 question marks show up in no
    // field and must survive the rewrite below.
    const std::string bytes = "AB12\0Pension"s + std::string(18, '\0') + "Long term" + std::string(16, '\0') +
                              "090050020STD\0\0"s + "25" + "1250000" + "05" + std::string(47, '?');
    auto list = pm_open_account_list().value();
    ASSERT_TRUE(pm_store_account(list, {.code = "AB12"}));
    IdxRecord record = list.get("AB12").value();
    fil_put_text(record.bytes(), 0, bytes);
    ASSERT_TRUE(list.store("AB12", record));

    const AccountRec account = pm_open_account("AB12").value().account;
    EXPECT_THAT(account,
                FieldsAre("AB12", "Pension", "Long term", 0.9, 0.5, 0.2, "STD", 0.25, 1250000, 0.05));
    EXPECT_TRUE(idx_exists(pm_transactions_name("AB12")));
    EXPECT_FALSE(pm_open_account("AB1"));

    ASSERT_TRUE(pm_store_account(list, account));
    EXPECT_EQ(as_text(list.get("AB12").value().bytes()), bytes);
}

TEST_F(AccountTest, LastSelectionEndsAtItsNul) {
    const std::string path = prm_data_path(DataDirectory::Option, "pftpos.dat");
    write_file(path, "ABCDEFGHIJKL");
    // Without a NUL the read stops at ten characters. Saving AB12 writes five bytes and leaves
    // FGHIJKL in the file, which the NUL hides from the next read.
    EXPECT_EQ(pm_read_last_selection(LastSelectionFile::Account), "ABCDEFGHIJ");
    pm_save_last_selection(LastSelectionFile::Account, "AB12");
    EXPECT_EQ(file_bytes(path), "AB12\0FGHIJKL"s);
    EXPECT_EQ(pm_read_last_selection(LastSelectionFile::Account), "AB12");

    EXPECT_EQ(pm_read_last_selection(LastSelectionFile::Ticker), "");
    pm_save_last_selection(LastSelectionFile::Ticker, "XYZ");
    EXPECT_EQ(file_bytes(prm_data_path(DataDirectory::Option, "TICPOS.DAT")), "XYZ\0"s);
}

}  // namespace
}  // namespace zqr::test
