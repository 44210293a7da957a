/*
 * Checks the calendar of market days: day numbers against std::chrono, date texts, weekday counts,
 * holidays and the keys typed into a date field. Holidays are computed a year at a time, kept in
 * memory and saved as one record a year in holiday.idx. Tests of that file call day_clear_holidays
 * to empty the memory, since otherwise the answer would not come from the file.
 */
#include <chrono>

#include "lib/calendar/date_text.h"
#include "lib/calendar/market_calendar.h"
#include "lib/files/file_access.h"
#include "platform/clock.h"
#include "tests/support/file_fault.h"
#include "tests/support/suite_test.h"

namespace zqr::test {
namespace {

namespace chrono = std::chrono;

using Calendar = SuiteTest;

// Day 1 is 1 January 1980, and earlier dates have negative numbers. Day 0 is a Monday.
constexpr chrono::sys_days kDayZero = chrono::year(1979) / 12 / 31;

int day_of(chrono::sys_days day) {
    return static_cast<int>((day - kDayZero).count());
}

TEST_F(Calendar, AgreesWithTheStandardLibraryAndSurvivesItsOwnText) {
    // The span is exactly 100 years, so a year of two digits names just one of them: 69 is 1969
    // and 68 is 2068. Outside it the text would not lead back to the same day.
    for (DayNumber day = date(1969, 1, 1); day <= date(2068, 12, 31); ++day) {
        const chrono::sys_days same_day = kDayZero + chrono::days(day);
        const chrono::year_month_day expected(same_day);
        const CalendarDate found = day_to_date(day);
        ASSERT_EQ(chrono::year(found.year) / found.month / found.day, expected);
        ASSERT_EQ(static_cast<unsigned>(day_weekday(day)) + 1, chrono::weekday(same_day).iso_encoding());
        ASSERT_EQ(day_parse_text(day_format_text(day)), day);
    }
}

TEST_F(Calendar, ReadsAndWritesDateTextsInAnyOrder) {
    constexpr DateOrder kYearFirst{{'Y', 'M', 'D'}, '.'};
    EXPECT_EQ(day_format_text(date(2007, 4, 9), kYearFirst), "07.04.09");
    EXPECT_EQ(day_build_picture(kYearFirst), "YY.MM.DD");
    EXPECT_EQ(day_parse_text("89.7.4", kYearFirst), date(1989, 7, 4));
    EXPECT_EQ(day_parse_text("7-4-2001"), date(2001, 7, 4));
    // Parts that are too large carry over: month 13 of 1989 is January 1990, and its day 45 is 14
    // February.
    EXPECT_EQ(day_parse_text("13/45/89"), date(1990, 2, 14));
    // A year that is not given counts as 1900.
    EXPECT_EQ(day_parse_text("7/4"), date(1900, 7, 4));

    EXPECT_EQ(day_parse_mdy("12/31/99"), (CalendarDate{31, 12, 1999}));
    EXPECT_EQ(day_parse_mdy("2-29-00"), (CalendarDate{29, 2, 2000}));
    // This parser carries nothing over. It refuses mixed separators, a missing year, a day that
    // does not exist, a trailing separator, and parts with too many digits.
    for (const std::string_view text : {"12-31/99", "1/2", "2/29/1900", "1/2/", "001/2/95", "1/2/10000"}) {
        EXPECT_FALSE(day_parse_mdy(text)) << text;
    }
}

TEST_F(Calendar, CountsWeekdaysAndMonths) {
    // The count covers the weekdays from day 0 up to, but without, the given day: 5, 6 and 7 all
    // give 5, because days 5 and 6 are a weekend. Before day 0 it runs negative.
    const std::pair<int, int> counts[] = {{0, 0}, {4, 4},  {5, 5},  {6, 5},   {7, 5},
                                          {8, 6}, {-1, 0}, {-2, 0}, {-3, -1}, {-7, -5}};
    for (const auto& [days, weekdays] : counts) EXPECT_EQ(day_count_weekdays(days), weekdays) << days;
    EXPECT_EQ(day_from_weekday_count(6), 8);
    EXPECT_EQ(day_months_before(date(2000, 1, 14), 1), date(1999, 12, 14));
    // 31 February runs on past the 28 days of that month to 3 March.
    EXPECT_EQ(day_months_before(date(1995, 3, 31), 1), date(1995, 3, 3));
}

TEST_F(Calendar, FindsTheMovingHolidaysOfEveryYear) {
    using chrono::last, chrono::Monday, chrono::Thursday;
    for (int year = 1970; year <= 2068; ++year) {
        const auto days = day_compute_holidays(year).days;
        const chrono::year y(year);
        EXPECT_EQ(days[1], day_of(y / 2 / Monday[3])) << year;
        EXPECT_EQ(days[3], day_of(y / 5 / Monday[last])) << year;
        EXPECT_EQ(days[5], day_of(y / 9 / Monday[1])) << year;
        EXPECT_EQ(days[6], day_of(y / 11 / Thursday[4])) << year;
    }
    // A holiday on a Sunday moves to Monday (2 January 2023, 5 July 2021), one on a Saturday to
    // Friday (24 December 2021, 3 July 2020). The last three are Good Fridays.
    for (const DayNumber day : {date(1980, 1, 1), date(2023, 1, 2), date(2021, 7, 5), date(2021, 12, 24),
                                date(2020, 7, 3), date(1981, 4, 17), date(2024, 3, 29), date(2038, 4, 23)}) {
        EXPECT_EQ(day_get_kind(day), DayKind::Holiday) << day_format_text(day);
    }
    // 1 January 2022 is a Saturday, but it is not moved back into the year before.
    EXPECT_EQ(day_get_kind(date(2021, 12, 31)), DayKind::Friday) << "the New Year's Day of another year";
}

TEST_F(Calendar, TodayIsInThisCentury) {
    platform::set_fixed_time({{2026, 12, 26}});
    // The 26th is a Saturday and the 25th a holiday, so the last market day is Thursday the 24th.
    EXPECT_EQ(day_get_market_today(), date(2026, 12, 24));
}

TEST_F(Calendar, KeepsEachYearInTheHolidayFileAndReadsItOnce) {
    day_get_kind(date(1980, 6, 2));
    std::string file = file_bytes("holiday.idx");
    // Records start with the year 1970, so 1980 is the eleventh, at 10 * 222 = 2220.
    ASSERT_EQ(file.size(), 11U * 222);
    EXPECT_EQ(file.substr(2220, 24), hex("BC 07") + "New Year's Day\0\0\0\0\0\0Pr"s);
    // After the year and ten names of 20 bytes come ten day numbers, at 2220 + 2 + 200 = 2422.
    // Unused ones are 0; the ninth, at 2438, is the first of them.
    EXPECT_EQ(file.substr(2422), hex("01 00 31 00 5F 00 93 00 BA 00 F5 00 4C 01 68 01 00 00 00 00"));

    // Another program adds a holiday of its own.
    write_file("holiday.idx", file.replace(2438, 2, hex("0A 00")));
    day_clear_holidays();
    EXPECT_EQ(day_get_kind(10), DayKind::Holiday);

    // Asking for another year must not push 1980 out of memory. With the file gone, day 10 can be
    // answered from there alone.
    day_get_kind(date(1981, 1, 5));
    fil_delete("holiday.idx");
    EXPECT_EQ(day_get_kind(10), DayKind::Holiday);
    EXPECT_FALSE(fil_exists("holiday.idx"));
}

TEST_F(Calendar, KeepsTheHolidaysOfAYearThatCannotBeSaved) {
    {
        const FileFault fault(1, FileFault::Kind::DiskStaysFull);
        EXPECT_EQ(day_get_kind(date(1995, 7, 4)), DayKind::Holiday);
        EXPECT_EQ(day_get_kind(date(1995, 12, 25)), DayKind::Holiday);
        // The 23rd and 24th are a weekend and the 25th is a holiday.
        EXPECT_EQ(day_trading_on_or_after(date(1995, 12, 23)), date(1995, 12, 26));
        EXPECT_TRUE(fault.struck());
    }
    EXPECT_EQ(file_bytes("holiday.idx"), "");

    // The next run tries again.
    day_clear_holidays();
    EXPECT_EQ(day_get_kind(date(1995, 7, 4)), DayKind::Holiday);
    // The years 1970 to 1995 make 26 records.
    EXPECT_EQ(file_bytes("holiday.idx").size(), 26U * 222);
}

TEST_F(Calendar, ChecksEachDigitOfADateField) {
    struct Case {
        std::string text;
        int pos;
        char digit;
        // The text as it stands before the key itself is entered: '0' typed over the first digit
        // of "10/15/95" would make month 00, so the second digit becomes 1 and the month will read
        // 01.
        std::optional<std::string_view> afterwards;  // nothing when refused
    };
    const Case cases[] = {
        {"", 0, '2', {}},
        {"", 0, 'x', {}},
        {"10/15/95", 0, '0', "11/15/95"},
        {"05/15/95", 0, '1', "00/15/95"},
        {"12/31/95", 0, '0', "12/21/95"},
        {"0", 1, '0', {}},
        {"1", 1, '3', {}},
        {"01/29/95", 1, '2', "01/28/95"},
        {"01/19/95", 1, '2', "01/19/95"},
        {"01/31/95", 1, '9', "01/30/95"},
        {"02/", 3, '3', {}},
        {"04/15/95", 3, '3', "04/10/95"},
        {"05/15/95", 3, '3', "05/11/95"},
        {"05/0", 4, '0', {}},
        {"04/3", 4, '1', {}},
        {"02/21/95", 4, '9', {}},
        {"02/21/00", 4, '9', "02/21/00"},
        {"02/29/9", 7, '5', "02/28/9"},
        // A year of one digit is read as it stands: 9 is not a leap year, 8 is. Only a blank one may be.
        {"02/21/9", 4, '9', {}},
        {"01/29/9", 1, '2', "01/28/9"},
        {"02/21/8", 4, '9', "02/21/8"},
        {"02/21/", 4, '9', "02/21/"},
        {"02/29/0", 7, '0', "02/29/0"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        const bool refused = day_check_date_key(c.digit, c.pos, text) == DateKeyCheck::Rejected;
        EXPECT_EQ(refused, !c.afterwards) << c.text << ' ' << c.digit;
        // A refused key must leave the text untouched.
        EXPECT_EQ(text, c.afterwards.value_or(c.text)) << c.text << ' ' << c.digit;
    }
}

}  // namespace
}  // namespace zqr::test
