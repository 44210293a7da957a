#pragma once

// Rows for the report tables, as the report generator would write them.

#include <string>
#include <vector>

namespace zqr::test {

// The fields that keys are made of, each at its full width.
struct DetailRow {
    std::string account = "MAIN ";
    std::string transaction = "0001 ";
    std::string ticker = "UPCO    ";
    std::string owner = "UPCO    ";
    std::string sell = " ";
    bool deleted = false;
};

// In no order, and with many equal keys.
std::vector<DetailRow> scattered_detail_rows(int count);

// Replaces both tables. The header table has a row for each detail row's account, repeated ones included.
void write_report_tables(const std::vector<DetailRow>& rows);

}  // namespace zqr::test
