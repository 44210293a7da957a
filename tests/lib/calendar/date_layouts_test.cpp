/*
 * Checks the numbered layouts that turn a date, a month or a quarter into text, and the errors for
 * bad codes and dates. A code selects one layout, and the families of codes have gaps between them
 * that must be refused. Shifts by months or quarters are made before the text is written, so they
 * may change the year and the century. The last test compares two ways to find a weekday.
 */
#include "lib/calendar/date_layouts.h"

#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

constexpr CalendarDate kDate{.day = 7, .month = 7, .year = 1989};

FormattedDate format(const CalendarDate& date, int code) {
    return day_format_date(date, DateLayout{code});
}

TEST(DateLayouts, WriteOneDateInEachFamily) {
    const std::pair<int, const char*> cases[] = {
        {1, "890707"},   {2, "19890707"},     {4, "07-07-89"},       {5, "July 7, 89"},    {7, "Jul 7, 1989"},
        {9, "7 Jul 89"}, {12, "7 July 1989"}, {13, "Friday 890707"}, {27, "Fri 07/07/89"}, {50, "89 07"},
        {52, "07 89"},   {59, "Jul 1989"},    {63, "07/1989"},       {66, "89/July"},      {75, "July-1989"},
        {81, "Jul"},     {83, "89"},          {84, "1989"},          {98, "3Q89"},         {105, "Q3/1989"},
        {108, "3Q-89"},  {114, "89-Q3"},      {119, "1989 3Q"},      {125, "1989Q3"},      {126, "3Q"},
        {127, "Q3"},     {128, "3"},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(format(kDate, code).text, text) << code;
}

TEST(DateLayouts, WeekdayLayoutsRepeatThePlainOnes) {
    // Codes 13 to 24 put the full weekday before layouts 1 to 12, and codes 25 to 36 its short
    // form.
    for (int code = 1; code <= 12; ++code) {
        EXPECT_EQ(format(kDate, code + 12).text, "Friday " + format(kDate, code).text);
        EXPECT_EQ(format(kDate, code + 24).text, "Fri " + format(kDate, code).text);
    }
}

TEST(DateLayouts, TakeYearsOfTwoDigitsOrFour) {
    EXPECT_EQ(format({7, 7, 89}, 2).text, "19890707");
    EXPECT_EQ(format({7, 7, 2001}, 27).text, "Sat 07/07/01");
    // Century and year come as separate numbers: 20 and 1 make 2001.
    EXPECT_EQ(day_format_month_year(20, 1, 7, 7, DateLayout{61}).text, "2001/07");
}

TEST(DateLayouts, RefuseBadCodesAndDates) {
    // These codes lie just outside the accepted ones, such as 36, 50, 84, 98 and 128.
    for (const int code : {0, 37, 49, 85, 97, 129}) {
        EXPECT_EQ(format(kDate, code).error, DateFormatError::UnknownCode) << code;
    }
    EXPECT_EQ(format({29, 2, 1989}, 3).error, DateFormatError::InvalidDate);
    EXPECT_EQ(format({29, 2, 0}, 3).error, DateFormatError::InvalidDate);  // 1900
    EXPECT_EQ(format({1, 1, 999}, 3).error, DateFormatError::InvalidDate);
    // Layouts of a month or a quarter report a wrong month as such, not as an invalid date.
    EXPECT_EQ(format({1, 13, 1989}, 63).error, DateFormatError::BadMonth);
    EXPECT_EQ(format({1, 0, 1989}, 98).error, DateFormatError::BadMonth);
    EXPECT_EQ(day_format_month_year(19, 89, 2, 29, DateLayout{3}).error, MonthYearError::LayoutFailed);
    EXPECT_EQ(day_format_month_year(19, 89, 7, 7, DateLayout{40}).error, MonthYearError::UnknownCode);
    EXPECT_EQ(day_format_number(123, 3), "123");
    // The minus sign needs a fourth place, and a number that does not fit gives no text.
    EXPECT_EQ(day_format_number(-123, 3), std::nullopt);
}

TEST(DateLayouts, ShiftsCarryIntoTheCentury) {
    EXPECT_EQ(day_format_month_shift({31, 12, 99}, 1, DateLayout{63}).text, "01/2000");
    // Twelve of the 13 months lead to January 1999, and the last one to December 1998.
    EXPECT_EQ(day_format_month_shift({1, 1, 2000}, -13, DateLayout{63}).text, "12/1998");
    EXPECT_EQ(day_format_quarter({1, 11, 1999}, 1, DateLayout{105}).text, "Q1/2000");
    // The quarter before the first of 2000 lies in 1999, and layout 84 shows just that year.
    EXPECT_EQ(day_format_quarter({1, 2, 2000}, -1, DateLayout{84}).text, "1999");
}

TEST(DateLayouts, SerialGivesTheWeekdayThroughoutTheCentury) {
    for (int day = day_from_date(1, 1, 1901); day <= day_from_date(31, 12, 1999); ++day) {
        const CalendarDate date = day_to_date(saturate<DayNumber>(day));
        // The serial and the weekday, which runs from 1 to 7, must keep the same distance modulo
        // 7. Both are 0 for a date that does not exist.
        ASSERT_EQ((day_serial_for_weekday(date) + 2) % 7 + 1, day_weekday_of_date(date)) << day;
    }
    EXPECT_EQ(day_serial_for_weekday({31, 4, 1989}), 0);
    EXPECT_EQ(day_weekday_of_date({31, 4, 1989}), 0);
}

}  // namespace
}  // namespace zqr::test
