#pragma once

// The start of a dBASE III table (.DBF): a fixed part, a descriptor for each field, and an end mark. The
// records follow, all of one length: a deletion mark and then the fields as texts of their full width.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "lib/calendar/day_number.h"
#include "lib/files/bytes.h"

namespace zqr::reports {

enum class DbFieldType : char { Character = 'C', Numeric = 'N' };

// A field as a new table declares it.
struct DbFieldDesc {
    std::string_view name;
    DbFieldType type = DbFieldType::Character;
    std::uint8_t width = 0;
    std::uint8_t decimals = 0;
};

// A field as a table's records hold it.
struct DbField {
    std::string name;
    DbFieldType type = DbFieldType::Character;
    std::size_t offset = 0;
    std::size_t width = 0;
};

struct TableHeader {
    std::uint32_t record_count = 0;
    std::size_t length = 0;  // where the first record starts
    std::size_t record_length = 0;
    std::vector<DbField> fields;
};

inline constexpr std::size_t kMaxTableHeaderLength = 0xFFFF;

// Nothing unless the start of a file holds a whole header that agrees with itself.
std::optional<TableHeader> db_decode_table_header(ConstBytes start);

// The whole file of a table without records.
std::vector<std::byte> db_encode_empty_table(std::span<const DbFieldDesc> fields, DayNumber last_update);

}  // namespace zqr::reports
