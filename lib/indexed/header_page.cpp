/*
 * Reads and writes the fields of the header page at fixed byte offsets: the stamps, the counters
 * and free lists of the two pools, the tree roots and the signature. The setters change the page
 * in memory alone, so the caller has to write it back to the file.
 */
#include "lib/indexed/header_page.h"

#include "lib/calendar/date_layouts.h"
#include "lib/calendar/time_of_day.h"

namespace zqr {
namespace {

namespace header {
constexpr std::size_t kUseDate = 0, kUseTime = 10, kNextPage = 18, kFreePage = 20, kNextRecord = 22,
                      kFreeRecord = 24, kRoots = 28, kSignature = 108, kCreationDate = 114;
constexpr std::size_t kStampWidth = 8;
}  // namespace header

constexpr std::string_view kSignatureBytes = "\xF6\xB7\xDB\x9A\xC6\xFB";

constexpr std::size_t next_unused_offset(IdxPool pool) {
    return pool == IdxPool::Pages ? header::kNextPage : header::kNextRecord;
}

constexpr std::size_t first_free_offset(IdxPool pool) {
    return pool == IdxPool::Pages ? header::kFreePage : header::kFreeRecord;
}

constexpr std::size_t root_offset(int key_no) {
    // Roots are two-byte words from byte 28 on, so key order 3 has its root at 28 + 2 * 3 = 34.
    // The signature at 108 leaves room for 40 of them, numbers 0 to 39.
    return header::kRoots + sizeof(std::uint16_t) * key_no;
}

void put_today(Page& bytes, std::size_t offset) {
    fil_put_padded_text(bytes, offset, header::kStampWidth, day_format_today(DateLayout::MonthDayYear).text);
}

}  // namespace

IdxHeaderPage IdxHeaderPage::make_new() {
    // The page starts out zeroed, so both free lists are empty and no key order has a root. The
    // date and time of last use stay unset until stamp() is called.
    IdxHeaderPage page;
    page.set_next_unused(IdxPool::Pages, kIdxFirstNodePage);
    page.set_next_unused(IdxPool::Records, kIdxFirstRecord);
    fil_put_text(page.bytes, header::kSignature, kSignatureBytes);
    put_today(page.bytes, header::kCreationDate);
    return page;
}

bool IdxHeaderPage::has_signature() const {
    return fil_get_text(bytes, header::kSignature, kSignatureBytes.size()) == kSignatureBytes;
}

void IdxHeaderPage::stamp() {
    put_today(bytes, header::kUseDate);
    fil_put_padded_text(bytes, header::kUseTime, header::kStampWidth,
                        tim_format_now(TimeLayout::HoursMinutesSeconds).text);
}

int IdxHeaderPage::next_unused(IdxPool pool) const {
    return fil_get_word(bytes, next_unused_offset(pool));
}

void IdxHeaderPage::set_next_unused(IdxPool pool, int number) {
    fil_put_word(bytes, next_unused_offset(pool), number);
}

int IdxHeaderPage::first_free(IdxPool pool) const {
    return fil_get_word(bytes, first_free_offset(pool));
}

void IdxHeaderPage::set_first_free(IdxPool pool, int number) {
    fil_put_word(bytes, first_free_offset(pool), number);
}

bool IdxHeaderPage::covers(IdxPool pool, int number) const {
    // With 5 as the next unused page, pages 2 to 4 are covered, even if they have been freed
    // since. 0 is outside either pool.
    return number >= idx_first_number(pool) && number < next_unused(pool);
}

int IdxHeaderPage::root(int key_no) const {
    return fil_get_word(bytes, root_offset(key_no));
}

void IdxHeaderPage::set_root(int key_no, int page) {
    fil_put_word(bytes, root_offset(key_no), page);
}

}  // namespace zqr
