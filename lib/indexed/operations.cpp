// What each operation letter does to the tree and the records.

#include "lib/indexed/records.h"
#include "lib/indexed/slot.h"

namespace zqr {
namespace {

// One call of idx_perform_op() on an open slot. Each member returns a record number, or 0.
class Operation {
public:
    // Cursor, key and record are references, so what the members fill in lands directly in the
    // slot and in the caller's variables.
    Operation(IdxSlot& slot, int key_no, std::string& key, IdxRecord& record)
        : storage_(slot.storage),
          cursor_(slot.cursor),
          tree_{slot.storage, key_no},
          key_(key),
          record_(record) {}

    int run(IdxOp op) {
        switch (op) {
        case IdxOp::Get:
        case IdxOp::Read: return read_found(search(tree_, key_));
        case IdxOp::GetNearest: return get_nearest();
        case IdxOp::First: return read_arrival(idx_first_key(tree_, cursor_));
        case IdxOp::Last: return read_arrival(idx_last_key(tree_, cursor_));
        // Next and Previous go by the cursor's leaf and ignore key_no: they stay in the key order
        // where the cursor stands.
        case IdxOp::Next: return read_arrival(idx_next_key(storage_, cursor_));
        case IdxOp::Previous: return read_arrival(idx_prev_key(storage_, cursor_));
        case IdxOp::Store: return store();
        // For Rewrite key_no carries a record number, which is why has_arguments() does not test
        // its range.
        case IdxOp::Rewrite: return write(tree_.key_no);
        case IdxOp::AddKey: return add_key();
        case IdxOp::Delete:
        case IdxOp::DeleteKey: return remove(op == IdxOp::Delete);
        default: return 0;
        }
    }

private:
    // Leaves the cursor where the search ends.
    IdxPath search(const IdxTree& tree, std::string_view key) {
        IdxPath path = idx_search_key(tree, key);
        // For an absent key this is where it would be inserted, possibly one past the last key. So
        // cursor_.key() may be used only after a search that found its key.
        cursor_ = {path.back().node, path.back().match.position};
        return path;
    }

    static bool found(const IdxPath& path) { return path.back().match.found; }

    int record_at_cursor() {
        const int number = cursor_.key().pointer;
        // A bad number is still returned, but the change has failed by then, and idx_perform_op()
        // returns kIdxFailed instead.
        if (!storage_.header().covers(IdxPool::Records, number)) storage_.report_damage();
        return number;
    }

    int read_at_cursor() {
        const int number = record_at_cursor();
        idx_read_record(storage_, number, record_);
        return number;
    }

    int read_found(const IdxPath& path) { return found(path) ? read_at_cursor() : 0; }

    int read_arrival(bool arrived) {
        if (!arrived) return 0;
        key_ = cursor_.key().text;
        return read_at_cursor();
    }

    int get_nearest() {
        const IdxPath path = search(tree_, key_);
        const auto& [leaf, match] = path.back();
        // With B, D and F in the leaf, asking for C hands back B, and asking for E hands back F.
        // The result is then 0 and the record is not read; the caller has to get the new key. In
        // an empty leaf the key stays as it was.
        if (match.last_compared > 0) key_ = idx_get_node_key(leaf, match.last_compared);
        return read_found(path);
    }

    // Number 0 takes a new record.
    int write(int number) {
        if (number == 0) number = idx_alloc_record(storage_, record_.layout());
        idx_write_record(storage_, number, record_);
        return number;
    }

    void insert(IdxPath path, const std::string& key, int number) {
        // Reporting does not stop the work. The calls below still run, and the failed change is
        // dropped at its end.
        if (std::ssize(key) > kIdxMaxKeyLength) storage_.report_full();
        idx_insert_key(tree_, idx_close_gaps(tree_, std::move(path), key), {key, number});
        // The insertion may have split the leaf, so the cursor's copy is out of date until the key
        // is searched again.
        search(tree_, key);
    }

