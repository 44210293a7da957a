#pragma once

// The time of day: reading it, writing it in numbered layouts, and waiting.

#include "lib/text/formatted.h"

namespace zqr {

// A reading of the clock, or a span of less than a day.
struct TimeOfDay {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int hundredths = 0;

    bool operator==(const TimeOfDay&) const = default;
};

// Only the layout that the library itself uses has a name. The others go by their codes:
//    1 to 14  "1305" to "01:05:09.04", in pairs for the 24-hour and the 12-hour clock
//   15 to 21  the same seven on the 12-hour clock with " AM" or " PM"
enum class TimeLayout { HoursMinutesSeconds = 9 };  // "13:05:09"

enum class TimeFormatError {
    None = 0,
    UnknownCode = -1,
    BadHours = -2,
    BadMinutes = -3,
    BadSeconds = -4,
    BadHundredths = -5,
};
using FormattedTime = Formatted<TimeFormatError>;

FormattedTime tim_format_time(const TimeOfDay& time, TimeLayout layout);
FormattedTime tim_format_now(TimeLayout layout);

TimeOfDay tim_get_clock();

struct ElapsedTime {
    TimeOfDay span;
    double seconds = 0.0;
};

// An end before the start lies on the next day.
ElapsedTime tim_elapsed(const TimeOfDay& start, const TimeOfDay& end);

enum class TimeRangeError { None = 0, BadHours = -1, BadMinutes = -2, BadSeconds = -3, BadHundredths = -4 };

// Waits until the span has passed or a key is pressed, which stays waiting.
TimeRangeError tim_wait_or_key(const TimeOfDay& span);

}  // namespace zqr
