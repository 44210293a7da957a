#pragma once

// The records of the .DAT file.

#include "lib/indexed/idx_record.h"
#include "lib/indexed/storage.h"

namespace zqr {

// The new record is all zeros.
int idx_alloc_record(IdxStorage& storage, const FieldLayout& layout);
void idx_free_record(IdxStorage& storage, int number, const FieldLayout& layout);

// After a failure the fields are as they were.
void idx_read_record(IdxStorage& storage, int number, IdxRecord& record);

// The bytes beyond the last field stay.
void idx_write_record(IdxStorage& storage, int number, const IdxRecord& record);

}  // namespace zqr
