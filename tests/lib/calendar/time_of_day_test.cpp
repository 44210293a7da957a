/*
 * Checks the layouts for a time of day, the range checks, elapsed time, and the wait that a key
 * can end. A time is given as hours, minutes, seconds and hundredths, and parts left out are 0.
 */
#include "lib/calendar/time_of_day.h"

#include "lib/calendar/date_layouts.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

using TimeOfDayTest = SuiteTest;

TEST_F(TimeOfDayTest, WritesBothClocks) {
    const std::pair<int, const char*> cases[] = {
        {1, "1305"},         {2, "0105"},         {5, "13050904"},
        {10, "01:05:09"},    {11, "13:05:09:04"}, {13, "13:05:09.04"},
        {14, "01:05:09.04"}, {15, "0105 PM"},     {21, "01:05:09.04 PM"},
    };
    for (const auto& [code, text] : cases) {
        EXPECT_EQ(tim_format_time({13, 5, 9, 4}, TimeLayout{code}).text, text);
    }
    // The first hour of the day stays 00 on the 12-hour clock, while noon stays 12.
    EXPECT_EQ(tim_format_time({0, 30}, TimeLayout{18}).text, "00:30 AM");
    EXPECT_EQ(tim_format_time({12, 30}, TimeLayout{18}).text, "12:30 PM");
}

TEST_F(TimeOfDayTest, NamesTheFirstPartOutOfRange) {
    EXPECT_EQ(tim_format_time({}, TimeLayout{22}).error, TimeFormatError::UnknownCode);
    // Parts are checked from the hours down, so the bad minutes go unreported here.
    EXPECT_EQ(tim_format_time({24, 60}, TimeLayout{1}).error, TimeFormatError::BadHours);
    EXPECT_EQ(tim_format_time({0, 0, 60, 100}, TimeLayout{1}).error, TimeFormatError::BadSeconds);
    EXPECT_EQ(tim_wait_or_key({0, -1}), TimeRangeError::BadMinutes);
    EXPECT_EQ(tim_wait_or_key({0, 0, 0, 100}), TimeRangeError::BadHundredths);
}

TEST_F(TimeOfDayTest, ReadsTheSystemClock) {
    EXPECT_EQ(tim_format_now(TimeLayout::HoursMinutesSeconds).text, "13:05:09");
    EXPECT_EQ(day_format_today(DateLayout::MonthDayYear).text, "03/15/95");
}

TEST_F(TimeOfDayTest, ElapsedTimeBorrowsAndCrossesMidnight) {
    EXPECT_DOUBLE_EQ(tim_elapsed({23, 59, 59, 90}, {0, 0, 0, 10}).seconds, 0.20);
    // Each part borrows from the next: 25 - 50 gives 75 hundredths, 19 - 30 gives 49 seconds, 9 -
    // 30 gives 39 minutes.
    EXPECT_EQ(tim_elapsed({9, 30, 30, 50}, {11, 10, 20, 25}).span, (TimeOfDay{1, 39, 49, 75}));
}

TEST_F(TimeOfDayTest, WaitEndsWithItsSpanOrWithAKeyThatStaysWaiting) {
    EXPECT_EQ(tim_wait_or_key({.hundredths = 2}), TimeRangeError::None);
    console.interrupt(Key::Esc, 2);
    EXPECT_EQ(tim_wait_or_key({.hours = 1}), TimeRangeError::None);
    // The wait returns None either way; the key is still there to be read because the wait does
    // not take it.
    EXPECT_EQ(kbd_poll_key(), Key::Esc);
}

}  // namespace
}  // namespace zqr::test
