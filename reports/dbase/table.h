#pragma once

#include <functional>
#include <optional>
#include <string>

#include "lib/files/file_access.h"
#include "reports/dbase/table_header.h"

namespace zqr::reports {

// A dBASE III table, open for reading only. A failure is shown in the database error window and then
// returned.
class DbTable {
public:
    // Nothing for a file that is no table or lacks some of its records. A missing file shows no window.
    static std::optional<DbTable> open(const std::string& path);

    const std::string& path() const { return path_; }
    const TableHeader& header() const { return header_; }

    // In record order. As in dBASE, a record that is marked as deleted still counts.
    [[nodiscard]] bool for_each_record(const std::function<void(ConstBytes)>& visit) const;

    [[nodiscard]] bool close();

private:
    DbTable(std::string path, File file, TableHeader header);

    std::string path_;
    File file_;
    TableHeader header_;
};

}  // namespace zqr::reports
