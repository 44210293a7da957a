#pragma once

namespace zqr::test {

// Notices any use of the files under the current directory: opening, reading, writing and the like.
class FileWatch {
public:
    FileWatch();
    ~FileWatch();
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

    // Whether there was any since this was made, or was last asked.
    bool saw_access() const;

private:
    int descriptor_;
};

}  // namespace zqr::test
