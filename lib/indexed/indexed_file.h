#pragma once

// Indexed files: fixed-length records in NAME.DAT, and up to 11 key orders over them in NAME.IDX, each a
// B+-tree of texts. Every change is made whole or not at all, and is in the files when its call returns.
// Failures and damage are shown in the file error window.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "lib/indexed/idx_record.h"

namespace zqr {

inline constexpr int kIdxKeyOrders = 11;

// A longer key is refused, since the half of a split page might have no room for it.
inline constexpr int kIdxMaxKeyLength = 64;

enum class IdxOp : char {
    Open = 'O',  // the key is the name without extension; missing files are created
    Close = 'C',
    Get = 'G',
    Read = 'R',        // the same as Get
    GetNearest = 'Y',  // as Get; an absent key is replaced by one of its neighbours
    First = 'F',
    Last = 'L',
    Next = 'N',
    Previous = 'P',
    Store = 'S',
    Rewrite = 'U',    // key_no is the record number, 0 for a new record; no key changes
    AddKey = 'Q',     // makes field 1 a key in key_no of the record that has the key in key order 0
    Delete = 'D',     // the key and its record
    DeleteKey = 'Z',  // the key alone
};

// What idx_perform_op() returns for an error. Otherwise it returns a record number, or 0.
inline constexpr int kIdxFailed = -1;

// The state of one open pair of files: the files and the cursor that Next and Previous move.
struct IdxSlot;

// The one entry point for all operations. Those that read fill the key and the record.
int idx_perform_op(IdxSlot& slot, int key_no, IdxOp op, std::string& key, IdxRecord& record);

// A record with the key that led to it.
struct IdxEntry {
    std::string key;
    IdxRecord record;
};

// An open indexed file, which closes when it goes out of scope.
//
//     for (auto entry = file.first(); entry; entry = file.next()) ...
class IndexedFile {
public:
    // Creates missing files. Nothing after a failure.
    static std::optional<IndexedFile> open(std::string_view name, const FieldLayout& layout);

    IndexedFile(IndexedFile&& other) noexcept;
    IndexedFile& operator=(IndexedFile&& other) noexcept;
    ~IndexedFile();

    // Reading gives nothing when there is no such record, and after an error. Each call, and each change,
    // moves the cursor that next() and previous() go on from.
    std::optional<IdxRecord> get(std::string_view key, int key_no = 0);
    std::optional<IdxEntry> first(int key_no = 0);
    std::optional<IdxEntry> last(int key_no = 0);
    std::optional<IdxEntry> next();
    std::optional<IdxEntry> previous();

    // A key's entry or, when it is absent, the one that would follow it.
    std::optional<IdxEntry> first_from(std::string_view key, int key_no = 0);

    // Whether any operation has failed since the file was opened: what tells a walk that broke off
    // from one that reached the end.
    bool failed() const;

    // Changing. Deleting an absent key is no failure.
    [[nodiscard]] bool store(std::string_view key, const IdxRecord& record);
    [[nodiscard]] bool add_key(std::string_view key, int key_no, const IdxRecord& record);
    [[nodiscard]] bool remove(std::string_view key);
    [[nodiscard]] bool remove_key(std::string_view key, int key_no);

    // Makes all the changes of a piece of work one change. None of them reaches the files when the work
    // returns false or one of its operations fails. Calls may nest; the outermost one commits.
    [[nodiscard]] bool all_or_nothing(const std::function<bool()>& work);

    // For the rarer operations, through idx_perform_op().
    IdxSlot& slot() { return *slot_; }

private:
    explicit IndexedFile(const FieldLayout& layout);

    std::optional<IdxEntry> read(IdxOp op, int key_no = 0, std::string_view key = {});
    int change(IdxOp op, int key_no, std::string_view key, IdxRecord record);

    FieldLayout layout_;
    std::unique_ptr<IdxSlot> slot_;
};

// --- Whole pairs of files, which must not be open

// Whether NAME.IDX exists.
bool idx_exists(std::string_view name);

// Missing files are no failure.
[[nodiscard]] bool idx_delete_files(std::string_view name);

// Puts a finished work pair in another pair's place. After a failure that pair is as it was.
[[nodiscard]] bool idx_replace_files(std::string_view work_name, std::string_view name);

}  // namespace zqr
