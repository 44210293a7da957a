#include "tests/support/file_watch.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <filesystem>

namespace zqr::test {

FileWatch::FileWatch() : descriptor_(inotify_init1(IN_NONBLOCK)) {
    const auto watch = [this](const char* directory) {
        EXPECT_GE(inotify_add_watch(descriptor_, directory, IN_ALL_EVENTS), 0) << directory;
    };
    watch(".");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(".")) {
        if (entry.is_directory()) watch(entry.path().c_str());
    }
    saw_access();  // forgets the walk's own
}

FileWatch::~FileWatch() {
    close(descriptor_);
}

bool FileWatch::saw_access() const {
    std::array<char, 4096> events{};
    bool any = false;
    while (read(descriptor_, events.data(), events.size()) > 0) any = true;
    return any;
}

}  // namespace zqr::test
