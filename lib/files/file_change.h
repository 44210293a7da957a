#pragma once

#include <map>
#include <span>
#include <vector>

#include "lib/files/file_access.h"

namespace zqr {

// A change of several pages of a file that is made whole or not at all. Writes are held in memory, where
// reads see them, until commit(). A change that is never committed leaves the file untouched.
class FileChange {
public:
    explicit FileChange(File& file) : file_(&file) {}

    // As fil_read_record() and fil_write_record(). All records of one change have the same size.
    bool read(int n, Bytes record) const;
    void write(int n, ConstBytes record);

    bool empty() const { return records_.empty(); }
    void discard() { records_.clear(); }

    // Writes the change. When a write fails, what was written is taken back and the error is shown.
    [[nodiscard]] bool commit();

    // The same for changes to several files that belong together.
    [[nodiscard]] static bool commit_together(std::span<FileChange* const> changes);

private:
    File* file_;
    std::map<int, std::vector<std::byte>> records_;
};

}  // namespace zqr
