/*
 * Turns calls on an indexed file into operations on one slot, which holds the storage, the cursor
 * and a failure flag. Most calls go through read() or change(), but first_from() runs the
 * operation itself because it has to tell an absent key from a failure. What next() and previous()
 * give depends on where an earlier call left the cursor.
 */
#include "lib/indexed/indexed_file.h"

#include "lib/indexed/slot.h"

namespace zqr {

IndexedFile::IndexedFile(const FieldLayout& layout) : layout_(layout), slot_(std::make_unique<IdxSlot>()) {}
// Defaulted here, where IdxSlot is a complete type, as the unique_ptr must be able to delete it. A
// file that has been moved from has no slot left to work on.
IndexedFile::IndexedFile(IndexedFile&& other) noexcept = default;
IndexedFile& IndexedFile::operator=(IndexedFile&& other) noexcept = default;
IndexedFile::~IndexedFile() = default;

std::optional<IndexedFile> IndexedFile::open(std::string_view name, const FieldLayout& layout) {
    IndexedFile file(layout);
    file.change(IdxOp::Open, 0, name, IdxRecord(layout));
    // The result of the operation is not looked at; whether the storage is open decides.
    if (!file.slot_->storage.is_open()) return std::nullopt;
    return file;
}

std::optional<IdxEntry> IndexedFile::read(IdxOp op, int key_no, std::string_view key) {
    IdxEntry entry{std::string(key), IdxRecord(layout_)};
    if (idx_perform_op(*slot_, key_no, op, entry.key, entry.record) <= 0) return std::nullopt;
    return entry;
}

// Key and record are copies, so nothing the operation writes into them reaches the caller.
int IndexedFile::change(IdxOp op, int key_no, std::string_view key, IdxRecord record) {
    std::string key_text(key);
    return idx_perform_op(*slot_, key_no, op, key_text, record);
}

std::optional<IdxRecord> IndexedFile::get(std::string_view key, int key_no) {
    std::optional<IdxEntry> entry = read(IdxOp::Get, key_no, key);
    if (!entry) return std::nullopt;
    return std::move(entry->record);
}

std::optional<IdxEntry> IndexedFile::first(int key_no) {
    return read(IdxOp::First, key_no);
}

std::optional<IdxEntry> IndexedFile::last(int key_no) {
    return read(IdxOp::Last, key_no);
}

std::optional<IdxEntry> IndexedFile::next() {
    return read(IdxOp::Next);
}

std::optional<IdxEntry> IndexedFile::previous() {
    return read(IdxOp::Previous);
}

std::optional<IdxEntry> IndexedFile::first_from(std::string_view key, int key_no) {
    if (key.empty()) return first(key_no);
    IdxEntry entry{std::string(key), IdxRecord(layout_)};
    const int result = idx_perform_op(*slot_, key_no, IdxOp::Get, entry.key, entry.record);
    if (result == kIdxFailed) return std::nullopt;
    if (result > 0) return entry;

    // The cursor stands on the key above the absent one, which next() would pass over.
    --slot_->cursor.position;
    return next();
}

bool IndexedFile::failed() const {
    return slot_->has_failed;
}

bool IndexedFile::store(std::string_view key, const IdxRecord& record) {
    return change(IdxOp::Store, 0, key, record) > 0;
}

bool IndexedFile::add_key(std::string_view key, int key_no, const IdxRecord& record) {
    return change(IdxOp::AddKey, key_no, key, record) > 0;
}

bool IndexedFile::remove(std::string_view key) {
    // Any result but kIdxFailed counts as success here, while store() and add_key() need one above
    // 0.
    return change(IdxOp::Delete, 0, key, IdxRecord(layout_)) != kIdxFailed;
}

bool IndexedFile::remove_key(std::string_view key, int key_no) {
    return change(IdxOp::DeleteKey, key_no, key, IdxRecord(layout_)) != kIdxFailed;
}

bool IndexedFile::all_or_nothing(const std::function<bool()>& work) {
    bool given_up = false;
    const bool done = idx_run_change(*slot_, [&] {
        given_up = !work();
        if (given_up) slot_->storage.abandon();
    });
    // Work that gives up by returning false has its changes abandoned and does not count as a
    // failure. A change that fails without that marks the file, and failed() then reports it.
    if (!done && !given_up) slot_->has_failed = true;
    return done;
}

}  // namespace zqr