    // A header whose counts have fallen behind would hand out pages and records that are in use.
    void check_numbers(const IdxPath& path) {
        for (const IdxPathStep& step : path) {
            const IdxPool pool = step.node.internal ? IdxPool::Pages : IdxPool::Records;
            for (const IdxNodeKey& key : step.node.keys) {
                if (key.pointer >= storage_.header().next_unused(pool)) storage_.report_damage();
            }
        }
    }

    int store() {
        IdxPath path = search(tree_, key_);
        // A key that exists keeps its record number; only the record's contents change, and the
        // tree is left alone.
        if (found(path)) return write(record_at_cursor());
        // Must come before write(0), which may raise the count it tests against. If record 40 is
        // next and a key already points to 40, this reports damage; after the raise to 41 the
        // clash would go unnoticed.
        check_numbers(path);
        const int number = write(0);
        insert(std::move(path), key_, number);
        storage_.stamp_header();
        return number;
    }

    int add_key() {
        if (!found(search({storage_, 0}, key_))) return 0;
        // Taken now, because the search in the other key order moves the cursor.
        const int number = record_at_cursor();
        // Field 1 comes from the record passed in, not from the file, so the caller must have
        // filled it.
        const std::string further_key = record_.text(1);
        if (further_key.empty()) return number;
        // A further key that is already there keeps the record it points to.
        if (IdxPath path = search(tree_, further_key); !found(path)) {
            insert(std::move(path), further_key, number);
        }
        storage_.stamp_header();
        return number;
    }

    int remove(bool with_record) {
        if (IdxPath path = search(tree_, key_); found(path)) {
            // The record number comes from the cursor, and only the layout of record_ is used.
            // Keys that other key orders hold for this record stay.
            if (with_record) idx_free_record(storage_, record_at_cursor(), record_.layout());
            idx_delete_key(tree_, std::move(path));
            // Deleting may merge the leaf away, so the cursor is set anew, to the place where the
            // key would be.
            search(tree_, key_);
        }
        storage_.stamp_header();
        return 0;
    }

    IdxStorage& storage_;
    IdxCursor& cursor_;
    IdxTree tree_;
    std::string& key_;
    IdxRecord& record_;
};

// Whether an operation has the key and the key order that it needs.
bool has_arguments(IdxOp op, int key_no, std::string_view key) {
    const bool known_order = key_no >= 0 && key_no < kIdxKeyOrders;
    switch (op) {
    case IdxOp::Close:
    case IdxOp::Next:
    case IdxOp::Previous:
    case IdxOp::Rewrite: return true;
    case IdxOp::First:
    case IdxOp::Last: return known_order;
    case IdxOp::Open: return !key.empty();
    default: return known_order && !key.empty();
    }
}

}  // namespace

int idx_perform_op(IdxSlot& slot, int key_no, IdxOp op, std::string& key, IdxRecord& record) {
    // A key from a fixed-size buffer may carry its terminator and padding; they would otherwise
    // count as part of the key. The caller's string is shortened too.
    if (const std::size_t terminator = key.find('\0'); terminator != std::string::npos) {
        key.resize(terminator);
    }
    // Opening needs a closed slot, everything else an open one. A refused call returns 0 and does
    // not count as a failure.
    if (slot.storage.is_open() == (op == IdxOp::Open) || !has_arguments(op, key_no, key)) return 0;

    // These run outside a change, since beginning one reads the header of files that are already
    // open.
    if (op == IdxOp::Open || op == IdxOp::Close) {
        slot.cursor = {};
        slot.has_failed = false;
        const bool done =
            op == IdxOp::Open ? idx_open_files(slot.storage, key) : idx_close_files(slot.storage);
        return done ? 0 : kIdxFailed;
    }
    int result = 0;
    // The result counts only if the change succeeded; a number from a failed one belongs to
    // nothing in the files.
    if (idx_run_change(slot, [&] { result = Operation(slot, key_no, key, record).run(op); })) return result;
    slot.has_failed = true;
    return kIdxFailed;
}

}  // namespace zqr
