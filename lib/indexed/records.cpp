/*
 * Moves records between the .DAT file and the fields of an IdxRecord, by way of an image of the
 * whole record that is read and written through the storage, so every write belongs to the change
 * under way.
 */
#include "lib/indexed/records.h"

#include <algorithm>
#include <vector>

namespace zqr {
namespace {

std::vector<std::byte> read_image(IdxStorage& storage, int number, const FieldLayout& layout) {
    std::vector<std::byte> image(layout.record_length);
    storage.read(IdxPool::Records, number, image);
    return image;
}

// The bounds have one entry more than there are fields: 0, 10 and 25 describe two fields, the
// second starting at bounds[1], which is 10.
int field_count(const FieldLayout& layout) {
    return static_cast<int>(layout.bounds.size()) - 1;
}

void idx_get_field(ConstBytes image, int n, IdxRecord& record) {
    const Bytes field = record.field(n);
    std::ranges::copy(image.subspan(record.layout().bounds[n - 1], field.size()), field.begin());
}

void idx_put_field(Bytes image, int n, const IdxRecord& record) {
    std::ranges::copy(record.field(n), image.begin() + record.layout().bounds[n - 1]);
}

}  // namespace

int idx_alloc_record(IdxStorage& storage, const FieldLayout& layout) {
    return storage.allocate(IdxPool::Records, layout.record_length);
}

void idx_free_record(IdxStorage& storage, int number, const FieldLayout& layout) {
    storage.release(IdxPool::Records, number, layout.record_length);
}

void idx_read_record(IdxStorage& storage, int number, IdxRecord& record) {
    const std::vector<std::byte> image = read_image(storage, number, record.layout());
    // A failed read leaves an image of zeros, and copying that would wipe the caller's fields.
    if (storage.failed()) return;
    for (int n = 1; n <= field_count(record.layout()); ++n) idx_get_field(image, n, record);
}

void idx_write_record(IdxStorage& storage, int number, const IdxRecord& record) {
    // The old image is read first so that bytes no field covers are written back unchanged.
    std::vector<std::byte> image = read_image(storage, number, record.layout());
    for (int n = 1; n <= field_count(record.layout()); ++n) idx_put_field(image, n, record);
    storage.write(IdxPool::Records, number, image);
}

}  // namespace zqr
