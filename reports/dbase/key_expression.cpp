/*
 * Turns an index expression into a list of table fields and cuts a record's key out of those
 * fields. The fields are looked up once, in parse, so append_key only copies bytes at known
 * offsets.
 */
#include "reports/dbase/key_expression.h"

#include <algorithm>

#include "lib/text/text.h"
#include "reports/db_error.h"

namespace zqr::reports {
namespace {

constexpr char kJoin = '+';
constexpr std::size_t kMaxKeyLength = 100;

}  // namespace

std::optional<KeyExpression> KeyExpression::parse(std::string_view text, const DbTable& table) {
    KeyExpression expression(text);
    // For "TICKER+TRX_ACCT" the names end at 6 and 15, and the next start, 16, is past the size.
    // With <=, a '+' at the end or an empty text still yields an empty name to look up.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(kJoin, start), text.size());
        if (!expression.add_field(text.substr(start, end - start), table)) return std::nullopt;
        start = end + 1;
    }
    if (expression.key_length_ > kMaxKeyLength) {
        rpt_db_error(DbError::KeyTooLong, {table.path(), text});
        return std::nullopt;
    }
    return expression;
}

bool KeyExpression::add_field(std::string_view name, const DbTable& table) {
    const std::vector<DbField>& fields = table.header().fields;
    const auto field = std::ranges::find_if(
        fields, [name](const DbField& each) { return txt_equal_ignoring_case(each.name, name); });
    if (field == fields.end()) {
        rpt_db_error(DbError::UnrecognizedField, {table.path(), name});
        return false;
    }
    if (field->type != DbFieldType::Character) {
        rpt_db_error(DbError::WrongType, {table.path(), name});
        return false;
    }
    fields_.push_back(*field);
    key_length_ += field->width;
    return true;
}

// Adds exactly key_length() bytes behind what keys already holds. The record must be a whole one
// of the table given to parse.
void KeyExpression::append_key(ConstBytes record, std::vector<std::byte>& keys) const {
    for (const DbField& field : fields_) {
        const ConstBytes text = record.subspan(field.offset, field.width);
        keys.insert(keys.end(), text.begin(), text.end());
    }
}

}  // namespace zqr::reports
