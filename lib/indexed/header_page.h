#pragma once

// Page 1 of a .IDX file: where the trees begin, and which pages and records are free.

#include "lib/files/bytes.h"

namespace zqr {

inline constexpr int kIdxHeaderPageNumber = 1;
inline constexpr int kIdxFirstNodePage = 2;
inline constexpr int kIdxFirstRecord = 1;

// The two kinds of numbers that the header hands out.
enum class IdxPool { Pages, Records };

// Keeps the whole page, so that bytes which other programs put there survive.
struct IdxHeaderPage {
    Page bytes{};

    // The header of a file without keys, created today.
    static IdxHeaderPage make_new();

    bool has_signature() const;

    // Notes today's date and the time as those of the last use.
    void stamp();

    int next_unused(IdxPool pool) const;
    void set_next_unused(IdxPool pool, int number);

    // The head of the free list; 0 when it is empty.
    int first_free(IdxPool pool) const;
    void set_first_free(IdxPool pool, int number);

    // Whether a number has ever been handed out.
    bool covers(IdxPool pool, int number) const;

    // 0 while the key order has no page.
    int root(int key_no) const;
    void set_root(int key_no, int page);
};

// The lowest number that a pool hands out.
constexpr int idx_first_number(IdxPool pool) {
    return pool == IdxPool::Pages ? kIdxFirstNodePage : kIdxFirstRecord;
}

}  // namespace zqr
