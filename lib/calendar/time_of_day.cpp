/*
 * Writes times of day by numbered layouts, measures the span between two of them and waits out a
 * span unless a key comes first. Formatting and waiting put their input through the same range
 * check before anything else, each with its own error type, while the elapsed time takes its two
 * readings as they are. Spans are reckoned in whole hundredths of a second, so no fraction is lost
 * on the way. No state is kept between calls.
 */
#include "lib/calendar/time_of_day.h"

#include <array>
#include <chrono>
#include <string_view>
#include <thread>

#include "lib/screen/keyboard.h"
#include "lib/text/text.h"
#include "platform/clock.h"

namespace zqr {
namespace {

constexpr int kHoursPerDay = 24, kNoon = 12, kMinutesPerHour = 60, kSecondsPerMinute = 60;
constexpr int kHundredthsPerSecond = 100;

using Hundredths = std::chrono::duration<std::int64_t, std::centi>;
constexpr Hundredths kKeyPollInterval{1};

// The layouts from code 1 on. These letters stand for the parts of the time, and every other character
// for itself:   H 13   I 01   M 05   S 09   h 04   p PM
// clang-format off
constexpr std::array<std::string_view, 21> kTimeLayouts{
    "HM",   "IM",    "HMS",    "IMS",   "HMSh",    "IMSh",                             //  1
    "H:M",  "I:M",   "H:M:S",  "I:M:S", "H:M:S:h", "I:M:S:h",   "H:M:S.h", "I:M:S.h",  //  7
    "IM p", "IMS p", "IMSh p", "I:M p", "I:M:S p", "I:M:S:h p", "I:M:S.h p",           // 15
};
// clang-format on

std::string part_text(char letter, const TimeOfDay& time) {
    switch (letter) {
    case 'H': return txt_printf("%02d", time.hours);
    case 'I': return txt_printf("%02d", time.hours > kNoon ? time.hours - kNoon : time.hours);
    case 'M': return txt_printf("%02d", time.minutes);
    case 'S': return txt_printf("%02d", time.seconds);
    case 'h': return txt_printf("%02d", time.hundredths);
    case 'p': return time.hours < kNoon ? "AM" : "PM";
    default: return {letter};
    }
}

// The first part that is out of range, as an Error.
template <typename Error>
Error check_parts(const TimeOfDay& time) {
    // The limit itself is outside, so 23 is the last hour and 24 is refused. The two error types
    // number their members differently, BadHours being -2 in one and -1 in the other, so they must
    // share the names and not the values.
    const auto outside = [](int part, int limit) { return part < 0 || part >= limit; };
    if (outside(time.hours, kHoursPerDay)) return Error::BadHours;
    if (outside(time.minutes, kMinutesPerHour)) return Error::BadMinutes;
    if (outside(time.seconds, kSecondsPerMinute)) return Error::BadSeconds;
    if (outside(time.hundredths, kHundredthsPerSecond)) return Error::BadHundredths;
    return Error::None;
}

Hundredths since_midnight(const TimeOfDay& time) {
    return std::chrono::hours(time.hours) + std::chrono::minutes(time.minutes) +
           std::chrono::seconds(time.seconds) + Hundredths(time.hundredths);
}

}  // namespace

FormattedTime tim_format_time(const TimeOfDay& time, TimeLayout layout) {
    const int code = static_cast<int>(layout);
    // Any number can be cast to TimeLayout, so the code is checked before it serves as an index.
    // Codes start at 1 and the array at 0: code 9 picks element 8, "H:M:S".
    if (code < 1 || code > std::ssize(kTimeLayouts)) return {.error = TimeFormatError::UnknownCode};

    FormattedTime result{.error = check_parts<TimeFormatError>(time)};
    if (result.error != TimeFormatError::None) return result;
    for (const char letter : kTimeLayouts[code - 1]) result.text += part_text(letter, time);
    return result;
}

FormattedTime tim_format_now(TimeLayout layout) {
    return tim_format_time(tim_get_clock(), layout);
}

TimeOfDay tim_get_clock() {
    const platform::LocalTime now = platform::local_time();
    return {now.hours, now.minutes, now.seconds, now.hundredths};
}

ElapsedTime tim_elapsed(const TimeOfDay& start, const TimeOfDay& end) {
    Hundredths span = since_midnight(end) - since_midnight(start);
    // From 23:59 to 00:01 the difference is -8,628,000 hundredths, and a day of 8,640,000 makes it
    // 12,000, which is two minutes. Equal times give zero, not a full day.
    if (span < Hundredths::zero()) span += std::chrono::days(1);

    const std::chrono::hh_mm_ss parts(span);
    return {.span = {.hours = static_cast<int>(parts.hours().count()),
                     .minutes = static_cast<int>(parts.minutes().count()),
                     .seconds = static_cast<int>(parts.seconds().count()),
                     .hundredths = static_cast<int>(parts.subseconds().count())},
            .seconds = std::chrono::duration<double>(span).count()};
}

TimeRangeError tim_wait_or_key(const TimeOfDay& span) {
    const auto error = check_parts<TimeRangeError>(span);
    if (error != TimeRangeError::None) return error;

    // The steady clock goes on when the time of day is set back or stopped.
    const auto end = std::chrono::steady_clock::now() + since_midnight(span);
    // The time is tested first, so a zero span returns without a look at the keyboard. The result
    // is None whether the time ran out or a key came.
    while (std::chrono::steady_clock::now() < end && !kbd_key_waiting()) {
        std::this_thread::sleep_for(kKeyPollInterval);
    }
    return TimeRangeError::None;
}

}  // namespace zqr
