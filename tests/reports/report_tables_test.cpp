/*
 * Writes small table files, lets the library build the five index files from them, and compares
 * the results byte for byte or by record number. A rebuild works through the indexes in the order
 * of kIndexes and stops at the first failure, so the tests can tell from the files that exist how
 * far it came. Windows open while the tested call runs; their checks and key presses are therefore
 * queued on the console before the call.
 */
#include "reports/report_tables.h"

#include "lib/files/file_access.h"
#include "lib/text/text.h"
#include "reports/dbase/key_expression.h"
#include "tests/support/file_fault.h"
#include "tests/support/report_fixture.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

using namespace reports;
using enum ReportFile;

constexpr std::array kIndexes{AccountIndex, TransactionIndex, SellIndex, OwnerIndex, TickerIndex};

std::string bytes_of(ReportFile file) {
    return file_bytes(rpt_file_path(file));
}

bool exists(ReportFile file) {
    return fil_exists(rpt_file_path(file));
}

std::string padded(std::string bytes, std::size_t size = kPageSize) {
    bytes.resize(size);
    return bytes;
}

// The record numbers of an index that has a single leaf.
std::vector<int> records_in(ReportFile index) {
    const std::string file = bytes_of(index);
    const ConstBytes bytes = fil_bytes_of(file);
    std::vector<int> records(fil_get_int32(bytes, kPageSize));
    for (std::size_t i = 0; i < records.size(); ++i) {
        // An entry holds a child page, a record number and the key. The 8 skips the page's key
        // count and the first child page, and the word at 18 in the header is the entry size: with
        // 16 for ACCOUNT, the record numbers stand at 8, 24 and 40.
        records[i] = fil_get_int32(bytes, kPageSize + 8 + i * fil_get_word(bytes, 18));
    }
    return records;
}

class ReportTables : public SuiteTest {
protected:
    void expect_db_error(const std::string& number, const std::string& text) {
        // The lambda copies the texts, because it runs when the window waits for its key, after
        // this function has returned.
        console.then([=] {
            EXPECT_THAT(screen_row(8), HasSubstr("REPORT DATA BASE ERROR"));
            EXPECT_EQ(screen_row(9), "      Error Number: " + number);
            EXPECT_EQ(screen_row(10), "      " + text);
        });
        console.press(Key::Space);
    }

    void expect_open_error(ReportFile file) {
        console.then(shows("FILE OPEN ERROR - " + rpt_file_path(file))).then(shows("A file open error"));
        console.press(Key::Space);
    }
};

TEST_F(ReportTables, MissingTablesAreCreatedEmptyAndOthersKept) {
    write_file(rpt_file_path(DetailTable), "the user's");
    ASSERT_TRUE(rpt_create_missing_tables(kMarketDate));

    const auto field = [](const char* name, const char* type, const char* width_and_decimals) {
        // A field descriptor: 11 bytes of name, 5 that start with the type, then width and
        // decimals, filled up to 32.
        return padded(padded(name, 11) + padded(type, 5) + hex(width_and_decimals), 32);
    };
    // 5F030F is the date 95-03-15. C100 is the header length, 32 + 5 * 32 + 1 = 193, and 4600 the
    // record length: a delete flag and the widths 5 + 20 + 20 + 12 + 12 make 70.
    EXPECT_EQ(bytes_of(HeaderTable), padded(hex("03 5F030F 00000000 C100 4600"), 32) +
                                         field("ACCOUNT", "C", "05 00") + field("NAME", "C", "14 00") +
                                         field("BROKER", "C", "14 00") + field("TOT_COST", "N", "0C 02") +
                                         field("TOT_PFT", "N", "0C 02") + hex("0D 1A"));
    EXPECT_EQ(bytes_of(DetailTable), "the user's");
}

