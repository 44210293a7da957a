/*
 * Sets up a temporary current directory and resets state that the whole process shares, such as
 * the settings, the clock and the holidays, so that one test does not see what another left. The
 * destructor frees the clock and removes the directory, while the settings stay until the next
 * Sandbox replaces them.
 */
#include "tests/support/sandbox.h"

#include <cstdlib>

#include "lib/calendar/market_calendar.h"
#include "lib/commission/commission.h"
#include "lib/files/file_access.h"
#include "lib/settings/settings.h"
#include "platform/clock.h"

namespace zqr::test {

namespace fs = std::filesystem;

fs::path bin_directory() {
    return ZQR_BIN_DIR;
}

fs::path source_directory() {
    return ZQR_SOURCE_DIR;
}

Sandbox::Sandbox() : previous_directory_(fs::current_path()) {
    std::string name = fs::temp_directory_path() / "zqr-XXXXXX";
    // mkdtemp replaces the six X's in place, so name must be writable.
    if (::mkdtemp(name.data()) == nullptr) std::abort();
    directory_ = name;
    fs::current_path(directory_);

    settings() = prm_standard_settings();
    settings().market_date = kMarketDate;
    // The list comes from the fresh settings, and relative paths fall into the new current
    // directory, so both have to be in place by now.
    for (const std::string& directory : settings().directories) platform::make_directory(directory);
    for (const fs::directory_entry& built : fs::directory_iterator(bin_directory())) {
        // Copies, since tests damage them.
        if (built.path().extension() == ".MSG") fs::copy_file(built, built.path().filename());
    }

    const CalendarDate today = day_to_date(kMarketDate);
    platform::set_fixed_time({{today.year, today.month, today.day, 13, 5, 9}});
    day_clear_holidays();
    com_free_tables();
}

Sandbox::~Sandbox() {
    platform::set_fixed_time(std::nullopt);
    // The process leaves the directory before it is removed.
    fs::current_path(previous_directory_);
    fs::remove_all(directory_);
}

void write_settings_file() {
    SettingsPage page{};
    prm_encode_settings_page(settings(), page);
    if (!fil_write_start(kSettingsFileName, page, OldTail::Cut)) std::abort();
}

}  // namespace zqr::test
