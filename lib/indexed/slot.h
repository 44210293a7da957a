#pragma once

#include <utility>

#include "lib/indexed/indexed_file.h"
#include "lib/indexed/tree.h"

namespace zqr {

struct IdxSlot {
    IdxStorage storage;
    IdxCursor cursor;
    bool changing = false;
    bool has_failed = false;  // any operation since the open
};

// Runs some work as a change of the files, or as a part of the change under way. The work gives up through
// the storage. After a failure the cursor is where it was before the change.
template <typename Work>
bool idx_run_change(IdxSlot& slot, Work work) {
    if (slot.changing) {
        if (!slot.storage.failed()) work();
        return !slot.storage.failed();
    }
    IdxCursor before = slot.cursor;
    slot.changing = true;
    slot.storage.begin_change();
    if (!slot.storage.failed()) work();
    slot.changing = false;
    if (slot.storage.end_change()) return true;
    slot.cursor = std::move(before);
    return false;
}

}  // namespace zqr
