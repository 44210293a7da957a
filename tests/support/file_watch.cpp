/*
 * Watches the current directory and each directory found below it with inotify. Asking for the
 * accessed files drains the waiting events and turns them into paths, so every use is told once.
 * saw_access() drains them too, and the names are then lost.
 */
#include "tests/support/file_watch.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <filesystem>

namespace zqr::test {

FileWatch::FileWatch() : descriptor_(inotify_init1(IN_NONBLOCK)) {
    const auto watch = [this](const char* directory) {
        const int number = inotify_add_watch(descriptor_, directory, IN_ALL_EVENTS);
        EXPECT_GE(number, 0) << directory;
        directories_[number] = directory;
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

std::set<std::string> FileWatch::accessed_files() const {
    std::set<std::string> paths;
    alignas(inotify_event) std::array<char, 4096> events{};
    // The descriptor does not block, so read() returns -1 when no event is left, and the loop
    // ends.
    for (ssize_t size = 0; (size = read(descriptor_, events.data(), events.size())) > 0;) {
        for (const char* next = events.data(); next < events.data() + size;) {
            const auto& event = *reinterpret_cast<const inotify_event*>(next);
            next += sizeof(event) + event.len;
            // This event belongs to no watch and carries the number -1, for which at() would
            // throw.
            if (event.mask == IN_Q_OVERFLOW) {
                ADD_FAILURE() << "The files were used too often to keep track.";
            } else {
                paths.insert(
                    (directories_.at(event.wd) / (event.len > 0 ? event.name : "")).lexically_normal());
            }
        }
    }
    return paths;
}

}  // namespace zqr::test
