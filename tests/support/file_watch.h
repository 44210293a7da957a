#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace zqr::test {

// Notices any use of the files under the current directory: opening, reading, writing and the like.
class FileWatch {
public:
    FileWatch();
    ~FileWatch();
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

    // What was used since this was made, or was last asked, by paths such as "TICKERS/UPCO.DTA".
    std::set<std::string> accessed_files() const;
    bool saw_access() const { return !accessed_files().empty(); }

private:
    int descriptor_;
    std::map<int, std::filesystem::path> directories_;  // by the number of their watch
};

}  // namespace zqr::test
