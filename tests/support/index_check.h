#pragma once

#include <cstddef>
#include <string_view>

namespace zqr::test {

// What a check of a pair of indexed files counted in key order 0.
struct IndexShape {
    int keys = 0;
    int depth = 0;
};

// Checks NAME.IDX from its bytes, apart from the library's code: the order of the keys, the separators, the
// sibling and parent links, and that each page is either in a tree or on the free list. Given the record
// length, it checks the same of the records in NAME.DAT.
IndexShape expect_sound_index(std::string_view name, std::size_t record_length = 0);

}  // namespace zqr::test
