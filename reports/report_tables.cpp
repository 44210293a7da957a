/*
 * Describes the report tables and their indexes as data, and creates or rebuilds the files from
 * it. kTables ties each table's file to its fields and its indexes, and both public operations
 * walk it in order and stop at the first failure. Tables must exist before the indexes are
 * rebuilt, since a missing table fails the rebuild. Creating a table does not create its indexes.
 */
#include "reports/report_tables.h"

#include <algorithm>
#include <array>

#include "lib/settings/settings.h"
#include "reports/dbase/index.h"

namespace zqr::reports {
namespace {

using enum DbFieldType;

// By ReportFile.
constexpr auto kFileNames =
    std::to_array<std::string_view>({"ZQRPFTH.DBF", "ZQRPFTX.DBF", "ZQRPFTH.NDX", "ZQRPFTX.NDX",
                                     "ZQRPFTS.NDX", "ZQRPFTO.NDX", "ZQRPFTT.NDX"});

// A record takes 70 bytes: the widths add up to 69, and the deletion mark is one more.
constexpr auto kHeaderFields = std::to_array<DbFieldDesc>({
    {.name = "ACCOUNT", .type = Character, .width = 5},
    {.name = "NAME", .type = Character, .width = 20},
    {.name = "BROKER", .type = Character, .width = 20},
    {.name = "TOT_COST", .type = Numeric, .width = 12, .decimals = 2},
    {.name = "TOT_PFT", .type = Numeric, .width = 12, .decimals = 2},
});

constexpr auto kDetailFields = std::to_array<DbFieldDesc>({
    {.name = "TRX_ACCT", .type = Character, .width = 5},
    {.name = "TRANS", .type = Character, .width = 5},
    {.name = "TICKER", .type = Character, .width = 8},
    {.name = "OWNER", .type = Character, .width = 8},
    {.name = "ISSUE", .type = Character, .width = 1},
    {.name = "TDATE", .type = Character, .width = 8},
    {.name = "B_S", .type = Character, .width = 1},
    {.name = "QTY", .type = Numeric, .width = 5},
    {.name = "TPRICE", .type = Numeric, .width = 12, .decimals = 4},
    {.name = "CU_PRICE", .type = Numeric, .width = 12, .decimals = 4},
    {.name = "STOP_PR", .type = Numeric, .width = 12, .decimals = 4},
    {.name = "DSP_TYPE", .type = Character, .width = 1},
    {.name = "COST", .type = Numeric, .width = 12, .decimals = 2},
    {.name = "PROFIT", .type = Numeric, .width = 12, .decimals = 2},
    {.name = "ROI", .type = Numeric, .width = 6},
    {.name = "AROI", .type = Numeric, .width = 6},
    {.name = "STP_TYPE", .type = Character, .width = 1},
    {.name = "SELL", .type = Character, .width = 1},
    {.name = "ACTION", .type = Character, .width = 2},
});

// The key is a KeyExpression, so it may name only Character fields of its own table, with at most
// 100 bytes together.
struct IndexDesc {
    ReportFile file{};
    std::string_view key;
    Unique unique = Unique::No;
};

constexpr auto kHeaderIndexes = std::to_array<IndexDesc>({
    {.file = ReportFile::AccountIndex, .key = "ACCOUNT", .unique = Unique::Yes},
});

// The keys are 10, 11, 21 and 13 bytes long. In the unique ones, rows that share the whole key get
// a single entry: two rows of one account and ticker appear once in the ticker index.
constexpr auto kDetailIndexes = std::to_array<IndexDesc>({
    {.file = ReportFile::TransactionIndex, .key = "TRX_ACCT+TRANS"},
    {.file = ReportFile::SellIndex, .key = "SELL+TRX_ACCT+TRANS"},
    {.file = ReportFile::OwnerIndex, .key = "OWNER+TRX_ACCT+TICKER", .unique = Unique::Yes},
    {.file = ReportFile::TickerIndex, .key = "TICKER+TRX_ACCT", .unique = Unique::Yes},
});

struct TableDesc {
    ReportFile file{};
    std::span<const DbFieldDesc> fields;
    std::span<const IndexDesc> indexes;
};

constexpr auto kTables = std::to_array<TableDesc>({
    {.file = ReportFile::HeaderTable, .fields = kHeaderFields, .indexes = kHeaderIndexes},
    {.file = ReportFile::DetailTable, .fields = kDetailFields, .indexes = kDetailIndexes},
});

// For a table that did not open and for an index that was not created.
void rpt_open_error(std::string_view path) {
    fil_show_open_error(FileErrorKind::Open, path);
}

// The table must stay open throughout, as the index refers to it. The index itself is gone when
// this returns, before the table is closed.
bool rebuild_index(const DbTable& table, const IndexDesc& desc) {
    const std::string path = rpt_file_path(desc.file);
    std::optional<DbIndex> index = DbIndex::create(table, path, desc.key, desc.unique);
    if (!index) {
        rpt_open_error(path);
        return false;
    }
    // An index counts as rebuilt only if closing succeeds as well. After a failed rebuild there is
    // no file left to close, so that step is skipped.
    return index->rebuild() && index->close();
}

bool rebuild_indexes_of(const TableDesc& desc) {
    const std::string path = rpt_file_path(desc.file);
    std::optional<DbTable> table = DbTable::open(path);
    // DbTable::open shows no window for a missing file, so the one here is the only notice of it.
    // Other failures have already shown theirs, and this one follows.
    if (!table) {
        rpt_open_error(path);
        return false;
    }
    for (const IndexDesc& index : desc.indexes) {
        // The indexes made before the failure stay, while the later ones keep their old contents.
        if (!rebuild_index(*table, index)) return false;
    }
    return table->close();
}

}  // namespace

std::string rpt_file_path(ReportFile file) {
    // The names are found by the enumerator's position, so a new ReportFile needs its name at the
    // same place in kFileNames. Without one at the end, at() throws.
    return prm_data_path(DataDirectory::Report, kFileNames.at(static_cast<std::size_t>(file)));
}

bool rpt_rebuild_indexes() {
    return std::ranges::all_of(kTables, rebuild_indexes_of);
}

bool rpt_create_missing_tables(DayNumber last_update) {
    return std::ranges::all_of(kTables, [last_update](const TableDesc& table) {
        const std::string path = rpt_file_path(table.file);
        // A file that exists is left alone, whatever it holds: neither its fields nor its size are
        // checked. If writing one table fails, the next is not tried.
        return fil_exists(path) ||
               fil_write_start(path, db_encode_empty_table(table.fields, last_update), OldTail::Cut);
    });
}

}  // namespace zqr::reports
