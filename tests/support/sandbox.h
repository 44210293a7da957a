#pragma once

#include <filesystem>

#include "lib/calendar/day_number.h"
#include "platform/memory_console.h"

namespace zqr::test {

// Where the build puts the programs and the message files, and where the sources are.
std::filesystem::path bin_directory();
std::filesystem::path source_directory();

// The market date of a new sandbox, Wednesday 15 March 1995. Its clock stands at 13:05:09 on that day.
inline constexpr DayNumber kMarketDate = 5553;

// A program's world, fresh for as long as this exists: a temporary current directory with the standard
// settings, the empty data directories and the message files, the in-memory console and a stopped clock.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    platform::MemoryConsole console;

private:
    std::filesystem::path previous_directory_;
    std::filesystem::path directory_;
};

// Writes settings() to the settings file, for a real program to read.
void write_settings_file();

}  // namespace zqr::test
