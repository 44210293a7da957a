#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "reports/dbase/index_pages.h"
#include "reports/dbase/key_expression.h"
#include "reports/dbase/table.h"

namespace zqr::reports {

// An index file in the making. A failure is shown in the database error window and then returned.
class DbIndex {
public:
    // Replaces a file of that name, unless the expression does not fit the table, which must outlive this.
    static std::optional<DbIndex> create(const DbTable& table, const std::string& path,
                                         std::string_view expression, Unique unique);

    // Keys are ordered by their bytes, and equal ones by record. A unique index has the first of them only.
    // A failure deletes the file, since a part of an index would hide records without notice.
    [[nodiscard]] bool rebuild();

    [[nodiscard]] bool close();

private:
    DbIndex(const DbTable& table, std::string path, File file, KeyExpression expression, Unique unique);

    const DbTable* table_;
    std::string path_;
    File file_;
    KeyExpression expression_;
    Unique unique_;
};

}  // namespace zqr::reports
