#include "tests/suite/suite_functions.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "lib/calendar/market_calendar.h"
#include "lib/settings/settings.h"

namespace zqr::test {

void run_function(const SuiteFunction& function) {
    settings() = {};
    day_clear_holidays();
    const std::string code = std::to_string(function.code);
    const std::array arguments{"PROGRAM", "T", code.c_str()};
    function.main(CommandLine(arguments.size(), arguments.data()));
}

int soak_factor() {
    const char* const factor = std::getenv("ZQR_SOAK");
    return factor == nullptr ? 1 : std::max(std::atoi(factor), 1);
}

}  // namespace zqr::test
