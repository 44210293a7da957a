/*
 * Reads a directory tree into a map from relative path to bytes, and later brings the current
 * directory back to such a map.
 */
#include "tests/support/snapshot.h"

#include <filesystem>
#include <fstream>

#include "tests/support/suite_test.h"

namespace zqr::test {

namespace fs = std::filesystem;

Snapshot take_snapshot(const std::string& directory) {
    Snapshot snapshot;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(directory)) {
        if (!entry.is_regular_file()) continue;
        std::string& bytes = snapshot[entry.path().lexically_relative(directory)];
        bytes.resize(entry.file_size());
        std::ifstream(entry.path(), std::ios::binary).read(bytes.data(), std::ssize(bytes));
    }
    return snapshot;
}

void restore(const Snapshot& snapshot) {
    // The comparison covers the whole current directory, so the snapshot must have been taken of
    // that too.
    Snapshot present = take_snapshot();
    for (const auto& [path, bytes] : snapshot) {
        // Taking each wanted file out of present leaves there just the files that the snapshot
        // lacks. Unchanged files are not rewritten.
        const auto file = present.extract(path);
        if (!file || file.mapped() != bytes) write_file(path, bytes);
    }
    for (const auto& [path, bytes] : present) fs::remove(path);
}

}  // namespace zqr::test
