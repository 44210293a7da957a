/*
 * Runs one function in process, after blanking the settings and holidays that an earlier run left
 * in memory.
 */
#include "tests/suite/suite_functions.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "lib/calendar/market_calendar.h"
#include "lib/settings/settings.h"
#include "tests/support/suite_test.h"

namespace zqr::test {

void run_function(const SuiteFunction& function) {
    settings() = {};
    day_clear_holidays();
    function.main(command_line({"T", std::to_string(function.code).c_str()}));
}

int soak_factor() {
    const char* const factor = std::getenv("ZQR_SOAK");
    // Zero, a negative number or plain text counts as 1.
    return factor == nullptr ? 1 : std::max(std::atoi(factor), 1);
}

}  // namespace zqr::test
