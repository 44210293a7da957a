#pragma once

#include <optional>

namespace zqr::platform {

// The system's date and time of day, in the local time zone.
struct LocalTime {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int hundredths = 0;
};

LocalTime local_time();

// Stops the clock at a given time, for tests; nullopt lets it run again.
void set_fixed_time(std::optional<LocalTime> time);

}  // namespace zqr::platform
