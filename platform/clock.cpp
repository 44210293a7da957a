/*
 * Gives the local date and time to a hundredth of a second, or the fixed time, unchanged on each
 * call, while one is set.
 */
#include "platform/clock.h"

#include <ctime>

namespace zqr::platform {
namespace {

std::optional<LocalTime> fixed_time;

}  // namespace

LocalTime local_time() {
    if (fixed_time) return *fixed_time;
    constexpr int kFirstYear = 1900;
    constexpr long kNanosecondsPerHundredth = 10'000'000;
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm parts{};
    ::localtime_r(&now.tv_sec, &parts);
    // The C library counts years from 1900 and months from 0. The division drops the remainder, so
    // 129,999,999 nanoseconds give 12 hundredths.
    return {.year = kFirstYear + parts.tm_year,
            .month = parts.tm_mon + 1,
            .day = parts.tm_mday,
            .hours = parts.tm_hour,
            .minutes = parts.tm_min,
            .seconds = parts.tm_sec,
            .hundredths = static_cast<int>(now.tv_nsec / kNanosecondsPerHundredth)};
}

void set_fixed_time(std::optional<LocalTime> time) {
    fixed_time = time;
}

}  // namespace zqr::platform
