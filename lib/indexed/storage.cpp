/*
 * Gives the tree and record code numbered pages and records, and gathers its writes until the
 * change ends. A change begins by reading the header, whose free lists and counts then decide
 * which numbers are handed out, and ends by committing both files together or dropping everything.
 * A failure only sets a flag, so calls go on running on zeroed data until end_change() clears it.
 */
#include "lib/indexed/storage.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>
#include <vector>

namespace zqr {
namespace {

// Other programs read page and record numbers as signed words.
constexpr int kHighestNumber = std::numeric_limits<std::int16_t>::max();

// A free page or record is all zeros but for the link to the next free one.
constexpr std::size_t kFreeLink = 0, kFreeLinkSize = 2;

bool is_free(ConstBytes bytes) {
    return std::ranges::all_of(bytes.subspan(kFreeLinkSize), [](std::byte b) { return b == std::byte{0}; });
}

}  // namespace

void IdxStorage::attach(File key_file, File record_file) {
    key_file_ = std::move(key_file);
    record_file_ = std::move(record_file);
}

bool IdxStorage::close() {
    // Closed in a statement of its own, so that a failure here does not keep the record file from
    // being closed.
    const bool keys_closed = fil_close_checked(key_file_);
    return fil_close_checked(record_file_) && keys_closed;
}

void IdxStorage::begin_change() {
    if (!pages_.read(kIdxHeaderPageNumber, header_.bytes) || !header_.has_signature()) report_damage();
}

bool IdxStorage::end_change() {
    // The flag is cleared for the next change even as it is tested, and after a failure the commit
    // is not attempted.
    const bool done =
        !std::exchange(failed_, false) && FileChange::commit_together(std::array{&records_, &pages_});
    records_.discard();
    pages_.discard();
    return done;
}

void IdxStorage::report_damage() {
    // Only the first failure of a change opens a window; those that follow from it stay silent.
    if (!std::exchange(failed_, true)) fil_show_damage_error();
}

void IdxStorage::report_full() {
    if (!std::exchange(failed_, true)) {
        fil_show_error_box(FileErrorKind::Write, "FILE ACCESS ERROR - FILE IS FULL");
    }
}

void IdxStorage::set_root(int key_no, int page) {
    header_.set_root(key_no, page);
    write_header();
}

void IdxStorage::stamp_header() {
    header_.stamp();
    write_header();
}

void IdxStorage::write_header() {
    // The header goes into the same change as the nodes, so a new root or count is committed only
    // together with them. After a failure the copy in memory is stale until begin_change() reads
    // it again.
    pages_.write(kIdxHeaderPageNumber, header_.bytes);
}

void IdxStorage::read(IdxPool pool, int number, Bytes bytes) {
    if (!failed_ && header_.covers(pool, number) && change(pool).read(number, bytes)) return;
    // Also reached when the change has failed already; the caller then gets zeros, which decode as
    // an empty leaf.
    report_damage();
    std::ranges::fill(bytes, std::byte{0});
}

void IdxStorage::write(IdxPool pool, int number, ConstBytes bytes) {
    if (header_.covers(pool, number)) {
        change(pool).write(number, bytes);
    } else {
        report_damage();
    }
}

int IdxStorage::allocate(IdxPool pool, std::size_t size) {
    const int number = header_.first_free(pool) > 0 ? take_free(pool, size) : take_unused(pool);
    // The header has moved on before the write below, which asks it whether the number is covered.
    write_header();
    write(pool, number, std::vector<std::byte>(size));
    return number;
}

int IdxStorage::take_free(IdxPool pool, std::size_t size) {
    const int number = header_.first_free(pool);
    std::vector<std::byte> bytes(size);
    read(pool, number, bytes);
    // If the list starts at 7 and record 7 links to 4, then 7 is handed out and the list starts at
    // 4. A link of 0 ends the list.
    const int next = fil_get_word(bytes, kFreeLink);

    // A damaged list must not hand out what is in use.
    if (!is_free(bytes) || next == number) report_damage();
    header_.set_first_free(pool, next);
    return number;
}

int IdxStorage::take_unused(IdxPool pool) {
    const int number = header_.next_unused(pool);
    // 32767 is the last number handed out.
    if (number > kHighestNumber) {
        report_full();
    } else {
        header_.set_next_unused(pool, number + 1);
    }
    return number;
}

void IdxStorage::release(IdxPool pool, int number, std::size_t size) {
    std::vector<std::byte> bytes(size);
    // The old head must be saved in the link before it is replaced. The size has to be that of the
    // whole page or record, since take_free() refuses one with other bytes left in it.
    fil_put_word(bytes, kFreeLink, header_.first_free(pool));
    write(pool, number, bytes);
    header_.set_first_free(pool, number);
    write_header();
}

IdxNodePage IdxStorage::read_node(int page) {
    Page bytes;
    read(IdxPool::Pages, page, bytes);
    if (std::optional<IdxNodePage> node = idx_decode_node(page, bytes)) return std::move(*node);
    report_damage();
    // An empty leaf without links, on which walks and descents come to an end.
    return {};
}

void IdxStorage::write_node(const IdxNodePage& node) {
    if (const std::optional<Page> bytes = idx_encode_node(node)) {
        write(IdxPool::Pages, node.number, *bytes);
    } else {
        report_damage();
    }
}

int idx_alloc_page(IdxStorage& storage) {
    // The zeros that allocate() writes are a valid node: type 0 is a leaf, and its count is 0.
    return storage.allocate(IdxPool::Pages, kPageSize);
}

void idx_free_page(IdxStorage& storage, int page) {
    storage.release(IdxPool::Pages, page, kPageSize);
}

}  // namespace zqr