TEST_F(ReportTables, EmptyTablesGiveEmptyIndexesInPlaceOfTheOldOnes) {
    write_report_tables({});
    // Longer than the new index, so bytes left over from the old file would show.
    write_file(rpt_file_path(SellIndex), std::string(5000, 'x'));
    ASSERT_TRUE(rpt_rebuild_indexes());

    const std::string start = hex("01000000 02000000 00000000");
    // Each starts with the key length and the number of keys that fit a page. ACCOUNT has 5 and
    // 0x1F = 31, then the entry size 0x10: two 4-byte numbers and the key rounded up to 8. The
    // last byte before the expression is 1 for a unique index.
    const std::array headers{
        hex("0500 1F00 0000 10000000 00 01") + "ACCOUNT",
        hex("0A00 1900 0000 14000000 00 00") + "TRX_ACCT+TRANS",
        hex("0B00 1900 0000 14000000 00 00") + "SELL+TRX_ACCT+TRANS",
        hex("1500 0F00 0000 20000000 00 01") + "OWNER+TRX_ACCT+TICKER",
        hex("0D00 1500 0000 18000000 00 01") + "TICKER+TRX_ACCT",
    };
    for (std::size_t i = 0; i < kIndexes.size(); ++i) {
        EXPECT_EQ(bytes_of(kIndexes[i]), padded(start + headers[i], 2 * kPageSize));
    }
}

TEST_F(ReportTables, EqualKeysStayInRecordOrderAndAUniqueIndexKeepsTheFirst) {
    write_report_tables({
        {.transaction = "0002 ", .sell = "X"},
        {.account = "\x8E    "},  // behind every ASCII character
        {.transaction = "0002 ", .deleted = true},
        {.owner = "OTHER   "},
    });
    const std::string tables = bytes_of(HeaderTable) + bytes_of(DetailTable);
    ASSERT_TRUE(rpt_rebuild_indexes());

    EXPECT_THAT(records_in(AccountIndex), ElementsAre(1, 2));
    // Records 1 and 3 share the key with 0002 and keep their order, although 3 is marked as
    // deleted. Record 2 comes last through its account.
    EXPECT_THAT(records_in(TransactionIndex), ElementsAre(4, 1, 3, 2));
    EXPECT_THAT(records_in(SellIndex), ElementsAre(4, 3, 2, 1));
    EXPECT_THAT(records_in(OwnerIndex), ElementsAre(4, 1, 2));
    EXPECT_THAT(records_in(TickerIndex), ElementsAre(1, 2));
    EXPECT_EQ(bytes_of(HeaderTable) + bytes_of(DetailTable), tables);
}

// A reader that only lists the keys never looks at those of the inner pages, but a search does.
TEST_F(ReportTables, AnInnerPageHoldsTheHighestKeyOfEachChildButTheLast) {
    std::vector<DetailRow> rows(32);
    // Record 1 gets A0032 and record 32 gets A0001, so the rebuild has to sort. With 31 keys to a
    // page, 32 are the fewest that need a second leaf.
    for (int i = 0; i < 32; ++i) rows[i].account = txt_printf("A%04d", 32 - i);
    write_report_tables(rows);
    ASSERT_TRUE(rpt_rebuild_indexes());

    const std::string index = bytes_of(AccountIndex);
    EXPECT_EQ(index.substr(0, 8), hex("03000000 04000000"));
    EXPECT_EQ(index.substr(kPageSize, 20), hex("10000000 00000000 20000000") + padded("A0001", 8));
    EXPECT_EQ(index.substr(2 * kPageSize, 20), hex("10000000 00000000 10000000") + padded("A0017", 8));
    // The root has one key, A0016, the highest of the 16 in leaf 1; after it stands page 2 as the
    // last child, without a key.
    EXPECT_EQ(index.substr(3 * kPageSize),
              padded(hex("01000000 01000000 00000000") + padded("A0016", 8) + hex("02000000")));
}

TEST_F(ReportTables, AMissingDetailTableLeavesTheAccountIndexRebuilt) {
    write_report_tables({{}});
    fil_delete(rpt_file_path(DetailTable));
    expect_open_error(DetailTable);
    EXPECT_FALSE(rpt_rebuild_indexes());
    EXPECT_THAT(records_in(AccountIndex), ElementsAre(1));
    EXPECT_FALSE(exists(TransactionIndex));
}

