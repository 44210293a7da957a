#pragma once

// The two tables that the report generator fills and prints from, and their five indexes.

#include <string>

#include "lib/calendar/day_number.h"

namespace zqr::reports {

enum class ReportFile {
    HeaderTable,  // a row for each account
    DetailTable,  // a row for each transaction, strategy position or leg
    AccountIndex,
    TransactionIndex,
    SellIndex,
    OwnerIndex,
    TickerIndex,
};

std::string rpt_file_path(ReportFile file);

// Makes all five indexes anew, and stops at the first failure, which it shows. The tables are only read.
[[nodiscard]] bool rpt_rebuild_indexes();

// Creates those of the tables that are missing, without rows. False after the file error window.
[[nodiscard]] bool rpt_create_missing_tables(DayNumber last_update);

}  // namespace zqr::reports
