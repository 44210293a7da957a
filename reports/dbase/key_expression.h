#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/dbase/table.h"

namespace zqr::reports {

// Character fields joined by '+', such as "TICKER+TRX_ACCT". A record's key is their texts one after the
// other, each of its full width.
class KeyExpression {
public:
    // Nothing, after the database error window, unless the table has the fields and the key is short enough.
    static std::optional<KeyExpression> parse(std::string_view text, const DbTable& table);

    const std::string& text() const { return text_; }
    std::size_t key_length() const { return key_length_; }

    void append_key(ConstBytes record, std::vector<std::byte>& keys) const;

private:
    explicit KeyExpression(std::string_view text) : text_(text) {}

    bool add_field(std::string_view name, const DbTable& table);

    std::string text_;
    std::vector<DbField> fields_;
    std::size_t key_length_ = 0;
};

}  // namespace zqr::reports
