#pragma once

// The pages and records of an open pair of files. What is written is held back until the change ends.
//
// The first failure of a change is shown and sticks: from then on nodes read as empty leaves, and nothing
// of the change reaches the files. So the tree operations need not test every step.

#include <string_view>

#include "lib/files/file_change.h"
#include "lib/indexed/header_page.h"
#include "lib/indexed/node_page.h"

namespace zqr {

class IdxStorage {
public:
    IdxStorage() = default;
    IdxStorage(const IdxStorage&) = delete;
    IdxStorage& operator=(const IdxStorage&) = delete;

    bool is_open() const { return key_file_.is_open(); }

    void attach(File key_file, File record_file);
    bool close();

    // The header is read anew for each change, since the same files may be open twice.
    void begin_change();
    bool end_change();

    bool failed() const { return failed_; }
    void abandon() { failed_ = true; }
    void report_damage();
    void report_full();

    const IdxHeaderPage& header() const { return header_; }
    void set_root(int key_no, int page);
    void stamp_header();

    // A page or a record, by its pool.
    void read(IdxPool pool, int number, Bytes bytes);
    void write(IdxPool pool, int number, ConstBytes bytes);

    // Take a page or record of a size from the free list or the end of the file, and give one back.
    int allocate(IdxPool pool, std::size_t size);
    void release(IdxPool pool, int number, std::size_t size);

    IdxNodePage read_node(int page);
    void write_node(const IdxNodePage& node);

private:
    FileChange& change(IdxPool pool) { return pool == IdxPool::Pages ? pages_ : records_; }
    int take_free(IdxPool pool, std::size_t size);
    int take_unused(IdxPool pool);
    void write_header();

    File key_file_;
    File record_file_;
    FileChange pages_{key_file_};
    FileChange records_{record_file_};
    IdxHeaderPage header_;
    bool failed_ = false;
};

// A failed open leaves no new file behind.
bool idx_open_files(IdxStorage& storage, std::string_view name);
bool idx_close_files(IdxStorage& storage);

// The new page is an empty leaf.
int idx_alloc_page(IdxStorage& storage);
void idx_free_page(IdxStorage& storage, int page);

}  // namespace zqr
