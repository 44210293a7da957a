/*
 * Makes rows with repeatable random keys and writes rows into freshly created report tables. Each
 * row goes to both tables in the same order, as text of fixed width, and the row count near the
 * start of each table is set to match.
 */
#include "tests/support/report_fixture.h"

#include <random>

#include "lib/files/file_access.h"
#include "lib/text/text.h"
#include "reports/report_tables.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

using namespace reports;

void fill_table(ReportFile table, std::size_t count, const std::string& records) {
    constexpr std::size_t kRecordCount = 4;
    std::string bytes = file_bytes(rpt_file_path(table));
    fil_put_int32(std::as_writable_bytes(std::span(bytes)), kRecordCount, static_cast<std::int32_t>(count));
    // The last byte of the new table stays last, behind the records.
    write_file(rpt_file_path(table), bytes.insert(bytes.size() - 1, records));
}

}  // namespace

std::vector<DetailRow> scattered_detail_rows(int count) {
    // The default seed gives the same rows in each run.
    std::minstd_rand random;
    const auto below = [&random](int limit) { return static_cast<int>(random() % limit); };
    std::vector<DetailRow> rows(count);
    for (DetailRow& row : rows) {
        // Padding keeps the widths equal: 7 becomes an account of A7 and three blanks, five
        // characters in all.
        row = {.account = txt_printf("A%-4d", below(300)),
               .transaction = txt_printf("%04d ", below(60)),
               .ticker = txt_printf("T%-7d", below(40)),
               .owner = txt_printf("O%-7d", below(3)),
               .sell = below(5) == 0 ? "X" : " "};
    }
    return rows;
}

void write_report_tables(const std::vector<DetailRow>& rows) {
    // Just the missing tables are created below, so the old ones have to go first.
    fil_delete(rpt_file_path(ReportFile::HeaderTable));
    fil_delete(rpt_file_path(ReportFile::DetailTable));
    ASSERT_TRUE(rpt_create_missing_tables(kMarketDate));

    std::string accounts;
    std::string details;
    for (const DetailRow& row : rows) {
        const std::string start = (row.deleted ? "*" : " ") + row.account;
        accounts += txt_pad_right(start, 70);
        details += txt_pad_right(start + row.transaction + row.ticker + row.owner, 116) + row.sell + "  ";
    }
    fill_table(ReportFile::HeaderTable, rows.size(), accounts);
    fill_table(ReportFile::DetailTable, rows.size(), details);
}

}  // namespace zqr::test
