#include "lib/files/file_change.h"

#include <algorithm>
#include <array>
#include <functional>
#include <tuple>

namespace zqr {
namespace {

// One write of a commit, with what it takes to undo it.
struct Write {
    File* file = nullptr;
    std::int64_t offset = 0;
    ConstBytes bytes;
    std::int64_t old_file_size = 0;
    std::vector<std::byte> old_bytes;

    bool grows_file() const { return offset + std::ssize(bytes) > old_file_size; }

    SysError perform() {
        old_bytes.resize(std::clamp<std::int64_t>(old_file_size - offset, 0, std::ssize(bytes)));
        const platform::ReadResult read = file->read_at(offset, old_bytes);
        old_bytes.resize(read.count);
        return read.error != SysError::None ? read.error : file->write_at(offset, bytes);
    }

    // If this fails too, nothing more can be done.
    void undo() const {
        if (!old_bytes.empty()) std::ignore = file->write_at(offset, old_bytes);
        if (grows_file()) std::ignore = file->resize(old_file_size);
    }
};

bool perform_all(std::span<Write> writes) {
    for (std::size_t done = 0; done < writes.size(); ++done) {
        const SysError error = writes[done].perform();
        if (error == SysError::None) continue;
        for (const Write& write : writes.first(done + 1)) write.undo();
        fil_show_write_error(error);  // only now, for the program may end while the window waits
        return false;
    }
    return true;
}

}  // namespace

bool FileChange::read(int n, Bytes record) const {
    const auto held = records_.find(n);
    if (held == records_.end()) return fil_read_record(*file_, n, record);
    std::ranges::copy(ConstBytes(held->second).first(record.size()), record.begin());
    return true;
}

void FileChange::write(int n, ConstBytes record) {
    records_[n].assign(record.begin(), record.end());
}

bool FileChange::commit() {
    return commit_together(std::array{this});
}

bool FileChange::commit_together(std::span<FileChange* const> changes) {
    std::vector<Write> writes;
    for (const FileChange* change : changes) {
        const std::int64_t file_size = change->file_->size();
        for (const auto& [n, bytes] : change->records_) {
            writes.push_back({change->file_, (n - 1) * std::ssize(bytes), bytes, file_size});
        }
    }
    // A full disk stops the writes that make a file grow, so they go first, while nothing old has changed.
    std::stable_partition(writes.begin(), writes.end(), std::mem_fn(&Write::grows_file));

    const bool written = perform_all(writes);
    for (FileChange* change : changes) change->discard();
    return written;
}

}  // namespace zqr