TEST_F(ReportTables, ABadTableStopsTheRebuildWithTheFittingError) {
    write_report_tables({{}, {}});
    const std::string good = bytes_of(HeaderTable);
    // Replaces as many bytes as it puts in, so the table keeps its size. The first field
    // descriptor starts at 32, which puts its type at 43 and its width at 48.
    const auto changed = [&good](std::size_t offset, const std::string& bytes) {
        return std::string(good).replace(offset, bytes.size(), bytes);
    };
    // In the last two cases the table itself opens, but the key ACCOUNT fails on it, so the second
    // window names the index and not the table.
    const struct {
        std::string table;
        std::string number = "200";
        std::string text = "File is not a Database:";
        ReportFile named = HeaderTable;
    } cases[] = {
        {""},
        {std::string(300, 'x')},
        {good.substr(0, 100)},
        {changed(8, hex("2000"))},   // a header without room for fields
        {changed(8, hex("C000"))},   // or for their end mark
        {changed(10, hex("0000"))},  // a record length that is not the fields'
        {changed(48, hex("00"))},    // a field without width
        {good.substr(0, good.size() - 2), "140", "Reading from File"},
        {changed(4, hex("FFFFFFFF")), "140", "Reading from File"},
        {changed(32, "B"), "270", "Unrecognized Field", AccountIndex},
        {changed(43, "N"), "550", "Parameter or Operator has the Wrong Type", AccountIndex},
    };
    // An old index may be replaced only once the table has been read and the key accepted.
    write_file(rpt_file_path(AccountIndex), "old");
    for (const auto& bad : cases) {
        write_file(rpt_file_path(HeaderTable), bad.table);
        expect_db_error(bad.number, bad.text);
        expect_open_error(bad.named);
        EXPECT_FALSE(rpt_rebuild_indexes());
        EXPECT_EQ(bytes_of(HeaderTable), bad.table);
        EXPECT_EQ(bytes_of(AccountIndex), "old");
        EXPECT_FALSE(exists(TransactionIndex));
    }
}

TEST_F(ReportTables, AnyDamagedHeaderByteEndsInAnIndexOrAWindow) {
    write_report_tables({{}, {}});
    const std::string good = bytes_of(HeaderTable);
    int windows = 0;
    console.set_key_source([&windows] {
        ++windows;
        return Key::Space;
    });
    for (std::size_t offset = 0; offset < 194; ++offset) {
        for (const char value : {'\x00', '\x0D', '\xFF'}) {
            write_file(rpt_file_path(HeaderTable), std::string(good).replace(offset, 1, 1, value));
            windows = 0;
            const bool rebuilt = rpt_rebuild_indexes();
            // A failed rebuild opens two windows, the data base error and the open error; a
            // successful one opens none.
            EXPECT_EQ(windows, rebuilt ? 0 : 2) << offset;
        }
    }
}

TEST_F(ReportTables, AKeyMayHaveAHundredCharacters) {
    write_report_tables({});
    const DbTable table = DbTable::open(rpt_file_path(HeaderTable)).value();
    // Five fields of 20 make exactly 100; ACCOUNT would add 5. The lower-case name shows that case
    // does not matter.
    EXPECT_EQ(KeyExpression::parse("name+NAME+NAME+NAME+BROKER", table).value().key_length(), 100U);
    expect_db_error("370", "Key Length over 100 Characters");
    EXPECT_FALSE(KeyExpression::parse("NAME+NAME+NAME+NAME+BROKER+ACCOUNT", table));
}

TEST_F(ReportTables, AnIndexThatCannotBeCreatedStopsTheRebuild) {
    write_report_tables({{}});
    // A directory of that name makes the third index impossible to create, so the second is there
    // and the fourth is not tried.
    ASSERT_EQ(platform::make_directory(rpt_file_path(SellIndex)), SysError::None);
    expect_db_error("100", "Creating File");
    expect_open_error(SellIndex);
    EXPECT_FALSE(rpt_rebuild_indexes());
    EXPECT_TRUE(exists(TransactionIndex));
    EXPECT_FALSE(exists(OwnerIndex));
}

TEST_F(ReportTables, AFailedWriteIsAFailureAndLeavesNoPartOfAnIndex) {
    write_report_tables({{}});
    for (int n = 1; n <= std::ssize(kIndexes); ++n) {
        const FileFault fault(n);
        expect_db_error("160", "Writing to File");
        EXPECT_FALSE(rpt_rebuild_indexes());
        // With fault n, the indexes before the nth exist and the nth is gone: for n = 3 the first
        // two are left.
        for (int i = 0; i < std::ssize(kIndexes); ++i) EXPECT_EQ(exists(kIndexes[i]), i < n - 1);
    }
}

}  // namespace
}  // namespace zqr::test
