#pragma once

// A dBASE III index (.NDX): a header page and a B-tree of pages. The leaves hold the keys with their record
// numbers. An inner page holds the highest key under each of its children but the last.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "lib/files/bytes.h"

namespace zqr::reports {

enum class Unique : bool { No, Yes };

struct IndexHeader {
    std::string_view expression;
    std::size_t key_length = 0;
    Unique unique = Unique::No;
};

struct IndexEntry {
    ConstBytes key;
    std::uint32_t record = 0;  // from 1
};

// The whole file, for entries in the order of their keys.
std::vector<Page> db_encode_index(const IndexHeader& header, std::span<const IndexEntry> entries);

}  // namespace zqr::reports
